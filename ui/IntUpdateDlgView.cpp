/*
 * Builds the widgets of the Internet dialog on a TIntUpdateDlg model: a column of website buttons,
 * a version and proxy form, a box with the table link and its QR code, a box for the hall network
 * with its own QR picture, and an FTP button beside the OK row. Two helpers build widgets not
 * taken from Bausteine: wert makes a label bound to a model label, and qrKnopf makes a clickable
 * QR picture. Both QR pictures are drawn again whenever their model image emits geaendert. The
 * dialog is laid out at a fixed size and centred at the end.
 */
#include "ui/IntUpdateDlgView.h"

#include "publishing/IntUpdate.h"
#include "ui/Bausteine.h"
#include "ui/Bindung.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using Bausteine::feld;
using Bausteine::knopf;

namespace {

// A bare label whose content comes from the bound model label.
QLabel* wert(TLabel& s, QWidget* eltern) {
    auto* w = new QLabel(eltern);
    Bindung::label(s, w);
    return w;
}

// The QR picture as a button: a click opens the link. Shown twice its size,
// one module two pixels wide, so that a phone can read it off the screen.
QToolButton* qrKnopf(TButton& s, TQRBild& bild, QWidget* eltern) {
    auto* w = new QToolButton(eltern);
    w->setObjectName(s.objectName());
    w->setAutoRaise(true);
    w->setCursor(Qt::PointingHandCursor);
    // The button's general state is taken from the model button through Bindung.
    Bindung::allgemein(s, w);
    const auto anwenden = [w, &bild] {
        const QImage& b = bild.Picture();
        // Without a picture, a 150 by 150 space is kept so the layout does not jump when a code
        // arrives. A 75 by 75 image gives a 150 by 150 icon.
        const QSize groesse = b.isNull() ? QSize(150, 150) : b.size() * 2;
        w->setIconSize(groesse);
        w->setIcon(b.isNull()
                       ? QIcon()
                       : QIcon(QPixmap::fromImage(b.scaled(groesse, Qt::KeepAspectRatio, Qt::FastTransformation))));
        // The button is 8 pixels larger than the icon each way, 158 by 158 in the example above,
        // to leave room for its frame.
        w->setFixedSize(groesse + QSize(8, 8));
    };
    anwenden();
    // The connection is tied to the widget, so it ends when the widget is destroyed.
    QObject::connect(&bild, &TQRBild::geaendert, w, anwenden);
    // A click on the picture goes to the model button's Click, as a click on that button would.
    QObject::connect(w, &QToolButton::clicked, &s, [&s] { s.Click(); });
    return w;
}

}  // namespace

