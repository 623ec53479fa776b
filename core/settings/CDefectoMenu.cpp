/*
 * Finds the program-files folders on construction and, on request, reads the installer's choices
 * from a versioned binary file whose fields are mapped by offset.
 */
#include "core/settings/CDefectoMenu.h"

#include "core/settings/CDirIni.h"
#include "platform/base/ByteReader.h"
#include "platform/win/KnownFolders.h"

#include <QFile>

// The block behind the version number. It begins with 50 paths of other products, which we pass over.
template <>
struct ByteLayout<InstallDefaults> {
    // The paths take 50 * 512 = 25600 bytes, and queIdioma at 25612 ends the block at 25616. Bytes
    // 25608 to 25611 are not mapped.
    static constexpr std::size_t size = 25616;
    static constexpr std::tuple fields{
        fieldAt(25600, &InstallDefaults::quePrograma),
        fieldAt(25604, &InstallDefaults::queProgramaKelvo),
        fieldAt(25612, &InstallDefaults::queIdioma),
    };
};

namespace {
constexpr std::int32_t kVersion = 3;
}

CDefectoMenu::CDefectoMenu()
    : programFiles(KnownFolders::programFiles()), programFiles64(KnownFolders::programW6432())
{
    const QString x86 = KnownFolders::programFilesX86();
    sistema64 = x86.compare(programFiles, Qt::CaseInsensitive) == 0;
    programFiles32 = sistema64 ? x86 : programFiles;
}

bool CDefectoMenu::LeerFicheroDefecto()
{
    QFile file(CDirIni::installDefaultsFile());
    ByteReader reader(file);
    std::int32_t version = 0;
    // Each && stops at the first failure, so the block is reached only in an open file whose
    // leading number is 3.
    return file.open(QIODevice::ReadOnly) && reader.read(version) && version == kVersion &&
           reader.read<InstallDefaults>(*this);
}
