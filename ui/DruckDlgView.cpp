#include "ui/DruckDlgView.h"

#include "core/TurnierDefinitionen.h"
#include "printing/DruckDlg.h"
#include "printing/Drutils.h"
#include "ui/Bausteine.h"
#include "ui/Bindung.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The sheet of the page editor: A4 at 2 pixels per millimetre with the print
// area 10 mm from the sides and 15 mm from top and bottom; the text slots stand
// where they will be printed.
class TBlatt : public QWidget {
public:
    TBlatt(TDruckDlg& modell, QWidget* eltern) : QWidget(eltern), m(modell) { setFixedSize(420, 594); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(200, 200, 200));
        const QRect bereich(20, 30, 380, 534);
        p.fillRect(bereich, Qt::white);
        p.setPen(QPen(QColor(170, 170, 170), 1, Qt::DashLine));
        p.drawRect(bereich.adjusted(0, 0, -1, -1));
        for (int i = 1; i <= cAnzDruckTexte; ++i) {
            const tDruckText& t = m.DruckTexte[size_t(i)];
            const bool sichtbar = i > MaxAnzMannschaften || t.Visible;
            if (!sichtbar || t.Caption.isEmpty() || t.Caption == QLatin1String("Leer"))
                continue;
            QFont f = font();
            if (const auto schrift = StrToFont(t.FontStr)) {
                f = SchriftAusFont(*schrift);
                // The editor shows the page at half the printed size.
                f.setPointSizeF(qMax(4.0, f.pointSizeF() / 2.0));
            }
            p.setFont(f);
            p.setPen(Qt::black);
            if (i == cDruckTextGruppenName) {
                // The group name runs upwards along the team list.
                p.save();
                p.translate(bereich.left() + t.Left + p.fontMetrics().ascent(), bereich.top() + t.Top + t.Height);
                p.rotate(-90);
                p.drawText(QPoint(0, 0), t.Caption);
                p.restore();
                continue;
            }
            int x = bereich.left() + t.Left;
            if (i == cDruckTextTitel || i == cDruckTextUntertitel)
                x = bereich.left() + (bereich.width() - p.fontMetrics().horizontalAdvance(t.Caption)) / 2;
            int y = bereich.top() + t.Top;
            if (i == cDruckTextUntertitel)
                y = bereich.top() + 25;
            else if (i == cDruckTextFusszeile1)
                y = bereich.bottom() - 20;
            else if (i == cDruckTextFusszeile2)
                y = bereich.bottom() - 10;
            p.drawText(QPoint(x, y + p.fontMetrics().ascent()), t.Caption);
        }
    }

private:
    TDruckDlg& m;
};

}  // namespace

TDruckDlgView::TDruckDlgView(TDruckDlg& m) : TFensterView(m) {
    auto* haupt = new QHBoxLayout(this);
    auto* blatt = new TBlatt(m, this);
    haupt->addWidget(blatt);
    connect(&m, &TForm::sichtbarkeitGeaendert, blatt, [blatt] { blatt->update(); });

    auto* rechts = new QVBoxLayout;
    auto* inhalt = new QGroupBox(QStringLiteral("Ausdruck"), this);
    auto* il = new QVBoxLayout(inhalt);
    for (TCheckBox* c : {&m.MitTabelle, &m.MitErgebnissen, &m.MitSpieltagListe, &m.MitSpinne}) {
        auto* w = new QCheckBox(inhalt);
        Bindung::checkBox(*c, w);
        il->addWidget(w);
    }
    rechts->addWidget(inhalt);

    auto* logos = new QGroupBox(QStringLiteral("Logos"), this);
    auto* ll = new QFormLayout(logos);
    for (TCheckBox* c : {&m.MitVLogo, &m.MitHLogo, &m.LogoProportional}) {
        auto* w = new QCheckBox(logos);
        Bindung::checkBox(*c, w);
        ll->addRow(w);
    }
    for (TSpinEdit* s : {&m.LogoBreite, &m.LogoHoehe}) {
        QSpinBox* w = Bausteine::zahl(*s, logos);
        ll->addRow(s->Caption(), w);
    }
    rechts->addWidget(logos);

    QSpinBox* anzahl = Bausteine::zahl(m.DruckAnzahl, this);
    auto* al = new QFormLayout;
    al->addRow(QStringLiteral("Anzahl"), anzahl);
    rechts->addLayout(al);
    rechts->addStretch();
    for (TButton* b : {&m.DruckBtn, &m.VorschauBtn, &m.DefaultBtn, &m.AbbruchBtn}) {
        auto* w = new QPushButton(this);
        Bindung::button(*b, w);
        if (b == &m.DefaultBtn)
            connect(w, &QPushButton::clicked, blatt, [blatt] { blatt->update(); });
        rechts->addWidget(w);
    }
    haupt->addLayout(rechts);
}
