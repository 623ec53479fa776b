/*
 * Pins down the bytes in which trail records are stored, by encoding and decoding them in memory
 * and comparing the result with hand-placed fields at fixed offsets. It also covers default
 * values, the trimming of texts and what copying a linked record carries over.
 */
#include "trail/TrailLayout.h"
#include "tests/trail/GoldenRecords.h"

namespace {

template <class Record>
QByteArray stored(const Record& record)
{
    // The filler is not zero, so a byte that storeBytes() fails to write, padding included, shows
    // up in the comparison.
    QByteArray bytes(storedSize<Record>, '\xAA');
    storeBytes(record, reinterpret_cast<std::byte*>(bytes.data()));
    return bytes;
}

// Only a pointer is passed on, so `bytes` must hold at least storedSize<Record> bytes.
template <class Record>
Record loaded(const QByteArray& bytes)
{
    Record record;
    loadBytes(record, reinterpret_cast<const std::byte*>(bytes.data()));
    return record;
}

// Each direction is checked against the golden data by itself; a mere round trip would miss an
// error made alike in both.
template <class Record>
void expectStoredAs(const Golden<Record>& golden)
{
    EXPECT_TRUE(sameBytes(stored(golden.record), golden.bytes));
    EXPECT_TRUE(loaded<Record>(golden.bytes) == golden.record);
}

} // namespace

TEST(TrailRecords, EveryFieldIsStoredAtItsOffsetAndPaddingIsZero)
{
    expectStoredAs(goldenHeader());
    expectStoredAs(goldenTrail());
    expectStoredAs(goldenTrackPoint());
    expectStoredAs(goldenWayPoint());
}

TEST(TrailRecords, Defaults)
{
    // Starts from filled fields, so that a field the reset forgets is noticed.
    _SENDAROCONFIGURACION header = goldenHeader().record;
    header.InicializaConfigSendaro();
    EXPECT_TRUE(sameBytes(stored(header),
                          PackedBytes(544).i32(516, -1).f64(520, 40).f64(528, -3).i16(538, 30).bytes));
    // The stored type is named because deduction would pick _RUTA itself.
    EXPECT_TRUE(sameBytes(stored<_RUTA32>(_RUTA()), PackedBytes(13464).i32(2032, 1).bytes));
    EXPECT_TRUE(sameBytes(stored<_TRACKPOINT32>(_TRACKPOINT()), PackedBytes(216).u8(192, 1).bytes));
    EXPECT_TRUE(sameBytes(stored<_WAYPOINT32>(_WAYPOINT()), PackedBytes(6880).i32(4, 33).u8(6856, 1).bytes));
}

TEST(TrailRecords, StoredTextsAreCutAndLoseWhatFollowsTheirTerminator)
{
    // The first text has 30 units of two bytes, from 56 up to 116, and the last is kept for the
    // terminator, so 29 letters survive. The second ends at 122, so the leftover at 130 must
    // vanish.
    const auto point = loaded<_TRACKPOINT32>(
        PackedBytes(216).wide(56, std::u16string(30, u'x')).wide(116, u"1:2").wide(130, u"stale").bytes);
    EXPECT_TRUE(sameBytes(stored(point),
                          PackedBytes(216).wide(56, std::u16string(29, u'x')).wide(116, u"1:2").bytes));
}

TEST(TrailRecords, CopiesTakeTheDataButNoLinksAndNoPoints)
{
    LinkedList<_RUTA> trails;
    _RUTA& source = *trails.append(std::make_unique<_RUTA>());
    _RUTA& target = *trails.append(std::make_unique<_RUTA>());
    source *= goldenTrail().record;
    source.wayPoints.append(std::make_unique<_WAYPOINT>());
    source.trackPoints.append(std::make_unique<_TRACKPOINT>());
    *source.trackPoints.append(std::make_unique<_TRACKPOINT>()) *= goldenTrackPoint().record;

    target = source;
    EXPECT_TRUE(target == goldenTrail().record);
    EXPECT_TRUE(target.trackPoints.empty() && target.wayPoints.empty());
    // Had the links been copied, `anterior` would be null and `siguiente` would point at the
    // target itself.
    EXPECT_EQ(target.anterior, &source);
    EXPECT_EQ(target.siguiente, nullptr);

    // The last of two points is copied because it has a predecessor, so a copied link would not be
    // null.
    const _TRACKPOINT copy = *source.trackPoints.last();
    EXPECT_TRUE(copy == goldenTrackPoint().record);
    EXPECT_EQ(copy.anterior, nullptr);
}
