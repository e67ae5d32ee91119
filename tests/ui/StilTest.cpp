// The program's style reads the calendar's arrows itself: they must look
// exactly like the ones of the style it stands in for, at every size.

#include "ui/Stil.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

// Compares the installed style's left and right arrows with those of a fresh copy of the style
// that was active before StilEinsetzen, at nine sizes and three modes.
TEST(Stil, KalenderpfeileWieDieDesSystemstils) {
    // Read before StilEinsetzen replaces the application's style.
    const QString name = QApplication::style()->name();
    const std::unique_ptr<QStyle> system(QStyleFactory::create(name));
    ASSERT_NE(system, nullptr);
    StilEinsetzen();
    QStyle* stil = QApplication::style();
    auto* stellvertreter = qobject_cast<QProxyStyle*>(stil);
    ASSERT_NE(stellvertreter, nullptr);
    // The proxy has to wrap the same style, or its arrows would come from another one.
    EXPECT_EQ(stellvertreter->baseStyle()->name(), name);
    for (const QStyle::StandardPixmap pfeil : {QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight}) {
        const QIcon soll = system->standardIcon(pfeil);
        const QIcon ist = stil->standardIcon(pfeil);
        EXPECT_EQ(ist.availableSizes(), soll.availableSizes());
        for (const int groesse : {12, 16, 20, 24, 32, 48, 64, 128, 256}) {
            // Failures name the size that differs.
            SCOPED_TRACE(groesse);
            for (const QIcon::Mode modus : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                // Both images are converted to ARGB32, so a different internal format alone cannot
                // make them unequal.
                const QImage a = ist.pixmap(groesse, modus).toImage().convertToFormat(QImage::Format_ARGB32);
                const QImage b = soll.pixmap(groesse, modus).toImage().convertToFormat(QImage::Format_ARGB32);
                EXPECT_FALSE(a.isNull());
                EXPECT_EQ(a, b);
            }
        }
    }
}
