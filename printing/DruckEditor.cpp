// The page editor of the print dialog: the sheet at 2 pixels per millimetre
// showing page 1 as it prints, the text slots under the mouse, dragging team
// slots and the club logo with the right button, and the position read-out.

#include "printing/DruckDlg.h"
#include "printing/DruckQuelle.h"

#include <QFontMetrics>
#include <QPainter>
#include <utility>

namespace {

// A slot's font at the size it prints, in editor pixels.
QFont editorSchrift(const QString& fontStr) {
    // An unparseable font string falls back to a default TFont. The pixel size is |Size| * ppi /
    // 72 and at least 1, the absolute value allowing negative sizes; at 50.8 ppi a 10 pt font gets
    // 7 pixels.
    TFont druck;
    FontCopy(StrToFont(fontStr).value_or(TFont{}), druck, qRound(cEditorPpi));
    QFont f = SchriftAusFont(druck);
    f.setPixelSize(qMax(1, qRound(std::abs(druck.Size) * cEditorPpi / 72.0)));
    return f;
}

}  // namespace

QString TDruckDlg::SlotName(int slot) {
    switch (slot) {
        case LTurnierName:
            return QStringLiteral("TurniernameLabel");
        case LUntertitelName:
            return QStringLiteral("UntertitelLabel");
        case LGruppenName:
            return QStringLiteral("GruppenNameLabel");
        case LVeranstalter:
            return QStringLiteral("VeranstalterLabel");
        case LFusszeile_2:
            return QStringLiteral("Fusszeile_2_Label");
        default:
            // Team slot n carries the number n - 1, so slot 1 is LabelTeamName0.
            return QStringLiteral("LabelTeamName") + QString::number(slot - 1);
    }
}

int TDruckDlg::TestLabelAlsSender(const QString& name) const {
    // Reverses SlotName by trying every slot; a name matching no slot gives 0.
    for (int i = 1; i <= LEnde; ++i)
        if (SlotName(i) == name)
            return i;
    return 0;
}

int TDruckDlg::SchriftHoeheImEditor(const QString& fontStr) {
    return editorSchrift(fontStr).pixelSize();
}

int TDruckDlg::TextBreiteImEditor(const QString& fontStr, const QString& text) {
    return QFontMetrics(editorSchrift(fontStr)).horizontalAdvance(text);
}

void TDruckDlg::SlotGroesseAnpassen(int slot) {
    // Measuring loads the print fonts, which the desktop start does not
    // need: there every slot is measured once printing is prepared.
    if (!dienste.plattform.DruckerBereit()) {
        // std::exchange makes only the first call while the printer is not ready request
        // preparation; later calls return at once. The callback measures all slots and centres the
        // title if that was asked for meanwhile.
        if (!std::exchange(m_slotsMessen, true))
            dienste.plattform.DruckerVorbereiten([this] {
                m_slotsMessen = false;
                for (int i = 1; i <= LEnde; ++i)
                    SlotGroesseAnpassen(i);
                if (std::exchange(m_titelMitteSpaeter, false))
                    TitelZentrieren();
            });
        return;
    }
    tDruckText& t = DruckTexte[size_t(slot)];
    const QFontMetrics fm(editorSchrift(t.FontStr));
    // Team slots get only a width from their caption, and their height stays from
    // DefaultEinstellungen. The title and subtitle also get a height; the group bar and the
    // footers keep their sizes.
    if (slot <= MaxAnzMannschaften) {
        t.Width = fm.horizontalAdvance(t.Caption);
    } else if (slot == LTurnierName || slot == LUntertitelName) {
        t.Width = fm.horizontalAdvance(t.Caption);
        // The title band is as high as the slot; a little air keeps the
        // printed text from being shrunk by rounding.
        t.Height = fm.height() + 2;
    }
}

