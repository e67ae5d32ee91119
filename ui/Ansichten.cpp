#include "ui/Ansichten.h"

#include "core/Intro.h"
#include "core/TurnierMain.h"
#include "settings/About.h"
#include "settings/Einstell.h"
#include "settings/GrName.h"
#include "settings/Vereinsdaten.h"
#include "ui/AboutBoxView.h"
#include "ui/EinstellDlgView.h"
#include "ui/GrNameDlgView.h"
#include "ui/IntroView.h"
#include "ui/QuorvelView.h"
#include "ui/VereinsdatenDlgView.h"

QWidget* AnsichtFuer(TForm& fenster) {
    if (auto* q = dynamic_cast<TQuorvel*>(&fenster))
        return new TQuorvelView(*q);
    if (auto* i = dynamic_cast<TIntroFenster*>(&fenster))
        return new TIntroView(*i);
    if (auto* e = dynamic_cast<TEinstellDlg*>(&fenster))
        return new TEinstellDlgView(*e);
    if (auto* g = dynamic_cast<TGrNameDlg*>(&fenster))
        return new TGrNameDlgView(*g);
    if (auto* v = dynamic_cast<TVereinsdatenDlg*>(&fenster))
        return new TVereinsdatenDlgView(*v);
    if (auto* a = dynamic_cast<TAboutBox*>(&fenster))
        return new TAboutBoxView(*a);
    return nullptr;
}
