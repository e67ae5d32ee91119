/*
 * Keeps one factory per model type and makes views from them, either at once (erzeugen) or when a
 * model first asks (bereitstellen installs a callback that calls erzeugen). Before a view is made,
 * the views of the windows listed in its factory's vorher are made, so they sit earlier in
 * m_ansichten. The optional einrichten step runs each time bereitstellen or erzeugen is called.
 * Views are owned in m_ansichten and destroyed when their model is destroyed or, last made first,
 * when TAnsichten goes.
 */
#include "ui/Ansichten.h"

#include "application/TurnierMain.h"
#include "core/Intro.h"
#include "finals/Endergebnis.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
#include "printing/DrVorschau.h"
#include "printing/DruckDlg.h"
#include "printing/Spinnen.h"
#include "publishing/FTPVerwaltung.h"
#include "publishing/IntUpdate.h"
#include "results/Elfmeter.h"
#include "results/Ergebnisliste.h"
#include "results/Regeln.h"
#include "results/Tabelle.h"
#include "scheduling/NeueStartZeit.h"
#include "scheduling/Schiriwahl.h"
#include "scheduling/Spielplan.h"
#include "scheduling/Turnierdauer.h"
#include "scheduling/Uebersicht.h"
#include "settings/About.h"
#include "settings/Einstell.h"
#include "settings/GrName.h"
#include "settings/TextDlg.h"
#include "settings/Vereinsdaten.h"
#include "ui/AboutBoxView.h"
#include "ui/DruckDlgView.h"
#include "ui/DruckVorschauView.h"
#include "ui/EinstellDlgView.h"
#include "ui/ElfmeterDlgView.h"
#include "ui/EndergebnisDlgView.h"
#include "ui/EndrundenDlgView.h"
#include "ui/EndrundenPlanungDlgView.h"
#include "ui/ErgebnisListeDlgView.h"
#include "ui/FTPverwaltungDlgView.h"
#include "ui/GrNameDlgView.h"
#include "ui/IntUpdateDlgView.h"
#include "ui/IntroView.h"
#include "ui/NeueStartZeitDlgView.h"
#include "ui/QuorvelView.h"
#include "ui/RegelnDlgView.h"
#include "ui/SchiriwahlDlgView.h"
#include "ui/SpielplanDlgView.h"
#include "ui/SpinnenDlgView.h"
#include "ui/SpinnenGrafik.h"
#include "ui/TabelleDlgView.h"
#include "ui/TextDlgView.h"
#include "ui/TurnierdauerDlgView.h"
#include "ui/UebersichtDlgView.h"
#include "ui/VereinsdatenDlgView.h"

#include <algorithm>

TAnsichten::TAnsichten() {
    anmelden<TQuorvel, TQuorvelView>();
    anmelden<TIntroFenster, TIntroView>();
    anmelden<TRegelnDlg, TRegelnDlgView>();
    anmelden<TDruckDlg, TDruckDlgView>();
    anmelden<TDruckVorschau, TDruckVorschauView>();
    anmelden<TTextDlg, TTextDlgView>();
    // messenEinrichten runs as the einrichten step, so the model has it before its view exists.
    anmelden<TErgebnisListeDlg, TErgebnisListeDlgView>(&TErgebnisListeDlgView::messenEinrichten);
    anmelden<TTabelleDlg, TTabelleDlgView>(&TTabelleDlgView::messenEinrichten);
    anmelden<TElfmeterDlg, TElfmeterDlgView>(&TElfmeterDlgView::messenEinrichten);
    anmelden<TUebersichtDlg, TUebersichtDlgView>();
    anmelden<TTurnierdauerDlg, TTurnierdauerDlgView>();
    anmelden<TNeueStartZeitDlg, TNeueStartZeitDlgView>();
    anmelden<TSchiriwahlDlg, TSchiriwahlDlgView>();
    anmelden<TSpielplanDlg, TSpielplanDlgView>();
    anmelden<TEinstellDlg, TEinstellDlgView>();
    anmelden<TGrNameDlg, TGrNameDlgView>();
    anmelden<TVereinsdatenDlg, TVereinsdatenDlgView>();
    anmelden<TAboutBox, TAboutBoxView>();
    anmelden<TEndrundenPlanungDlg, TEndrundenPlanungDlgView>();
    anmelden<TEndrundenDlg, TEndrundenDlgView>(&TEndrundenDlgView::messenEinrichten);
    anmelden<TEndergebnisDlg, TEndergebnisDlgView>();
    anmelden<TFTPverwaltungDlg, TFTPverwaltungDlgView>();
    anmelden<TIntUpdateDlg, TIntUpdateDlgView>();
    // Printing draws the season chart without its window; the window goes
    // under the standings window, so that one's frame comes first.
    anmelden<TSpinnenDlg, TSpinnenDlgView>(SpinneZeichnerEinsetzen, {QStringLiteral("TabelleDlg")});
}