QRect TDruckDlg::EditorRechteck(int slot) const {
    // -1 stands for the club logo, taken from the tournament data; any other slot outside 1..25
    // gives an empty rectangle.
    if (slot == -1)
        return QRect(d.LogoVLeft, d.LogoVTop, d.LogoVWidth, d.LogoVHeight);
    if (slot < 1 || slot > LEnde)
        return QRect();
    const tDruckText& t = DruckTexte[size_t(slot)];
    const int breite = cEditorBereich.width();
    const int zeile = cEditorPixelProMm * Layout.VZHmm;
    // Title, subtitle and footer print in bands; the slot is where they print.
    switch (slot) {
        case LTurnierName:
            return QRect((breite - t.Width) / 2, 0, t.Width, t.Height);
        case LUntertitelName:
            return QRect((breite - t.Width) / 2, DruckTexte[LTurnierName].Height, t.Width, t.Height);
        case LVeranstalter:
        case LFusszeile_2:
            return QRect(0, t.Top, breite, zeile);
        default:
            // A width of at least 1 keeps a slot with an empty caption hittable, since a
            // zero-width QRect contains no point.
            return QRect(t.Left, t.Top, qMax(t.Width, 1), t.Height);
    }
}

int TDruckDlg::SlotAn(int x, int y) const {
    const bool liga = quelle.Liga();
    // Searches from the highest slot down, so the general texts win over team slots where they
    // overlap. The club logo is tested last. League mode skips the team slots and the group bar,
    // and an empty subtitle or second footer line is never hit.
    for (int i = LEnde; i >= 1; --i) {
        const tDruckText& t = DruckTexte[size_t(i)];
        if (i <= MaxAnzMannschaften && (!t.Visible || liga))
            continue;
        if (i == LGruppenName && liga)
            continue;
        if ((i == LUntertitelName || i == LFusszeile_2) && TextLeer(t.Caption))
            continue;
        if (EditorRechteck(i).contains(x, y))
            return i;
    }
    if (MitVLogo.Checked() && !liga && EditorRechteck(-1).contains(x, y))
        return -1;
    return 0;
}

void TDruckDlg::EditorZeichnen(QImage& blatt) {
    const tBlParam& param = Layout.VorschauBlParam;
    // The bitmap is reallocated only when the page size changed.
    if (blatt.size() != QSize(param.Breite, param.Hoehe))
        blatt = QImage(param.Breite, param.Hoehe, QImage::Format_RGB32);
    // Dots per metre come from the parameter set's resolution; 96 ppi gives 3780.
    const int punkteProMeter = qRound(param.ppiHoehe / 0.0254);
    blatt.setDotsPerMeterX(punkteProMeter);
    blatt.setDotsPerMeterY(punkteProMeter);
    blatt.fill(Qt::white);
    QPainter p(&blatt);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const tSeite s{p, param, Layout.VorschauScala};
    if (quelle.Liga()) {
        // The league's own pages follow their layout; the editor shows the texts.
        StartPaarungTop = param.DrBereich.Bottom;
        DruckeKopf(s, 1, dTabelle, false);
        DruckeRahmen(s);
        return;
    }
    const tTurniergruppen& g1 = d.Turniergruppe[1];
    // The tournament sheet is page 1 of group 1, with the page count from SeitenProGruppe.
    JetztTurnierplanDrucken(
        s, 1, 1, SeitenProGruppe(g1.TatsaechlicheSpielanzahl, g1.AnzahlSpiele, Layout.PaarungenProSeite), dTabelle);
}

void TDruckDlg::LabelTeamNameClick(const QString& name) {
    const int slot = TestLabelAlsSender(name);
    if (slot == 0) {
        dienste.Meldung(QStringLiteral("Unbekanntes Label !!!"), TMsgDlgType::mtWarning, mbOK, Name());
        return;
    }
    AktLabelNr = slot;
    quelle.TextBearbeiten(slot);
    // Editing can change a caption or font, so every slot is measured again and the page
    // parameters are recomputed.
    for (int i = 1; i <= LEnde; ++i)
        SlotGroesseAnpassen(i);
    DruckParameterFestlegen(d.Turniergruppe[1].TatsaechlicheSpielanzahl);
    Q_EMIT blattGeaendert();
}

