#pragma once

#include <QString>

#include <cstdint>

class GridBand;

/// The display layout of a grid in a file of our own: for each band, its columns in display order with
/// their widths and whether they are hidden, and its sorted columns. Bands and columns are named by key, so
/// a file outlives added or removed columns: those it does not name keep their place at the end.
class GridLayoutFile {
public:
    static constexpr std::uint32_t kVersion = 1;

    /// False when the file could not be written; the file that was there is then left as it was.
    static bool Save(const GridBand& root, const QString& path);

    /// False, with every band unchanged, for a file that cannot be read, is cut short, is not a layout of
    /// ours or comes from a newer version.
    static bool Load(GridBand& root, const QString& path);
};
