#pragma once
// What every fuzz target shares: a temporary HOME of its own (documents folder,
// settings store and log never touch the user's files), offscreen Qt with German
// conventions, a platform that answers like the headless commands without
// printing, and the check that turns a broken property into a finding.

#include "support/KopflosePlattform.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// Once per process, from LLVMFuzzerInitialize.
void FuzzUmgebungAnlegen();
// The temporary home, without a trailing "/".
QString FuzzHome();
// The program's documents folder below it, with a trailing "/".
QString FuzzDokumente();
// Writes the bytes to a file (a relative path is below the home), folders
// created, and returns its path.
QString FuzzDatei(const QString& pfad, const QByteArray& inhalt);
// Every input starts from the same settings store.
void FuzzEinstellungenLoeschen();

class TAnwendung;
// One application per process, started as a headless command starts it (every
// window model, the main window shown, no views), for the readers that belong
// to a window. It writes no log: thousands of inputs would fill the day's file.
TAnwendung& FuzzAnwendung();

inline QByteArray FuzzBytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Answers like the headless commands (No, else Cancel, else OK) but keeps the
// fuzzer's output readable.
class TStillePlattform : public TKopflosePlattform {
public:
    TModalResult MessageDlg(const QString&, TMsgDlgType, TMsgDlgButtons knoepfe) override {
        ++meldungen;
        return NeinAntwort(knoepfe);
    }
    int meldungen = 0;
};

// A property that does not hold: the reason on stderr, then abort, so that
// libFuzzer keeps the input.
[[noreturn]] void FuzzBefund(const QString& text);

// The text is built only when the check fails.
#define FUZZ_PRUEFEN(bedingung, text) \
    do {                              \
        if (!(bedingung))             \
            FuzzBefund(text);         \
    } while (0)
