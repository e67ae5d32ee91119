/*
 * Fills the season chart's model from the tournament data and answers the mouse. Darstellen
 * rebuilds one series per team and both axes, then emits dargestellt so the view redraws.
 * SuchePosition maps a point in the plot rectangle, which the view keeps current, to a match day
 * and a place, and shows the team found there in the status bar. BildSpeichern renders through the
 * Zeichnen callback the view sets, so it does nothing before the view has set it.
 */
#include "printing/Spinnen.h"

#include "core/Hauptfenster.h"
#include "core/TurnierDefinitionen.h"
#include "results/Tabelle.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <cmath>

TSpinnenDlg::TSpinnenDlg(const tKontext& a) : TForm(a.dienste, QStringLiteral("SpinnenDlg")), kontext(a) {
    setCaption(QStringLiteral("Saisonverlauf"));
}

void TSpinnenDlg::FormCreate() {
    TForm::FormCreate();
    Activated = false;
    PanelsSetzen(QStringLiteral("Mannschaft"), QStringLiteral("Spieltag"), QStringLiteral("Platz"));
}

void TSpinnenDlg::FormShow() {
    TForm::FormShow();
    Activated = true;
}

void TSpinnenDlg::Darstellen() {
    const TurnierDaten& d = kontext.daten;
    // Every team from 1 to n gets a series; n is clamped so that NeueSerie, sized
    // MaxAnzMannschaften + 1, is never overrun.
    const int n = qBound(0, kontext.daten.Parameter.AnzMannschaften, MaxAnzMannschaften);
    // The whole season: with return matches twice the days of one round.
    const int tage = qBound(0, d.Turniergruppe[1].TatsaechlicheAnzahlSpieltage, MaxSpieltage);
    const int heute = kontext.TabelleDlg->WelcherSpieltagIstHeute;

    for (auto& s : NeueSerie)
        s.reset();
    AnzSerien = 0;
    Titel = QString(QStringLiteral("Saisonverlauf : ") + d.DerTurniername.text()).left(TitelLaenge);
    // Places run from 1 to n, inverted so that place 1 is on top; each axis spans only part of the
    // plot (4 to 96 and 2 to 99 percent).
    LinkeAchse = {QStringLiteral("Tabellenplatz"), 1, n, true, 4, 96};
    UntereAchse = {QStringLiteral("Spieltag"), 1, tage, false, 2, 99};

    for (int i = 1; i <= n; ++i) {
        tSpinnenSerie s;
        s.Titel = d.TeamName(i);
        s.Werte.reserve(tage);
        for (int j = 1; j <= tage; ++j) {
            // A day not yet complete has place 0: the line ends at the last
            // complete day instead of dropping below the table.
            const int platz = d.Mannschaften[size_t(i)].TabellenPlatz[size_t(j)];
            // With heute at 5 and 34 days, days 6 to 34 get 0 even where a place is stored, as
            // does any place outside 1..n.
            s.Werte.append(j <= heute && platz >= 1 && platz <= n ? platz : 0);
        }
        NeueSerie[size_t(i)] = std::move(s);
        ++AnzSerien;
    }
    Q_EMIT dargestellt();
}

const tSpinnenSerie* TSpinnenDlg::Serie(int index) const {
    if (index < 0 || index >= AnzSerien)
        return nullptr;
    // Slot 0 of NeueSerie stays unused, so index 0 is team 1.
    const auto& s = NeueSerie[size_t(index + 1)];
    return s ? &*s : nullptr;
}

void TSpinnenDlg::SuchePosition(int x, int y) {
    const bool innen =
        x > Plot.left() && x < Plot.left() + Plot.width() && y > Plot.top() && y < Plot.top() + Plot.height();
    const int tage = UntereAchse.Maximum;
    if (!innen || tage < 1 || AnzSerien < 1) {
        PanelsSetzen(QStringLiteral("Mannschaft"), QStringLiteral("Spieltag"), QStringLiteral("Platz"));
        return;
    }
    // One column per day and one row per series: with Plot at left 50, width 680 and 34 days a
    // column is 20 pixels, so x = 95 gives trunc(45 / 20) + 1 = day 3.
    const double xDiff = double(Plot.width()) / tage;
    const double yDiff = double(Plot.height()) / AnzSerien;
    if (xDiff == 0 || yDiff == 0)
        return;
    WelcherTag = int(std::trunc((x - Plot.left()) / xDiff)) + 1;
    WelcherPlatz = int(std::trunc((y - Plot.top()) / yDiff)) + 1;
    const QString tag = QString::number(WelcherTag) + QStringLiteral(". Spieltag");
    // The first team whose place on that day equals the row is shown; when there is none, only the
    // day is shown.
    for (int i = 0; i < AnzSerien; ++i) {
        const tSpinnenSerie* s = Serie(i);
        if (s && WelcherTag - 1 < s->Werte.size() && s->Werte[WelcherTag - 1] == WelcherPlatz) {
            PanelsSetzen(s->Titel, tag, QString::number(WelcherPlatz) + QStringLiteral(". Platz"));
            return;
        }
    }
    PanelsSetzen(QStringLiteral("Mannschaft"), tag, QStringLiteral("Platz"));
}

void TSpinnenDlg::PanelsSetzen(const QString& mannschaft, const QString& tag, const QString& platz) {
    StatusBar.setPanel(0, mannschaft);
    StatusBar.setPanel(1, tag);
    StatusBar.setPanel(2, platz);
}

bool TSpinnenDlg::BildSpeichern() {
    if (!Zeichnen)
        return false;
    TDateiDialogAngaben a;
    a.Titel = QStringLiteral("Saisonverlauf als Bild speichern");
    a.Filter = QStringLiteral("PNG-Bild|*.png");
    a.StandardEndung = QStringLiteral("png");
    a.Verzeichnis = kontext.daten.LetzterPfad;
    a.DateiName = QStringLiteral("Saisonverlauf.png");
    a.UeberschreibenFragen = true;
    const auto wahl = kontext.plattform.DateiSpeichernDialog(a);
    if (!wahl)
        return false;
    QString datei = QFileInfo(*wahl).absoluteFilePath();
    if (QFileInfo(datei).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) != 0)
        datei += QStringLiteral(".png");

    // Large enough to stay readable when shared; independent of the window size.
    QImage bild(1600, 1000, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        // The painter must end before the image is saved, hence the inner block.
        Zeichnen(p, QRectF(bild.rect()));
    }
    // Written beside the target and renamed: a failed save keeps an older picture.
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly) || !bild.save(&f, "PNG") || !f.commit()) {
        dienste.Meldung(QStringLiteral("Das Bild konnte nicht gespeichert werden:\n") + datei + u'\n' + f.errorString(),
                        TMsgDlgType::mtError, mbOK, Name());
        return false;
    }
    Log(QStringLiteral("Bild gespeichert: ") + datei);
    return true;
}
