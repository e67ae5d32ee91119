// GoogleTest main with a Qt application object; windows and pictures render offscreen.

#include "printing/DruckSchriften.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLocale>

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
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    DruckSchriftenEinrichten();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
