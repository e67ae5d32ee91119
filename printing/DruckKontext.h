#pragma once
// The print window and the season chart, and what they reach below.

#include "finals/EndrundenKontext.h"

#include <memory>

class TDruckQuelle;
class TDruckDlg;
class TSpinnenDlg;

class TDruckKontext : public TEndrundenKontext {
public:
    explicit TDruckKontext(TPlattform& p);
    ~TDruckKontext() override;

    // What the print pages read from the windows above (the application provides it).
    std::unique_ptr<TDruckQuelle> druckQuelle;
    std::unique_ptr<TDruckDlg> DruckDlg;
    std::unique_ptr<TSpinnenDlg> SpinnenDlg;
};
