/*
 * Extends the core context with five planning windows, each owned by a unique_ptr that stays empty
 * until set; the window types are only declared here.
 */
#pragma once
// The windows of the match plan, and what they reach below.

#include "core/Kontext.h"

#include <memory>

class TNeueStartZeitDlg;
class TTurnierdauerDlg;
class TSchiriwahlDlg;
class TSpielplanDlg;
class TUebersichtDlg;

class TPlanungsKontext : public TKernKontext {
public:
    explicit TPlanungsKontext(TPlattform& p);
    ~TPlanungsKontext() override;

    std::unique_ptr<TNeueStartZeitDlg> NeueStartZeitDlg;
    std::unique_ptr<TTurnierdauerDlg> TurnierdauerDlg;
    std::unique_ptr<TSchiriwahlDlg> SchiriwahlDlg;
    std::unique_ptr<TSpielplanDlg> SpielplanDlg;
    std::unique_ptr<TUebersichtDlg> UebersichtDlg;
};
