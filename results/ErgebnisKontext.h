/*
 * Extends the planning context with owning pointers to the result lists, tables, rules and penalty
 * windows; the second result list serves group 2. The destructor is declared here but defined in
 * the source file, so these pointers can use forward-declared types.
 */
#pragma once
// The windows of results and standings, and what they reach below.

#include "scheduling/PlanungsKontext.h"

#include <memory>

class TErgebnisListeDlg;
class TTabelleDlg;
class TRegelnDlg;
class TElfmeterDlg;

class TErgebnisKontext : public TPlanungsKontext {
public:
    explicit TErgebnisKontext(TPlattform& p);
    ~TErgebnisKontext() override;

    std::unique_ptr<TErgebnisListeDlg> ErgebnisListeDlg;
    std::unique_ptr<TErgebnisListeDlg> ErgebnisListeDlg2;
    std::unique_ptr<TTabelleDlg> TabelleDlg;
    std::unique_ptr<TTabelleDlg> TabelleDlg2;
    std::unique_ptr<TRegelnDlg> RegelnDlg;
    std::unique_ptr<TElfmeterDlg> ElfmeterDlg;
};
