#pragma once
// The commands without a window: checking a matrix file and writing a
// generated order into one.

#include <QStringList>
#include <QTextStream>
#include <optional>

// Runs the command the arguments (without the program name) name and returns
// its exit code: 0 done, 2 with a German line on `fehler` (bad arguments, a
// file that cannot be read or written, a check that found faults). nullopt
// when the arguments name no command: the window opens (with a file, if one
// is given).
std::optional<int> PaarwerkKommando(const QStringList& argumente, QTextStream& ausgabe, QTextStream& fehler);

QString PaarwerkAufruf();