TIntUpdateDlgView::TIntUpdateDlgView(TIntUpdateDlg& m) : TFensterView(m) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* seiten = new QGroupBox(QStringLiteral("Im Internet"), this);
    auto* seitenSpalte = new QVBoxLayout(seiten);
    for (TButton* b :
         {&m.Button_Homepage, &m.Button_Forum, &m.Button_Gaestebuch, &m.Button_Statistik, &m.Button_Kontakt}) {
        QPushButton* w = knopf(*b, seiten);
        // Left-aligned text so the five link buttons read as a list.
        w->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 8px;"));
        seitenSpalte->addWidget(w);
    }
    // The stretch keeps the buttons at the top of their group.
    seitenSpalte->addStretch();

    auto* update = new QGroupBox(QStringLiteral("Programmversion"), this);
    auto* updateFormular = new QFormLayout(update);
    updateFormular->addRow(Bausteine::haken(m.CheckBox_UpdateWaechter, update));
    updateFormular->addRow(QStringLiteral("Aktuelle Version:"), wert(m.Label_AktuelleVersion, update));
    QLabel* internet = wert(m.Label_InternetVersion, update);
    internet->setMargin(2);
    updateFormular->addRow(QStringLiteral("Version im Internet:"), internet);
    updateFormular->addRow(knopf(m.Button_JetztPruefen, update));
    updateFormular->addRow(Bausteine::haken(m.CheckBox_Proxy, update));
    for (TEdit* e : {&m.Edit_ProxyName, &m.Edit_ProxyPort}) {
        QLineEdit* w = feld(*e, update);
        auto* beschriftung = new QLabel(e->Caption(), update);
        // The buddy label moves focus to its field when its shortcut is used.
        beschriftung->setBuddy(w);
        updateFormular->addRow(beschriftung, w);
    }

    auto* link = new QGroupBox(QStringLiteral("Link zur Tabelle des Turnieres:"), this);
    auto* linkSpalte = new QVBoxLayout(link);
    auto* bildZeile = new QHBoxLayout;
    bildZeile->addWidget(qrKnopf(m.Image_QRcode, m.QRBild, link));
    auto* qrKnoepfe = new QVBoxLayout;
    for (TButton* b : {&m.Button_QRcode, &m.Button_QRsenden, &m.SpeedButton_SpielplanImBrowser})
        qrKnoepfe->addWidget(knopf(*b, link));
    qrKnoepfe->addStretch();
    bildZeile->addLayout(qrKnoepfe);
    bildZeile->addStretch();
    linkSpalte->addLayout(bildZeile);
    QLabel* linkText = wert(m.Label_Link, link);
    linkText->setWordWrap(true);
    linkText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The width limit makes a long link wrap instead of widening the whole dialog.
    linkText->setMaximumWidth(420);
    linkSpalte->addWidget(linkText);
    auto* eigene = new QFormLayout;
    QLineEdit* seite = feld(m.Edit_Ergebnisseite, link);
    seite->setPlaceholderText(QStringLiteral("die hochgeladene Seite"));
    eigene->addRow(m.Edit_Ergebnisseite.Caption(), seite);
    linkSpalte->addLayout(eigene);
    linkSpalte->addWidget(Bausteine::haken(m.CheckBox_AutoHochladen, link));

    auto* halle = new QGroupBox(QStringLiteral("Live im Hallennetz"), this);
    auto* halleZeile = new QHBoxLayout(halle);
    auto* halleSpalte = new QVBoxLayout;
    auto* schalterZeile = new QHBoxLayout;
    schalterZeile->addWidget(Bausteine::haken(m.CheckBox_Hallennetz, halle));
    schalterZeile->addSpacing(16);
    schalterZeile->addWidget(new QLabel(m.SpinEdit_Port.Caption(), halle));
    schalterZeile->addWidget(Bausteine::zahl(m.SpinEdit_Port, halle));
    schalterZeile->addStretch();
    halleSpalte->addLayout(schalterZeile);
    QLabel* halleText = wert(m.Label_Hallennetz, halle);
    halleText->setWordWrap(true);
    halleText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    halleSpalte->addWidget(halleText);
    auto* hinweis = new QLabel(QStringLiteral("Handys im WLAN der Halle scannen den QR-Code; ein Fernseher öffnet die "
                                              "Adresse mit /anzeige. Die Firewall muss den Port erlauben."),
                               halle);
    hinweis->setWordWrap(true);
    halleSpalte->addWidget(hinweis);
    halleSpalte->addStretch();
    halleZeile->addLayout(halleSpalte, 1);
    auto* halleBild = new QLabel(halle);
    halleBild->setObjectName(QStringLiteral("QRBildHalle"));
    const auto bildAnwenden = [halleBild, &m] {
        const QImage& b = m.QRBildHalle.Picture();
        // The hall picture is shown at twice its size, and hidden while there is none.
        halleBild->setPixmap(b.isNull() ? QPixmap() : QPixmap::fromImage(b.scaled(b.size() * 2)));
        halleBild->setVisible(!b.isNull());
    };
    bildAnwenden();
    QObject::connect(&m.QRBildHalle, &TQRBild::geaendert, halleBild, bildAnwenden);
    halleZeile->addWidget(halleBild);

    auto* oben = new QHBoxLayout;
    oben->addWidget(seiten);
    oben->addWidget(update);
    // The link group takes the spare width of the top row.
    oben->addWidget(link, 1);

    auto* unten = new QHBoxLayout;
    unten->addWidget(knopf(m.Button_FTPKonfiguration, this));
    // The OK row takes the remaining width, so the FTP button stays at its natural size on the
    // left.
    unten->addLayout(Bausteine::okZeile(m.BitBtn_OK, this), 1);

    auto* gesamt = new QVBoxLayout(this);
    gesamt->addLayout(oben);
    gesamt->addWidget(halle);
    gesamt->addLayout(unten);
    Bausteine::festeGroesse(gesamt, 900);
    // Placed in the middle of the screen rather than at a stored position.
    rahmenPlatzieren(&TFensterView::mittig);
}
