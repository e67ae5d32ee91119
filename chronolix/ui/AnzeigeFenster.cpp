/*
 * Paints the hall display of all pitches: each pitch gets a frame with title, team names, goals,
 * time and half, laid out by AnzeigeAufteilen for the window size. Layout and font sizes are
 * recomputed on resize and on structural changes. Other change reports repaint only the fields
 * they name, and paintEvent redraws only the parts of a frame that lie in the dirty region.
 * Foreground and background swap where dark mode and a pitch's inversion differ.
 */
#include "chronolix/ui/AnzeigeFenster.h"

#include "chronolix/Chronolix.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TAnzeigeFenster::TAnzeigeFenster(const TChronolix& uhr, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_uhr(uhr) {
    setObjectName(QStringLiteral("Anzeige"));
    setWindowTitle(QStringLiteral("Chronolix – Anzeige"));
    // Every pixel is painted here; Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 180);
    resize(960, 540);
    neuAufteilen();
}

void TAnzeigeFenster::setDunkel(bool dunkel) {
    m_dunkel = dunkel;
    update();
}

// White on black when exactly one of dark mode and the pitch's inversion is set; with both set it
// is black on white again.
QColor TAnzeigeFenster::vordergrund(int p) const {
    return m_dunkel != m_uhr.Invertiert(p) ? Qt::white : Qt::black;
}

QColor TAnzeigeFenster::hintergrund(int p) const {
    return m_dunkel != m_uhr.Invertiert(p) ? Qt::black : Qt::white;
}

void TAnzeigeFenster::neuAufteilen() {
    m_felder = AnzeigeAufteilen(size(), m_uhr.Plaetze());
    if (m_felder.empty())
        return;
    // Font sizes are fitted to the first pitch's fields and then used for all pitches.
    const TPlatzFelder& f = m_felder.front();
    // Sized for the widest text the field will hold, so the type does not
    // jump while the clock runs.
    const QString muster = m_uhr.Minuten() >= 100 ? QStringLiteral("888:88") : QStringLiteral("88:88");
    m_zeitPixel = TextEinpassen(muster, f.Zeit.size(), false).Pixel;
    m_torPixel = TextEinpassen(QStringLiteral("88"), f.ToreHeim.size(), false).Pixel;
    m_halbzeitPixel = TextEinpassen(QStringLiteral("3. Halbzeit"), f.Halbzeit.size(), false).Pixel;
    for (int p = 0; p < int(m_felder.size()); ++p)
        namenSetzen(p);
}

void TAnzeigeFenster::namenSetzen(int p) {
    const TPlatzFelder& f = m_felder[size_t(p)];
    TSatz& s = m_saetze[size_t(p)];
    s.Heim = TextEinpassen(m_uhr.HeimName(p), f.Heim.size(), true);
    s.Gast = TextEinpassen(m_uhr.GastName(p), f.Gast.size(), true);
    // Both names in one size: the larger would look like the favourite.
    s.Heim.Pixel = s.Gast.Pixel = std::min(s.Heim.Pixel, s.Gast.Pixel);
    s.Titel = TextEinpassen(QStringLiteral("Platz ") + QString::number(p + 1), f.Titel.size(), false);
}

void TAnzeigeFenster::Aenderung(int platz, unsigned was) {
    // A negative pitch, a structural change or a changed pitch count rebuilds the layout and
    // repaints everything. The count check keeps m_felder from being indexed by a pitch it does
    // not have.
    if (platz < 0 || (was & aeAufbau) || int(m_felder.size()) != m_uhr.Plaetze()) {
        neuAufteilen();
        update();
        return;
    }
    if (platz >= int(m_felder.size()))
        return;
    const TPlatzFelder& f = m_felder[size_t(platz)];
    // A blink change repaints the whole frame and ignores any other bits in was.
    if (was & aeBlinken) {
        update(f.Rahmen);
        return;
    }
    QRegion bereich;
    if (was & aeTeams) {
        // Names are fitted again only here, since their width decides their size.
        namenSetzen(platz);
        bereich += f.Heim;
        bereich += f.Gast;
    }
    if (was & aeStand) {
        bereich += f.ToreHeim;
        bereich += f.ToreGast;
    }
    if (was & aeZeit)
        bereich += f.Zeit;
    if (was & aeHalbzeit)
        bereich += f.Halbzeit;
    if (!bereich.isEmpty())
        update(bereich);
}

