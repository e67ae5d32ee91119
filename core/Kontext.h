#pragma once
// What every window model may reach: the platform services, the tournament
// data and the main window. Each subsystem extends it by its own windows
// (scheduling/PlanungsKontext.h … publishing/VeroeffentlichungsKontext.h), so
// that a window sees the windows of its own layer and of the layers below,
// never one above; calls upward go through callbacks the application connects.

#include "core/Hauptfenster.h"
#include "core/TurnierDefinitionen.h"
#include "core/Veroeffentlichung.h"
#include "support/Dienste.h"
#include "support/ExeInfo.h"

#include <memory>

class TKernKontext {
public:
    explicit TKernKontext(TPlattform& p) : plattform(p), dienste(p) {}
    virtual ~TKernKontext() = default;
    TKernKontext(const TKernKontext&) = delete;
    TKernKontext& operator=(const TKernKontext&) = delete;

    TPlattform& plattform;
    TDienste dienste;
    TurnierDaten daten;
    TExeInfo exeInfo;
    QString Title;

    // Made first and destroyed last of all windows.
    std::unique_ptr<THauptfenster> Hauptfenster;
    // The upload as the result lists and the final round window reach it.
    TVeroeffentlichung Veroeffentlichung;

    void Log(const QString& modul, const QString& text) { dienste.Log(modul, text); }
};
