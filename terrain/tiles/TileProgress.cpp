/*
 * Keeps the texts of a load's progress window: a heading for the running pass with the latest file
 * names below it, and a separate line of counts. Starting a pass resets the heading and the names,
 * while the tile number and the sample total run on from pass to pass. The reader reports
 * samplesTaken() during a tile and tileDone() after it.
 */
#include "terrain/tiles/TileProgress.h"

#include "core/language/LeeString.h"
#include "platform/base/NumberText.h"

namespace {

constexpr int kMaxFileLines = 9;
constexpr std::int64_t kSamplesPerCount = 10000;

QString localHeader()
{
    return LeeString("Leyendo los puntos de los ficheros:\n");
}

} // namespace

TileProgress::TileProgress(Progress* window) : window_(window)
{
    showText(localHeader());
}

void TileProgress::startLocalPass(const QString& folder)
{
    folderLine_ = LeeString("    Directorio") + ' ' + folder + '\n';
    startPass(localHeader());
}

void TileProgress::localFile(const QString& name)
{
    addFileLine(LeeString("    Fichero"), name);
}

void TileProgress::startDownloadPass()
{
    // folderLine_ is kept, so after a local pass the heading still names its folder.
    startPass(LeeString("Leyendo desde internet:\n"));
}

void TileProgress::fetchedFile(const QString& name)
{
    addFileLine(LeeString("    Fichero en Internet"), name);
}

void TileProgress::showCounts(std::int64_t taken)
{
    if (!window_)
        return;
    window_->EscribirTexto1(formatText(
        "%1d %s. %1lld %s", tileNumber_, qUtf8Printable(LeeString("ficheros leidos")),
        static_cast<long long>(earlierSamples_ + taken), qUtf8Printable(LeeString("puntos leidos"))));
}

void TileProgress::samplesTaken(std::int64_t taken)
{
    // If 25000 are taken at the first call, it shows 0, 10000 and 20000 and leaves nextShown_ at
    // 30000.
    for (; nextShown_ < taken; nextShown_ += kSamplesPerCount)
        showCounts(nextShown_);
}

void TileProgress::tileDone(std::int64_t samples)
{
    ++tileNumber_;
    earlierSamples_ += samples;
    nextShown_ = 0;
}

void TileProgress::startPass(const QString& header)
{
    heading_ = header + folderLine_;
    fileLines_.clear();
    fileCount_ = 0;
    showText(heading_);
}

void TileProgress::addFileLine(const QString& label, const QString& name)
{
    // The tenth file finds the count at 9, so it empties the list and stands first in the new one.
    if (fileCount_++ % kMaxFileLines == 0)
        fileLines_.clear();
    fileLines_ += label + ' ' + name + '\n';
    showText(heading_ + fileLines_);
}

void TileProgress::showText(const QString& text)
{
    if (window_)
        window_->EscribirTexto(text);
}
