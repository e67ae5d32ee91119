#pragma once
// The program's own sounds, synthesised here (no recordings): an applause for
// the start song and a referee's whistle for kick-off, final whistle and last
// minutes. They are written as WAV files into the user's "Song" folder.

#include <QByteArray>
#include <QString>
#include <vector>

inline const QString cStartSongDatei = QStringLiteral("Applause.wav");
inline const QString cAnpfiffDatei = QStringLiteral("Anpfiff.wav");
constexpr int cKlangAbtastrate = 22050;

// 16-bit mono PCM WAV of samples in -1..1 (clipped).
QByteArray WavDatei(const std::vector<float>& proben, int abtastrate = cKlangAbtastrate);
// About 3.5 s of clapping that swells and fades.
QByteArray ApplausWav();
// About 1.2 s of a pea whistle.
QByteArray PfiffWav();

// Writes the missing files into songOrdner (created when needed). False with
// the reason when a file could not be written; existing files stay untouched.
bool KlangDateienBereitstellen(const QString& songOrdner, QString* fehler = nullptr);
