/*
 * Builds the print dialog's window: a sheet widget that paints the page editor's image and turns
 * mouse input on it into the model's slot calls, and a column of bound controls beside it. The
 * sheet keeps the model's drawing in m_bild and asks the model to draw again only after it signals
 * a changed sheet or a changed visibility. Mouse points are moved into print-area coordinates
 * before the model is asked which slot lies there. Right-button drags and left-button clicks each
 * run as a press, move and release sequence that shares the sheet's members.
 */
#include "ui/DruckDlgView.h"

#include "printing/DruckDlg.h"
#include "ui/Bausteine.h"
#include "ui/Bindung.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TDruckBlatt::TDruckBlatt(TDruckDlg& modell, QWidget* eltern) : QWidget(eltern), m(modell) {
    setObjectName(QStringLiteral("Druckbereich"));
    setFixedSize(cEditorBlattBreite, cEditorBlattHoehe);
    // Mouse tracking makes move events arrive with no button held, so the hover frame can follow
    // the pointer.
    setMouseTracking(true);
    connect(&m, &TDruckDlg::blattGeaendert, this, &TDruckBlatt::neuZeichnen);
    connect(&m, &TForm::sichtbarkeitGeaendert, this, &TDruckBlatt::neuZeichnen);
}

// Only marks the cached image stale; the next paint asks the model to draw it, so several signals
// before one paint cost a single redraw.
void TDruckBlatt::neuZeichnen() {
    m_veraltet = true;
    update();
}

QPoint TDruckBlatt::imBereich(const QPoint& blattPunkt) {
    // Subtracts the print area's top-left corner: with the area starting at (20, 30), the sheet
    // point (25, 40) becomes (5, 10).
    return blattPunkt - cEditorBereich.topLeft();
}

