// What the user does in the final-round window: referees and kick-off times by
// right click, result keys, the print button.

#include "core/Hauptfenster.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenKontext.h"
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
    if (spalte == 1 && planung().CheckBoxEndrundenZeitManuell.Checked()) {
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
            gitter.setCells(cEndrundeZeit, zeile, neu->NeueStartzeit);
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
    AktuelleTabelle->setCells(cEndrundeSchiri, AktuelleZeileInDerTabelle, name);
}

QChar TEndrundenDlg::Platz1KeyPress(TStringGrid& gitter, int zeile, QString& text, QChar key) {
    d.Geaendert = true;
    if (key == u'\r' || key == u'\n') {
        gitter.setCells(cEndrundeErgebnis, zeile, text);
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
    const QString eingabe = gitter.Cells(cEndrundeErgebnis, zeile);
    QString text = eingabe;
    Platz1KeyPress(gitter, zeile, text, u'\r');
    tErgebnis e;
    const bool gueltig = ErgebnisLesen(eingabe, e.heim, e.gast, &e.elf);
    if (!gueltig)
        return eingabe.trimmed().isEmpty();
    // The result now stands for the teams shown with it.
    Bestaetigen(gitter, zeile);
    const tZelle zelle = qMakePair(static_cast<const TStringGrid*>(&gitter), zeile);
    if (e.heim == e.gast && !e.elf.Vorhanden() && !m_remisErklaert.contains(zelle)) {
        m_remisErklaert.insert(zelle);
        dienste.Meldung(QStringLiteral("Unentschieden: In der Endrunde kommt bei Gleichstand die zweite Mannschaft "
                                       "weiter, hier ") +
                            gitter.Cells(cEndrundeAusGr2, zeile) +
                            QStringLiteral(".\n\nWurde das Spiel im Elfmeterschießen entschieden, tragen Sie dessen "
                                           "Ergebnis in Klammern dahinter ein, zum Beispiel „") +
                            QString::number(e.heim) + QStringLiteral(" : ") + QString::number(e.gast) +
                            QStringLiteral(" (4 : 3)“."),
                        TMsgDlgType::mtInformation, mbOK, Name());
    }
    return true;
}

void TEndrundenDlg::BtnDruckenClick() {
    if (OnDrucken)
        OnDrucken();
}
