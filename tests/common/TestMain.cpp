// GoogleTest main with the smallest Qt application object the test needs
// (TURNIER_TEST_QT: 0 QtCore, 1 QtGui, 2 widgets); everything renders offscreen.

#ifdef TURNIER_TEST_DRUCKSCHRIFTEN
#include "printing/DruckSchriften.h"
#endif

#include <QLocale>
#if TURNIER_TEST_QT == 2
#include <QApplication>
using TTestAnwendung = QApplication;
#elif TURNIER_TEST_QT == 1
#include <QGuiApplication>
using TTestAnwendung = QGuiApplication;
#else
#include <QCoreApplication>
using TTestAnwendung = QCoreApplication;
#endif
#include <gtest/gtest.h>

// Built with TURNIER_ASAN: Qt and the font libraries keep caches until the
// process ends, so leaks are not looked for; memory errors and undefined
// behaviour are, with the stack of where they happened.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TURNIER_MIT_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(TURNIER_MIT_ASAN)
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
#endif

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    // Tests live below the build folder, the modules beside the program.
    if (!qEnvironmentVariableIsSet("QUORVEL_MODULORDNER"))
        qputenv("QUORVEL_MODULORDNER", TURNIER_MODULORDNER);
    TTestAnwendung app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
#ifdef TURNIER_TEST_DRUCKSCHRIFTEN
    DruckSchriftenEinrichten();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
