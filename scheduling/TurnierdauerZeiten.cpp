// The kick-off arithmetic of the time planner: the start of every slot, moved
// out of breaks and nights, and the derived end of the group games.

#include "scheduling/Turnierdauer.h"

#include <cmath>

namespace {

// Floor division for a positive divisor, where plain / truncates toward zero: a = -1, b = 1000
// gives -((1 + 999) / 1000) = -1 instead of 0.
qint64 abrundenDurch(qint64 a, qint64 b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

// Days times 86400000 are milliseconds; rounding those first keeps a value a hair below a whole
// second from flooring one second low: 0.5 days gives 43200000 ms, then 43200 s.
qint64 TTurnierdauerDlg::Sekunden(TDateTime zeit) {
    return abrundenDurch(std::llround(zeit * 86400000.0), 1000);
}

TDateTime TTurnierdauerDlg::AusSekunden(qint64 sekunden) {
    return double(sekunden) / 86400.0;
}

int TTurnierdauerDlg::TagNummer(TDateTime zeit) {
    return Konventionen::zuQDate(AusSekunden(Sekunden(zeit))).day();
}

QString TTurnierdauerDlg::AnstossText(const QString& zusatz, TDateTime zeit) {
    // Seconds past the last midnight, 0..86399 even before the zero date: 0.5625 days gives 48600
    // s, hour 13, minute 30 and zusatz + "13:30", while 9:05 gives " 9:05".
    const qint64 tageszeit = Sekunden(zeit) - abrundenDurch(Sekunden(zeit), 86400) * 86400;
    const int stunde = int(tageszeit / 3600);
    const int minute = int(tageszeit / 60 % 60);
    const QString text = zusatz + QString::number(stunde).rightJustified(2, u' ') + u':' +
                         QString::number(minute).rightJustified(2, u'0');
    return text.left(tZeitString::Laenge);
}

// Verschieben reads p[4t+1]..p[4t+2] as day t's break and p[4t+3]..p[4t+4] as the gap to day t+1;
// switches 1 to 3 are stored at 0 to 2.
TTurnierdauerDlg::tGrenzen TTurnierdauerDlg::GrenzenLesen() const {
    tGrenzen g;
    for (int i = 0; i < 12; ++i)
        g.p[size_t(i)] = Sekunden(Zeitpunkt(i).Wert());
    for (int t = 0; t < 3; ++t)
        g.pause[size_t(t)] = PausenSchalter(t + 1).Checked();
    return g;
}

// Each test runs once, in day order; only the start of a game is tested, so a
// game may run into a break or past the end of its day.
qint64 TTurnierdauerDlg::Verschieben(qint64 N, qint64 W, const tGrenzen& g) {
    static const char* const ueberlauf[2] = {
        "Das Turnierende geht über den ersten Turniertag hinaus. Es ist jedoch nur 1 Tag geplant !",
        "Das Turnierende geht über den zweiten Turniertag hinaus. Es sind jedoch nur 2 Tage geplant !",
    };
    // Half-open, so a kick-off exactly at the upper bound is outside; N is captured by reference,
    // so each test sees the earlier shifts.
    auto innerhalb = [&g, &N](int von, int bis) { return g.p[size_t(von)] <= N && N < g.p[size_t(bis)]; };
    for (int t = 0; t < 3; ++t) {
        const int b = 4 * t;
        if (g.pause[size_t(t)] && innerhalb(b + 1, b + 2))
            N = g.p[size_t(b + 2)] + W;
        // Only the gaps after day 1 and day 2 are tested; the warning and raising the day count to
        // t + 2 need loading or setup to be off, but the move to the next day start plus W always
        // happens.
        if (t < 2 && innerhalb(b + 3, b + 4)) {
            if (GeplanteTage() <= t + 1 && !d.LadenOderInit) {
                Warnung(QString::fromUtf8(ueberlauf[t]));
                TageEinstellen(t + 2);
            }
            N = g.p[size_t(b + 4)] + W;
        }
    }
    return N;
}

// Whole seconds stand in for the text round trip of the normalisation: a kick-off
// exactly at a break start or day end still counts as inside, and kick-offs stay
// on whole minutes however many follow one another.
void TTurnierdauerDlg::PauseUeberspringen(tGRSpielanfang& NeueZeit, const QString& ZeitZusatz,
                                          TDateTime& MyNewStartZeit, quint16 Versatz) {
    const qint64 N = Verschieben(Sekunden(MyNewStartZeit), qint64(Versatz) * 60, GrenzenLesen());
    NeueZeit.Gr_ZS = AnstossText(ZeitZusatz, AusSekunden(N));
    NeueZeit.Gr_DT = AusSekunden(N);
    MyNewStartZeit = NeueZeit.Gr_DT;
}

tSpielanfang TTurnierdauerDlg::ZeitBerechnen(tZeitPlanung phase, quint16 SpielNr, bool ManuellerPlan,
                                             bool AufZweiPlaetzen, bool InZweiGruppen, TDateTime MyStartZeit,
                                             int MySpieldauer, int MyHalbzeitpause, int MySpielpause,
                                             int MyZeitversatz) {
    tSpielanfang ergebnis;
    // A manual plan gets only its match day: with 3 games per day, game 7 is on day 6 / 3 + 1 = 3;
    // qMax keeps a zero count from dividing, and Gr_DT stays default.
    if (ManuellerPlan) {
        const int proTag = qMax(1, d.Turniergruppe[1].AnzahlSpieleProTag);
        const QString spieltag = QString::number((int(SpielNr) - 1) / proTag + 1);
        ergebnis.GrA.Gr_ZS = spieltag;
        ergebnis.GrB.Gr_ZS = spieltag;
        return ergebnis;
    }
    const tGrenzen g = GrenzenLesen();
    // L is one slot in seconds (game, half-time, pause); W, the offset added after a shift, is
    // never negative.
    const qint64 L = qint64(MySpieldauer + MyHalbzeitpause + MySpielpause) * 60;
    const qint64 V = qint64(MyZeitversatz) * 60;
    const qint64 W = qMax<qint64>(V, 0);
    const bool gleicherPlatz = d.Einstellungen.GruppeAufEinemPlatz;
    const int spieleB = d.Turniergruppe[2].TatsaechlicheSpielanzahl;
    qint64 h = Sekunden(MyStartZeit);
    qint64 h2 = h;
    qint64 a = 0;
    qint64 b = 0;
    QString zusatzA;
    QString zusatzB;
    bool aGesetzt = false;
    bool bGesetzt = false;

    // Every slot is replayed from the start, since each shift moves all later games; a and b end
    // holding game SpielNr's times, and SpielNr 0 leaves both results default.
    for (int I = 0; I < int(SpielNr); ++I) {
        const qint64 O = I == 0 ? 0 : L;
        const bool gerade = I % 2 == 0;
        if (!InZweiGruppen && !AufZweiPlaetzen) {
            h = Verschieben(h + O, 0, g);
            a = h;
            zusatzA.clear();
        } else if (!InZweiGruppen && SpielNr % 2 == 1) {
            if (gerade)
                h += O;
            h = Verschieben(h, 0, g);
            a = h;
            zusatzA = QStringLiteral("A: ");
        } else if (!InZweiGruppen) {
            if (I == 0)
                h += V;
            else if (gerade)
                h += O;
            h = Verschieben(h, W, g);
            a = h;
            zusatzA = QStringLiteral("B: ");
        } else if (AufZweiPlaetzen) {
            if (gleicherPlatz) {
                zusatzA.clear();
                zusatzB.clear();
            } else {
                zusatzA = gerade ? QStringLiteral("A: ") : QStringLiteral("B: ");
                zusatzB = gerade ? QStringLiteral("B: ") : QStringLiteral("A: ");
            }
            h = Verschieben(h + O, 0, g);
            a = h;
            h2 = Verschieben(h2 + O + (I == 0 ? V : 0), W, g);
            b = h2;
            bGesetzt = true;
        } else {
            // On one pitch group A plays, then group B L later while it has games left, and the
            // next slot counts from that game.
            h = Verschieben(h + O, W, g);
            a = h;
            zusatzA.clear();
            if (spieleB > I) {
                h = Verschieben(h + L, W, g);
                b = h;
                zusatzB.clear();
                bGesetzt = true;
            }
        }
        aGesetzt = true;
    }
    if (aGesetzt) {
        ergebnis.GrA.Gr_ZS = AnstossText(zusatzA, AusSekunden(a));
        ergebnis.GrA.Gr_DT = AusSekunden(a);
    }
    if (bGesetzt) {
        ergebnis.GrB.Gr_ZS = AnstossText(zusatzB, AusSekunden(b));
        ergebnis.GrB.Gr_DT = AusSekunden(b);
    }

    // E ends the last game counted, without its pause; Zeitfenster calls this for games in
    // ascending order, so the last call sets the final end.
    if (phase == zpHauptrunde) {
        const qint64 E = h + qint64(MySpieldauer + MyHalbzeitpause) * 60;
        AdvDateTimePickerEndeLetztesGrSpiel.setWert(AusSekunden(E));
        LabelLetztesGrSpiel.setCaption(QStringLiteral("Gruppenspiele enden am ") +
                                       QString::number(TagNummer(AusSekunden(E))) + QStringLiteral(". Turniertag um"));
        Zeitleiste.setMarkenZeit(tliLetztesSpiel, AusSekunden(E));
        const qint64 endrunde = Sekunden(AdvDateTimePickerErstesEndrSpiel.Wert());
        // Compared in whole minutes: a final round not after E moves to E + 15 min, out of any
        // break, so E 16:40 and a final round at 16:30 give 16:55.
        if (abrundenDurch(endrunde, 60) <= abrundenDurch(E, 60)) {
            const qint64 neu = Verschieben(E + 15 * 60, W, g);
            AdvDateTimePickerErstesEndrSpiel.setWert(AusSekunden(neu));
            Zeitleiste.setMarkenZeit(tliErstesEndrSpiel, AusSekunden(neu));
        }
    } else if (phase == zpEndrunde) {
        Zeitleiste.setMarkenZeit(tliErstesEndrSpiel, AdvDateTimePickerErstesEndrSpiel.Wert());
    }
    LabelErstesEndrSpiel.setCaption(QStringLiteral("Die Endrunde beginnt am ") +
                                    QString::number(TagNummer(AdvDateTimePickerErstesEndrSpiel.Wert())) +
                                    QStringLiteral(". Turniertag um"));
    return ergebnis;
}
