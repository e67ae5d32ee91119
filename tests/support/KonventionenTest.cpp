// German date texts read back: what a tournament file's league days hold.

#include "support/Konventionen.h"

#include <gtest/gtest.h>

namespace {

// Each text is parsed into a TDateTime. Valid ones must convert back to the expected QDateTime,
// and invalid ones must leave the output untouched.
TEST(StrToDateTime, DatumMitUndOhneZeit) {
    struct tFall {
        const char16_t* text;
        bool gueltig;
        QDateTime erwartet;
    };
    // All cases except the leap-day one use 5 March 2023.
    const QDate tag(2023, 3, 5);
    // Day and month take one or two digits and the year exactly four. The time takes hours:minutes
    // with optional seconds, each one or two digits. Spaces, tabs, CR, LF, vertical tabs and form
    // feeds may surround the date and separate it from the time. Impossible dates, hour 24, minute
    // 60 and second 60 are refused.
    const tFall faelle[] = {
        {u"05.03.2023", true, QDateTime(tag, QTime(0, 0))},
        {u"5.3.2023", true, QDateTime(tag, QTime(0, 0))},
        {u"05.03.2023 18:30", true, QDateTime(tag, QTime(18, 30))},
        {u"05.03.2023 18:30:15", true, QDateTime(tag, QTime(18, 30, 15))},
        {u"05.03.2023 8:5:1", true, QDateTime(tag, QTime(8, 5, 1))},
        {u" \t05.03.2023\t 18:30 \r\n", true, QDateTime(tag, QTime(18, 30))},
        {u"05.03.2023\v\f18:30\v", true, QDateTime(tag, QTime(18, 30))},
        {u"05.03.2023   ", true, QDateTime(tag, QTime(0, 0))},
        {u"29.02.2024 00:00:00", true, QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
        {u"", false, {}},
        {u"   ", false, {}},
        {u"005.03.2023", false, {}},
        {u"05.003.2023", false, {}},
        {u"05.03.23", false, {}},
        {u"05.03.20234", false, {}},
        {u"05-03-2023", false, {}},
        {u"05.03.2023x", false, {}},
        {u"05.03.202318:30", false, {}},
        {u"05.03.2023 18", false, {}},
        {u"05.03.2023 18:", false, {}},
        {u"05.03.2023 18:30:", false, {}},
        {u"05.03.2023 18:30:155", false, {}},
        {u"05.03.2023 118:30", false, {}},
        {u"05.03.2023 18:30 x", false, {}},
        {u"31.02.2023", false, {}},
        {u"05.03.2023 24:00", false, {}},
        {u"05.03.2023 18:60", false, {}},
        {u"05.03.2023 18:30:60", false, {}},
        // Only ASCII digits and ASCII blanks count.
        {u"\u0660\u0665.03.2023", false, {}},
        {u"05.03.2023\u00a018:30", false, {}},
        {u"\u00a005.03.2023", false, {}},
        {u"\uff10\uff15.03.2023", false, {}},
    };
    for (const tFall& f : faelle) {
        const QString text = QString::fromUtf16(f.text);
        SCOPED_TRACE(text.toStdString());
        // The output starts at -1.0 so the test can see that a failed parse does not write to it.
        TDateTime wert = -1.0;
        ASSERT_EQ(Konventionen::StrToDateTime(text, wert), f.gueltig);
        if (f.gueltig)
            EXPECT_EQ(Konventionen::zuQDateTime(wert), f.erwartet);
        else
            EXPECT_EQ(wert, -1.0);
    }
}

}  // namespace
