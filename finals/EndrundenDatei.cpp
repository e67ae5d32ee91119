// The final round in the tournament file: referee, result and kick-off time of
// every row of the four grids.

#include "finals/Endrunden.h"
#include "finals/EndrundenKontext.h"
#include "results/Ergebniszerlegung.h"
#include "support/INITutils.h"

namespace {

const char* const cSchluessel[4] = {"PlatzAZwr", "PlatzBZwr", "PlatzAEndrunden", "PlatzBEndrunden"};

// The shoot-out counts only while the goals beside it are still the stored
// ones: a program that knows no shoot-out may have changed the result since.
QString ErgebnisMitElfmeter(const QString& tore, const QString& mitElfmeter) {
    int h1 = -1, g1 = -1, h2 = -1, g2 = -1;
    tElfmeter elf;
    if (!ErgebnisLesen(mitElfmeter, h2, g2, &elf) || !elf.Vorhanden() || !ErgebnisLesen(tore, h1, g1) || h1 != h2 ||
        g1 != g2)
        return tore;
    return mitElfmeter;
}

}  // namespace

void TEndrundenDlg::EndrundeSpeichern(TIniSitzung& MeineDatei) const {
    const auto gitter = Gitter();
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromLatin1(cSchluessel[i]);
        const TStringGrid& g = *gitter[size_t(i)];
        // Hidden grids too: their rows keep what a later layout shows again.
        for (int r = 1; r < g.RowCount(); ++r) {
            const QString nr = QString::number(r);
            MyWritePrivateProfileString(d.Progname, name + QStringLiteral("Schiri") + nr, g.Cells(cEndrundeSchiri, r),
                                        MeineDatei);
            // The goals alone under the key every reader knows (a draw there is the
            // draw of the older rule); the whole text with its shoot-out beside it.
            const QString ergebnis = g.Cells(cEndrundeErgebnis, r);
            const QString tore = ErgebnisOhneElfmeter(ergebnis);
            MyWritePrivateProfileString(d.Progname, name + QStringLiteral("Ergebnis") + nr, tore, MeineDatei);
            const QString elfSchluessel = name + QStringLiteral("Elfmeter") + nr;
            QString bisher;
            if (tore != ergebnis || Profil::lesen(d.Progname, elfSchluessel, bisher, MeineDatei))
                MyWritePrivateProfileString(d.Progname, elfSchluessel, tore != ergebnis ? ergebnis : QString(),
                                            MeineDatei);
            MyWritePrivateProfileString(d.Progname, name + QStringLiteral("Zeit") + nr, g.Cells(cEndrundeZeit, r),
                                        MeineDatei);
        }
    }
}

void TEndrundenDlg::EndrundeLaden(const TIniSitzung& MeineDatei) {
    ZellenzustandVergessen();
    const auto gitter = Gitter();
    const int G1 = qBound(0, d.Turniergruppe[1].GruppenTeilnehmer, MaxAnzMannschaften);
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromLatin1(cSchluessel[i]);
        TStringGrid& g = *gitter[size_t(i)];
        const bool endrunde = i >= 2;
        const int bis = endrunde ? G1 : g.RowCount() - 1;
        for (int r = 1; r <= bis && r < g.RowCount(); ++r) {
            const QString nr = QString::number(r);
            auto lesen = [&](const char* art) {
                return MyGetPrivateProfileString(d.Progname, name + QString::fromLatin1(art) + nr, QString(), 255,
                                                 MeineDatei);
            };
            g.setCells(cEndrundeSchiri, r, lesen("Schiri"));
            g.setCells(cEndrundeErgebnis, r, ErgebnisMitElfmeter(lesen("Ergebnis"), lesen("Elfmeter")));
            g.setCells(cEndrundeZeit, r, lesen("Zeit"));
        }
    }
}
