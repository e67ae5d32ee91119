/*
 * Owns the three publishing windows on top of the settings context. Because the destructor is out
 * of line, forward declarations are enough in this header.
 */
#pragma once
// The publishing windows, and what they reach below.

#include "settings/EinstellKontext.h"

#include <memory>

class TForm_JSon;
class TFTPverwaltungDlg;
class TIntUpdateDlg;

class TVeroeffentlichungsKontext : public TEinstellKontext {
public:
    explicit TVeroeffentlichungsKontext(TPlattform& p);
    ~TVeroeffentlichungsKontext() override;

    std::unique_ptr<TForm_JSon> Form_JSon;
    std::unique_ptr<TFTPverwaltungDlg> FTPverwaltungDlg;
    std::unique_ptr<TIntUpdateDlg> IntUpdateDlg;
};
