/*
 * Handles messages, program starts and documents without a window. Messages go as one line to
 * stderr, headed by their kind, and are answered with the most cautious button offered. Opening
 * documents and starting programs only check that the target exists or is executable.
 * QtHinweiseUnterdruecken keeps Qt's own output to critical and fatal messages.
 */
#include "support/KopflosePlattform.h"

#include <QFileInfo>
#include <cstdio>

QString MeldungsArtText(TMsgDlgType art) {
    switch (art) {
        case TMsgDlgType::mtWarning:
            return QStringLiteral("Warnung");
        case TMsgDlgType::mtError:
            return QStringLiteral("Fehler");
        case TMsgDlgType::mtInformation:
            return QStringLiteral("Information");
        case TMsgDlgType::mtConfirmation:
            return QStringLiteral("Frage");
        case TMsgDlgType::mtCustom:
            break;
    }
    return QStringLiteral("Meldung");
}

TModalResult NeinAntwort(TMsgDlgButtons knoepfe) {
    // The order prefers refusing: No, then Cancel, then OK, and mrNone when none of these is
    // offered.
    if (knoepfe & mbNo)
        return mrNo;
    if (knoepfe & mbCancel)
        return mrCancel;
    if (knoepfe & mbOK)
        return mrOk;
    return mrNone;
}

TModalResult KopfloseMeldung(const QString& text, TMsgDlgType art, TMsgDlgButtons knoepfe) {
    QString zeile = text;
    // Line breaks become blanks so that every message stays one line of stderr.
    zeile.replace(u'\r', u' ').replace(u'\n', u' ');
    std::fprintf(stderr, "%s: %s\n", qPrintable(MeldungsArtText(art)), zeile.toUtf8().constData());
    return NeinAntwort(knoepfe);
}

TModalResult TKopflosePlattform::MessageDlg(const QString& text, TMsgDlgType art, TMsgDlgButtons knoepfe) {
    return KopfloseMeldung(text, art, knoepfe);
}

bool TKopflosePlattform::ProgrammStarten(const QString& programm, const QString&, const QString&) {
    // Nothing is started; the result only tells whether the file is executable.
    return QFileInfo(programm).isExecutable();
}

int TKopflosePlattform::DokumentOeffnen(const QString& url) {
    QString pfad = url;
    // One pair of enclosing quotes is removed; URLs with a scheme and mailto: count as found
    // without any check.
    if (pfad.size() >= 2 && pfad.startsWith(u'"') && pfad.endsWith(u'"'))
        pfad = pfad.mid(1, pfad.size() - 2);
    if (pfad.contains(QStringLiteral("://")) || pfad.startsWith(QStringLiteral("mailto:")))
        return 33;
    return QFileInfo::exists(pfad) ? 33 : 2;
}

int KommandoFehler(QString text) {
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    return 2;
}

namespace {

void nurFehlerMelden(QtMsgType typ, const QMessageLogContext&, const QString& text) {
    // Only critical and fatal messages reach stderr; debug, info and warning output is dropped.
    if (typ == QtCriticalMsg || typ == QtFatalMsg)
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

}  // namespace

void QtHinweiseUnterdruecken() {
    qInstallMessageHandler(nurFehlerMelden);
}
