#include "platform/grid/SfntFile.h"

#include <QRawFont>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// The tables that drawing and placing the glyphs uses; what else a font holds a document does not need.
constexpr std::array<const char*, 25> kTables = {
    "CFF ", "GDEF", "GPOS", "GSUB", "LTSH", "OS/2", "VDMX", "VORG", "cmap", "cvt ", "fpgm", "gasp", "glyf",
    "hdmx", "head", "hhea", "hmtx", "kern", "loca", "maxp", "name", "post", "prep", "vhea", "vmtx",
};

void putU16(QByteArray& out, std::uint32_t value)
{
    out += char(value >> 8);
    out += char(value);
}

void putU32(QByteArray& out, std::uint32_t value)
{
    putU16(out, value >> 16);
    putU16(out, value & 0xFFFF);
}

std::uint32_t u32At(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t value = 0;
    for (qsizetype i = 0; i < 4; ++i)
        value = value << 8 | std::uint8_t(at + i < bytes.size() ? bytes[at + i] : 0);
    return value;
}

std::uint32_t checksum(const QByteArray& bytes)
{
    std::uint32_t sum = 0;
    for (qsizetype at = 0; at < bytes.size(); at += 4)
        sum += u32At(bytes, at);
    return sum;
}

/// Where a table of a font file starts, and its length; none when the file has no such table.
std::optional<std::pair<qsizetype, qsizetype>> findTable(const QByteArray& file, const char* tag)
{
    if (file.size() < 12)
        return std::nullopt;
    const int count = (std::uint8_t(file[4]) << 8) | std::uint8_t(file[5]);
    for (int table = 0; table < count; ++table) {
        const qsizetype record = 12 + 16 * table;
        if (record + 16 > file.size())
            break;
        if (file.mid(record, 4) == tag) {
            const qsizetype offset = u32At(file, record + 8);
            const qsizetype length = u32At(file, record + 12);
            if (offset + length > file.size())
                return std::nullopt;
            return std::pair{offset, length};
        }
    }
    return std::nullopt;
}

} // namespace

QByteArray sfntFileOf(const QRawFont& font)
{
    std::vector<std::pair<const char*, QByteArray>> tables;
    for (const char* tag : kTables) {
        QByteArray table = font.fontTable(tag);
        if (!table.isEmpty())
            tables.emplace_back(tag, std::move(table));
    }
    const auto has = [&](const char* tag) {
        return std::ranges::any_of(tables, [&](const auto& table) { return qstrcmp(table.first, tag) == 0; });
    };
    const bool trueType = has("glyf") && has("loca");
    if ((!trueType && !has("CFF ")) || !has("head") || !has("cmap") || !has("hmtx") || !has("maxp"))
        return {};

    const std::uint16_t count = std::uint16_t(tables.size());
    std::uint16_t power = 1;
    std::uint16_t selector = 0;
    while (power * 2 <= count) {
        power *= 2;
        ++selector;
    }
    QByteArray file;
    putU32(file, trueType ? 0x00010000 : 0x4F54544F); // 'OTTO' for CFF outlines
    putU16(file, count);
    putU16(file, power * 16);
    putU16(file, selector);
    putU16(file, count * 16 - power * 16);
    // The directory, sorted by tag as kTables is; the tables follow it, each on a 4-byte boundary.
    qsizetype offset = 12 + 16 * qsizetype(count);
    qsizetype headAt = -1;
    QByteArray body;
    for (auto& [tag, table] : tables) {
        if (qstrcmp(tag, "head") == 0) {
            // The whole file's checksum goes here once it is known.
            table.replace(8, 4, QByteArray(4, '\0'));
            headAt = offset + body.size();
        }
        file.append(tag, 4);
        putU32(file, checksum(table));
        putU32(file, std::uint32_t(offset + body.size()));
        putU32(file, std::uint32_t(table.size()));
        body += table;
        body.append((4 - body.size() % 4) % 4, '\0');
    }
    file += body;
    const std::uint32_t adjustment = 0xB1B0AFBA - checksum(file);
    for (int i = 0; i < 4; ++i)
        file[headAt + 8 + i] = char(adjustment >> (24 - 8 * i));
    return file;
}

bool sfntAllowsEmbedding(const QByteArray& file)
{
    const auto os2 = findTable(file, "OS/2");
    if (!os2 || os2->second < 10)
        return true;
    const int fsType = (std::uint8_t(file[os2->first + 8]) << 8) | std::uint8_t(file[os2->first + 9]);
    // Only "restricted license embedding" forbids it; the other levels allow a document to carry the font.
    return (fsType & 0x000F) != 0x0002;
}
