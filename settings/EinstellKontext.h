/*
 * Extends the print context with owning pointers to the five settings windows. The window types
 * are only forward-declared here, so the destructor is defined out of line.
 */
#pragma once
// The settings windows, and what they reach below.

#include "printing/DruckKontext.h"

#include <memory>

class TVereinsdatenDlg;
class TAboutBox;
class TGrNameDlg;
class TEinstellDlg;
class TTextDlg;

class TEinstellKontext : public TDruckKontext {
public:
    explicit TEinstellKontext(TPlattform& p);
    ~TEinstellKontext() override;

    std::unique_ptr<TVereinsdatenDlg> VereinsdatenDlg;
    std::unique_ptr<TAboutBox> AboutBox;
    std::unique_ptr<TGrNameDlg> GrNameDlg;
    std::unique_ptr<TEinstellDlg> EinstellDlg;
    std::unique_ptr<TTextDlg> TextDlg;
};
