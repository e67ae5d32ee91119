// The INI engine: whatever a file holds, writing it and reading it again gives
// the same sections, keys and values, unchanged and after the program's kind of
// changes (values into existing keys, new keys, a new section); writing what
// was read back changes no byte. The integer reader takes every value.

#include "fuzz/FuzzUmgebung.h"
#include "support/INITutils.h"
#include "support/IniDatei.h"

namespace {

QString beschreiben(const TIniDatei::Wert& w) {
    return QStringLiteral("[%1] %2=\"%3\"").arg(w.sektion, w.schluessel, w.wert);
}

// The first difference, for the finding's message.
QString unterschied(const QVector<TIniDatei::Wert>& vorher, const QVector<TIniDatei::Wert>& nachher) {
    for (qsizetype i = 0; i < qMax(vorher.size(), nachher.size()); ++i) {
        const QString a = i < vorher.size() ? beschreiben(vorher[i]) : QStringLiteral("(nichts)");
        const QString b = i < nachher.size() ? beschreiben(nachher[i]) : QStringLiteral("(nichts)");
        if (a != b)
            return QStringLiteral("vorher %1, wieder gelesen %2").arg(a, b);
    }
    return QString();
}

void rundreise(const TIniDatei& d, const char* wann) {
    const QByteArray bytes = d.alsBytes();
    const TIniDatei wieder = TIniDatei::ausBytes(bytes);
    const QVector<TIniDatei::Wert> vorher = d.alleWerte();
    const QVector<TIniDatei::Wert> nachher = wieder.alleWerte();
    FUZZ_PRUEFEN(vorher == nachher, QString::fromLatin1(wann) + QStringLiteral(": ") + unterschied(vorher, nachher));
    FUZZ_PRUEFEN(wieder.alsBytes() == bytes,
                 QString::fromLatin1(wann) + QStringLiteral(": zweites Schreiben ändert die Datei"));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzUmgebungAnlegen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TIniDatei d = TIniDatei::ausBytes(FuzzBytes(data, size));
    const QVector<TIniDatei::Wert> gelesen = d.alleWerte();
    for (const TIniDatei::Wert& w : gelesen)
        (void)ProfilIntAusText(w.wert);
    rundreise(d, "unverändert");

    // The program writes its own key names: none begins with "[", which would
    // make a line such as "[a=]" a section header.
    constexpr qsizetype cHoechstens = 64;
    for (qsizetype i = 0; i < qMin(gelesen.size(), cHoechstens); ++i) {
        const TIniDatei::Wert& w = gelesen[i];
        const QString andererWert = gelesen[(i + 1) % gelesen.size()].wert;
        if (!w.schluessel.startsWith(u'['))
            d.setzen(w.sektion, w.schluessel, andererWert);
        d.setzen(w.sektion, QStringLiteral("Neu") + QString::number(i), w.wert);
    }
    d.setzen(QStringLiteral("Neue Sektion"), QStringLiteral("Wert"),
             gelesen.isEmpty() ? QStringLiteral("Grün-Weiß €") : gelesen.constLast().wert);
    rundreise(d, "geändert");
    return 0;
}
