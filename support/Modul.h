#pragma once
// Pieces with heavy libraries of their own – sound (Qt Multimedia), the season
// chart (Qt Charts), the results server (Qt HTTP Server, Qt Network) – live in
// small shared modules beside the program, loaded the first time the piece is
// used: most tournament days need none of them, and every library linked into
// the program is loaded and relocated before its main window can show.

#include <QString>
#include <QStringList>

// Where modules are looked for: only the folder in QUORVEL_MODULORDNER when it
// is set (tests and benchmarks, whose programs live elsewhere), else the
// program's own folder (the build folder, or lib/turnier when installed).
QStringList ModulOrdner();

// The address of the C function `funktion` of module `name` (file
// quorvel_<name>.so), loading the module on the first call; it stays loaded.
// nullptr and the German reason when the module or the function is missing.
void* ModulAdresse(const QString& name, const char* funktion, QString* fehler = nullptr);

// The same, typed: ModulFunktion<TKlangSpieler*()>("klang", "quorvel_klang_erzeugen").
template <typename F>
F* ModulFunktion(const QString& name, const char* funktion, QString* fehler = nullptr) {
    return reinterpret_cast<F*>(ModulAdresse(name, funktion, fehler));
}
