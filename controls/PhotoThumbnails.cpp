#include "controls/PhotoThumbnails.h"

#include "core/settings/CDirIni.h"
#include "platform/base/NumberText.h"
#include "platform/win/UiServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>
#include <functional>

namespace {

constexpr int kRandomLength = 6;
const QString kPartEnding = ".part";

/// The converter's own files for a thumbnail are "<thumbnail name>.XXXXXX.part".
bool isPartOf(const QString& name, const QString& thumbnailName)
{
    return name.size() == thumbnailName.size() + 1 + kRandomLength + kPartEnding.size() &&
           name.startsWith(thumbnailName + '.') && name.endsWith(kPartEnding);
}

/// What a converter that outlasted its wait left of an earlier thumbnail of this photo.
void removeLeftParts(const QFileInfo& thumbnail)
{
    QDir folder = thumbnail.dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (isPartOf(name, thumbnail.fileName()))
            folder.remove(name);
    }
}

bool copyPhoto(const QString& photo, const QString& thumbnail)
{
    QFile source(photo);
    QSaveFile copy(thumbnail);
    if (!source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = source.readAll();
    return source.error() == QFileDevice::NoError && copy.write(bytes) == bytes.size() && copy.commit();
}

/// In an output name the converter reads '%' as the start of a placeholder and "%%" as '%' itself; "jpg:"
/// names the format whatever the name ends in. An absolute path cannot be taken for a format prefix or an
/// option.
QString outputArgument(const QString& output)
{
    return "jpg:" + QString(output).replace('%', "%%");
}

/// The converter reads '[', ']', '*', '?', '{', '}' and '%' in an input name as its own syntax (frames,
/// wildcards, placeholders), and may then read another file or none. Such a photo is read through a link of
/// a plain name, which goes when this does.
class ConverterInput {
public:
    explicit ConverterInput(const QString& photo) : path_(QFileInfo(photo).absoluteFilePath())
    {
        static const QRegularExpression special(R"([\[\]*?{}%])");
        if (!path_.contains(special))
            return;
        QTemporaryFile name(QDir::temp().filePath("caminova-photo-XXXXXX.jpg"));
        if (!name.open())
            return;
        const QString link = name.fileName();
        name.close();
        name.remove();
        if (QFile::link(path_, link))
            path_ = link_ = link;
    }
    ~ConverterInput()
    {
        if (!link_.isEmpty())
            QFile::remove(link_);
    }
    Q_DISABLE_COPY_MOVE(ConverterInput)

    const QString& path() const { return path_; }

private:
    QString path_;
    QString link_;
};

/// The converter's arguments from its input and its output.
using ConverterArguments = std::function<QStringList(const QString& input, const QString& output)>;

/// Runs the converter on `input` into a file of its own beside `target`, and puts that file in the target's
/// place when the converter ended in time with success. A target that is there keeps its permissions.
bool convertInto(const QString& input, const QString& target, const ConverterArguments& arguments)
{
    const QFileInfo wanted(target);
    removeLeftParts(wanted);
    QTemporaryFile part(wanted.absoluteFilePath() + '.' + QString(kRandomLength, 'X') + kPartEnding);
    part.setAutoRemove(false);
    if (!part.open())
        return false;
    // Readable as a file of its own would be, not only by its owner as a temporary file is.
    part.setPermissions(wanted.exists()
                            ? wanted.permissions()
                            : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString output = part.fileName();
    part.close();

    const ConverterInput source(input);
    const ProcessResult result =
        uiServices().runProcess(imageConverter(), arguments(source.path(), output), kImageConverterWait);
    if (result.status == ProcessResult::Status::StillRunning)
        return false; // its file is its own until it ends
    if (result.succeeded() && QFileInfo(output).size() > 0) {
        // Over the target at once, so that no moment is without a whole file of that name.
        std::error_code failed;
        std::filesystem::rename(QFile::encodeName(output).toStdString(),
                                QFile::encodeName(wanted.absoluteFilePath()).toStdString(), failed);
        if (!failed)
            return true;
    }
    QFile::remove(output);
    return false;
}

} // namespace

QString imageConverter()
{
    const QFileInfo installed(QDir(CDirIni::programFolder()).filePath(kImageConverter));
    return installed.isFile() && installed.isExecutable() ? installed.absoluteFilePath()
                                                          : QString(kImageConverter);
}

QStringList converterArguments(const QString& photo, int width, const QString& output)
{
    return {photo, "-resize", formatText("%d", width), outputArgument(output)};
}

QStringList rotationArguments(const QString& picture, const QString& output)
{
    return {picture, "-rotate", "90", outputArgument(output)};
}

bool makeThumbnail(const QString& photo, const QString& thumbnail, int width, double maximoKB)
{
    const QFileInfo existing(thumbnail);
    if (existing.exists())
        return true;
    if (!QDir().mkpath(existing.absolutePath()))
        return false;
    const double kilobytes = double(QFileInfo(photo).size()) / 1024;
    const auto resized = [width](const QString& input, const QString& output) {
        return converterArguments(input, width, output);
    };
    const bool made = kilobytes > maximoKB ? convertInto(photo, existing.absoluteFilePath(), resized)
                                           : copyPhoto(photo, thumbnail);
    return made && QFileInfo::exists(thumbnail);
}

bool rotatePicture(const QString& picture)
{
    const QFileInfo file(picture);
    return file.isFile() && convertInto(file.absoluteFilePath(), file.absoluteFilePath(), rotationArguments);
}
