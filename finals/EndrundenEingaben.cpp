// What the user does in the final-round window: referees and kick-off times by
// right click, result keys, the print button.

#include "core/Hauptfenster.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
#include "results/Ergebnisliste.h"
#include "results/Ergebniszerlegung.h"
#include "scheduling/NeueStartZeit.h"
#include "support/INITTools.h"

void TEndrundenDlg::Platz1MouseUp(TStringGrid& gitter, int X, int Y) {
    AktuelleTabelle = &gitter;
    AktuelleZeileInDerTabelle = Y / TEndrundenGitter::cZeilenHoehe;
    int spalte = 1;
    int rechts = 0;
    for (int c = 0; c < gitter.ColCount(); ++c) {
        rechts += gitter.ColWidths(c);
        if (rechts < X)
            ++spalte;
    }
    AktuelleSpalteInDerTabelle = spalte;
    // The header row holds no game: its texts are the grid's captions.
    const int zeile = AktuelleZeileInDerTabelle;
    if (zeile < 1 || zeile >= gitter.RowCount())
        return;
    if (spalte == 1 && kontext.daten.EndrundenPlanung.ZeitManuell) {
        Log(QStringLiteral("Endrundenzeit ändern"));
        TNeueStartZeitDlg* neu = kontext.NeueStartZeitDlg.get();
        if (!neu)
            return;
        neu->pPlatz = &gitter;
        neu->AktRow = zeile;
        neu->LabelPlatz.setCaption(&gitter == &Platz2 || &gitter == &ZwrPlatz2 ? QStringLiteral("B")
                                                                               : QStringLiteral("A"));
        // Without a change of the new-time field there is no new time to take.
        if (neu->ShowModal() == mrOk && !neu->NeueStartzeit.isEmpty()) {
            spiel(FeldVon(gitter), zeile)->Zeit = neu->NeueStartzeit;
            Zeigen();
            d.EndrundeGeaendert = true;
        }
        neu->pPlatz = nullptr;
    } else if (spalte == 5) {
        Log(QStringLiteral("Endrunde, Schirizuordnung ändern"));
        Q_EMIT schiriMenueZeigen(gitter.Left() + X, gitter.Top() + (zeile + 1) * TEndrundenGitter::cZeilenHoehe);
        d.Geaendert = true;
    }
}

void TEndrundenDlg::SchiriAuswahl1Click(const QString& caption) {
    if (!AktuelleTabelle || AktuelleZeileInDerTabelle < 1)
        return;
    QString name = caption;
    ErsetzeZeichen(name, QStringLiteral("&"), QString());
    if (tEndrundenSpiel* s = spiel(FeldVon(*AktuelleTabelle), AktuelleZeileInDerTabelle)) {
        s->Schiri = name;
        Zeigen();
    }
}

QChar TEndrundenDlg::Platz1KeyPress(TStringGrid& gitter, int zeile, QString& text, QChar key) {
    d.Geaendert = true;
    if (key == u'\r' || key == u'\n') {
        if (tEndrundenSpiel* s = spiel(FeldVon(gitter), zeile))
            s->Ergebnis = text;
        TeamsEintragen();
        return QChar(0);
    }
    // After the goals a drawn game may take its shoot-out: "2 : 2 (4 : 3)";
    // inside the brackets a blank separates the two numbers as in the goals.
    const qsizetype klammer = text.lastIndexOf(u'(');
    if (klammer >= 0 && !text.mid(klammer).contains(u':') && !text.mid(klammer).contains(u')') &&
        (key == u' ' || key == u':') && text.size() > klammer + 1) {
        text += QStringLiteral(" : ");
        return QChar(0);
    }
    if (text.contains(u':') && (key == u'(' || key == u')' || key == u' '))
        return key;
    // The result column takes the keys of the result lists.
    if (!kontext.ErgebnisListeDlg || !kontext.ErgebnisListeDlg->ErgebnisseDerGruppeKeyPress(key, text))
        return QChar(0);
    return key;
}

bool TEndrundenDlg::EintragUebernehmen(TStringGrid& gitter, int zeile) {
    const tEndrundenFeld f = FeldVon(gitter);
    const QString eingabe = runde().Spiel(f, zeile).Ergebnis;
    QString text = eingabe;
    Platz1KeyPress(gitter, zeile, text, u'\r');
    int heim = 0, gast = 0;
    tElfmeter elf;
    if (!::ErgebnisLesen(eingabe, heim, gast, &elf))
        return eingabe.trimmed().isEmpty();
    // The result now stands for the teams shown with it.
    Bestaetigen(f, zeile);
    tEndrundenSpiel& s = *spiel(f, zeile);
    if (heim == gast && !elf.Vorhanden() && !s.RemisErklaert) {
        s.RemisErklaert = true;
        dienste.Meldung(QStringLiteral("Unentschieden: In der Endrunde kommt bei Gleichstand die zweite Mannschaft "
                                       "weiter, hier ") +
                            s.Gast +
                            QStringLiteral(".\n\nWurde das Spiel im Elfmeterschießen entschieden, tragen Sie dessen "
                                           "Ergebnis in Klammern dahinter ein, zum Beispiel „") +
                            QString::number(heim) + QStringLiteral(" : ") + QString::number(gast) +
                            QStringLiteral(" (4 : 3)“."),
                        TMsgDlgType::mtInformation, mbOK, Name());
    }
    return true;
}

void TEndrundenDlg::BtnDruckenClick() {
    if (OnDrucken)
        OnDrucken();
}
