/*
 * Saves the column order, widths, visibility and sorting of a tree of bands to a binary file, and
 * restores them. Save() writes each band with its columns in display order, so a column's place in
 * the file is its position. Load() parses the file into plain entries first and applies them only
 * when the whole file is well formed, so a damaged one changes nothing. Bands and columns are
 * matched by key, which lets a layout be applied to a grid whose columns have changed since.
 * Save() and parse() must agree field by field.
 */
#include "platform/grid/GridLayoutFile.h"

#include "platform/base/ByteReader.h"
#include "platform/base/ByteWriter.h"
#include "platform/grid/GridBand.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr std::array<std::uint8_t, 8> kMagic{'C', 'N', 'V', 'G', 'R', 'I', 'D', 0x1A};
// Load() reads the file into memory at once, so this bounds what it reads.
constexpr qint64 kLargestFile = 1 << 20;
constexpr std::uint32_t kLongestKey = 1024;
constexpr std::int32_t kWidest = 100'000;

struct ColumnEntry {
    QString key;
    std::int32_t width;
    bool hidden;
};

struct SortEntry {
    QString key;
    bool descending;
};

// What the file says of one band, held apart from the grid until the whole file has been parsed.
struct BandEntry {
    QString key;
    std::vector<ColumnEntry> columns;
    std::vector<SortEntry> sorted;
};

// Lists a band before its children, depth first.
void collect(const GridBand& band, std::vector<const GridBand*>& bands)
{
    bands.push_back(&band);
    for (int child = 0; child < band.ChildBandCount(); ++child)
        collect(band.ChildBand(child), bands);
}

// A key is its count of UTF-16 units and then the units, so "Id" takes 4 + 4 bytes.
void writeKey(ByteWriter& out, const QString& key)
{
    out.write(std::uint32_t(key.size()));
    for (const QChar unit : key)
        out.write(std::uint16_t(unit.unicode()));
}

class Parser {
public:
    explicit Parser(QIODevice& device) : in_(device) {}

    bool key(QString& key)
    {
        std::uint32_t size = 0;
        // Checked before the resize, so that a false length can't claim memory for text the file
        // doesn't hold. The product is taken in 64 bits and can't overflow.
        if (!in_.read(size) || size > kLongestKey || qint64(size) * 2 > in_.remaining())
            return false;
        key.resize(size);
        for (QChar& unit : key) {
            std::uint16_t value = 0;
            if (!in_.read(value))
                return false;
            unit = QChar(value);
        }
        return true;
    }

    /// A count of items of at least `itemSize` bytes each.
    bool count(std::uint32_t& count, qint64 itemSize)
    {
        // With 90 bytes left and items of at least 9, a count of 11 is refused, as it needs 99.
        // This bounds the resize that follows each count.
        return in_.read(count) && qint64(count) * itemSize <= in_.remaining();
    }

    template <class T>
    bool read(T& value)
    {
        return in_.read(value);
    }

    bool atEnd() const { return in_.remaining() == 0; }

private:
    ByteReader in_;
};

bool parse(QIODevice& device, std::vector<BandEntry>& bands)
{
    Parser in(device);
    std::array<std::uint8_t, 8> magic{};
    std::uint32_t version = 0;
    std::uint32_t bandCount = 0;
    // The smallest band takes 12 bytes: the length of an empty key, the column count and the sort
    // count, 4 each.
    if (!in.read(magic) || magic != kMagic || !in.read(version) || version != GridLayoutFile::kVersion ||
        !in.count(bandCount, 12))
        return false;
    bands.resize(bandCount);
    for (BandEntry& band : bands) {
        std::uint32_t columns = 0;
        // The smallest column takes 9 bytes: key length 4, width 4, hidden flag 1.
        if (!in.key(band.key) || !in.count(columns, 9))
            return false;
        band.columns.resize(columns);
        for (ColumnEntry& column : band.columns) {
            std::uint8_t hidden = 0;
            if (!in.key(column.key) || !in.read(column.width) || !in.read(hidden) || hidden > 1)
                return false;
            column.hidden = hidden;
        }
        std::uint32_t sorted = 0;
        // The smallest sort entry takes 5 bytes: key length 4, direction flag 1.
        if (!in.count(sorted, 5))
            return false;
        band.sorted.resize(sorted);
        for (SortEntry& sort : band.sorted) {
            std::uint8_t descending = 0;
            if (!in.key(sort.key) || !in.read(descending) || descending > 1)
                return false;
            sort.descending = descending;
        }
    }
    // Bytes left over after the last band make the file invalid too.
    return in.atEnd();
}

void apply(GridBand& band, const BandEntry& entry)
{
    std::vector<int> order;
    for (const ColumnEntry& saved : entry.columns) {
        const int column = band.ColumnIndex(saved.key);
        // A column that the band no longer has is skipped, and of repeated entries the first
        // counts.
        if (column < 0 || std::ranges::find(order, column) != order.end())
            continue;
        order.push_back(column);
        band.Column(column).Width = std::clamp(saved.width, 1, kWidest);
        band.Column(column).Hidden = saved.hidden;
    }
    // Columns that the file doesn't name keep their relative order after the saved ones: with C, A
    // saved and a current order of A, B, C, the result is C, A, B.
    for (const int column : band.ColumnOrder()) {
        if (std::ranges::find(order, column) == order.end())
            order.push_back(column);
    }
    band.SetColumnOrder(order);

    // The saved sorting replaces the current one, so an entry without sort columns leaves the band
    // unsorted. The order of the entries is kept.
    band.SortedColumns.clear();
    for (const SortEntry& saved : entry.sorted) {
        const int column = band.ColumnIndex(saved.key);
        if (column >= 0 && std::ranges::none_of(band.SortedColumns, [&](const GridSortedColumn& s) {
                return s.Column == column;
            }))
            band.SortedColumns.push_back({column, saved.descending});
    }
}

} // namespace

bool GridLayoutFile::Save(const GridBand& root, const QString& path)
{
    ByteWriter out(path);
    if (!out.isOpen())
        return false;
    std::vector<const GridBand*> bands;
    collect(root, bands);
    out.write(kMagic);
    out.write(kVersion);
    out.write(std::uint32_t(bands.size()));
    for (const GridBand* band : bands) {
        writeKey(out, band->Key());
        // The reader expects exactly this many columns, so ColumnOrder() has to hold each column
        // once.
        out.write(std::uint32_t(band->ColumnCount()));
        for (const int column : band->ColumnOrder()) {
            writeKey(out, band->Column(column).Key);
            out.write(std::int32_t(band->Column(column).Width));
            out.write(std::uint8_t(band->Column(column).Hidden));
        }
        out.write(std::uint32_t(band->SortedColumns.size()));
        for (const GridSortedColumn& sorted : band->SortedColumns) {
            writeKey(out, band->Column(sorted.Column).Key);
            out.write(std::uint8_t(sorted.Descending));
        }
    }
    return out.commit();
}

bool GridLayoutFile::Load(GridBand& root, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFile)
        return false;
    QByteArray bytes = file.readAll();
    // The buffer reads from `bytes` without copying it, so `bytes` has to outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::vector<BandEntry> bands;
    if (!parse(buffer, bands))
        return false;
    for (const BandEntry& entry : bands) {
        // A saved band that the grid doesn't have is passed over, and the load still succeeds.
        if (GridBand* band = root.FindBand(entry.key))
            apply(*band, entry);
    }
    return true;
}
