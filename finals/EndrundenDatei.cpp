// The final round in the tournament file: referee, result and kick-off time of
// every row of the four grids.

#include "finals/Endrunden.h"
#include "finals/EndrundenKontext.h"
#include "support/INITutils.h"

namespace {

const char* const cSchluessel[4] = {"PlatzAZwr", "PlatzBZwr", "PlatzAEndrunden", "PlatzBEndrunden"};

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
            MyWritePrivateProfileString(d.Progname, name + QStringLiteral("Ergebnis") + nr,
                                        g.Cells(cEndrundeErgebnis, r), MeineDatei);
            MyWritePrivateProfileString(d.Progname, name + QStringLiteral("Zeit") + nr, g.Cells(cEndrundeZeit, r),
                                        MeineDatei);
        }
    }
}

void TEndrundenDlg::EndrundeLaden(const TIniSitzung& MeineDatei) {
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
            g.setCells(cEndrundeErgebnis, r, lesen("Ergebnis"));
            g.setCells(cEndrundeZeit, r, lesen("Zeit"));
        }
    }
}
