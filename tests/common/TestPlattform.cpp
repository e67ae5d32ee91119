#include "tests/common/TestPlattform.h"

#include "printing/PdfDrucker.h"
#include "support/KopflosePlattform.h"

#include <QFileInfo>

TTestPlattform::TTestPlattform() { DruckerEinsetzen(std::make_shared<TPdfDrucker>()); }

TModalResult TTestPlattform::MessageDlg(const QString& text, TMsgDlgType art, TMsgDlgButtons knoepfe) {
    meldungen.push_back({text, art, knoepfe});
    // Scripted answers are for questions; a plain notice is just acknowledged.
    if (knoepfe == mbOK)
        return mrOk;
    if (antworten.empty())
        return NeinAntwort(knoepfe);
    const TModalResult r = antworten.front();
    antworten.pop_front();
    return r;
}

std::optional<QString> TTestPlattform::DateiOeffnenDialog(const TDateiDialogAngaben& a) {
    dateiDialoge.push_back(a);
    if (dateiAntworten.empty())
        return std::nullopt;
    const bool gewaehlt = dateiAntworten.front().has_value();
    const QString datei = gewaehlt ? *dateiAntworten.front() : QString();
    dateiAntworten.pop_front();
    if (!gewaehlt)
        return std::nullopt;
    return datei;
}

std::optional<QString> TTestPlattform::DateiSpeichernDialog(const TDateiDialogAngaben& a) {
    return DateiOeffnenDialog(a);
}

std::optional<TColor> TTestPlattform::FarbDialog(TColor) {
    if (farbAntworten.empty())
        return std::nullopt;
    auto r = farbAntworten.front();
    farbAntworten.pop_front();
    return r;
}

bool TTestPlattform::ProgrammStarten(const QString& programm, const QString& parameter, const QString&) {
    gestarteteProgramme << programm + u' ' + parameter;
    return QFileInfo(programm).isExecutable();
}

int TTestPlattform::DokumentOeffnen(const QString& url) {
    geoeffneteDokumente << url;
    return dokumentErgebnis;
}

QStringList TTestPlattform::meldungsTexte() const {
    QStringList l;
    for (const auto& m : meldungen)
        l << m.text;
    return l;
}
