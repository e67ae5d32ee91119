/*
 * Checks sound files by their first bytes, and provides the silent player that uses the same
 * check. KlangDateiPruefen reads at most 64 KiB, walks the RIFF chunks for WAV, and otherwise
 * accepts only the MP3, Ogg and FLAC signatures. The silent player keeps two flags: Oeffnen sets
 * the opened flag from the check, Abspielen starts only on an opened file, and EndeMelden reports
 * the end once per playing.
 */
#include "support/Klang.h"

#include "support/Plattform.h"

#include <QFile>
#include <QFileInfo>

namespace {

quint32 le32(const QByteArray& b, qsizetype pos) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + pos);
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

TKlangFehler fehler(int nummer, const char* text) {
    return {nummer, QString::fromUtf8(text)};
}

// A RIFF file is a list of chunks; a playable WAV has "fmt " before "data".
TKlangFehler wavPruefen(const QByteArray& kopf, qint64 dateiGroesse) {
    bool format = false;
    // The chunk list starts after the 12-byte RIFF header: "RIFF", the 32-bit size and "WAVE".
    qsizetype pos = 12;
    while (pos + 8 <= kopf.size()) {
        const QByteArray id = kopf.mid(pos, 4);
        const quint32 laenge = le32(kopf, pos + 4);
        if (id == "fmt ") {
            if (laenge < 16 || pos + 8 + 16 > kopf.size())
                return fehler(cKlangDateiBeschaedigt, "Die Formatangaben der WAV-Datei sind unvollständig");
            // The channel count sits two bytes into the format chunk, after the format tag; the
            // check that 16 bytes remain keeps both reads inside kopf.
            const int kanaele = int(le32(kopf, pos + 8 + 2) & 0xFFFF);
            const quint32 rate = le32(kopf, pos + 8 + 4);
            if (kanaele == 0 || rate == 0)
                return fehler(cKlangDateiBeschaedigt, "Die Formatangaben der WAV-Datei sind ungültig");
            format = true;
        } else if (id == "data") {
            if (!format)
                return fehler(cKlangDateiBeschaedigt, "Der WAV-Datei fehlen die Formatangaben");
            if (laenge == 0 || pos + 8 >= dateiGroesse)
                return fehler(cKlangDateiBeschaedigt, "Die WAV-Datei enthält keine Klangdaten");
            return {};
        }
        // Chunks are padded to an even length.
        pos += 8 + qsizetype(laenge) + (laenge & 1);
    }
    return fehler(cKlangDateiBeschaedigt, "Die WAV-Datei ist beschädigt (keine Klangdaten gefunden)");
}

}  // namespace

TKlangFehler KlangDateiPruefen(const QString& datei) {
    QFile f(datei);
    if (!QFileInfo(datei).isFile() || !f.open(QIODevice::ReadOnly))
        return fehler(cKlangDateiFehlt, "Die Datei ist nicht vorhanden oder nicht lesbar");
    if (f.size() == 0)
        return fehler(cKlangDateiLeer, "Die Datei ist leer");
    // The chunks before "data" are small; a long list of others is not a sound file.
    const QByteArray kopf = f.read(64 * 1024);
    if (kopf.size() >= 12 && kopf.startsWith("RIFF") && kopf.mid(8, 4) == "WAVE")
        return wavPruefen(kopf, f.size());
    const auto b0 = kopf.size() > 0 ? static_cast<unsigned char>(kopf[0]) : 0;
    const auto b1 = kopf.size() > 1 ? static_cast<unsigned char>(kopf[1]) : 0;
    // An ID3 tag or an MPEG frame sync (0xFF followed by three set bits) marks MP3.
    if (kopf.startsWith("ID3") || (b0 == 0xFF && (b1 & 0xE0) == 0xE0) || kopf.startsWith("OggS") ||
        kopf.startsWith("fLaC"))
        return {};
    return fehler(cKlangFormatUnbekannt, "Das Klangformat der Datei ist unbekannt");
}

void TStummerKlangSpieler::Schliessen() {
    m_spielt = false;
    m_geoeffnet = false;
}

TKlangFehler TStummerKlangSpieler::Oeffnen() {
    const TKlangFehler f = KlangDateiPruefen(m_datei);
    m_geoeffnet = !f;
    return f;
}

void TStummerKlangSpieler::Abspielen() {
    m_spielt = m_geoeffnet;
}

void TStummerKlangSpieler::EndeMelden() {
    if (!m_spielt)
        return;
    m_spielt = false;
    if (BeiEnde)
        BeiEnde();
}

std::unique_ptr<TKlangSpieler> TPlattform::KlangSpielerErzeugen() {
    return std::make_unique<TStummerKlangSpieler>();
}
