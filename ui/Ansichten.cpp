#include "ui/Ansichten.h"

#include "core/Intro.h"
#include "core/TurnierMain.h"
#include "ui/IntroView.h"
#include "ui/QuorvelView.h"
#include "ui/RegelnDlgView.h"
#include "results/Elfmeter.h"
#include "results/Regeln.h"
#include "results/Tabelle.h"
#include "ui/ElfmeterDlgView.h"
#include "ui/TabelleDlgView.h"

QWidget* AnsichtFuer(TForm& fenster) {
    if (auto* q = dynamic_cast<TQuorvel*>(&fenster))
        return new TQuorvelView(*q);
    if (auto* i = dynamic_cast<TIntroFenster*>(&fenster))
        return new TIntroView(*i);
    if (auto* r = dynamic_cast<TRegelnDlg*>(&fenster))
        return new TRegelnDlgView(*r);
    if (auto* t = dynamic_cast<TTabelleDlg*>(&fenster))
        return new TTabelleDlgView(*t);
    if (auto* e = dynamic_cast<TElfmeterDlg*>(&fenster))
        return new TElfmeterDlgView(*e);
    return nullptr;
}