void TDruckBlatt::paintEvent(QPaintEvent*) {
    if (m_veraltet) {
        m.EditorZeichnen(m_bild);
        m_veraltet = false;
    }
    QPainter p(this);
    p.drawImage(0, 0, m_bild);
    // Outside the print area nothing is printed.
    const QColor rand(0, 0, 0, 28);
    const QRect b = cEditorBereich;
    // The four bands cover above, below, left of and right of the area; QRect's bottom() and
    // right() are inclusive, hence the +1, so the tint never lies on the area itself.
    p.fillRect(QRect(0, 0, width(), b.top()), rand);
    p.fillRect(QRect(0, b.bottom() + 1, width(), height() - b.bottom() - 1), rand);
    p.fillRect(QRect(0, b.top(), b.left(), b.height()), rand);
    p.fillRect(QRect(b.right() + 1, b.top(), width() - b.right() - 1, b.height()), rand);
    // m_unterMaus is the slot under the pointer, 0 meaning none; the model's rectangle is in area
    // coordinates, so it is moved back onto the sheet and grown by one pixel at its top and left
    // edges.
    if (m_unterMaus != 0) {
        p.setPen(QPen(QColor(0, 90, 200), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(m.EditorRechteck(m_unterMaus).translated(b.topLeft()).adjusted(-1, -1, 0, 0));
    }
}

void TDruckBlatt::mousePressEvent(QMouseEvent* e) {
    const QPoint punkt = imBereich(e->position().toPoint());
    // As the branches below use it, 0 means no slot, -1 the logo and a positive number a text
    // slot.
    const int slot = m.SlotAn(punkt.x(), punkt.y());
    if (e->button() == Qt::RightButton && slot != 0) {
        // The model's MouseDown decides whether a drag starts; only then are the grip offset and
        // the cursor set.
        const bool zieht = slot == -1 ? m.LogoMouseDown(true) : m.LabelMouseDown(slot, true);
        if (zieht) {
            // The slot keeps its distance to the pointer while it follows it.
            m_griff = punkt - m.EditorRechteck(slot).topLeft();
            setCursor(Qt::SizeAllCursor);
        }
        return;
    }
    // Only text slots take a left click, and it is only stored here and resolved on release.
    if (e->button() == Qt::LeftButton && slot > 0) {
        m_klickSlot = slot;
        return;
    }
    QWidget::mousePressEvent(e);
}

void TDruckBlatt::mouseMoveEvent(QMouseEvent* e) {
    const QPoint punkt = imBereich(e->position().toPoint());
    // While the model reports a drag, each move passes the slot's new top-left corner, pointer
    // minus grip: grip (4, 3) and pointer (50, 60) give (46, 57). The model may end the drag
    // during the move, so its flags are read again to restore the cursor.
    if (m.LabelMove || m.LogoMove) {
        const QPoint ecke = punkt - m_griff;
        m.LabelMouseMove(ecke.x(), ecke.y());
        if (!m.LabelMove && !m.LogoMove)
            unsetCursor();
        return;
    }
    const int slot = m.SlotAn(punkt.x(), punkt.y());
    // Repaints only when the slot under the pointer changes, which moves the hover frame.
    if (slot != m_unterMaus) {
        m_unterMaus = slot;
        setCursor(slot > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
}

void TDruckBlatt::mouseReleaseEvent(QMouseEvent* e) {
    // Ends a right-button drag of either a label or the logo.
    if (e->button() == Qt::RightButton && (m.LabelMove || m.LogoMove)) {
        m.LabelMouseUp();
        unsetCursor();
        return;
    }
    if (e->button() == Qt::LeftButton && m_klickSlot > 0) {
        const QPoint punkt = imBereich(e->position().toPoint());
        const int slot = m_klickSlot;
        m_klickSlot = 0;
        // The text opens only when the release lands on the same slot as the press; m_klickSlot is
        // cleared in both cases.
        if (m.SlotAn(punkt.x(), punkt.y()) == slot)
            m.LabelTeamNameClick(TDruckDlg::SlotName(slot));
        return;
    }
    QWidget::mouseReleaseEvent(e);
}

void TDruckBlatt::leaveEvent(QEvent*) {
    // Clears the hover frame when the pointer leaves the sheet, since no further move event would
    // report it.
    if (m_unterMaus != 0) {
        m_unterMaus = 0;
        update();
    }
}

namespace {

// Refreshes the print button's hint (the printer's name) as the mouse enters it.
class THinweisBeimBetreten : public QObject {
public:
    THinweisBeimBetreten(TDruckDlg& modell, QObject* eltern) : QObject(eltern), m(modell) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Enter)
            m.DruckBtnHinweisAktualisieren();
        // The event is passed on, not consumed, so the button still handles entering itself.
        return QObject::eventFilter(o, e);
    }

private:
    TDruckDlg& m;
};

QLabel* beschriftung(TLabel& l, QWidget* eltern) {
    auto* w = new QLabel(eltern);
    Bindung::label(l, w);
    return w;
}

}  // namespace

TDruckDlgView::TDruckDlgView(TDruckDlg& m) : TFensterView(m) {
    auto* haupt = new QHBoxLayout(this);
    auto* blatt = new TDruckBlatt(m, this);
    haupt->addWidget(blatt, 0, Qt::AlignTop);

    auto* rechts = new QVBoxLayout;
    auto* inhalt = new QGroupBox(QStringLiteral("Ausdruck"), this);
    auto* il = new QVBoxLayout(inhalt);
    for (TCheckBox* c : {&m.MitTabelle, &m.MitErgebnissen, &m.MitSpieltagListe, &m.MitSpinne})
        il->addWidget(Bausteine::haken(*c, inhalt));
    rechts->addWidget(inhalt);

    auto* logos = new QGroupBox(QStringLiteral("Logos"), this);
    auto* ll = new QVBoxLayout(logos);
    auto* vZeile = new QHBoxLayout;
    vZeile->addWidget(Bausteine::haken(m.MitVLogo, logos));
    vZeile->addWidget(Bausteine::knopf(m.LogoVLadenBtn, logos));
    ll->addLayout(vZeile);
    auto* vPanel = new QWidget(logos);
    Bindung::allgemein(m.LogoVPanel, vPanel);
    auto* vl = new QFormLayout(vPanel);
    vl->setContentsMargins(16, 0, 0, 0);
    for (TSpinEdit* s : {&m.LogoBreite, &m.LogoHoehe}) {
        QSpinBox* w = Bausteine::zahl(*s, vPanel);
        w->setObjectName(s->objectName());
        vl->addRow(s->Caption(), w);
    }
    vl->addRow(Bausteine::haken(m.LogoProportional, vPanel));
    ll->addWidget(vPanel);
    auto* hZeile = new QHBoxLayout;
    hZeile->addWidget(Bausteine::haken(m.MitHLogo, logos));
    auto* hKnopf = Bausteine::knopf(m.LogoHLadenBtn, logos);
    hZeile->addWidget(hKnopf);
    ll->addLayout(hZeile);
    rechts->addWidget(logos);

    auto* pos = new QGroupBox(logos);
    pos->setObjectName(QStringLiteral("PosPanel"));
    pos->setTitle(m.PosPanel.Caption());
    Bindung::allgemein(m.PosPanel, pos);
    // The read-out comes and goes while dragging; the dialog keeps its room.
    QSizePolicy platz = pos->sizePolicy();
    platz.setRetainSizeWhenHidden(true);
    pos->setSizePolicy(platz);
    auto* pl = new QVBoxLayout(pos);
    for (TLabel* l : {&m.PosX, &m.PosY, &m.PosHoehe, &m.PosBreite})
        pl->addWidget(beschriftung(*l, pos));
    rechts->addWidget(pos);

    auto* hinweis = new QLabel(QStringLiteral("Klick auf einen Text: Text und Schrift ändern.\n"
                                              "Rechte Maustaste: Mannschaften und Vereinslogo verschieben."),
                               this);
    hinweis->setWordWrap(true);
    rechts->addWidget(hinweis);

    QSpinBox* anzahl = Bausteine::zahl(m.DruckAnzahl, this);
    anzahl->setObjectName(m.DruckAnzahl.objectName());
    auto* al = new QFormLayout;
    al->addRow(QStringLiteral("Anzahl"), anzahl);
    rechts->addLayout(al);
    rechts->addStretch();
    // Only the print button is the default button and refreshes its printer hint on mouse enter;
    // its filter is parented to the button and goes with it.
    for (TButton* b : {&m.DruckBtn, &m.VorschauBtn, &m.DefaultBtn, &m.AbbruchBtn}) {
        QPushButton* w = Bausteine::knopf(*b, this);
        if (b == &m.DruckBtn) {
            w->setDefault(true);
            w->installEventFilter(new THinweisBeimBetreten(m, w));
        }
        rechts->addWidget(w);
    }
    haupt->addLayout(rechts);
    // The window is fixed at its layout's natural size, matching the sheet's fixed size.
    setFixedSize(sizeHint());
}
