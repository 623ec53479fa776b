#pragma once

#include <QString>

#include <cstdint>

/// What the installer chose, as "rUvad.dft" holds it.
struct InstallDefaults {
    std::int32_t quePrograma = 0; ///< Program selector; this program's install writes 5.
    std::int32_t queProgramaKelvo = 0;
    std::int32_t queIdioma = 1; ///< The language to load from the language file.
};

/// The program-files folders and the install defaults. CDirIni gives the paths below those folders.
class CDefectoMenu : public InstallDefaults {
public:
    /// Reads the environment, not the file.
    CDefectoMenu();

    /// False, with the defaults kept, unless the file is of version 3 and complete. It is never written.
    bool LeerFicheroDefecto();

    bool sistema64;
    QString programFiles;
    QString programFiles64; ///< May be empty.
    QString programFiles32; ///< The base of every install path.
};
