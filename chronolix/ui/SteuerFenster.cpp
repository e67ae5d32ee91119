/*
 * Builds and runs the operator's window, which holds a settings bar above two pitch panels and
 * owns the display window. Buttons and fields either call the clock returned by `m_betrieb.Uhr()`
 * directly or change the stored settings through `einstellungAendern`. Every change of the model
 * comes back through the `aenderung` signal to `zeigen`, which refreshes the affected panel parts
 * and passes the same arguments on to the display window. An application-wide event filter turns
 * key presses in either window into clock actions, and `AnzeigeZeigen` places the display window
 * on the chosen screen.
 */
#include "chronolix/ui/SteuerFenster.h"

#include "chronolix/Tasten.h"
#include "chronolix/UhrBetrieb.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

QPushButton* knopf(const QString& text, const QString& hinweis, QWidget* eltern) {
    auto* b = new QPushButton(text, eltern);
    b->setToolTip(hinweis);
    // The space bar belongs to the clock, not to the button that has focus.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Makes a bold, centred label at the given point size; it serves for goals, colon, time and half
// text.
QLabel* grosseSchrift(const QString& text, int punkte, QWidget* eltern) {
    auto* l = new QLabel(text, eltern);
    QFont f = l->font();
    f.setPointSize(punkte);
    f.setBold(true);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The two frame styles differ only in border and title colour; `tafelZeigen` swaps them to mark
// the active pitch.
const QString cRahmenAktiv = QStringLiteral(
    "QGroupBox { border: 3px solid #1f6fd1; border-radius: 6px; margin-top: 14px; padding: 8px; font-weight: bold; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 4px; color: #1f6fd1; }");
const QString cRahmenRuhig = QStringLiteral(
    "QGroupBox { border: 3px solid #c4c4c4; border-radius: 6px; margin-top: 14px; padding: 8px; font-weight: bold; }"
    "QGroupBox::title { subcontrol-origin: margin; left: 12px; padding: 0 4px; }");

}  // namespace

// The display window is created in the initializer list, so the `zeigen` call at the end of this
// constructor can already forward to it.
TSteuerFenster::TSteuerFenster(TUhrBetrieb& betrieb, QWidget* parent)
    : QMainWindow(parent), m_betrieb(betrieb), m_anzeige(std::make_unique<TAnzeigeFenster>(betrieb.Uhr())) {
    setObjectName(QStringLiteral("Chronolix"));
    setWindowTitle(QStringLiteral("Chronolix – Spieluhr"));

    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->addWidget(einstellungenBauen());
    auto* plaetze = new QHBoxLayout;
    for (int p = 0; p < 2; ++p)
        plaetze->addWidget(tafelBauen(p), 1);
    spalte->addLayout(plaetze, 1);
    auto* tasten = new QLabel(
        QStringLiteral("Tasten: Leertaste Start/Pause · ↑ ↓ eine Minute · ← → zehn Sekunden · 1 2 Platz wählen · "
                       "F11 Vollbild der Anzeige"),
        mitte);
    tasten->setAlignment(Qt::AlignCenter);
    tasten->setStyleSheet(QStringLiteral("color: #555;"));
    spalte->addWidget(tasten);
    setCentralWidget(mitte);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Status"));
    statusBar()->addWidget(m_status, 1);

    // The display takes its colours from the stored settings before it is first shown.
    m_anzeige->setDunkel(m_betrieb.Einstellungen().Dunkel);
    connect(m_anzeige.get(), &TAnzeigeFenster::vollbildUmschalten, this, &TSteuerFenster::VollbildUmschalten);
    // Every model change reaches `zeigen`, which in turn updates the display window.
    connect(&m_betrieb, &TUhrBetrieb::aenderung, this, &TSteuerFenster::zeigen);
    connect(&m_betrieb, &TUhrBetrieb::statusGeaendert, m_status, &QLabel::setText);
    // Plugging or unplugging a screen rebuilds the screen list so the choice stays current.
    connect(qApp, &QGuiApplication::screenAdded, this, &TSteuerFenster::bildschirmeFuellen);
    connect(qApp, &QGuiApplication::screenRemoved, this, &TSteuerFenster::bildschirmeFuellen);
    // The filter sits on the application so keys reach the clock whichever widget has focus; the
    // destructor removes it again.
    qApp->installEventFilter(this);

    // The screen list is filled before the first full refresh; `zeigen(-1, aeAufbau)` then fills
    // team lists, stage, halves and both panels.
    bildschirmeFuellen();
    zeigen(-1, aeAufbau);
    m_status->setText(m_betrieb.Status());
    resize(1000, 640);
}

TSteuerFenster::~TSteuerFenster() {
    qApp->removeEventFilter(this);
}

// Each control is first set from the stored settings and only then connected, so filling it does
// not write the settings back. All controls take no focus, so keys go to the clock.
QWidget* TSteuerFenster::einstellungenBauen() {
    auto* leiste = new QWidget(this);
    auto* zeile = new QHBoxLayout(leiste);
    zeile->setContentsMargins(0, 0, 0, 0);
    const TUhrEinstellungen& e = m_betrieb.Einstellungen();

    auto* spiel = new QGroupBox(QStringLiteral("Spiel"), leiste);
    auto* s = new QHBoxLayout(spiel);
    m_endrunde = new QCheckBox(QStringLiteral("Endrunde"), spiel);
    m_endrunde->setObjectName(QStringLiteral("Endrunde"));
    m_endrunde->setToolTip(
        QStringLiteral("Spielzeit der Endrunde; spielt die Endrunde auf einem Platz, "
                       "läuft nur eine Uhr"));
    m_endrunde->setFocusPolicy(Qt::NoFocus);
    // The final round goes to the clock itself, not to the settings; its box is set from the clock
    // in `zeigen`.
    connect(m_endrunde, &QCheckBox::toggled, this, [this](bool an) { m_betrieb.Uhr().setEndrunde(an); });
    s->addWidget(m_endrunde);
    s->addSpacing(12);
    s->addWidget(new QLabel(QStringLiteral("Halbzeiten:"), spiel));
    m_halbzeiten = new QSpinBox(spiel);
    m_halbzeiten->setObjectName(QStringLiteral("Halbzeiten"));
    // Allows from one half up to `cMaxHalbzeiten`, so the settings never receive zero halves from
    // here.
    m_halbzeiten->setRange(1, cMaxHalbzeiten);
    m_halbzeiten->setValue(e.Halbzeiten);
    m_halbzeiten->setFocusPolicy(Qt::NoFocus);
    connect(m_halbzeiten, &QSpinBox::valueChanged, this,
            [this](int n) { einstellungAendern([n](TUhrEinstellungen& neu) { neu.Halbzeiten = n; }); });
    s->addWidget(m_halbzeiten);
    s->addSpacing(12);
    s->addWidget(new QLabel(QStringLiteral("Uhr zählt:"), spiel));
    m_richtung = new QComboBox(spiel);
    m_richtung->setObjectName(QStringLiteral("Richtung"));
    m_richtung->addItems({QStringLiteral("abwärts"), QStringLiteral("aufwärts")});
    // Index 1 means counting up and anything else counting down; the slot below maps it back the
    // same way.
    m_richtung->setCurrentIndex(e.Richtung == TZaehlrichtung::Aufwaerts ? 1 : 0);
    m_richtung->setFocusPolicy(Qt::NoFocus);
    connect(m_richtung, &QComboBox::currentIndexChanged, this, [this](int i) {
        einstellungAendern(
            [i](TUhrEinstellungen& neu) { neu.Richtung = i == 1 ? TZaehlrichtung::Aufwaerts : TZaehlrichtung::Abwaerts; });
    });
    s->addWidget(m_richtung);
    s->addSpacing(12);
    m_pfiffe = new QCheckBox(QStringLiteral("Pfiffe"), spiel);
    m_pfiffe->setObjectName(QStringLiteral("Pfiffe"));
    m_pfiffe->setToolTip(
        QStringLiteral("Anpfiff, Schlussminute und Abpfiff mit den Klängen der Programmeinstellungen"));
    m_pfiffe->setChecked(e.Pfiffe);
    m_pfiffe->setFocusPolicy(Qt::NoFocus);
    connect(m_pfiffe, &QCheckBox::toggled, this,
            [this](bool an) { einstellungAendern([an](TUhrEinstellungen& neu) { neu.Pfiffe = an; }); });
    s->addWidget(m_pfiffe);
    zeile->addWidget(spiel);

    auto* anzeige = new QGroupBox(QStringLiteral("Anzeige"), leiste);
    auto* a = new QHBoxLayout(anzeige);
    m_bildschirm = new QComboBox(anzeige);
    m_bildschirm->setObjectName(QStringLiteral("Bildschirm"));
    m_bildschirm->setToolTip(QStringLiteral("Bildschirm oder Beamer für die Anzeige"));
    m_bildschirm->setFocusPolicy(Qt::NoFocus);
    // `activated` fires only on a user's choice, not on the `setCurrentIndex` in
    // `bildschirmeFuellen`. The item data holds the screen name, which is stored and then used at
    // once to move the display.
    connect(m_bildschirm, &QComboBox::activated, this, [this](int i) {
        const QString name = m_bildschirm->itemData(i).toString();
        einstellungAendern([name](TUhrEinstellungen& neu) { neu.Bildschirm = name; });
        AnzeigeZeigen();
    });
    a->addWidget(m_bildschirm);
    m_farben = new QComboBox(anzeige);
    m_farben->setObjectName(QStringLiteral("Farben"));
    m_farben->addItems({QStringLiteral("Weiß auf Schwarz"), QStringLiteral("Schwarz auf Weiß")});
    m_farben->setCurrentIndex(e.Dunkel ? 0 : 1);
    m_farben->setFocusPolicy(Qt::NoFocus);
    // Index 0 means white on black; both the settings and the open display window follow.
    connect(m_farben, &QComboBox::currentIndexChanged, this, [this](int i) {
        einstellungAendern([i](TUhrEinstellungen& neu) { neu.Dunkel = i == 0; });
        m_anzeige->setDunkel(i == 0);
    });
    a->addWidget(m_farben);
    m_anzeigeKnopf =
        knopf(QStringLiteral("Anzeige zeigen"), QStringLiteral("Anzeigefenster öffnen oder schließen"), anzeige);
    m_anzeigeKnopf->setObjectName(QStringLiteral("AnzeigeKnopf"));
    m_anzeigeKnopf->setCheckable(true);
    // The button is checkable: checked shows the display, unchecked hides it. The event filter
    // keeps its state in step when the window is shown or hidden by other means.
    connect(m_anzeigeKnopf, &QPushButton::clicked, this, [this](bool an) {
        if (an)
            AnzeigeZeigen();
        else
            m_anzeige->hide();
    });
    a->addWidget(m_anzeigeKnopf);
    m_vollbildKnopf =
        knopf(QStringLiteral("Vollbild (F11)"), QStringLiteral("Anzeige bildschirmfüllend ein oder aus"), anzeige);
    m_vollbildKnopf->setObjectName(QStringLiteral("VollbildKnopf"));
    connect(m_vollbildKnopf, &QPushButton::clicked, this, &TSteuerFenster::VollbildUmschalten);
    a->addWidget(m_vollbildKnopf);
    a->addStretch();
    zeile->addWidget(anzeige, 1);
    return leiste;
}

// The grid has seven columns: minus, goals and plus for home, the colon, then minus, goals and
// plus for the guest. Names span three columns each, and time, half, start and step rows span all
// seven. Empty rows 3 and 6 stretch to take spare height. Slots capture the pitch number by value.
QGroupBox* TSteuerFenster::tafelBauen(int p) {
    TTafel& t = m_tafeln[size_t(p)];
    t.Rahmen = new QGroupBox(QStringLiteral("Platz ") + QString::number(p + 1), this);
    t.Rahmen->setObjectName(QStringLiteral("Platz") + QString::number(p + 1));
    auto* g = new QGridLayout(t.Rahmen);
    g->setVerticalSpacing(8);
    TChronolix& uhr = m_betrieb.Uhr();

    auto* heimText = new QLabel(QStringLiteral("Heim"), t.Rahmen);
    auto* gastText = new QLabel(QStringLiteral("Gast"), t.Rahmen);
    heimText->setAlignment(Qt::AlignCenter);
    gastText->setAlignment(Qt::AlignCenter);
    g->addWidget(heimText, 0, 0, 1, 3);
    g->addWidget(gastText, 0, 4, 1, 3);
    t.Heim = new QComboBox(t.Rahmen);
    t.Gast = new QComboBox(t.Rahmen);
    for (QComboBox* c : {t.Heim, t.Gast}) {
        c->setFocusPolicy(Qt::NoFocus);
        c->setMinimumContentsLength(12);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    t.Heim->setObjectName(QStringLiteral("Heim%1").arg(p + 1));
    t.Gast->setObjectName(QStringLiteral("Gast%1").arg(p + 1));
    // The chosen index goes to the clock as a team index; `teamListenFuellen` keeps the items
    // equal to `Daten().Teams` in order.
    connect(t.Heim, &QComboBox::activated, this, [&uhr, p](int i) { uhr.setHeim(p, i); });
    connect(t.Gast, &QComboBox::activated, this, [&uhr, p](int i) { uhr.setGast(p, i); });
    g->addWidget(t.Heim, 1, 0, 1, 3);
    g->addWidget(t.Gast, 1, 4, 1, 3);

    auto torKnopf = [&](bool heim, int delta) {
        auto* b = knopf(delta > 0 ? QStringLiteral("+") : QStringLiteral("−"),
                        delta > 0 ? QStringLiteral("Tor") : QStringLiteral("Tor zurücknehmen"), t.Rahmen);
        // The first `arg` fills %1 and %2 with two strings and the second fills %3, so the plus
        // button of the home team on pitch 1 is named "HeimPlus1".
        b->setObjectName(QStringLiteral("%1%2%3")
                             .arg(heim ? QStringLiteral("Heim") : QStringLiteral("Gast"),
                                  delta > 0 ? QStringLiteral("Plus") : QStringLiteral("Minus"))
                             .arg(p + 1));
        b->setFixedSize(52, 48);
        QFont f = b->font();
        f.setPointSize(16);
        f.setBold(true);
        b->setFont(f);
        connect(b, &QPushButton::clicked, this, [&uhr, p, heim, delta] { uhr.Tor(p, heim, delta); });
        return b;
    };
    t.ToreHeim = grosseSchrift(QStringLiteral("0"), 34, t.Rahmen);
    t.ToreGast = grosseSchrift(QStringLiteral("0"), 34, t.Rahmen);
    g->addWidget(torKnopf(true, -1), 2, 0);
    g->addWidget(t.ToreHeim, 2, 1);
    g->addWidget(torKnopf(true, +1), 2, 2);
    auto* doppelpunkt = grosseSchrift(QStringLiteral(":"), 34, t.Rahmen);
    doppelpunkt->setMinimumWidth(36);
    g->addWidget(doppelpunkt, 2, 3);
    g->addWidget(torKnopf(false, -1), 2, 4);
    g->addWidget(t.ToreGast, 2, 5);
    g->addWidget(torKnopf(false, +1), 2, 6);

    t.Zeit = grosseSchrift(QStringLiteral("00:00"), 54, t.Rahmen);
    t.Zeit->setObjectName(QStringLiteral("Zeit%1").arg(p + 1));
    t.Zeit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A fixed height of the size hint plus 24 pixels keeps the time label from growing while
    // leaving room around a red background.
    t.Zeit->setMinimumHeight(t.Zeit->sizeHint().height() + 24);
    g->setRowStretch(3, 1);
    g->addWidget(t.Zeit, 4, 0, 1, 7);
    t.Halbzeit = grosseSchrift(QString(), 13, t.Rahmen);
    g->addWidget(t.Halbzeit, 5, 0, 1, 7);
    g->setRowStretch(6, 1);

    t.Start = knopf(QStringLiteral("Start"), QStringLiteral("Uhr starten oder anhalten (Leertaste)"), t.Rahmen);
    t.Start->setObjectName(QStringLiteral("Start%1").arg(p + 1));
    t.Start->setMinimumHeight(56);
    QFont sf = t.Start->font();
    sf.setPointSize(18);
    sf.setBold(true);
    t.Start->setFont(sf);
    connect(t.Start, &QPushButton::clicked, this, [&uhr, p] { uhr.StartStopp(p); });
    g->addWidget(t.Start, 7, 0, 1, 7);

    auto* verstellen = new QHBoxLayout;
    // Steps are in seconds. The labels use a typographic minus, hence `fromUtf8`, and the object
    // names come out as, for example, "Verstellen-60_1".
    const std::pair<const char*, int> schritte[] = {{"−1 min", -60}, {"−10 s", -10}, {"+10 s", 10}, {"+1 min", 60}};
    for (const auto& [text, sekunden] : schritte) {
        auto* b = knopf(QString::fromUtf8(text), QStringLiteral("Angezeigte Zeit verstellen (Pfeiltasten)"), t.Rahmen);
        b->setObjectName(QStringLiteral("Verstellen%1_%2").arg(sekunden).arg(p + 1));
        connect(b, &QPushButton::clicked, this, [&uhr, p, s = sekunden] { uhr.ZeitVerstellen(p, s); });
        verstellen->addWidget(b);
    }
    g->addLayout(verstellen, 8, 0, 1, 7);

    auto* ablauf = new QHBoxLayout;
    auto* zurueck = knopf(QStringLiteral("Zurücksetzen"), QStringLiteral("Uhr auf den Anfang der Halbzeit"), t.Rahmen);
    zurueck->setObjectName(QStringLiteral("Zuruecksetzen%1").arg(p + 1));
    connect(zurueck, &QPushButton::clicked, this, [&uhr, p] { uhr.Zuruecksetzen(p); });
    t.NaechsteHalbzeit = knopf(QStringLiteral("Nächste Halbzeit"), QStringLiteral("Zur nächsten Halbzeit"), t.Rahmen);
    t.NaechsteHalbzeit->setObjectName(QStringLiteral("NaechsteHalbzeit%1").arg(p + 1));
    connect(t.NaechsteHalbzeit, &QPushButton::clicked, this, [&uhr, p] { uhr.NaechsteHalbzeit(p); });
    auto* spiel =
        knopf(QStringLiteral("Nächstes Spiel"),
              QStringLiteral("Spielstand und Uhr zurücksetzen, die nächsten Mannschaften der Liste"), t.Rahmen);
    spiel->setObjectName(QStringLiteral("NaechstesSpiel%1").arg(p + 1));
    connect(spiel, &QPushButton::clicked, this, [&uhr, p] { uhr.NaechstesSpiel(p); });
    ablauf->addWidget(zurueck);
    ablauf->addWidget(t.NaechsteHalbzeit);
    ablauf->addWidget(spiel);
    g->addLayout(ablauf, 9, 0, 1, 7);
    // Only the goal columns 1 and 5 take spare width, so the buttons keep their fixed size.
    for (int c : {1, 5})
        g->setColumnStretch(c, 1);
    return t.Rahmen;
}

// With pitch -1 or `aeAufbau`, all parts are rebuilt and both panels refreshed with every flag set
// (`~0u`). Otherwise only the flagged parts of that one pitch are refreshed. The blockers stop
// values set from the model from firing `toggled` or `valueChanged` back into the clock or the
// settings. The second panel is hidden while only one pitch plays.
void TSteuerFenster::zeigen(int platz, unsigned was) {
    if (platz < 0 || (was & aeAufbau)) {
        teamListenFuellen();
        const TChronolix& uhr = m_betrieb.Uhr();
        {
            const QSignalBlocker sperre1(m_endrunde), sperre2(m_halbzeiten);
            m_endrunde->setChecked(uhr.Endrunde());
            m_halbzeiten->setValue(uhr.Halbzeiten());
        }
        m_tafeln[1].Rahmen->setVisible(uhr.Plaetze() > 1);
        for (int p = 0; p < 2; ++p)
            tafelZeigen(p, ~0u);
    } else {
        tafelZeigen(platz, was);
    }
    m_anzeige->Aenderung(platz, was);
}

// A list is refilled only when its items differ from the team list. This is done under a blocker,
// and the current index is set afterwards by `tafelZeigen` through `aeTeams`.
void TSteuerFenster::teamListenFuellen() {
    const QStringList& teams = m_betrieb.Uhr().Daten().Teams;
    for (TTafel& t : m_tafeln) {
        for (QComboBox* c : {t.Heim, t.Gast}) {
            QStringList jetzt;
            for (int i = 0; i < c->count(); ++i)
                jetzt << c->itemText(i);
            if (jetzt != teams) {
                const QSignalBlocker sperre(c);
                c->clear();
                c->addItems(teams);
            }
        }
    }
}

// Each flag bit refreshes only its own widgets. Blinking shares the time branch because it changes
// only the colours. `aeHalbzeit` also refreshes the start button, the next-half button and the
// frame.
void TSteuerFenster::tafelZeigen(int p, unsigned was) {
    const TChronolix& uhr = m_betrieb.Uhr();
    const TPlatz& pl = uhr.Platz(p);
    TTafel& t = m_tafeln[size_t(p)];
    if (was & aeTeams) {
        const QSignalBlocker s1(t.Heim), s2(t.Gast);
        t.Heim->setCurrentIndex(pl.Heim);
        t.Gast->setCurrentIndex(pl.Gast);
    }
    if (was & aeStand) {
        t.ToreHeim->setText(QString::number(pl.ToreHeim));
        t.ToreGast->setText(QString::number(pl.ToreGast));
    }
    if (was & (aeZeit | aeBlinken)) {
        t.Zeit->setText(uhr.ZeitText(p));
        // Style sheets of the frame rule out a palette here.
        t.Zeit->setStyleSheet(uhr.Invertiert(p) ? QStringLiteral("background: #c81e1e; color: white;") : QString());
    }
    if (was & aeHalbzeit) {
        QString text = uhr.HalbzeitText(p);
        // When time is up, the half text gains " – Zeit abgelaufen", or shows only that text if
        // the half text is empty.
        if (pl.Uhr.Abgelaufen())
            text += (text.isEmpty() ? QString() : QStringLiteral(" – ")) + QStringLiteral("Zeit abgelaufen");
        t.Halbzeit->setText(text);
        t.Start->setText(pl.Uhr.Laeuft() ? QStringLiteral("Pause") : QStringLiteral("Start"));
        // Start stays usable while the clock runs or has time left. An expired, paused clock
        // cannot be restarted until it is reset or moved to the next half.
        t.Start->setEnabled(pl.Uhr.Laeuft() || !pl.Uhr.Abgelaufen());
        t.NaechsteHalbzeit->setEnabled(uhr.NaechsteHalbzeitMoeglich(p));
        // The active frame is shown only with more than one pitch, since with one pitch there is
        // nothing to choose between.
        const bool aktiv = uhr.Plaetze() > 1 && uhr.AktiverPlatz() == p;
        t.Rahmen->setStyleSheet(aktiv ? cRahmenAktiv : cRahmenRuhig);
    }
}

// Each item reads like "1: name (1920×1080)" and carries the screen name as data. If the chosen
// screen is not found, `findData` returns -1 and the first entry is selected.
void TSteuerFenster::bildschirmeFuellen() {
    const QSignalBlocker sperre(m_bildschirm);
    m_bildschirm->clear();
    const QList<QScreen*> schirme = QGuiApplication::screens();
    for (int i = 0; i < schirme.size(); ++i) {
        const QScreen* s = schirme[i];
        const QString name = s->name().isEmpty() ? QStringLiteral("Bildschirm") : s->name();
        m_bildschirm->addItem(QStringLiteral("%1: %2 (%3×%4)")
                                  .arg(i + 1)
                                  .arg(name)
                                  .arg(s->geometry().width())
                                  .arg(s->geometry().height()),
                              s->name());
    }
    const int i = m_bildschirm->findData(gewaehlterBildschirm() ? gewaehlterBildschirm()->name() : QString());
    m_bildschirm->setCurrentIndex(std::max(0, i));
}

// Looks for the stored name first, then the first screen that is not the primary one, then the
// primary screen. `AnzeigeZeigen` still checks for null.
QScreen* TSteuerFenster::gewaehlterBildschirm() const {
    const QList<QScreen*> schirme = QGuiApplication::screens();
    for (QScreen* s : schirme)
        if (s->name() == m_betrieb.Einstellungen().Bildschirm)
            return s;
    // Not chosen yet or gone: a second screen is the projector.
    for (QScreen* s : schirme)
        if (s != QGuiApplication::primaryScreen())
            return s;
    return QGuiApplication::primaryScreen();
}

// In full screen, the window is first placed on the screen and then shown full screen. Otherwise
// it is repositioned only when it is hidden, leaving full screen or on another screen, so a window
// the user has moved stays where it is. For example, an available area of 1920×1040 gives 960×520,
// at the top right beside the controls or centred on another screen. `showNormal` comes before
// `setGeometry` so the size applies to the normal window.
void TSteuerFenster::AnzeigeZeigen() {
    QScreen* s = gewaehlterBildschirm();
    if (!s)
        return;
    const bool vollbild = m_betrieb.Einstellungen().Vollbild;
    // No mouse pointer on the projected picture.
    m_anzeige->setCursor(vollbild ? Qt::BlankCursor : Qt::ArrowCursor);
    if (vollbild) {
        m_anzeige->setGeometry(s->geometry());
        m_anzeige->showFullScreen();
    } else if (!m_anzeige->isVisible() || m_anzeige->isFullScreen() || m_anzeige->screen() != s) {
        // Half the screen; beside the controls when they share the screen.
        const QRect frei = s->availableGeometry();
        const QSize groesse = frei.size() / 2;
        const QPoint ecke = s == screen() ? frei.topRight() - QPoint(groesse.width(), 0)
                                          : frei.center() - QPoint(groesse.width() / 2, groesse.height() / 2);
        m_anzeige->showNormal();
        m_anzeige->setGeometry(QRect(ecke, groesse));
    }
    m_anzeige->show();
    m_anzeige->raise();
    m_anzeigeKnopf->setChecked(true);
}

// The F11 key, the button and the display window's own signal all land here. The stored flag is
// flipped first, then `AnzeigeZeigen` applies it.
void TSteuerFenster::VollbildUmschalten() {
    const bool an = !m_betrieb.Einstellungen().Vollbild;
    einstellungAendern([an](TUhrEinstellungen& neu) { neu.Vollbild = an; });
    AnzeigeZeigen();
}

void TSteuerFenster::NachVorne() {
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

// Copies the settings, lets the caller change the copy and hands the whole copy back, so each
// change passes through `setEinstellungen`.
void TSteuerFenster::einstellungAendern(const std::function<void(TUhrEinstellungen&)>& aendern) {
    TUhrEinstellungen e = m_betrieb.Einstellungen();
    aendern(e);
    m_betrieb.setEinstellungen(e);
}

// Keeps the display button checked exactly while the display window is visible. Key presses are
// ignored while a popup such as an open combo list has them.
bool TSteuerFenster::eventFilter(QObject* o, QEvent* e) {
    if (o == m_anzeige.get() && (e->type() == QEvent::Hide || e->type() == QEvent::Show))
        m_anzeigeKnopf->setChecked(e->type() == QEvent::Show);
    if (e->type() != QEvent::KeyPress || QApplication::activePopupWidget())
        return QMainWindow::eventFilter(o, e);
    // Only keys meant for our two windows, once (the filter sees every receiver).
    QWidget* fenster = QApplication::activeWindow();
    // Only keys for our two windows are handled, and only for a receiver inside the active window.
    if ((fenster != this && fenster != m_anzeige.get()) || !o->isWidgetType() ||
        static_cast<QWidget*>(o)->window() != fenster)
        return QMainWindow::eventFilter(o, e);
    // `TasteDeuten` maps key and modifiers to an action; unknown keys pass on unchanged.
    auto* k = static_cast<QKeyEvent*>(e);
    const TTastenAktion a = TasteDeuten(k->key(), k->modifiers());
    if (a == TTastenAktion::Keine)
        return QMainWindow::eventFilter(o, e);
    // Holding the space bar must not start and stop the clock again and again.
    if (k->isAutoRepeat() && (a == TTastenAktion::StartStopp || a == TTastenAktion::Vollbild))
        return true;
    // Auto-repeat is dropped only for start/stop and full screen, so holding an arrow key keeps
    // adjusting the time. Every handled key returns true and is consumed before the focused widget
    // sees it.
    if (a == TTastenAktion::Vollbild) {
        VollbildUmschalten();
    } else if (a == TTastenAktion::VollbildAus) {
        // Leaving full screen only acts while full screen is on, so it never switches it on.
        if (m_betrieb.Einstellungen().Vollbild)
            VollbildUmschalten();
    } else {
        AktionAusfuehren(m_betrieb.Uhr(), a);
    }
    return true;
}

// Closing the controls also closes the display window, which would otherwise stay open on the
// projector.
void TSteuerFenster::closeEvent(QCloseEvent* e) {
    m_anzeige->close();
    QMainWindow::closeEvent(e);
}