TAnsichten::~TAnsichten() {
    // Views are removed while the models still live, last made first.
    entfernen();
}

const TAnsichten::TFabrik* TAnsichten::fabrik(const TForm& modell) const {
    // typeid of a polymorphic reference yields the most derived type, so only that exact
    // registered type matches; a subclass of a registered model finds no factory.
    const auto f = m_fabriken.find(std::type_index(typeid(modell)));
    return f == m_fabriken.end() ? nullptr : &f->second;
}

void TAnsichten::bereitstellen(TForm& modell) {
    const TFabrik* f = fabrik(modell);
    if (!f)
        return;
    if (f->einrichten)
        f->einrichten(modell);
    // Preview pages come and go.
    std::erase_if(m_modelle, [](const QPointer<TForm>& m) { return m.isNull(); });
    m_modelle.emplace_back(&modell);
    // The callback holds the model by reference; the view is made only when the model first needs
    // it.
    modell.setAnsichtBeiBedarf([this, &modell] { erzeugen(modell); });
}

TFensterView* TAnsichten::ansicht(const QString& name) {
    // Registered models come first; asking them for Ansicht() makes a view that was left for
    // later.
    for (const QPointer<TForm>& m : m_modelle)
        if (m && m->Name() == name)
            return dynamic_cast<TFensterView*>(m->Ansicht());
    // Views made straight through erzeugen, for models never passed to bereitstellen.
    for (const auto& a : m_ansichten)
        if (a->objectName() == name)
            return a.get();
    return nullptr;
}

QStringList TAnsichten::namen() const {
    QStringList n;
    for (const QPointer<TForm>& m : m_modelle)
        if (m)
            n << m->Name();
    return n;
}

TFensterView* TAnsichten::erzeugen(TForm& modell) {
    const TFabrik* f = fabrik(modell);
    if (!f)
        return nullptr;
    // Called only to make those views now: made earlier, they come earlier in m_ansichten and so
    // are destroyed after this one.
    for (const QString& name : f->vorher)
        ansicht(name);
    // Run here again so that a model passed straight to erzeugen also gets its einrichten step.
    if (f->einrichten)
        f->einrichten(modell);
    m_ansichten.push_back(f->machen(modell));
    TFensterView* ansicht = m_ansichten.back().get();
    // A model that goes before the end (the splash window) takes its view along.
    connect(&modell, &QObject::destroyed, this, [this, ansicht] { entfernen(ansicht); });
    return ansicht;
}

void TAnsichten::entfernen(TFensterView* ansicht) {
    const auto it =
        std::find_if(m_ansichten.begin(), m_ansichten.end(), [ansicht](const auto& a) { return a.get() == ansicht; });
    if (it == m_ansichten.end())
        return;
    // Moved out and erased first, so the view is no longer in the list while its destructor runs
    // at the end of this function.
    std::unique_ptr<TFensterView> weg = std::move(*it);
    m_ansichten.erase(it);
    // A view inside its modal loop is still on the stack: it goes once the loop has returned.
    if (weg->modalAktiv())
        weg.release()->deleteLater();
}

void TAnsichten::entfernen() {
    // Always removes the back element, so views go in the reverse order of their making.
    while (!m_ansichten.empty())
        entfernen(m_ansichten.back().get());
}
