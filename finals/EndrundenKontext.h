/*
 * Holds the final-round windows as owned pointers on top of the result context, so that the
 * final-round dialogs reach one another through one object; a member stays empty until its window
 * is created, and the dialogs check it before use where it may be missing.
 */
#pragma once
// The windows of the final round, and what they reach below.

#include "results/ErgebnisKontext.h"

#include <memory>

class TEndergebnisDlg;
class TEndrundenPlanungDlg;
class TZwRundeDlg;
class TEndrundenDlg;

class TEndrundenKontext : public TErgebnisKontext {
public:
    explicit TEndrundenKontext(TPlattform& p);
    ~TEndrundenKontext() override;

    // Two final-standings views that are kept alike: EndergebnisseZerlegen writes the same rows
    // into both and skips whichever one has not been created.
    std::unique_ptr<TEndergebnisDlg> EndergebnisDlg;
    std::unique_ptr<TEndergebnisDlg> EndergebnisDlg2;
    std::unique_ptr<TEndrundenPlanungDlg> EndrundenPlanungDlg;
    std::unique_ptr<TZwRundeDlg> ZwRundeDlg;
    std::unique_ptr<TEndrundenDlg> EndrundenDlg;
};