bool TDruckDlg::LabelMouseDown(int slot, bool rechteMaustaste) {
    // Team names and the group bar print where they stand; the other texts
    // print in their bands.
    const bool ziehbar = (slot >= 1 && slot <= MaxAnzMannschaften) || slot == LGruppenName;
    // A drag starts only with the right button, only on a team slot or the group bar, and only
    // when no drag is running; starting it already marks a change.
    if (!ziehbar || !rechteMaustaste || LabelMove || LogoMove)
        return false;
    AktLabelNr = slot;
    m_ziehen = slot;
    LabelMove = true;
    PosPanel.setVisible(true);
    LabelInfoDarstellen();
    aenderungVermerken();
    return true;
}

bool TDruckDlg::LogoMouseDown(bool rechteMaustaste) {
    // The club logo can only be dragged while its box is on.
    if (!rechteMaustaste || LabelMove || LogoMove || !MitVLogo.Checked())
        return false;
    m_ziehen = -1;
    LogoMove = true;
    PosPanel.setVisible(true);
    LabelInfoDarstellen();
    aenderungVermerken();
    return true;
}

void TDruckDlg::LabelMouseMove(int x, int y) {
    if (!LabelMove && !LogoMove)
        return;
    const int breite = cEditorBereich.width();
    const int hoehe = cEditorBereich.height();
    // Leaving the area, with 4 pixels kept at the top and left and 20 at the bottom and right,
    // ends the drag.
    if (!(x > 4 && y > 4 && x < breite - 20 && y < hoehe - 20)) {
        LabelMouseUp();
        return;
    }
    if (LogoMove) {
        d.LogoVLeft = x;
        d.LogoVTop = y;
    } else if (m_ziehen == LMannschaft) {
        // The first slot carries the whole list.
        for (int i = 1; i <= MaxAnzMannschaften; ++i) {
            tDruckText& t = DruckTexte[size_t(i)];
            t.Left = x;
            t.Top = y + (i - 1) * (t.Height + 1);
        }
    } else {
        DruckTexte[size_t(m_ziehen)].Left = x;
        DruckTexte[size_t(m_ziehen)].Top = y;
    }
    // The group bar stays level with the first team slot unless the bar itself or the logo is
    // being dragged.
    if (m_ziehen != LGruppenName && m_ziehen != -1)
        DruckTexte[LGruppenName].Top = DruckTexte[1].Top;
    LabelInfoDarstellen();
    Q_EMIT blattGeaendert();
}

void TDruckDlg::LabelMouseUp() {
    LabelMove = false;
    LogoMove = false;
    m_ziehen = 0;
    PosPanel.setVisible(false);
}

void TDruckDlg::LabelInfoDarstellen() {
    // During a drag the dragged item is shown, otherwise the last clicked slot; the values are
    // halved to millimetres and truncated.
    const int slot = m_ziehen != 0 ? m_ziehen : AktLabelNr;
    if (slot == -1) {
        PosX.setCaption(QStringLiteral("X: ") + QString::number(d.LogoVLeft / 2) + QStringLiteral("mm"));
        PosY.setCaption(QStringLiteral("Y: ") + QString::number(d.LogoVTop / 2) + QStringLiteral("mm"));
        PosHoehe.setCaption(QStringLiteral("Höhe: ") + QString::number(d.LogoVHeight / 2) + QStringLiteral("mm"));
        PosBreite.setCaption(QStringLiteral("Breit: ") + QString::number(d.LogoVWidth / 2) + QStringLiteral("mm"));
        return;
    }
    if (slot < 1 || slot > LEnde)
        return;
    const tDruckText& t = DruckTexte[size_t(slot)];
    PosX.setCaption(QStringLiteral("X: ") + QString::number(t.Left / 2) + QStringLiteral("mm"));
    PosY.setCaption(QStringLiteral("Y: ") + QString::number(t.Top / 2) + QStringLiteral("mm"));
    // For a text slot the height shown is the font's pixel height, not the slot's Height.
    PosHoehe.setCaption(QStringLiteral("Höhe: ") + QString::number(SchriftHoeheImEditor(t.FontStr) / 2) +
                        QStringLiteral("mm"));
    PosBreite.setCaption(QStringLiteral("Breit: ") + QString::number(t.Width / 2) + QStringLiteral("mm"));
}
