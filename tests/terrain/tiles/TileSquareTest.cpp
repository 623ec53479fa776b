/*
 * Tests the arithmetic of one-degree tile squares: their titles, their overlap with a box, the
 * list of squares under a box, and the number of samples a request stands for. Everything works on
 * plain values, without files or a loader.
 */
#include "terrain/tiles/TileSquare.h"
#include "tests/terrain/tiles/TileFixture.h"

namespace {

TEST(TileSquare, TitlesNameTheSouthWestCorner)
{
    // Latitude and longitude 0 count as N and E, so the square just south of the equator is S01.
    const std::pair<QString, TileSquare> cases[] = {
        {"N42W004", {-4, 42}}, {"S01E000", {0, -1}}, {"N00W180", {-180, 0}}, {"S56E179", {179, -56}}};
    for (const auto& [title, square] : cases) {
        EXPECT_EQ(square.title(), title);
        EXPECT_EQ(TileSquare::fromTitle(title), square);
        EXPECT_EQ(TileSquare::fromTitle(title.toLower()), square);
    }
    // Besides wrong letters and lengths, this covers a sign among the digits and a trailing line
    // feed, which lenient number parsing or pattern matching would let through.
    for (const char* title :
         {"N42W004a", "X42W004", "N42X004", "N4W004", "NEWEAST", "N-2W004", "N42W004\n", ""})
        EXPECT_FALSE(TileSquare::fromTitle(title)) << title;
}

TEST(TileSquare, OverlapNeedsSharedAreaButNoCorner)
{
    // The square spans 4 to 5 east and 42 to 43 north. The crossing boxes overlap it although
    // neither shape has a corner inside the other, so testing corners would not do. A box that
    // enters by 0.00000005 degrees in the west does not count, yet one that covers the same width
    // in the east does.
    const struct {
        const char* what;
        _DEFECTODATOSTOPOGRAFICOS box;
        bool overlaps;
    } cases[] = {
        {"inside", box(4.2, 42.2, 4.8, 42.8), true},
        {"around", box(3, 41, 6, 44), true},
        {"the square itself", box(4, 42, 5, 43), true},
        {"over a corner", box(4.9, 42.9, 5.5, 43.5), true},
        {"crossing from west to east", box(3.5, 42.4, 5.5, 42.6), true},
        {"crossing from south to north", box(4.4, 41.5, 4.6, 43.5), true},
        {"a rounding error past the west edge", box(3.5, 42.2, 4.00000005, 42.8), false},
        {"a hair short of the east edge", box(4.99999995, 42.2, 5.5, 42.8), true},
        {"a little past the west edge", box(3.5, 42.2, 4.0000002, 42.8), true},
        {"touching in the west", box(3.5, 42.2, 4, 42.8), false},
        {"touching in the east", box(5, 42.2, 5.5, 42.8), false},
        {"touching in the south", box(4.2, 41.5, 4.8, 42), false},
        {"touching in the north", box(4.2, 43, 4.8, 43.5), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TileSquare({4, 42}).overlaps(c.box), c.overlaps) << c.what;
}

TEST(TileSquare, SquaresUnderABoxIgnoreRoundingErrorsAndStayOnTheGlobe)
{
    // Squares come row by row from the south, each row from the west. Bounds of 1e300 must be cut
    // to the globe before they become integers, and a box with its edges reversed holds no square.
    const std::pair<_DEFECTODATOSTOPOGRAFICOS, QString> cases[] = {
        {box(-0.5, -0.5, 0.5, 0.5), "S01W001 S01E000 N00W001 N00E000"},
        {box(3.5, 42, 4, 43), "N42E003"},
        {box(3.5, 42, 4.00000005, 43), "N42E003"},
        {box(3.5, 42, 4.0000002, 43), "N42E003 N42E004"},
        {box(-3.00000005, 42, -2.5, 43), "N42W003"},
        {box(179.5, 89.5, 1e300, 1e300), "N89E179"},
        {box(5, 43, 4, 42), ""},
    };
    for (const auto& [request, expected] : cases) {
        QStringList titles;
        for (const TileSquare square : TileSquare::under(request))
            titles << square.title();
        EXPECT_EQ(titles.join(' '), expected);
    }
}

TEST(TileRequest, SampleCountDoesNotOverflow)
{
    // Half a degree by a quarter at 1200 samples a degree is 600 * 300 = 180000, and step 2
    // divides that by 4. The whole globe at 3600 a degree exceeds 32 bits. Huge boxes stop at the
    // 64-bit limit, and two negative sides give 0 although their product is positive.
    const struct {
        int format, step;
        double width, height, count;
    } cases[] = {
        {1, 1, 0.5, 0.25, 180000},
        {2, 1, 0.5, 0.25, 1620000},
        {1, 2, 0.5, 0.25, 45000},
        {2, 1, 360, 180, 839808e6},
        {1, 1, 1e300, 1e300, 0x1p63},
        {1, 1, -1, -1, 0},
        {0, 1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        _DEFECTODATOSTOPOGRAFICOS request = box(0, 0, c.width, c.height);
        request.formato = c.format;
        request.decimar = true;
        request.paso = c.step;
        EXPECT_NEAR(double(CalcularPuntosTotales(request)), c.count, 1.0);
    }
}

} // namespace
