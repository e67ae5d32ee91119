/*
 * Reads stored date and time texts by trying the layouts in versuche in turn, and gives the
 * profile functions their session and file-name forms. Leser is a cursor over one text; zeitLesen
 * and datumLesen move it through numbers, separators and am/pm markers, and ChangeToActDateFormat
 * and ChangeToActTimeFormat keep the first layout that parses. TIniSitzung keeps one parsed
 * TIniDatei and the number of the section last read, and writes the changes once in abschliessen
 * or in the destructor. The Profil overloads send a call either to the file, read again at each
 * call, or to an open session.
 */
#include "support/INITutils.h"

#include "support/IniDatei.h"

#include <QDir>
#include <QFileInfo>

namespace {

// --- date and time normalisation ---------------------------------------------

enum class Ordnung { JMT, TMJ };

// One layout to try: the order of the date parts, the two separators, and whether an am/pm marker
// may stand before or after the time.
struct Versuch {
    Ordnung ordnung;
    QChar datumsTrenner;
    QChar zeitTrenner;
    bool ampm;
};

// The first row that parses wins: "2024/03/04 1:30 pm" is taken by the first row, while
// "04.03.2024" fails there at the separator and is taken by the second.
const Versuch versuche[4] = {
    {Ordnung::JMT, u'/', u':', true},
    {Ordnung::TMJ, u'.', u':', false},
    {Ordnung::TMJ, u'/', u'.', false},
    {Ordnung::JMT, u'/', u':', false},
};

class Leser {
public:
    explicit Leser(const QString& s) : m_s(s) {}
    void leerzeichen() {
        while (m_pos < m_s.size() && m_s[m_pos].isSpace())
            ++m_pos;
    }
    // Reads ASCII digits only, since isDigit alone also accepts digits of other scripts; it gives
    // up beyond 1000000 so that w cannot overflow. stellen counts the digits, which jahrImFenster
    // uses to tell two-digit years apart.
    bool zahl(int& wert, int& stellen) {
        stellen = 0;
        qint64 w = 0;
        while (m_pos < m_s.size() && m_s[m_pos].isDigit() && m_s[m_pos].unicode() < 128) {
            w = w * 10 + (m_s[m_pos].unicode() - '0');
            if (w > 1000000)
                return false;
            ++m_pos;
            ++stellen;
        }
        wert = int(w);
        return stellen > 0;
    }
    bool zeichen(QChar c) {
        if (m_pos < m_s.size() && m_s[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    bool wort(const QString& w) {
        // Case-insensitive, so "PM" and "Am" match as well.
        if (m_s.mid(m_pos, w.size()).compare(w, Qt::CaseInsensitive) == 0) {
            m_pos += w.size();
            return true;
        }
        return false;
    }
    bool amEnde() const { return m_pos >= m_s.size(); }
    QString rest() const { return m_s.mid(m_pos); }

private:
    // Only a reference: the text must outlive the reader, which is why datumLesen keeps the
    // remaining text in a named local before reading it.
    const QString& m_s;
    qsizetype m_pos = 0;
};

// am/pm marker: 0 none, 1 am, 2 pm.
int ampmLesen(Leser& l, bool erlaubt) {
    if (!erlaubt)
        return 0;
    if (l.wort(QStringLiteral("am")))
        return 1;
    if (l.wort(QStringLiteral("pm")))
        return 2;
    return 0;
}

// The marker may come before or after the digits, and seconds and a fraction after '.' or ',' are
// optional. Every character must be used up, so "10:00x" fails.
bool zeitLesen(Leser& l, const Versuch& v, QTime& t) {
    l.leerzeichen();
    int ampm = ampmLesen(l, v.ampm);
    l.leerzeichen();
    int h = 0, m = 0, s = 0, ms = 0, stellen = 0;
    if (!l.zahl(h, stellen) || !l.zeichen(v.zeitTrenner) || !l.zahl(m, stellen))
        return false;
    if (l.zeichen(v.zeitTrenner)) {
        if (!l.zahl(s, stellen))
            return false;
        if (l.zeichen(u'.') || l.zeichen(u',')) {
            if (!l.zahl(ms, stellen))
                return false;
        }
    }
    l.leerzeichen();
    if (ampm == 0)
        ampm = ampmLesen(l, v.ampm);
    l.leerzeichen();
    if (!l.amEnde())
        return false;
    if (ampm != 0) {
        if (h < 1 || h > 12)
            return false;
        // 12 am becomes 0, 12 pm stays 12, and 1 pm becomes 13.
        if (ampm == 1 && h == 12)
            h = 0;
        else if (ampm == 2 && h < 12)
            h += 12;
    }
    if (h > 23 || m > 59 || s > 59 || ms > 999)
        return false;
    t = QTime(h, m, s, ms);
    return t.isValid();
}

int jahrImFenster(int jahr, int stellen) {
    if (stellen > 2)
        return jahr;
    // Two-digit years fall into the 50-year window around the current year.
    const int aktuell = QDate::currentDate().year();
    // With the current year 2025, jahrhundert is 1975: 30 becomes 1930, which is below 1975 and so
    // becomes 2030, while 80 becomes 1980. The window runs from 1975 to 2074.
    const int jahrhundert = aktuell - 50;
    jahr += (jahrhundert / 100) * 100;
    if (jahr < jahrhundert)
        jahr += 100;
    return jahr;
}

bool datumLesen(const QString& text, const Versuch& v, QDate& d) {
    Leser l(text);
    l.leerzeichen();
    int n[3] = {0, 0, 0}, st[3] = {0, 0, 0};
    if (!l.zahl(n[0], st[0]) || !l.zeichen(v.datumsTrenner) || !l.zahl(n[1], st[1]))
        return false;
    int anzahl = 2;
    if (l.zeichen(v.datumsTrenner)) {
        if (!l.zahl(n[2], st[2]))
            return false;
        anzahl = 3;
    }
    int j = 0, mo = 0, t = 0;
    if (anzahl == 3) {
        if (v.ordnung == Ordnung::JMT) {
            j = jahrImFenster(n[0], st[0]);
            mo = n[1];
            t = n[2];
        } else {
            t = n[0];
            mo = n[1];
            j = jahrImFenster(n[2], st[2]);
        }
    } else {
        // With only two numbers the date falls in the current year.
        j = QDate::currentDate().year();
        if (v.ordnung == Ordnung::JMT) {
            mo = n[0];
            t = n[1];
        } else {
            t = n[0];
            mo = n[1];
        }
    }
    l.leerzeichen();
    // The time is only checked and then dropped; the date alone is returned.
    if (!l.amEnde()) {
        // A date may carry a time behind it; it must be a valid one.
        QTime zeit;
        const QString hinten = l.rest();
        Leser lz(hinten);
        if (!zeitLesen(lz, v, zeit))
            return false;
    }
    d = QDate(j, mo, t);
    return d.isValid() && j >= 1 && j <= 9999;
}

}  // namespace

// --- sessions ----------------------------------------------------------------

TIniSitzung::TIniSitzung(const QString& dateiName) : m_dateiName(dateiName), m_datei(TIniDatei::lesen(dateiName)) {}

// Nothing is read, so writing at the end replaces the whole file.
TIniSitzung::TIniSitzung(const QString& dateiName, Neu) : m_dateiName(dateiName) {}

TIniSitzung::TIniSitzung(const QString& dateiName, TIniDatei gelesen)
    : m_dateiName(dateiName), m_datei(std::move(gelesen)) {}

TIniDatei TIniSitzung::uebernehmen() {
    // Marked as finished so that the destructor writes nothing; the cached section number is
    // dropped because the document has been moved out.
    m_abgeschlossen = true;
    m_sektionGemerkt = false;
    return std::move(m_datei);
}

// Any reason for a failed save is lost here; callers that need it call abschliessen themselves.
TIniSitzung::~TIniSitzung() {
    if (!m_abgeschlossen)
        abschliessen();
}

bool TIniSitzung::lesen(const QString& sektion, const QString& schluessel, QString& wert) const {
    // The section is looked up again only when the name changes, so a run of keys from one section
    // costs one lookup.
    if (!m_sektionGemerkt || sektion != m_letzteSektion) {
        m_letzteSektion = sektion;
        m_letzteSektionsNummer = m_datei.sektionsNummer(sektion);
        m_sektionGemerkt = true;
    }
    return m_datei.wert(m_letzteSektionsNummer, schluessel, wert);
}

void TIniSitzung::schreiben(const QString& sektion, const QString& schluessel, const QString& wert) {
    m_datei.setzen(sektion, schluessel, wert);
    // setzen may create the section, so a cached -1 for a section that was missing would now be
    // stale.
    m_sektionGemerkt = false;
}

bool TIniSitzung::abschliessen(QString* fehler) {
    if (m_abgeschlossen)
        return true;
    // Set before saving, so a failed save is not tried again by the destructor.
    m_abgeschlossen = true;
    // A document without changes leaves the file untouched.
    if (!m_datei.geaendert())
        return true;
    QString grund;
    const bool ok = m_datei.speichern(m_dateiName, &grund);
    if (ok)
        m_datei.alsGespeichertMarkieren();
    else if (fehler)
        *fehler = grund;
    return ok;
}

// --- profile functions -------------------------------------------------------

bool Profil::lesen(const QString& sektion, const QString& schluessel, QString& wert, const QString& datei) {
    // Parses the whole file for every value read.
    return TIniDatei::lesen(datei).wert(sektion, schluessel, wert);
}

bool Profil::lesen(const QString& sektion, const QString& schluessel, QString& wert, const TIniSitzung& datei) {
    return datei.lesen(sektion, schluessel, wert);
}

bool Profil::schreiben(const QString& sektion, const QString& schluessel, const QString& wert, const QString& datei) {
    // An empty name or a missing folder fails; the folder is never created here.
    if (datei.isEmpty())
        return false;
    const QFileInfo info(datei);
    if (!info.absoluteDir().exists())
        return false;
    TIniDatei d = TIniDatei::lesen(datei);
    d.setzen(sektion, schluessel, wert);
    return d.speichern(datei);
}

bool Profil::schreiben(const QString& sektion, const QString& schluessel, const QString& wert, TIniSitzung& datei) {
    datei.schreiben(sektion, schluessel, wert);
    return true;
}

TDateTime Profil::zeitwert(const QString& text, QString (*normieren)(const QString&),
                           bool (*lesen)(const QString&, TDateTime&)) {
    // wert starts at 0, and the reader's result is ignored, so a reader that leaves wert unchanged
    // on failure gives 0.
    TDateTime wert = 0;
    lesen(normieren(text), wert);
    return wert;
}

int MyGetPrivateProfileString(const QString& ApplicationName, const QString& KeyName, const QString& DefaultStr,
                              QString& ReturnedString, int Size, const QString& FileName) {
    // Delegates to the template form, with the same 254-character limit.
    ReturnedString = MyGetPrivateProfileString(ApplicationName, KeyName, DefaultStr, Size, FileName);
    return int(ReturnedString.size());
}

int ProfilIntAusText(const QString& text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i].isSpace())
        ++i;
    bool negativ = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        negativ = text[i++] == u'-';
    qint64 wert = 0;
    auto ziffer = [](QChar c, int basis) {
        const char16_t u = c.unicode();
        int z = -1;
        if (u >= '0' && u <= '9')
            z = u - '0';
        else if (u >= 'a' && u <= 'f')
            z = u - 'a' + 10;
        else if (u >= 'A' && u <= 'F')
            z = u - 'A' + 10;
        // Letters count as digits only in base 16, so decimal "12ab" gives 12.
        return z < basis ? z : -1;
    };
    int basis = 10;
    // "$FF" and "0xFF" both give 255; "  -0x10z" gives -16.
    if (i < n && text[i] == u'$') {
        basis = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        basis = 16;
        i += 2;
    }
    for (; i < n; ++i) {
        const int z = ziffer(text[i], basis);
        if (z < 0)
            break;
        wert = wert * basis + z;
        // Only the low 32 bits are kept: "4294967297" gives 1.
        if (wert > 0xFFFFFFFFLL)
            wert &= 0xFFFFFFFFLL;
    }
    // The sign applies to the 32-bit pattern, so -2147483648 is the smallest int
    // and larger magnitudes wrap instead of overflowing.
    const quint32 betrag = quint32(wert);
    return qint32(negativ ? 0u - betrag : betrag);
}

QString ChangeToActDateFormat(const QString& s) {
    // The fallback when no layout parses. A text that parses to this very date is skipped, so the
    // next layout still gets its turn.
    QDate ergebnis(1899, 12, 30);
    for (const Versuch& v : versuche) {
        QDate d;
        if (datumLesen(s, v, d) && d != QDate(1899, 12, 30)) {
            ergebnis = d;
            break;
        }
    }
    // The output is always "dd.MM.yyyy", for example "04.03.2024".
    return ergebnis.toString(QStringLiteral("dd.MM.yyyy"));
}

QString ChangeToActTimeFormat(const QString& s) {
    // Midnight when no layout parses; the output is "hh:mm:ss".
    QTime ergebnis(0, 0);
    for (const Versuch& v : versuche) {
        Leser l(s);
        QTime t;
        if (zeitLesen(l, v, t)) {
            ergebnis = t;
            break;
        }
    }
    return ergebnis.toString(QStringLiteral("hh:mm:ss"));
}

void SetSystemDefaults() {
    Konventionen::SetSystemDefaults();
}

QString ReplacePathString(const QString& aPath, const QString& aAlt, const QString& aNeu) {
    if (aAlt.isEmpty())
        return aPath;
    // Only the start of the path, as long as aAlt, is compared, with both kinds of slash treated
    // alike and case ignored. For "C:\Turnier\a.ini", "C:/turnier" and "/home/x", the result is
    // "/home/x\a.ini": the rest keeps its backslashes.
    const QString anfang = PfadNormalisieren(aPath.left(aAlt.size()));
    if (anfang.compare(PfadNormalisieren(aAlt), Qt::CaseInsensitive) != 0)
        return aPath;
    return aNeu + aPath.mid(aAlt.size());
}

QString PfadNormalisieren(const QString& pfad) {
    QString p = pfad;
    p.replace(u'\\', u'/');
    return p;
}
