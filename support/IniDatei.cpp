#include "support/IniDatei.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <optional>
#include <tuple>

// The character loops below decide nothing a fuzzer could learn from; traced
// comparisons there would cost it most of its time on every input.
#if defined(__clang__)
#define OHNE_ABDECKUNG __attribute__((no_sanitize("coverage")))
#else
#define OHNE_ABDECKUNG
#endif

namespace {

const char* const cp1252Name = "windows-1252";

OHNE_ABDECKUNG bool nurAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// The end of the line from ab on: the next CR or LF, or the end of the text.
OHNE_ABDECKUNG qsizetype zeilenEnde(QStringView text, qsizetype ab) {
    const char16_t* z = text.utf16();
    while (ab < text.size() && z[ab] != u'\n' && z[ab] != u'\r')
        ++ab;
    return ab;
}

// s lower case in ASCII; false (and nothing written) when s has other characters.
OHNE_ABDECKUNG bool asciiKlein(QStringView s, char16_t* ziel) {
    const char16_t* z = s.utf16();
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = z[i];
        if (c >= 0x80)
            return false;
        ziel[i] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    }
    return true;
}

// The whole text lower case in ASCII, the other characters as they are.
OHNE_ABDECKUNG QString asciiKleinKopie(const QString& text) {
    QString klein(text.size(), Qt::Uninitialized);
    const char16_t* z = reinterpret_cast<const char16_t*>(text.constData());
    char16_t* k = reinterpret_cast<char16_t*>(klein.data());
    for (qsizetype i = 0; i < text.size(); ++i)
        k[i] = z[i] >= u'A' && z[i] <= u'Z' ? char16_t(z[i] + (u'a' - u'A')) : z[i];
    return klein;
}

// Where the line after the one ending at ende starts (CR LF counts as one end).
OHNE_ABDECKUNG qsizetype naechsteZeile(QStringView text, qsizetype ende) {
    const char16_t* z = text.utf16();
    return ende + (ende + 1 < text.size() && z[ende] == u'\r' && z[ende + 1] == u'\n' ? 2 : 1);
}

// The lines from ab on up to the next one that opens with '[' (blanks before
// it aside): the room a section needs. A bracket line that is no header only
// makes the guess short.
OHNE_ABDECKUNG qsizetype zeilenBisKopf(QStringView text, qsizetype ab) {
    const char16_t* z = text.utf16();
    qsizetype zeilen = 0;
    for (qsizetype start = ab; start < text.size(); ++zeilen) {
        qsizetype i = start;
        while (i < text.size() && (z[i] == u' ' || z[i] == u'\t'))
            ++i;
        if (i < text.size() && z[i] == u'[')
            break;
        start = naechsteZeile(text, zeilenEnde(text, i));
    }
    return zeilen;
}

// The name between the brackets of a section header line; nothing for other lines.
std::optional<QStringView> kopfName(QStringView zeile) {
    const QStringView t = zeile.trimmed();
    if (!t.startsWith(u'['))
        return std::nullopt;
    const qsizetype zu = t.indexOf(u']');
    if (zu <= 0)
        return std::nullopt;
    return t.mid(1, zu - 1);
}

OHNE_ABDECKUNG bool istAscii(QStringView s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

QString wertAusZeile(QStringView zeile, int ab) {
    QStringView w = zeile.mid(ab).trimmed();
    if (w.size() >= 2) {
        const QChar a = w.front();
        if ((a == u'"' || a == u'\'') && w.back() == a)
            w = w.mid(1, w.size() - 2);
    }
    return w.toString();
}

}  // namespace

TIniDatei TIniDatei::lesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return ausBytes(f.readAll());
}

