#pragma once
// Platform of the commands that run without a display: messages become one
// line on stderr, questions are answered No (or Cancel), dialogs are cancelled,
// programs and documents are only checked, not started.

#include "support/Plattform.h"

class TKopflosePlattform : public TPlattform {
public:
    TModalResult MessageDlg(const QString& text, TMsgDlgType art, TMsgDlgButtons knoepfe) override;
    std::optional<QString> DateiOeffnenDialog(const TDateiDialogAngaben&) override { return std::nullopt; }
    std::optional<QString> DateiSpeichernDialog(const TDateiDialogAngaben&) override { return std::nullopt; }
    std::optional<TColor> FarbDialog(TColor) override { return std::nullopt; }
    bool ProgrammStarten(const QString& programm, const QString& parameter, const QString& arbeitsordner) override;
    int DokumentOeffnen(const QString& url) override;
};

// "Warnung", "Fehler", "Information", "Frage"
QString MeldungsArtText(TMsgDlgType art);
// The answer of a headless run: No, else Cancel, else OK.
TModalResult NeinAntwort(TMsgDlgButtons knoepfe);
// A message box where nobody can click: one line on stderr and NeinAntwort.
TModalResult KopfloseMeldung(const QString& text, TMsgDlgType art, TMsgDlgButtons knoepfe);

// For the commands: the text as one line on stderr; returns their error code 2.
int KommandoFehler(QString text);
// Qt's own notes (no runtime folder, font fallbacks) are not messages of the
// program; stderr keeps only its message boxes and errors.
void QtHinweiseUnterdruecken();
