/*
 * Helpers for logging, version numbers, Easter dates, number formatting, launching programs and
 * documents, text edits, font installation and standard folders. Logging runs through
 * DebugFileEintrag, which on its first call with an empty FileName lets DebugFileInitialisieren
 * build the day's file name. The caller keeps FileName and the nichtAnlegbar set and passes the
 * same ones to every call, so the name and the failed folders carry over. Version parsing uses
 * PosAbPos, whose positions count from 1. Launch failures are reported through the TDienste
 * message box and log.
 */
#include "support/INITTools.h"

#include "support/Dienste.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <array>
#include <cmath>

// --- log file ------------------------------------------------------------------

QString LogDateiName(const QString& myDocs, const QDate& tag) {
    // myDocs must end in a separator, as GetMyDocDir's result does; the day gives an eight-digit
    // yyyyMMdd part of the name.
    return myDocs + QStringLiteral("Quorvel/Log/LogFile_") + tag.toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral(".txt");
}

QString LogZeile(const QDateTime& zeit, const QString& modul, const QString& text) {
    // Tab-separated: date and time, then the module followed by ": ", a tab, and the text.
    return Konventionen::DatumZeit(zeit) + u'\t' + modul + QStringLiteral(": \t") + text;
}

namespace {

// True only when the whole line and its newline went out in one write; a file that cannot be
// opened gives false without a message.
bool zeileSchreiben(const QString& datei, const QString& zeile, QIODevice::OpenMode modus) {
    QFile f(datei);
    // One write per open: a buffer would only be allocated and copied through.
    if (!f.open(modus | QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray b = zeile.toUtf8() + '\n';
    return f.write(b) == b.size();
}

// nichtAnlegbar holds folders that could not be created after their message was shown; it must
// outlive the call for the message to appear only once.
void ordnerSicherstellen(TPlattform& plattform, const QString& datei, const QString& meldung,
                         QSet<QString>& nichtAnlegbar) {
    // A folder that cannot be created would otherwise bring one box per log
    // line: it is reported once, then tried again quietly until it exists.
    const QString ordner = QFileInfo(datei).absolutePath();
    if (QDir(ordner).exists())
        return;
    // Already reported: only a silent retry, and success forgets the folder so that a later
    // failure is reported again.
    if (nichtAnlegbar.contains(ordner)) {
        if (QDir().mkpath(ordner))
            nichtAnlegbar.remove(ordner);
        return;
    }
    // The box is shown whenever a missing folder is met for the first time, before mkpath is
    // tried, so it appears even when creation then succeeds.
    plattform.MessageDlg(meldung + datei, TMsgDlgType::mtError, mbOK);
    if (!QDir().mkpath(ordner))
        nichtAnlegbar.insert(ordner);
}

}  // namespace

void DebugFileInitialisieren(TPlattform& plattform, QString& FileName, QSet<QString>& nichtAnlegbar,
                             const QString& Kennung) {
    // Only an empty name is built from today's date and has its folder ensured; a name the caller
    // set is used as it is.
    if (FileName.isEmpty()) {
        FileName = LogDateiName(GetMyDocDir(), plattform.Jetzt().date());
        ordnerSicherstellen(plattform, FileName, QStringLiteral("DebugFileInitialisieren !"), nichtAnlegbar);
    }
    // A log line that cannot be written never stops the caller.
    const QString wer = Kennung.isEmpty() ? QString() : Kennung + u' ';
    zeileSchreiben(FileName,
                   Konventionen::DatumZeit(plattform.Jetzt()) + u'\t' + wer +
                       QStringLiteral("Logfile initialisieren: \t") + FileName,
                   QIODevice::Append);
}

void DebugFileEintrag(TPlattform& plattform, const QString& Modul, QString& FileName, QSet<QString>& nichtAnlegbar,
                      const QString& Text) {
    // The first entry first writes the initialisation line; FileName stays set for every later
    // call.
    if (FileName.isEmpty())
        DebugFileInitialisieren(plattform, FileName, nichtAnlegbar);
    const QString zeile = LogZeile(plattform.Jetzt(), Modul, Text);
    // The folder is looked for only when a line cannot be written: opening a
    // file logs dozens of lines.
    if (zeileSchreiben(FileName, zeile, QIODevice::Append))
        return;
    ordnerSicherstellen(plattform, FileName, QStringLiteral("DebugFileEintrag !"), nichtAnlegbar);
    // The result of the second attempt is ignored, so a lost line never reaches the caller.
    zeileSchreiben(FileName, zeile, QIODevice::Append);
}

// --- versions, dates, numbers ------------------------------------------------

namespace {
// Only ASCII digits pass, so signs, spaces and empty parts fail; toInt still fails on overflow.
bool ganzeZahl(const QString& s, int& wert) {
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    bool ok = false;
    wert = s.toInt(&ok);
    return ok;
}
}  // namespace

bool SplitVersionNr(const QString& MyVersion, tVersionNr& SplitVersion) {
    SplitVersion.Version = MyVersion;
    const int p1 = int(MyVersion.indexOf(u'.')) + 1;
    const int p2 = p1 > 0 ? PosAbPos(p1 + 1, QStringLiteral("."), MyVersion) : 0;
    const int p3 = p2 > 0 ? PosAbPos(p2 + 1, QStringLiteral("."), MyVersion) : 0;
    int teile[4] = {0, 0, 0, 0};
    const bool ok = p1 > 0 && p2 > 0 && p3 > 0 && ganzeZahl(MyVersion.left(p1 - 1), teile[0]) &&
                    ganzeZahl(MyVersion.mid(p1, p2 - p1 - 1), teile[1]) &&
                    ganzeZahl(MyVersion.mid(p2, p3 - p2 - 1), teile[2]) && ganzeZahl(MyVersion.mid(p3), teile[3]);
    // Version keeps the text even on failure, while the numbers fall back to 1.0.0.0.
    if (!ok) {
        SplitVersion.HauptVersion = 1;
        SplitVersion.Nebenversion = 0;
        SplitVersion.Ausgabe = 0;
        SplitVersion.Compilierung = 0;
        return false;
    }
    SplitVersion.HauptVersion = teile[0];
    SplitVersion.Nebenversion = teile[1];
    SplitVersion.Ausgabe = teile[2];
    SplitVersion.Compilierung = teile[3];
    return true;
}

bool CheckVersion(const tVersionNr& FileVer, const tVersionNr& IntVer) {
    const std::array<int, 4> f{FileVer.HauptVersion, FileVer.Nebenversion, FileVer.Ausgabe, FileVer.Compilierung};
    const std::array<int, 4> i{IntVer.HauptVersion, IntVer.Nebenversion, IntVer.Ausgabe, IntVer.Compilierung};
    return i > f;
}

tVersionNr Version(const QString& text) {
    tVersionNr v;
    // The success flag is dropped, so text that does not parse yields 1.0.0.0.
    SplitVersionNr(text, v);
    return v;
}

// The anonymous Gregorian Easter algorithm; its integer divisions depend on a non-negative year.
TDateTime CalcEasterday(int aYear) {
    const int Y = aYear;
    const int a = Y % 19, b = Y / 100, c = Y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // The quotient is 3 for March or 4 for April; the remainder plus one is the day.
    const int monat = (h + l - 7 * m + 114) / 31;
    const int tag = ((h + l - 7 * m + 114) % 31) + 1;
    return Konventionen::EncodeDate(Y, monat, tag);
}

// Looks for the fewest decimals, at most 15, at which Wert times 10^n is whole. For 2.5 the loop
// stops at n=1 with "2.5", 3.0 never enters it and gives "3", and 0.3, scaled to
// 3.0000000000000004, stops at n=1 through the tolerance.
QString Strg(double Wert) {
    int n = 0;
    double skaliert = Wert;
    while (n < 15 && skaliert != std::trunc(skaliert)) {
        ++n;
        skaliert = Wert * std::pow(10.0, n);
        // Binary fractions of short decimals: treat a tiny remainder as none.
        if (std::fabs(skaliert - std::round(skaliert)) < 1e-9 * std::max(1.0, std::fabs(skaliert)))
            break;
    }
    return QString::number(Wert, 'f', n);
}

// --- programs, documents -----------------------------------------------------

bool AnderesProgrammStarten(TDienste& d, const QString& PgmName, const QString& Parameter, int WindowState) {
    (void)WindowState;
    // The program runs with its own folder as the working directory; WindowState has no effect.
    const QString ordner = QFileInfo(PgmName).absolutePath();
    if (d.plattform.ProgrammStarten(PgmName, Parameter, ordner))
        return true;
    d.Meldung(QStringLiteral("Datei ") + PgmName + QStringLiteral(" nicht gefunden"), TMsgDlgType::mtError, mbOK,
              QStringLiteral("INITTools"));
    return false;
}

// Known codes get an English text; any other, such as 7, gives "Fehler: 7".
QString ShellFehlerText(int code) {
    switch (code) {
        case 0:
            return QStringLiteral("The operating system is out of memory or resources.");
        case 2:
            return QStringLiteral("The specified file was not found.");
        case 3:
            return QStringLiteral("The specified path was not found.");
        case 5:
            return QStringLiteral("The operating system denied access to the specified file.");
        case 8:
            return QStringLiteral("There was not enough memory to complete the operation.");
        case 26:
            return QStringLiteral("A sharing violation occurred.");
        case 27:
            return QStringLiteral("The filename association is incomplete or invalid. ");
        case 28:
            return QStringLiteral("The DDE transaction could not be completed because the request timed out.");
        case 29:
            return QStringLiteral("The DDE transaction failed.");
        case 30:
            return QStringLiteral(
                "The DDE transaction could not be completed because other DDE transactions were being processed.");
        case 31:
            return QStringLiteral("There is no application associated with the given filename extension.");
        case 32:
            return QStringLiteral("The specified dynamic-link library was not found.");
        default:
            return QStringLiteral("Fehler: ") + QString::number(code);
    }
}

int IntApplStarten(TDienste& d, const QString& URL, int ShowCmd, QString& Meldungstext) {
    (void)ShowCmd;
    const int code = d.plattform.DokumentOeffnen(URL);
    d.Log(QStringLiteral("INITTools"),
          QStringLiteral("IntApplStarten: RetCode=") + QString::number(code) + QStringLiteral(" / ") + URL);
    Meldungstext.clear();
    // Only a code above 32 counts as success and leaves Meldungstext empty; the log line is
    // written either way.
    if (code > 32)
        return code;
    Meldungstext = u'>' + URL + QStringLiteral("< ") + ShellFehlerText(code);
    d.Meldung(Meldungstext, TMsgDlgType::mtError, mbOK, QStringLiteral("INITTools"));
    return code;
}

void HilfeDateiStarten(TDienste& d, const QString& pfad) {
    // The path is quoted before it is opened; a missing path or a directory leads to an
    // information box showing the path instead.
    if (!pfad.isEmpty() && QFileInfo(pfad).isFile()) {
        QString meldung;
        IntApplStarten(d, u'"' + pfad + u'"', 1, meldung);
        return;
    }
    d.Meldung(QStringLiteral("Das Helpfile konnte nicht gefunden werden.\n") + pfad, TMsgDlgType::mtInformation, mbOK,
              QStringLiteral("INITTools"));
}

// --- text ------------------------------------------------------------------------

QString ergaenzen(const QString& Zeichenfolge, int Laenge, QChar Fuellzeichen) {
    QString s = Zeichenfolge;
    // Pads on the left only: ("7", 3, '0') gives "007", and a longer string comes back unchanged.
    while (s.size() < Laenge)
        s.prepend(Fuellzeichen);
    return s;
}

int PosAbPos(int AbPos, const QString& SuchString, const QString& InString) {
    if (AbPos < 1 || SuchString.isEmpty() || AbPos > InString.size())
        return 0;
    // AbPos and the result both count from 1, and 0 means not found: PosAbPos(3, ".", "1.2.3")
    // searches from index 2 and returns 4.
    return int(InString.indexOf(SuchString, AbPos - 1)) + 1;
}

void ErsetzeZeichen(QString& Zeile, const QString& Alt, const QString& Neu) {
    if (Alt.isEmpty())
        return;
    if (Neu.contains(Alt)) {
        // Repeating would never end; one pass replaces every occurrence once.
        Zeile.replace(Alt, Neu);
        return;
    }
    // Rescanning from the start also catches occurrences made by earlier replacements: with Alt as
    // two spaces and Neu as one, four spaces shrink to a single one.
    qsizetype p;
    while ((p = Zeile.indexOf(Alt)) >= 0)
        Zeile.replace(p, Alt.size(), Neu);
}

void UmlauteErsetzen(QString& Zeile) {
    // No replacement contains its umlaut, so each pair takes the rescanning path.
    static const std::pair<const char16_t*, const char16_t*> paare[] = {
        {u"ä", u"ae"}, {u"Ä", u"Ae"}, {u"ü", u"ue"}, {u"Ü", u"Ue"}, {u"ö", u"oe"}, {u"Ö", u"Oe"}, {u"ß", u"ss"},
    };
    for (const auto& [alt, neu] : paare)
        ErsetzeZeichen(Zeile, QString::fromUtf16(alt), QString::fromUtf16(neu));
}

void NurNumZeichen(TPlattform& plattform, QChar& Key) {
    const char16_t u = Key.unicode();
    // Digits and backspace (8) pass; any other key is cleared to 0 with a beep.
    if ((u >= '0' && u <= '9') || u == 8)
        return;
    Key = QChar(0);
    plattform.Piepen();
}

// --- fonts, folders ------------------------------------------------------------

bool TTFResourceSpeichern(TDienste& d, const QString& TTFName) {
    const QString modul = QStringLiteral("INITutils");
    d.Log(modul, QStringLiteral("Schrift installieren: ") + TTFName);
    const QString ordner =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/fonts/");
    const QString ziel = ordner + TTFName + QStringLiteral(".ttf");
    // Any existing file of that name counts as installed; its content is not compared.
    if (QFileInfo::exists(ziel)) {
        d.Log(modul, QStringLiteral("Schrift schon installiert"));
        return true;
    }
    QFile quelle(QStringLiteral(":/schriften/") + TTFName + QStringLiteral(".ttf"));
    // The target folder is created only once the resource has opened; a short write returns false
    // but can leave a partial file behind.
    bool ok = quelle.open(QIODevice::ReadOnly) && QDir().mkpath(ordner);
    if (ok) {
        QFile f(ziel);
        const QByteArray b = quelle.readAll();
        ok = f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
    }
    d.Log(modul, ok ? QStringLiteral("Schrift korrekt installiert") : QStringLiteral("Schrift nicht installiert !"));
    return ok;
}

bool DateiAnlegenWennFehlt(const QString& pfad, const std::function<QByteArray()>& inhalt, QString* fehler) {
    // inhalt is called only when the file is missing; QSaveFile writes to a temporary file and
    // commit renames it, so a failure leaves nothing at pfad.
    if (QFileInfo::exists(pfad))
        return true;
    QSaveFile f(pfad);
    const QByteArray b = inhalt();
    if (QDir().mkpath(QFileInfo(pfad).absolutePath()) && f.open(QIODevice::WriteOnly) && f.write(b) == b.size() &&
        f.commit())
        return true;
    if (fehler)
        *fehler = pfad + QStringLiteral(": ") + f.errorString();
    return false;
}

QString GetMyDocDir() {
    // The desktop's documents folder (user-dirs.dirs); one set to the home
    // folder itself means "none", as the XDG user folders define it.
    const QString home = QDir::cleanPath(QDir::homePath());
    const QString dokumente = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (dokumente.isEmpty() || dokumente == home)
        return home + QStringLiteral("/Documents/");
    return dokumente + u'/';
}

QString GetCommonAppDataDir() {
    const QStringList orte = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    // Qt lists the user's writable folder first, so with several entries the last, system-wide one
    // is taken; with only one entry, "/usr/share" is used.
    return (orte.size() > 1 ? orte.last() : QStringLiteral("/usr/share")) + u'/';
}

QString GetProgramFiles() {
    return QStringLiteral("/usr/local/lib/");
}

QString ProgrammOrdner() {
    return QCoreApplication::applicationDirPath() + u'/';
}

bool IsUserAnAdmin() {
    // True only when the effective user id is root.
    return geteuid() == 0;
}
