/*
 * Wraps the current style in a proxy that builds the left and right arrow icons itself from Qt's
 * bundled PNGs at 16, 32 and 128 pixels, reading them with format detection off. Any other icon,
 * an active icon theme or a file that cannot be read leaves the choice to the base style.
 */
#include "ui/Stil.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>

namespace {

class TStil : public QProxyStyle {
public:
    explicit TStil(const QString& basis) : QProxyStyle(basis) {}

    QIcon standardIcon(StandardPixmap symbol, const QStyleOption* option, const QWidget* widget) const override {
        // With an icon theme the arrows come from the theme: the style decides.
        if ((symbol != SP_ArrowLeft && symbol != SP_ArrowRight) || !QIcon::themeName().isEmpty())
            return QProxyStyle::standardIcon(symbol, option, widget);
        const QString richtung = symbol == SP_ArrowLeft ? QStringLiteral("left") : QStringLiteral("right");
        QIcon pfeil;
        // The files and sizes Qt's common style takes for them.
        for (const int groesse : {16, 32, 128}) {
            QImageReader leser(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(richtung).arg(groesse),
                "png");
            // With the format named and detection off, the reader has no reason to consult other
            // format plugins.
            leser.setAutoDetectImageFormat(false);
            const QImage bild = leser.read();
            // One unreadable size drops the partly built icon entirely.
            if (bild.isNull())
                return QProxyStyle::standardIcon(symbol, option, widget);
            pfeil.addPixmap(QPixmap::fromImage(bild));
        }
        return pfeil;
    }
};

}  // namespace

void StilEinsetzen() {
    // QApplication takes ownership of the new style object.
    QApplication::setStyle(new TStil(QApplication::style()->name()));
}
