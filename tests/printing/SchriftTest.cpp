/*
 * Tests the font helpers of printing/Drutils.h: writing a TFont as text (name, size, style bits,
 * colour as "$" hex) and parsing it back, refusing malformed text with a message instead of an
 * exception, copying a font at a larger size, and turning colour values and styles into QColor and
 * QFont. Each test walks a table of cases and compares field by field.
 */
#include "printing/Drutils.h"

#include <gtest/gtest.h>

namespace {

// One round-trip case: a font and the exact text FontToStr must give for it.
struct SchriftFall {
    TFont font;
    const char* text;
};

TEST(Schrift, FontToStrUndZurueckBehaeltAlleFelder) {
    // The style field is the sum of the bits: fsBold alone gives 1, fsItalic|fsUnderline gives 6,
    // all four give 15; the last field, PixelsPerInch, never appears in the text.
    const SchriftFall faelle[] = {
        {{QStringLiteral("Arial"), 10, fsBold, 0x00000000u, 96}, "Arial,10,1,$00000000"},
        {{QStringLiteral("Arial"), 6, 0, 0x00000000u, 96}, "Arial,6,0,$00000000"},
        {{QStringLiteral("Matura MT Script Capitals"), 14, fsBold, 0u, 96}, "Matura MT Script Capitals,14,1,$00000000"},
        // System colour and a font defined by its character height.
        {{QStringLiteral("Times New Roman"), -13, fsItalic | fsUnderline, 0x80000008u, 96},
         "Times New Roman,-13,6,$80000008"},
        {{QStringLiteral("Arial"), 9, fsBold | fsItalic | fsUnderline | fsStrikeOut, 0x00ABCDEFu, 96},
         "Arial,9,15,$00ABCDEF"},
        {{QStringLiteral("Arial"), 12, 0, 0xFFFFFFFFu, 96}, "Arial,12,0,$FFFFFFFF"},
    };
    // Writing, reading and writing again must give the same text, so neither the sign of a size
    // like -13 nor the high bit of a colour like $80000008 is lost.
    for (const auto& f : faelle) {
        const QString text = QString::fromUtf8(f.text);
        EXPECT_EQ(FontToStr(f.font), text);
        const auto zurueck = StrToFont(text);
        ASSERT_TRUE(zurueck.has_value()) << f.text;
        EXPECT_EQ(zurueck->Name, f.font.Name);
        EXPECT_EQ(zurueck->Size, f.font.Size);
        EXPECT_EQ(zurueck->Style, f.font.Style);
        EXPECT_EQ(zurueck->Color, f.font.Color) << f.text;
        EXPECT_EQ(FontToStr(*zurueck), text);
    }
}

TEST(Schrift, StrToFontLiestDezimaleUndKleingeschriebeneFarben) {
    // Besides "$" hex in either case, a decimal colour is read as a signed 32-bit value: -16777201
    // is 0xFF00000F in two's complement.
    const std::pair<const char*, quint32> faelle[] = {
        {"Arial,10,0,255", 0x000000FFu},
        {"Arial,10,0,-16777201", 0xFF00000Fu},
        {"Arial,10,0,$ff00ff", 0x00FF00FFu},
        {"Arial,10,0,$80000005", 0x80000005u},
    };
    for (const auto& [text, farbe] : faelle) {
        const auto f = StrToFont(QString::fromUtf8(text));
        ASSERT_TRUE(f.has_value()) << text;
        EXPECT_EQ(f->Color, farbe) << text;
    }
}

TEST(Schrift, StrToFontLehntFehlerhafteAngabenAbOhneAusnahme) {
    const char* const faelle[] = {
        "Arial,10",                // commas missing
        "Arial",                   //
        "",                        //
        "Arial,10,1",              // colour field missing
        "Arial,zehn,0,$00000000",  // size not a number
        "Arial,10,fett,$0",        // style not a number
        "Arial,10,256,$0",         // style out of range
        "Arial,10,-1,$0",          //
        "Arial,10,1,$XYZ",         // colour not a number
        "Arial,10,1,",             //
        "Arial,10,1,$",            //
        "Arial,10,1,$123456789",   // more than 32 bits
        "Arial,10,1,4294967295",   // decimal beyond the integer range
        "Arial,,1,$0",             //
    };
    // Every malformed text must yield no value and a non-empty message, and the call must return
    // normally.
    for (const char* text : faelle) {
        QString fehler;
        EXPECT_FALSE(StrToFont(QString::fromUtf8(text), &fehler).has_value()) << text;
        EXPECT_FALSE(fehler.isEmpty()) << text;
    }
    QString fehler;
    StrToFont(QStringLiteral("Arial,zehn,0,$0"), &fehler);
    EXPECT_EQ(fehler, QStringLiteral("'zehn' ist kein gültiger Integerwert"));
    StrToFont(QStringLiteral("Arial,10,300,$0"), &fehler);
    EXPECT_EQ(fehler, QStringLiteral("Schriftstil 300 liegt nicht im Bereich 0..255"));
}

TEST(Schrift, FontCopyVergroessertUmEinViertelMitRundungZurGeradenZahl) {
    // The size grows by a quarter, with halves rounded to the even neighbour: 10 → 12.5 → 12, 14 →
    // 17.5 → 18, 9 → 11.25 → 11, 2 → 2.5 → 2, -10 → -12.5 → -12.
    const std::pair<int, int> faelle[] = {{10, 12}, {14, 18}, {9, 11}, {6, 8}, {2, 2}, {8, 10}, {-10, -12}};
    for (const auto& [quelle, ziel] : faelle) {
        const TFont q{QStringLiteral("Verdana"), quelle, fsBold | fsItalic, 0x000000FFu, 96};
        // Every field of the target starts different from the source so each copy shows;
        // PixelsPerInch must come from the third argument, 600, not from the source's 96.
        TFont z{QStringLiteral("Arial"), 99, 0, 0u, 72};
        FontCopy(q, z, 600);
        EXPECT_EQ(z.Size, ziel) << quelle;
        EXPECT_EQ(z.Name, q.Name);
        EXPECT_EQ(z.Style, q.Style);
        EXPECT_EQ(z.Color, q.Color);
        EXPECT_EQ(z.PixelsPerInch, 600);
    }
}

TEST(Schrift, FarbwerteUndStileWerdenZuQtSchriftUndFarbe) {
    // The value holds red in its low byte: 0x000000FF is pure red, and 0x00FF8000 gives red 0,
    // green 128, blue 255; values with 0x80 in the top byte are looked up as system colours.
    EXPECT_EQ(FarbeAusWert(0x000000FFu), QColor(255, 0, 0));
    EXPECT_EQ(FarbeAusWert(0x00FF8000u), QColor(0, 128, 255));
    EXPECT_EQ(FarbeAusWert(clWindowText), QColor(0, 0, 0));
    EXPECT_EQ(FarbeAusWert(0x80000005u), QColor(255, 255, 255));  // window background
    EXPECT_EQ(FarbeAusWert(0x800000FFu), QColor(0, 0, 0));        // unknown system colour

    // A negative size, a character height, still gives point size 11: only its magnitude is used.
    const QFont f = SchriftAusFont({QStringLiteral("Arial"), -11, fsBold | fsStrikeOut, 0u, 96});
    EXPECT_EQ(f.pointSize(), 11);
    EXPECT_TRUE(f.bold());
    EXPECT_FALSE(f.italic());
    EXPECT_FALSE(f.underline());
    EXPECT_TRUE(f.strikeOut());
    const QFont g = SchriftAusFont({QStringLiteral("Arial"), 10, fsItalic | fsUnderline, 0u, 96});
    EXPECT_FALSE(g.bold());
    EXPECT_TRUE(g.italic());
    EXPECT_TRUE(g.underline());
}

}  // namespace
