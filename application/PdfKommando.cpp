/*
 * Runs --export-pdf. The arguments are parsed into a tAufruf and the file is checked. Then a
 * headless Qt application with the print fonts is started, together with a headless platform whose
 * printer is a PDF printer, and a full TAnwendung opens the file. After the results are evaluated,
 * the print dialog is shown and its page boxes are switched to the pages asked for. The pages of
 * its selection are printed into the output path, which is echoed on stdout.
 */
#include "application/PdfKommando.h"

#include "application/Anwendung.h"
#include "application/KopfloseQt.h"
#include "application/TurnierMain.h"
#include "core/TurnierDateiPruefung.h"
#include "printing/DruckDlg.h"
#include "printing/DruckQuelle.h"
#include "printing/DruckSchriften.h"
#include "printing/PdfDrucker.h"
#include "support/KopflosePlattform.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace {

QString Aufruf() {
    return QStringLiteral("Aufruf: turnier --export-pdf DATEI.qvo [--out AUSGABE.pdf] [--seiten LISTE|alle]");
}

struct tAufruf {
    QString datei;
    QString ausgabe;
    QStringList seiten;
    bool mitSeiten = false;
};

// The call's parts; none when it is malformed.
std::optional<tAufruf> aufrufLesen(const QStringList& argumente) {
    // The second argument must be a non-empty file name that does not start with "--".
    if (argumente.size() < 2 || argumente.at(1).isEmpty() || argumente.at(1).startsWith(QStringLiteral("--")))
        return std::nullopt;
    tAufruf a;
    a.datei = QFileInfo(argumente.at(1)).absoluteFilePath();
    // Switches come in pairs, each one once at most. "x.qvo --out a.pdf --out b.pdf" fails: the
    // second --out finds ausgabe already set and falls to the malformed branch. A switch without a
    // value, or with an empty one, also fails.
    for (qsizetype i = 2; i < argumente.size(); i += 2) {
        if (i + 1 >= argumente.size() || argumente.at(i + 1).isEmpty())
            return std::nullopt;
        const QString& schalter = argumente.at(i);
        const QString& wert = argumente.at(i + 1);
        if (schalter == QStringLiteral("--out") && a.ausgabe.isEmpty()) {
            a.ausgabe = QFileInfo(wert).absoluteFilePath();
        } else if (schalter == QStringLiteral("--seiten") && !a.mitSeiten) {
            a.mitSeiten = true;
            // "Tabelle, Ergebnisse" becomes {"tabelle", "ergebnisse"}. An empty part such as
            // "tabelle,," becomes an empty name, which the page check rejects.
            for (const QString& teil : wert.split(u','))
                a.seiten << teil.trimmed().toLower();
        } else {
            return std::nullopt;
        }
    }
    // The default keeps all but the last suffix: /d/turnier.v2.qvo gives /d/turnier.v2.pdf.
    if (a.ausgabe.isEmpty()) {
        const QFileInfo info(a.datei);
        a.ausgabe = info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral(".pdf");
    }
    return a;
}

// Switches the dialog's boxes to the pages asked for; without a choice they stay
// as the print window shows them for this file, so that the command prints what
// its "Drucken" prints. "alle" is every page that applies. The reason when a
// name is unknown or does not apply.
QString seitenWaehlen(TDruckDlg& druck, bool liga, const tAufruf& a) {
    if (!a.mitSeiten)
        return QString();
    // "alle" counts only when it stands alone. "alle,tabelle" is no request for all pages, and its
    // "alle" is then reported as an unknown page.
    const bool alle = a.seiten == QStringList{QStringLiteral("alle")};
    QStringList namen;
    // The first pass collects the page names for this plan kind (league or tournament) and clears
    // their boxes. Boxes of the other kind are not touched.
    for (const tSeitenWahl& w : TDruckDlg::SeitenWahlen())
        if (w.Liga == liga) {
            namen << w.Name;
            (druck.*w.Box).setChecked(false);
        }
    for (const QString& name : a.seiten)
        if (!namen.contains(name) && !alle)
            return QStringLiteral("Unbekannte Seite „%1“. Möglich sind: %2.")
                .arg(name, (namen + QStringList{QStringLiteral("alle")}).join(QStringLiteral(", ")));
    for (const tSeitenWahl& w : TDruckDlg::SeitenWahlen()) {
        if (w.Liga != liga)
            continue;
        TCheckBox& box = druck.*w.Box;
        const bool gewuenscht = alle || a.seiten.contains(w.Name);
        // A page named explicitly whose box is disabled is an error. With "alle", disabled boxes
        // simply stay unchecked.
        if (gewuenscht && !box.Enabled() && !alle)
            return QStringLiteral("Die Seite „%1“ gibt es in diesem Turnier nicht.").arg(w.Name);
        box.setChecked(gewuenscht && box.Enabled());
    }
    return QString();
}

}  // namespace

int PdfExportKommando(int argc, char** argv, const tPdfKommandoErgaenzung& ergaenzung) {
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const auto a = aufrufLesen(argumente);
    if (!a)
        return KommandoFehler(Aufruf());
    if (const QString grund = TurnierdateiLeseFehler(a->datei); !grund.isEmpty())
        return KommandoFehler(grund);

    const auto qapp = KopfloseQtAnwendung(argc, argv, ergaenzung.AnwendungErzeugen);
    DruckSchriftenEinrichten();

    TKopflosePlattform plattform;
    // The PDF printer is put in before the application is constructed.
    plattform.DruckerEinsetzen(std::make_shared<TPdfDrucker>());
    TAnwendung app(plattform);
    app.dienste.Befehl = QStringLiteral("--export-pdf");
    app.Starten({a->datei}, false);
    // The program's hook runs once the windows exist and before the results are evaluated.
    if (ergaenzung.FensterErgaenzen)
        ergaenzung.FensterErgaenzen(app);
    app.Quorvel->ErgebnisBtnClick();
    TDruckDlg& druck = *app.DruckDlg;
    druck.Show();
    // The print source's plan kind decides which set of page boxes seitenWaehlen may switch.
    const bool liga = app.druckQuelle->Liga();
    if (const QString grund = seitenWaehlen(druck, liga, *a); !grund.isEmpty())
        return KommandoFehler(grund);
    // Without --seiten, the selection is whatever the dialog's boxes hold after opening this file.
    const QList<tDruckSeitenAuftrag> seiten = druck.SeitenDerAuswahl();
    if (seiten.isEmpty())
        return KommandoFehler(QStringLiteral("Es ist keine Seite zum Drucken ausgewählt."));
    // A failed print has already said why on stderr.
    if (!druck.SeitenAusgeben(AufDemDrucker, seiten, a->ausgabe))
        return 2;
    druck.Close(mrOk);
    app.Beenden();
    std::fprintf(stdout, "%s\n", QDir::toNativeSeparators(a->ausgabe).toUtf8().constData());
    return 0;
}
