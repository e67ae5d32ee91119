// The ordered JSON writer: what it writes parses back to the same values.

#include "support/JsonText.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Each case is written as the value of key "w" and parsed back with Qt's own parser; it must parse
// without error and return the same text. The output must also contain no raw newline, even for
// the case that holds line breaks.
TEST(JsonTextTest, TexteKommenUnveraendertZurueck) {
    // The cases cover a null string, umlauts, quotes, backslashes, CR/LF and tab, low control
    // characters and DEL, characters outside the basic plane, and a closing script tag.
    const QString faelle[] = {
        QString(),
        QStringLiteral("Grün-Weiß Ölbach"),
        QStringLiteral("Er sagte \"Tor!\""),
        QStringLiteral("C:\\Users\\Trainer\\Logo.bmp"),
        QStringLiteral("Zeile 1\nZeile 2\r\n\tEnde"),
        QString(QChar(0x01)) + QChar(0x1F) + QChar(0x7F),
        QStringLiteral("⚽ 🏆 «»"),
        QStringLiteral("</script>"),
    };
    for (const QString& f : faelle) {
        const QString json = JsonText::Objekt({{QStringLiteral("w"), JsonText::Text(f)}});
        QJsonParseError fehler;
        const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &fehler);
        ASSERT_EQ(fehler.error, QJsonParseError::NoError) << json.toStdString();
        EXPECT_EQ(doc.object().value(QStringLiteral("w")).toString(), f) << json.toStdString();
        EXPECT_FALSE(json.contains(u'\n'));
    }
}

TEST(JsonTextTest, ReihenfolgeBleibtErhalten) {
    // Text quotes and escapes a string, while a bare "1" goes into Liste as it stands, so it comes
    // out as the number 1.
    const QString json = JsonText::Objekt(
        {{QStringLiteral("Zulu"), JsonText::Liste({JsonText::Text(QStringLiteral("a")), QStringLiteral("1")})},
         {QStringLiteral("Alpha"), JsonText::Objekt({})},
         {QStringLiteral("Mitte"), JsonText::Liste({})}});
    // Keys must keep the order they were given in, so "Zulu" stays before "Alpha".
    EXPECT_EQ(json, QStringLiteral(R"({"Zulu":["a",1],"Alpha":{},"Mitte":[]})"));
    EXPECT_EQ(QJsonDocument::fromJson(json.toUtf8()).object().value(QStringLiteral("Zulu")).toArray().size(), 2);
}

}  // namespace