// The text of a file and the encoding it was written in.
QString TIniDatei::dekodieren(const QByteArray& bytes, Kodierung& kodierung) {
    QString text;
    kodierung = Kodierung::Cp1252;
    if (bytes.startsWith("\xFF\xFE")) {
        kodierung = Kodierung::Utf16LE;
        text = QStringDecoder(QStringDecoder::Utf16LE)(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        kodierung = Kodierung::Utf16BE;
        text = QStringDecoder(QStringDecoder::Utf16BE)(bytes.mid(2));
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        kodierung = Kodierung::Utf8Bom;
        text = QStringDecoder(QStringDecoder::Utf8)(bytes.mid(3));
    } else {
        // Files edited with a Linux text editor arrive as UTF-8 without a BOM; a
        // real cp1252 text is practically never valid UTF-8 with non-ASCII bytes.
        // They are written back as cp1252 for the Windows version.
        const bool ascii = nurAscii(bytes);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString alsUtf8 = ascii ? QString() : utf8(bytes);
        if (ascii) {
            // The same text in every one of these encodings.
            text = QString::fromLatin1(bytes);
        } else if (!utf8.hasError()) {
            text = alsUtf8;
        } else {
            QStringDecoder dec(cp1252Name);
            text = dec.isValid() ? dec(bytes) : QString::fromLatin1(bytes);
        }
    }
    // Marks repeated after the first (files pieced together by tools) are no
    // text either; keeping one would change the first line on every save.
    qsizetype marken = 0;
    while (marken < text.size() && text[marken] == QChar::ByteOrderMark)
        ++marken;
    return text.mid(marken);
}

TIniDatei TIniDatei::ausBytes(const QByteArray& bytes) {
    TIniDatei d;
    d.m_text = dekodieren(bytes, d.m_kodierung);
    d.m_klein = asciiKleinKopie(d.m_text);
    const QString& text = d.m_text;
    const qsizetype n = text.size();
    // A section takes room for all its lines at once: grown line by line, its
    // list and index were a tenth of a tournament file's load.
    auto platzMachen = [&d, &text](qsizetype ab) {
        const qsizetype zeilen = zeilenBisKopf(text, ab);
        if (zeilen == 0)
            return;
        Sektion& s = d.m_sektionen.last();
        s.eintraege.reserve(zeilen);
        s.index.reserve(zeilen);
    };
    platzMachen(0);
    for (qsizetype start = 0; start < n;) {
        const qsizetype ende = zeilenEnde(text, start);
        const bool kopf = d.zeileAnfuegen(start, ende - start);
        start = naechsteZeile(text, ende);
        if (kopf)
            platzMachen(start);
    }
    return d;
}

QString TIniDatei::normiert(QStringView s) {
    s = s.trimmed();
    // Names are ASCII nearly always; Qt's Unicode rules only for the others.
    QString klein(s.size(), Qt::Uninitialized);
    if (asciiKlein(s, reinterpret_cast<char16_t*>(klein.data())))
        return klein;
    return s.toString().toLower();
}

QString TIniDatei::Suchname::text(QStringView s) {
    s = s.trimmed();
    // A lookup keeps the lower-case name on the stack: the string only refers to it.
    m_puffer.resize(s.size());
    if (asciiKlein(s, m_puffer.data()))
        return QString::fromRawData(reinterpret_cast<const QChar*>(m_puffer.constData()), s.size());
    return s.toString().toLower();
}

// Names are a few characters long: FNV-1a over them takes a fraction of the
// time of Qt's string hash, which every load runs some thousand times.
OHNE_ABDECKUNG size_t TIniDatei::Name::streuwert(QStringView name, size_t seed) noexcept {
    quint64 h = 14695981039346656037ULL ^ seed;
    for (const QChar c : name) {
        h ^= c.unicode();
        h *= 1099511628211ULL;
    }
    // The table takes the low bits; the high ones carry the most mixing.
    return size_t(h ^ (h >> 29));
}

TIniDatei::Name TIniDatei::nameAusText(QStringView teil) {
    teil = teil.trimmed();
    if (teil.isEmpty())
        return Name{};
    if (istAscii(teil))
        return Name{QStringView(m_klein).mid(teil.data() - m_text.constData(), teil.size())};
    return eigenerName(teil.toString().toLower());
}

TIniDatei::Name TIniDatei::eigenerName(const QString& normiertername) {
    m_namen.append(normiertername);
    return Name{m_namen.constLast()};
}

bool TIniDatei::zeileAnfuegen(qsizetype ab, qsizetype laenge) {
    const QStringView roh = QStringView(m_text).mid(ab, laenge);
    const QStringView t = roh.trimmed();
    if (const std::optional<QStringView> kopf = kopfName(roh)) {
        const Name name = nameAusText(*kopf);
        m_sektionen.append(Sektion{roh.toString(), {}, {}});
        if (!m_sektionsIndex.contains(name))
            m_sektionsIndex.insert(name, int(m_sektionen.size() - 1));
        return true;
    }
    Sektion& s = m_sektionen.last();
    Eintrag e{ab, laenge, {}, false, -1};
    const qsizetype gleich = roh.indexOf(u'=');
    if (gleich > 0 && !t.startsWith(u';')) {
        e.wertAb = int(gleich + 1);
        const Name schluessel = nameAusText(roh.left(gleich));
        if (!schluessel.text.isEmpty() && !s.index.contains(schluessel))
            s.index.insert(schluessel, int(s.eintraege.size()));
    }
    s.eintraege.append(e);
    return false;
}

bool TIniDatei::hatSektion(const QString& sektion) const {
    Suchname name;
    return m_sektionsIndex.contains(Name{name.text(sektion)});
}

bool TIniDatei::wert(const QString& sektion, const QString& schluessel, QString& ergebnis) const {
    return wert(sektionsNummer(sektion), schluessel, ergebnis);
}

int TIniDatei::sektionsNummer(const QString& sektion) const {
    Suchname name;
    return m_sektionsIndex.value(Name{name.text(sektion)}, -1);
}

bool TIniDatei::wert(int sektionsNummer, const QString& schluessel, QString& ergebnis) const {
    if (sektionsNummer < 0 || sektionsNummer >= m_sektionen.size())
        return false;
    const Sektion& s = m_sektionen[sektionsNummer];
    Suchname kName;
    const QString kText = kName.text(schluessel);
    const auto ki = s.index.constFind(Name{kText});
    if (ki == s.index.constEnd())
        return false;
    const Eintrag& e = s.eintraege[*ki];
    ergebnis = wertAusZeile(zeile(e), e.wertAb);
    return true;
}

QVector<TIniDatei::Wert> TIniDatei::alleWerte() const {
    QVector<Wert> werte;
    for (auto si = m_sektionsIndex.constBegin(); si != m_sektionsIndex.constEnd(); ++si) {
        const Sektion& s = m_sektionen[*si];
        for (auto ki = s.index.constBegin(); ki != s.index.constEnd(); ++ki) {
            const Eintrag& e = s.eintraege[*ki];
            werte.append(Wert{si.key().text.toString(), ki.key().text.toString(), wertAusZeile(zeile(e), e.wertAb)});
        }
    }
    std::sort(werte.begin(), werte.end(), [](const Wert& a, const Wert& b) {
        return std::tie(a.sektion, a.schluessel) < std::tie(b.sektion, b.schluessel);
    });
    return werte;
}

void TIniDatei::setzen(const QString& sektion, const QString& schluessel, const QString& wert) {
    const QString sName = normiert(sektion);
    const QString kName = normiert(schluessel);
    // A line break inside a value would split the line and corrupt the file.
    QString einzeilig = wert;
    einzeilig.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString neu = schluessel.trimmed() + u'=' + einzeilig;
    int si = m_sektionsIndex.value(Name{sName}, -1);
    if (si < 0) {
        // Like the Windows profile functions: a blank line before a new section.
        Sektion& letzte = m_sektionen.last();
        const bool dateiLeer = m_sektionen.size() == 1 && letzte.eintraege.isEmpty();
        if (!dateiLeer && (letzte.eintraege.isEmpty() || !zeile(letzte.eintraege.last()).trimmed().isEmpty()))
            letzte.eintraege.append(Eintrag{0, 0, QString(), true, -1});
        m_sektionen.append(Sektion{u'[' + sektion.trimmed() + u']', {}, {}});
        si = int(m_sektionen.size() - 1);
        m_sektionsIndex.insert(eigenerName(sName), si);
    }
    Sektion& s = m_sektionen[si];
    const int ki = s.index.value(Name{kName}, -1);
    const int wertAb = int(schluessel.trimmed().size() + 1);
    if (ki >= 0) {
        Eintrag& e = s.eintraege[ki];
        if (zeile(e) == neu)
            return;
        e = Eintrag{0, 0, neu, true, wertAb};
    } else {
        // Append after the last non-blank line of the section. Only blank
        // lines follow it, and they are in no index: nothing moves that one
        // points to (a section of 760 results stays linear to write).
        int pos = int(s.eintraege.size());
        while (pos > 0 && zeile(s.eintraege[pos - 1]).trimmed().isEmpty())
            --pos;
        s.eintraege.insert(pos, Eintrag{0, 0, neu, true, wertAb});
        s.index.insert(eigenerName(kName), pos);
    }
    m_geaendert = true;
}

QByteArray TIniDatei::alsBytes() const {
    QString text;
    for (const Sektion& s : m_sektionen) {
        if (!s.kopf.isNull()) {
            text += s.kopf;
            text += QLatin1String("\r\n");
        }
        for (const Eintrag& e : s.eintraege) {
            text += zeile(e);
            text += QLatin1String("\r\n");
        }
    }
    std::optional<QByteArray> b;
    if (m_kodierung == Kodierung::Cp1252) {
        QStringEncoder enc(cp1252Name);
        b = enc(text);
        // A name that cp1252 cannot hold must not become "?".
        if (enc.hasError())
            b.reset();
    } else if (m_kodierung == Kodierung::Utf8Bom) {
        b = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    } else if (m_kodierung == Kodierung::Utf16BE) {
        b = QByteArray("\xFE\xFF") + QByteArray(QStringEncoder(QStringEncoder::Utf16BE)(text));
    }
    // Nor may a save produce bytes that the next read takes differently: cp1252
    // text beginning like a byte-order mark ("ÿþ") or forming valid UTF-8. Such a
    // file, like one with a name cp1252 cannot hold, is kept in UTF-16.
    Kodierung gelesen;
    if (b && dekodieren(*b, gelesen) == text)
        return *b;
    return QByteArray("\xFF\xFE") + QByteArray(QStringEncoder(QStringEncoder::Utf16LE)(text));
}

bool TIniDatei::speichern(const QString& pfad, QString* fehler, bool nurBesitzer) const {
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) ||
        (nurBesitzer && !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))) {
        if (fehler)
            *fehler = f.errorString();
        f.cancelWriting();
        return false;
    }
    const QByteArray b = alsBytes();
    if (f.write(b) != b.size() || !f.commit()) {
        if (fehler)
            *fehler = f.errorString();
        f.cancelWriting();
        return false;
    }
    return true;
}
