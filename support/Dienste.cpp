/*
 * Writes log lines to the day file, prefixed with the command of a windowless run, and shows
 * message boxes that are logged too.
 */
#include "support/Dienste.h"

#include "support/INITTools.h"

void TDienste::Log(const QString& modul, const QString& text) {
    if (OhneProtokoll)
        return;
    DebugFileEintrag(plattform, Befehl.isEmpty() ? modul : Befehl + u' ' + modul, LogFileName, NichtAnlegbareOrdner,
                     text);
}

TModalResult TDienste::Meldung(const QString& text, TMsgDlgType art, TMsgDlgButtons knoepfe, const QString& modul) {
    QString einzeilig = text;
    // Line breaks become spaces so the message fills exactly one log line; the box still shows the
    // original text.
    einzeilig.replace(u'\n', u' ').replace(u'\r', u' ');
    Log(modul, einzeilig);
    const TModalResult antwort = plattform.MessageDlg(text, art, knoepfe);
    return antwort;
}
