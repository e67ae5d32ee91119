// The final round in the tournament file: referee, result and kick-off time of
// every game of the four lists.

#include "finals/Endrunden.h"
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
    for (size_t i = 0; i < cEndrundenFelder.size(); ++i) {
        const QString name = QString::fromLatin1(cSchluessel[i]);
        const QList<tEndrundenSpiel>& spiele = runde().Spiele(cEndrundenFelder[i]);
        // Lists not shown too: their games keep what a later layout shows again.
        for (int r = 1; r <= spiele.size(); ++r) {
            const tEndrundenSpiel& s = spiele[r - 1];
            const QString nr = QString::number(r);
            MyWritePrivateProfileString(d.Progname, name + QStringLiteral("Schiri") + nr, s.Schiri, MeineDatei);
            // The goals alone under the key every reader knows (a draw there is the
            // draw of the older rule); the whole text with its shoot-out beside it.
            const QString tore = ErgebnisOhneElfmeter(s.Ergebnis);
            MyWritePrivateProfileString(d.Progname, name + QStringLiteral("Ergebnis") + nr, tore, MeineDatei);
            const QString elfSchluessel = name + QStringLiteral("Elfmeter") + nr;
            QString bisher;
            if (tore != s.Ergebnis || Profil::lesen(d.Progname, elfSchluessel, bisher, MeineDatei))
                MyWritePrivateProfileString(d.Progname, elfSchluessel, tore != s.Ergebnis ? s.Ergebnis : QString(),
                                            MeineDatei);
            MyWritePrivateProfileString(d.Progname, name + QStringLiteral("Zeit") + nr, s.Zeit, MeineDatei);
            // A marked result keeps the teams it was entered for: without them the
            // reopened file would let it count for the teams shown now, unmarked.
            const bool markiert = s.Zustand == tSpielZustand::Markiert;
            for (const auto& [art, team] :
                 {std::pair{"GespieltHeim", &s.ErgebnisHeim}, std::pair{"GespieltGast", &s.ErgebnisGast}}) {
                const QString schluessel = name + QString::fromLatin1(art) + nr;
                if (markiert || Profil::lesen(d.Progname, schluessel, bisher, MeineDatei))
                    MyWritePrivateProfileString(d.Progname, schluessel, markiert ? *team : QString(), MeineDatei);
            }
        }
    }
}

void TEndrundenDlg::EndrundeLaden(const TIniSitzung& MeineDatei) {
    ZellenzustandVergessen();
    const int G1 = qBound(0, d.Turniergruppe[1].GruppenTeilnehmer, MaxAnzMannschaften);
    for (size_t i = 0; i < cEndrundenFelder.size(); ++i) {
        const QString name = QString::fromLatin1(cSchluessel[i]);
        const tEndrundenFeld f = cEndrundenFelder[i];
        const int bis = IstZwischenrunde(f) ? runde().Anzahl(f) : qMin(G1, runde().Anzahl(f));
        for (int r = 1; r <= bis; ++r) {
            const QString nr = QString::number(r);
            auto lesen = [&](const char* art) {
                return MyGetPrivateProfileString(d.Progname, name + QString::fromLatin1(art) + nr, QString(), 255,
                                                 MeineDatei);
            };
            tEndrundenSpiel& s = *spiel(f, r);
            s.Schiri = lesen("Schiri");
            s.Ergebnis = ErgebnisMitElfmeter(lesen("Ergebnis"), lesen("Elfmeter"));
            s.Zeit = lesen("Zeit");
            const QString heim = lesen("GespieltHeim");
            const QString gast = lesen("GespieltGast");
            if (!heim.isEmpty() && !gast.isEmpty()) {
                s.TeamsGemerkt = true;
                s.ErgebnisHeim = heim;
                s.ErgebnisGast = gast;
            }
        }
    }
    Zeigen();
}
