/*
 * Builds the main window at fixed pixel positions: a tool bar from the model's button list, spin
 * boxes and check boxes on the left, a number label and a line edit per team, a date panel and a
 * league picture sharing one place, a close button and a status bar. Sizes taken from the model
 * (panel height, close button position, window height) are applied in geometrieAnwenden, once at
 * the end of construction and again on each geometrieGeaendert. Clicks on team number labels reach
 * the model through the event filter.
 */
#include "ui/QuorvelView.h"

#include "application/TurnierMain.h"
#include "ui/Bausteine.h"
#include "ui/Bilder.h"
#include "ui/Bindung.h"
#include "ui/KuerzendesLabel.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Text and colour drawn into one tool button's icon.
struct Symbol {
    const char* zeichen;
    QColor farbe;
};

Symbol symbolFuer(int i) {
    static const Symbol symbole[] = {
        {"T+", QColor(40, 110, 180)},  {"L+", QColor(40, 110, 180)}, {"Öff", QColor(200, 140, 30)},
        {"Sp", QColor(200, 140, 30)},  {"Dr", QColor(90, 90, 90)},   {"DE", QColor(90, 90, 90)},
        {"Mix", QColor(150, 60, 150)}, {"▶", QColor(30, 140, 60)},   {"1:0", QColor(30, 140, 60)},
        {"E", QColor(30, 140, 60)},    {"✦", QColor(30, 140, 60)},   {"Aa", QColor(70, 70, 160)},
        {"V", QColor(70, 70, 160)},    {"S", QColor(70, 70, 160)},   {"Uhr", QColor(180, 60, 60)},
        {"§", QColor(110, 80, 50)},    {"⚙", QColor(110, 80, 50)},   {"@", QColor(40, 110, 180)},
        {"?", QColor(40, 110, 180)},   {"i", QColor(40, 110, 180)},
    };
    // i must not be negative; it wraps modulo 20, the table's length, so button 20 gets the first
    // symbol again.
    return symbole[i % 20];
}

// Height of the tool bar in pixels; the left-hand controls start 4 px below it.
constexpr int leisteHoehe = 44;

}  // namespace