void TAnzeigeFenster::feldMalen(QPainter& m, const QRect& feld, const QStringList& zeilen, int pixel,
                                const QColor& farbe, Qt::Alignment ausrichtung) {
    m.setFont(AnzeigeSchrift(pixel));
    m.setPen(farbe);
    m.drawText(feld, int(ausrichtung), zeilen.join(u'\n'));
}

void TAnzeigeFenster::paintEvent(QPaintEvent* e) {
    // Zeichnungen, LetzterBereich and GemalteFlaeche only record what was painted; the drawing
    // below does not read them.
    ++Zeichnungen;
    LetzterBereich = e->region();
    for (const QRect& r : LetzterBereich)
        GemalteFlaeche += qint64(r.width()) * r.height();
    QPainter m(this);
    m.setRenderHint(QPainter::TextAntialiasing);
    for (int p = 0; p < int(m_felder.size()); ++p) {
        const TPlatzFelder& f = m_felder[size_t(p)];
        // Qt clips painting to the event's region, so filling the frame below clears only the
        // dirty part, and frames outside the region are skipped.
        if (!e->region().intersects(f.Rahmen))
            continue;
        const QColor vorne = vordergrund(p);
        m.fillRect(f.Rahmen, hintergrund(p));
        const TSatz& s = m_saetze[size_t(p)];
        auto malen = [&](const QRect& feld, const QStringList& zeilen, int pixel, const QColor& farbe) {
            // A glyph may reach past its field (the colon between the goals):
            // whatever part of it lies in the area being redrawn is drawn again.
            const QRect tinte = QFontMetrics(AnzeigeSchrift(pixel))
                                    .boundingRect(feld, Qt::AlignCenter, zeilen.join(u'\n'))
                                    .united(feld);
            if (e->region().intersects(tinte))
                feldMalen(m, feld, zeilen, pixel, farbe);
        };
        // A muted grey for title and half: lighter on a dark field, darker on a light one.
        const QColor gedaempft = m_dunkel != m_uhr.Invertiert(p) ? QColor(190, 190, 190) : QColor(70, 70, 70);
        if (!f.Titel.isEmpty())
            malen(f.Titel, s.Titel.Zeilen, s.Titel.Pixel, gedaempft);
        malen(f.Heim, s.Heim.Zeilen, s.Heim.Pixel, vorne);
        malen(f.Gast, s.Gast.Zeilen, s.Gast.Pixel, vorne);
        const TPlatz& pl = m_uhr.Platz(p);
        malen(f.ToreHeim, {QString::number(pl.ToreHeim)}, m_torPixel, vorne);
        malen(f.Doppelpunkt, {QStringLiteral(":")}, m_torPixel, vorne);
        malen(f.ToreGast, {QString::number(pl.ToreGast)}, m_torPixel, vorne);
        malen(f.Zeit, {m_uhr.ZeitText(p)}, m_zeitPixel, vorne);
        malen(f.Halbzeit, {m_uhr.HalbzeitText(p)}, m_halbzeitPixel, gedaempft);
        // The separator sits on the left edge of every pitch except the first and is at least 2 px
        // wide; a 1920 px wide window gives 4 px.
        if (p > 0) {
            // A line between the pitches.
            m.fillRect(QRect(f.Rahmen.left(), f.Rahmen.top(), std::max(2, width() / 400), f.Rahmen.height()),
                       gedaempft);
        }
    }
}

void TAnzeigeFenster::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    neuAufteilen();
}

// Stores the press point relative to the window's top-left corner, so that mouseMoveEvent keeps
// that offset while dragging.
void TAnzeigeFenster::mousePressEvent(QMouseEvent* e) {
    // Without a frame the window is moved by dragging it anywhere.
    if (e->button() == Qt::LeftButton)
        m_zieheVon = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TAnzeigeFenster::mouseMoveEvent(QMouseEvent* e) {
    // In full screen the window stays where it is.
    if ((e->buttons() & Qt::LeftButton) && !isFullScreen())
        move(e->globalPosition().toPoint() - m_zieheVon);
}

void TAnzeigeFenster::mouseDoubleClickEvent(QMouseEvent* e) {
    // Only emits the request; the switching is left to whatever is connected to the signal.
    if (e->button() == Qt::LeftButton)
        Q_EMIT vollbildUmschalten();
}
