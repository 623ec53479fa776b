/*
 * Checks text kept in arrays of fixed size, in UTF-16 units and in bytes. Text that is too long is
 * cut to leave room for the terminator, and never in the middle of a character.
 */
#include "platform/base/FixedText.h"
#include "tests/support/TestSupport.h"

using namespace std::literals;

TEST(FixedText, CutsToItsCapacityWithoutSplittingASurrogatePair)
{
    // Five units hold four and the terminator. The mountain takes two units: after "ab" it just
    // fits, after "abc" only half of it would, so it is dropped whole.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"", u""},
        {u"abcd", u"abcd"},
        {u"abcde", u"abcd"},
        {u"ab\U0001F3D4c", u"ab\U0001F3D4"},
        {u"abc\U0001F3D4", u"abc"},
    };
    for (const auto& [given, kept] : cases) {
        const FixedText<5> text = given;
        EXPECT_EQ(text.view(), kept);
        EXPECT_EQ(text.units().back(), 0);
    }
}

TEST(FixedText, KeepsNothingAfterTheTerminator)
{
    FixedText<6> text = u"vwxyz";
    // The sv suffix keeps the zero inside the text, so assign sees four units. It must stop at the
    // zero and also clear what "vwxyz" left behind.
    text.assign(u"a\0bc"sv);
    EXPECT_THAT(text.units(), testing::ElementsAre(u'a', 0, 0, 0, 0, 0));
}

TEST(FixedNarrowText, CutsBetweenUtf8SequencesAndReadsWindowsText)
{
    // Here ñ takes two bytes and the mountain four, so "abñ" fills the four usable bytes while
    // "abcñ" loses its last letter.
    EXPECT_EQ(FixedNarrowText<5>(QString("abñ")).view(), "abñ");
    EXPECT_EQ(FixedNarrowText<5>(QString("abcñ")).view(), "abc");
    EXPECT_EQ(FixedNarrowText<5>(QString("a\U0001F3D4")).view(), "a");
    EXPECT_EQ(FixedNarrowText<8>("Peña").toQString(), "Peña");
    // A lone E9 byte is not valid UTF-8, so it is read as the Windows character é.
    EXPECT_EQ(FixedNarrowText<8>("Caf\xE9").toQString(), "Café");
}
