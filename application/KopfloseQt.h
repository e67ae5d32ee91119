#pragma once
// Qt for a headless command: QtGui offscreen (fonts, images, print pages), so
// that no display is needed or used whatever the environment names, and only
// Qt's errors on stderr.

#include <QGuiApplication>
#include <functional>
#include <memory>

using TQtErzeugen = std::function<std::unique_ptr<QGuiApplication>(int&, char**)>;

// erzeugen: an application object of the caller's kind; default QGuiApplication.
std::unique_ptr<QGuiApplication> KopfloseQtAnwendung(int& argc, char** argv, const TQtErzeugen& erzeugen = {});
