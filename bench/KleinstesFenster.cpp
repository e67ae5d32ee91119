// The yardstick of start_bench: the smallest Qt Widgets program that shows a
// main window, and leaves as soon as it is shown, as the program does for the
// measurement. Its time and memory are what Qt itself costs on this machine.

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Quorvel"));
    fenster.resize(800, 600);
    fenster.show();
    QTimer::singleShot(0, &qapp, &QCoreApplication::quit);
    return QApplication::exec();
}
