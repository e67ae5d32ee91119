#pragma once
// The benchmarks' largest tournament: 2 x 9 teams on two pitches, every group
// result entered, final round with intermediate round and placement games, all
// of them played; built with the models and saved. And the timing helpers.

#include "application/Anwendung.h"
#include "application/TurnierMain.h"
#include "bench/Messung.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
#include "results/Ergebnisliste.h"
#include "support/KopflosePlattform.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using Uhr = std::chrono::steady_clock;
inline double ms(Uhr::time_point von) {
    return std::chrono::duration<double, std::milli>(Uhr::now() - von).count();
}

inline void zeigen(const char* was, std::vector<double> werte) {
    const TStreuung m = Streuung(std::move(werte));
    std::printf("  %-44s Median %7.1f  Minimum %7.1f  Maximum %7.1f\n", was, m.median, m.minimum, m.maximum);
}

// Runs the program (path in TURNIER_PROGRAMM) with these arguments laeufe + 1
// times and keeps the wall times of all but the first run, which warms the
// file caches. False, with the reason on stderr, when a run fails.
inline bool ProzessMessen(const char* programm, const QStringList& argumente, int laeufe, std::vector<double>& zeiten) {
    for (int i = 0; i < laeufe + 1; ++i) {
        QProcess p;
        const auto start = Uhr::now();
        p.start(QString::fromUtf8(programm), argumente);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            std::fprintf(stderr, "Lauf %d fehlgeschlagen: %s\n", i, p.readAllStandardError().constData());
            return false;
        }
        if (i > 0)
            zeiten.push_back(ms(start));
    }
    return true;
}

// Builds the tournament in a fresh application and saves it to pfad.
inline bool GrossesTurnierAnlegen(TAnwendung& app, const QString& pfad) {
    app.ModelleErzeugen();
    TQuorvel& q = *app.Quorvel;
    q.TurnierInitialisieren(false);
    q.ZweiGruppen.setChecked(true);
    q.AnzMannschaften.setValue(18);
    for (int i = 1; i <= 18; ++i)
        q.Edit[size_t(i)]->setText(QStringLiteral("Mannschaft Nummer %1").arg(i));
    q.BerechnenBtnClick();
    q.ErgebnisBtnClick();
    for (TErgebnisListeDlg* liste : {app.ErgebnisListeDlg.get(), app.ErgebnisListeDlg2.get()})
        for (int r = 1; r < liste->ErgebnisseDerGruppe.RowCount(); ++r)
            liste->ErgebnisseDerGruppe.setCells(cErgebnisListeErgebnis, r,
                                                QStringLiteral("%1 : %2").arg(r % 4).arg((r * 7) % 5));
    app.ErgebnisListeDlg->CloseBtnClick();
    // Intermediate round of places 1 to 4 of each group, placement games down
    // to the last place, on both pitches; every game with a result.
    TEndrundenPlanungDlg& planung = *app.EndrundenPlanungDlg;
    planung.Show();
    planung.MitEndrunde.setChecked(true);
    planung.MitZwRunde.setChecked(true);
    planung.AdvSpinEditAnzZwiRundenPlaetze.setValue(8);
    planung.MitPlatzierungsspielen.setChecked(true);
    planung.AdvSpinEditAnzPlatzierungsPlaetze.setValue(18);
    planung.CheckBoxEndrEinPlatz.setChecked(false);
    planung.OkBtn.Click();
    TEndrundenDlg& endrunde = *app.EndrundenDlg;
    for (TStringGrid* g : endrunde.Gitter())
        for (int r = 1; g->Visible() && r < g->RowCount(); ++r)
            g->setCells(cEndrundeErgebnis, r, QStringLiteral("%1 : %2").arg(r % 3 + 1).arg(r % 2));
    endrunde.BtnOkClick();
    int endrundenSpiele = 0;
    for (const TStringGrid* g : endrunde.Gitter())
        endrundenSpiele += g->Visible() ? g->RowCount() - 1 : 0;
    if (endrundenSpiele != app.daten.AnzEndrundenSpiele)
        return false;
    if (!q.TurnierSpeichern(pfad))
        return false;
    app.daten.LetzteDatei = pfad;
    return true;
}

// The largest league (20 teams, return matches, all 380 results entered in
// the result list) in a fresh application, saved to pfad.
inline bool GrosseLigaAnlegen(TAnwendung& app, const QString& pfad) {
    app.ModelleErzeugen();
    TQuorvel& q = *app.Quorvel;
    q.TurnierInitialisieren(true);
    q.AnzMannschaften.setValue(20);
    for (int i = 1; i <= 20; ++i)
        q.Edit[size_t(i)]->setText(QStringLiteral("Sportverein Nummer %1").arg(i));
    q.BerechnenBtnClick();
    q.ErgebnisBtnClick();
    TStringGrid& g = app.ErgebnisListeDlg->ErgebnisseDerGruppe;
    for (int r = 1; r < g.RowCount(); ++r)
        g.setCells(cErgebnisListeErgebnis, r, QStringLiteral("%1 : %2").arg(r % 4).arg((r * 7) % 5));
    app.ErgebnisListeDlg->CloseBtnClick();
    return app.daten.Turniergruppe[1].TatsaechlicheSpielanzahl == 380 && q.TurnierSpeichern(pfad);
}

// Builds the file in an application of its own, gone again before anything is
// measured. False, with the reason on stderr, when it cannot be built.
inline bool InEigenerAnwendungAnlegen(bool (*anlegen)(TAnwendung&, const QString&), const QString& pfad) {
    TKopflosePlattform plattform;
    TAnwendung app(plattform);
    if (anlegen(app, pfad))
        return true;
    std::fprintf(stderr, "„%s“ konnte nicht angelegt werden.\n", qPrintable(QFileInfo(pfad).fileName()));
    return false;
}
