/*
 * Checks how CFechaHora reads and writes day/month/year dates and times as text, and how text
 * passes between QString and char strings. DameDateTime reads the blank-padded form that
 * DameFechaHora writes, which the UTC test uses for a round trip.
 */
#include "core/base/CFechaHora.h"
#include "core/base/TextConversion.h"
#include "tests/support/TestSupport.h"

using namespace std::chrono;

TEST(CFechaHora, ReadsDateAndTimeTexts)
{
    constexpr sys_days day = 2011y / March / 5;
    constexpr sys_days noDate = 1964y / June / 2;
    // An unusable time costs the time alone: hour 99 gives midnight of that day. An unusable date,
    // such as 31 April, gives `noDate` and drops the time too. Fractions and zone offsets are
    // ignored.
    const struct {
        const char16_t *fecha, *hora;
        sys_seconds expected;
    } cases[] = {
        {u" 5/ 3/2011", u" 9: 5: 3", day + 9h + 5min + 3s},
        {u"5/3/2011", u"", day},
        {u"5/3/2011", u"10:11", day + 10h + 11min},
        {u"5/3/2011", u"10:11:12.5", day + 10h + 11min + 12s},
        {u"5/3/2011", u"10:11:12.250+02:00", day + 10h + 11min + 12s},
        {u"5/3/2011", u"99:00:00", day},
        {u"", u"10:11:12", noDate},
        {u"31/4/2011", u"10:11:12", noDate},
        {u"261/3/2011", u"", noDate},
        {u"5/3", u"", noDate},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFechaHora::DameDateTime(c.fecha, c.hora), c.expected) << toUtf8(c.fecha) << toUtf8(c.hora);
}

TEST(CFechaHora, PadsWithBlanks)
{
    DateTimeText fecha, hora;
    CFechaHora::DameFechaHora(fecha, hora, sys_days(2011y / March / 5) + 9h + 5min + 3s);
    EXPECT_EQ(fecha, u" 5/ 3/2011");
    EXPECT_EQ(hora, u" 9: 5: 3");
}

TEST(CFechaHora, StampsInUtcWhateverTheTimeZone)
{
    // POSIX offsets count westwards, so FAR-13 is 13 hours ahead of UTC and a local stamp would be
    // later than now().
    qputenv("TZ", "FAR-13");
    tzset();
    const auto before = floor<seconds>(system_clock::now());
    DateTimeText fecha, hora;
    CFechaHora::DameFechaHora(fecha, hora);
    const auto stamp = CFechaHora::DameDateTime(fecha.view(), hora.view());
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, system_clock::now());
}

TEST(TextConversion, KeepsLongTextsAndNull)
{
    EXPECT_EQ(widetochar(QString(600, u'ñ')), QByteArray("ñ").repeated(600));
    // A lone F1 byte is not valid UTF-8, so it has to be read as a single-byte character.
    EXPECT_EQ(chartowide("\xF1"), QString(u'ñ'));
    EXPECT_TRUE(widetochar({}).isNull());
    EXPECT_TRUE(chartowide(nullptr).isNull());
}
