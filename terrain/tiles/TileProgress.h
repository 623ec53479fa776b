#pragma once

#include "core/base/Progress.h"

#include <cstdint>

/// What a load of tiles writes in the progress window: the files of the running pass, and the counts.
class TileProgress {
public:
    /// A null `window` shows nothing.
    explicit TileProgress(Progress* window);

    void startLocalPass(const QString& folder);
    void localFile(const QString& name);
    void startDownloadPass();
    void fetchedFile(const QString& name);

    /// `taken` counts the samples of the tile being read.
    void showCounts(std::int64_t taken);

    /// Shows the counts once for every 10000 samples of the tile being read.
    void samplesTaken(std::int64_t taken);
    void tileDone(std::int64_t samples);

private:
    void startPass(const QString& header);
    void addFileLine(const QString& label, const QString& name);
    void showText(const QString& text);

    Progress* window_;
    QString folderLine_;
    QString heading_;
    QString fileLines_;
    int fileCount_ = 0;
    int tileNumber_ = 1;
    std::int64_t earlierSamples_ = 0;
    std::int64_t nextShown_ = 0;
};
