#include "ui/Ansichten.h"

#include "core/Intro.h"
#include "core/TurnierMain.h"
#include "finals/Endergebnis.h"
#include "finals/Endrunden.h"
#include "finals/EndrundenPlanung.h"
#include "printing/DrVorschau.h"
#include "printing/DruckDlg.h"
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
#include "ui/TabelleDlgView.h"
#include "ui/TextDlgView.h"
#include "ui/TurnierdauerDlgView.h"
#include "ui/UebersichtDlgView.h"
#include "ui/VereinsdatenDlgView.h"
#include "printing/Spinnen.h"
#include "ui/SpinnenDlgView.h"

QWidget* AnsichtFuer(TForm& fenster) {
    if (auto* q = dynamic_cast<TQuorvel*>(&fenster))
        return new TQuorvelView(*q);
    if (auto* i = dynamic_cast<TIntroFenster*>(&fenster))
        return new TIntroView(*i);
    if (auto* r = dynamic_cast<TRegelnDlg*>(&fenster))
        return new TRegelnDlgView(*r);
    if (auto* dr = dynamic_cast<TDruckDlg*>(&fenster))
        return new TDruckDlgView(*dr);
    if (auto* v = dynamic_cast<TDruckVorschau*>(&fenster))
        return new TDruckVorschauView(*v);
    if (auto* t = dynamic_cast<TTextDlg*>(&fenster))
        return new TTextDlgView(*t);
    if (auto* l = dynamic_cast<TErgebnisListeDlg*>(&fenster))
        return new TErgebnisListeDlgView(*l);
    if (auto* t = dynamic_cast<TTabelleDlg*>(&fenster))
        return new TTabelleDlgView(*t);
    if (auto* e = dynamic_cast<TElfmeterDlg*>(&fenster))
        return new TElfmeterDlgView(*e);
    if (auto* u = dynamic_cast<TUebersichtDlg*>(&fenster))
        return new TUebersichtDlgView(*u);
    if (auto* t = dynamic_cast<TTurnierdauerDlg*>(&fenster))
        return new TTurnierdauerDlgView(*t);
    if (auto* n = dynamic_cast<TNeueStartZeitDlg*>(&fenster))
        return new TNeueStartZeitDlgView(*n);
    if (auto* s = dynamic_cast<TSchiriwahlDlg*>(&fenster))
        return new TSchiriwahlDlgView(*s);
    if (auto* l = dynamic_cast<TSpielplanDlg*>(&fenster))
        return new TSpielplanDlgView(*l);
    if (auto* e = dynamic_cast<TEinstellDlg*>(&fenster))
        return new TEinstellDlgView(*e);
    if (auto* g = dynamic_cast<TGrNameDlg*>(&fenster))
        return new TGrNameDlgView(*g);
    if (auto* v = dynamic_cast<TVereinsdatenDlg*>(&fenster))
        return new TVereinsdatenDlgView(*v);
    if (auto* a = dynamic_cast<TAboutBox*>(&fenster))
        return new TAboutBoxView(*a);
    if (auto* p = dynamic_cast<TEndrundenPlanungDlg*>(&fenster))
        return new TEndrundenPlanungDlgView(*p);
    if (auto* r = dynamic_cast<TEndrundenDlg*>(&fenster))
        return new TEndrundenDlgView(*r);
    if (auto* g = dynamic_cast<TEndergebnisDlg*>(&fenster))
        return new TEndergebnisDlgView(*g);
    if (auto* f = dynamic_cast<TFTPverwaltungDlg*>(&fenster))
        return new TFTPverwaltungDlgView(*f);
    if (auto* i = dynamic_cast<TIntUpdateDlg*>(&fenster))
        return new TIntUpdateDlgView(*i);
    if (auto* s = dynamic_cast<TSpinnenDlg*>(&fenster))
        return new TSpinnenDlgView(*s);
    return nullptr;
}
