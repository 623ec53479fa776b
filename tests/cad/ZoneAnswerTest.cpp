/*
 * Checks which typed answers husoRespondido accepts as a zone: whole numbers from 1 to 60, where
 * surrounding blanks, a plus sign and leading zeros do no harm.
 */
#include "cad/ZoneAnswer.h"

#include "tests/support/TestSupport.h"

namespace {

TEST(ZoneAnswer, OnlyAWholeNumberOfAZoneNamesOne)
{
    // An empty zone means the answer is refused; 99999999999 also covers a number too large for 32
    // bits.
    const struct {
        const char16_t* answer;
        std::optional<std::int16_t> zone;
    } cases[] = {
        {u"31", 31},    {u"1", 1},     {u"60", 60},  {u" 30 ", 30}, {u"+29", 29},         {u"031", 31},
        {u"", {}},      {u"  ", {}},   {u"abc", {}}, {u"61", {}},   {u"0", {}},           {u"-30", {}},
        {u"31abc", {}}, {u"31.5", {}}, {u"3 1", {}}, {u"1e1", {}},  {u"99999999999", {}},
    };
    for (const auto& [answer, zone] : cases)
        EXPECT_EQ(husoRespondido(answer), zone) << QString::fromUtf16(answer).toStdString();
}

} // namespace
