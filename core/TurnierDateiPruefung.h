#pragma once
// Whether a file can be opened as a tournament at all. Reading a tournament is
// tolerant (every key has a default), so without this check an empty or foreign
// file would open as a made-up tournament with four teams and could be printed
// or published over the real one.

#include <QString>

class TIniDatei;

// Why the file cannot be opened as a tournament, or nothing: it is missing or
// unreadable, or it has no "Turnier" section with one of the keys every tournament
// file of any version writes there (empty files and binary data have none).
// gelesen receives the document, so that opening reads the file once.
QString TurnierdateiLeseFehler(const QString& pfad, TIniDatei* gelesen = nullptr);