TQuorvelView::TQuorvelView(TQuorvel& modell) : TFensterView(modell), m(modell) {
    setWindowIcon(Bilder::programmSymbol());
    // Close and minimise, no maximise: the layout has one size.
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    rahmenPlatzieren(&TFensterView::mittig);

    // Button bar.
    auto* leiste = new QWidget(this);
    // 2000 px is wider than the window, whose fixed size clips the bar.
    leiste->setGeometry(0, 0, 2000, leisteHoehe);
    auto* leisteLayout = new QHBoxLayout(leiste);
    leisteLayout->setContentsMargins(3, 4, 3, 4);
    leisteLayout->setSpacing(0);
    const QList<TButton*> knoepfe = m.Knopfleiste();
    for (int i = 0; i < knoepfe.size(); ++i) {
        auto* b = new QToolButton(leiste);
        // The tool button carries the model button's object name.
        b->setObjectName(knoepfe[i]->objectName());
        b->setIconSize(QSize(26, 26));
        const Symbol s = symbolFuer(i);
        b->setIcon(Bilder::knopfSymbol(QString::fromUtf8(s.zeichen), s.farbe));
        b->setAutoRaise(true);
        // Taking the focus ends the typing in a number field, so its value counts.
        b->setFocusPolicy(Qt::StrongFocus);
        Bindung::allgemein(*knoepfe[i], b);
        // The tooltip shows the caption, then the hint on a second line.
        b->setToolTip(knoepfe[i]->Caption() + u'\n' + knoepfe[i]->Hint());
        TButton* knopf = knoepfe[i];
        // Clicks go through the model button's Click; with knopf as context the connection ends if
        // that model button is destroyed.
        connect(b, &QToolButton::clicked, knopf, [knopf] { knopf->Click(); });
        leisteLayout->addWidget(b);
    }
    leisteLayout->addStretch();

    // Parameter controls on the left.
    int y = leisteHoehe + 4;
    // Each call puts a label and a spin box on row y and moves y down 28 px, so call order is
    // screen order: the first row sits at 48, the sixth at 188.
    auto zahlFeld = [&](TSpinEdit& s) {
        auto* l = new QLabel(s.Caption(), this);
        l->setGeometry(8, y, 120, 24);
        QSpinBox* w = Bausteine::zahl(s, this);
        w->setGeometry(134, y, 70, 24);
        y += 28;
    };
    zahlFeld(m.AnzMannschaften);
    zahlFeld(m.Spieldauer);
    zahlFeld(m.AnzHalbzeiten);
    zahlFeld(m.HalbzeitPause);
    zahlFeld(m.SpielPause);
    zahlFeld(m.Zeitversatz);
    // After six rows y is 216; with the gap the check boxes start at 220 and step 26 px.
    y += 4;
    for (TCheckBox* c :
         {&m.ManuellePlanerstellung, &m.ZweiGruppen, &m.ZweiPlaetze, &m.MitHinRueckSpielen, &m.OhneZeiten}) {
        auto* w = new QCheckBox(this);
        w->setGeometry(8, y, 205, 24);
        Bindung::checkBox(*c, w);
        y += 26;
    }

    // Team rows.
    QFont fett = font();
    fett.setPointSize(10);
    fett.setBold(true);
    // Teams count from 1, so TeamNrLabel and Edit are used at 1..MaxAnzMannschaften; team 3's edit
    // sits at y 88 and its label at 91, and the 24 px edits overlap by 4 px on their 20 px rows.
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        auto* l = new QLabel(this);
        l->setGeometry(220, (i - 1) * 20 + 51, 24, 16);
        l->setFont(fett);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setCursor(Qt::PointingHandCursor);
        Bindung::label(*m.TeamNrLabel[i], l);
        l->installEventFilter(this);
        // The property lets eventFilter tell which team's label was pressed.
        l->setProperty("team", i);
        auto* e = new QLineEdit(this);
        e->setGeometry(246, (i - 1) * 20 + 48, 200, 24);
        e->setFont(fett);
        Bindung::edit(*m.Edit[i], e);
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu is rebuilt from the model on each request; an empty entry list shows no menu.
        connect(e, &QLineEdit::customContextMenuRequested, this, [this, e, i](const QPoint& pos) {
            QMenu menue(this);
            for (const QString& eintrag : m.EditContextPopup(i))
                menue.addAction(eintrag);
            if (!menue.isEmpty())
                menue.exec(e->mapToGlobal(pos));
        });
    }

    // Date panel (tournament) or league picture, same place.
    m_panelBreite = 270;
    // The date panel and the league picture get the same rectangle in geometrieAnwenden.
    m_datumPanel = new QWidget(this);
    auto* panelLayout = new QVBoxLayout(m_datumPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* kalender = new QCalendarWidget(m_datumPanel);
    kalender->setObjectName(QStringLiteral("Turniertag"));
    // German locale, weeks starting Monday, ISO week numbers in the side column.
    kalender->setLocale(QLocale(QLocale::German, QLocale::Germany));
    kalender->setFirstDayOfWeek(Qt::Monday);
    kalender->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    Bindung::datum(m.Turniertag, kalender, [this] { m.TurniertagClick(); });
    panelLayout->addWidget(kalender);
    for (TButton* b : {&m.ZeitplanungBtn, &m.EndrundenplanungBtn}) {
        auto* w = new QPushButton(m_datumPanel);
        Bindung::button(*b, w);
        panelLayout->addWidget(w);
    }
    Bindung::allgemein(m.DatumPanel, m_datumPanel);
    m_ligaBild = new QLabel(this);
    m_ligaBild->setObjectName(QStringLiteral("LigaBild"));
    Bindung::allgemein(m.LigaBild, m_ligaBild);
    m_schliessen = new QPushButton(this);
    Bindung::button(m.SchliessenBtn, m_schliessen);

    m_statusBar = new QStatusBar(this);
    m_statusBar->setSizeGripEnabled(false);
    QList<QLabel*> panels;
    for (int i = 0; i < m.StatusBar.PanelCount(); ++i) {
        // The upload's state may be a long reason: it ends in "…" with the whole
        // text as tooltip instead of pushing the other panels aside.
        const bool hochladen = i == cStaFeld_Frei;
        // Only the panel at cStaFeld_Frei cuts its text and shows the rest as tooltip.
        QLabel* l = hochladen ? new TKuerzendesLabel(m_statusBar) : new QLabel(m_statusBar);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        // Minimum widths: 150 px for the holidays panel, 140 for the matrix file, 180 for the
        // upload state, 70 for the rest.
        l->setMinimumWidth(i == cStaFeld_Feiertage ? 150 : (i == cStaFeld_MatrixDatei ? 140 : hochladen ? 180 : 70));
        if (hochladen)
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Only the holidays and upload panels stretch, sharing any extra width.
        m_statusBar->addWidget(l, i == cStaFeld_Feiertage || hochladen ? 1 : 0);
        panels << l;
    }
    Bindung::statusBar(m.StatusBar, panels);

    connect(&m, &TQuorvel::geometrieGeaendert, this, &TQuorvelView::geometrieAnwenden);
    // Applied once here because the signal reports only later changes.
    geometrieAnwenden();
}

void TQuorvelView::geometrieAnwenden() {
    // 48 is the top of the first team row and the first parameter row.
    const int oben = 48;
    const int links = 460;
    m_datumPanel->setGeometry(links, oben, m_panelBreite, m.PanelHoehe);
    m_ligaBild->setGeometry(links, oben, m_panelBreite, m.PanelHoehe);
    // The picture is redrawn only when its size differs from the panel's.
    if (m_ligaBild->pixmap().size() != QSize(m_panelBreite, m.PanelHoehe))
        m_ligaBild->setPixmap(Bilder::ligaBild(m_panelBreite, m.PanelHoehe));
    m_schliessen->setGeometry(links, m.SchliessenBtnTop + 8, m_panelBreite, 28);
    // With the panel at 270 px the window is 460 + 270 + 5 = 735 px wide.
    const int breite = links + m_panelBreite + 5;
    // The status bar fills the bottom 22 px: with Hoehe 500 the window is 516 high and the bar
    // starts at y 494.
    const int hoehe = m.Hoehe + 16;
    m_statusBar->setGeometry(0, hoehe - 22, breite, 22);
    setFixedSize(breite, hoehe);
}

bool TQuorvelView::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) {
        // Objects without the team property give 0 and go to the base filter.
        const int team = o->property("team").toInt();
        if (team >= 1 && team <= MaxAnzMannschaften) {
            m.TeamNrLabelClick(m.TeamNrLabel[team].get());
            // The press is consumed, so the label itself never sees it.
            return true;
        }
    }
    return TFensterView::eventFilter(o, e);
}
