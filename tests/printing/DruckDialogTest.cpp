// The print dialog's rules: visible team slots, dragging in the page editor,
// logo sizes, the text window's OK, the final round box, preview pages across
// runs and beyond ten, printer errors.

#include "finals/EndrundenPlanung.h"
#include "printing/DruckQuelle.h"
#include "printing/PdfDrucker.h"
#include "settings/TextDlg.h"
#include "tests/common/KommandoLauf.h"
#include "tests/printing/DruckUmgebung.h"
#include "tests/printing/PdfPruefung.h"

#include <QRegularExpression>

#include <QImage>

namespace {

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

QStringList acht() {
    return {u8("Anker"), u8("Biber"), u8("Condor"), u8("Delfin"), u8("Eule"), u8("Falke"), u8("Gemse"), u8("Hai")};
}

}  // namespace

class DruckDialogTest : public DruckUmgebung {};

TEST_F(DruckDialogTest, NurDieTeamsDesTurniersHabenSlots) {
    turnier(acht(), false);
    for (int i = 1; i <= MaxAnzMannschaften; ++i)
        EXPECT_EQ(druck().DruckTexte[size_t(i)].Visible, i <= 8) << i;
    EXPECT_EQ(druck().DruckTexte[3].Caption, u8("Condor"));
    EXPECT_EQ(druck().DruckTexte[LGruppenName].Height, 8 * druck().DruckTexte[1].Height);
    // The editor finds slots where they stand and nothing on hidden ones.
    const QRect r = druck().EditorRechteck(3);
    EXPECT_EQ(druck().SlotAn(r.left() + 1, r.top() + 1), 3);
    const tDruckText& neun = druck().DruckTexte[9];
    EXPECT_EQ(druck().SlotAn(neun.Left + 1, neun.Top + 1), 0);
}

TEST_F(DruckDialogTest, ZiehenMitDerRechtenMaustaste) {
    turnier(acht(), false);
    TDruckDlg& dlg = druck();
    const auto top = [&dlg](int i) { return dlg.DruckTexte[size_t(i)].Top; };
    d().Geaendert = false;
    EXPECT_FALSE(dlg.LabelMouseDown(5, false));            // the left button edits, it does not drag
    EXPECT_FALSE(dlg.LabelMouseDown(LTurnierName, true));  // the title stays in its band

    // Slot 5 moves alone.
    const int top6 = top(6);
    ASSERT_TRUE(dlg.LabelMouseDown(5, true));
    EXPECT_TRUE(dlg.PosPanel.Visible());
    EXPECT_TRUE(d().Geaendert);
    dlg.LabelMouseMove(200, 300);
    EXPECT_EQ(dlg.PosX.Caption(), u8("X: 100mm"));
    EXPECT_EQ(dlg.PosY.Caption(), u8("Y: 150mm"));
    dlg.LabelMouseUp();
    EXPECT_EQ(QPoint(dlg.DruckTexte[5].Left, top(5)), QPoint(200, 300));
    EXPECT_EQ(top(6), top6);

    // Slot 1 carries the whole list, each slot one pixel below the one before.
    ASSERT_TRUE(dlg.LabelMouseDown(1, true));
    dlg.LabelMouseMove(60, 50);
    dlg.LabelMouseUp();
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        EXPECT_EQ(dlg.DruckTexte[size_t(i)].Left, 60);
        EXPECT_EQ(top(i), 50 + (i - 1) * (dlg.DruckTexte[size_t(i)].Height + 1));
    }

    // Leaving the inner margin ends the drag at the last position.
    ASSERT_TRUE(dlg.LabelMouseDown(5, true));
    dlg.LabelMouseMove(100, 120);
    dlg.LabelMouseMove(cEditorBereich.width() - 10, 120);
    EXPECT_FALSE(dlg.LabelMove);
    dlg.LabelMouseMove(150, 150);
    EXPECT_EQ(QPoint(dlg.DruckTexte[5].Left, top(5)), QPoint(100, 120));

    // The positions last until the dialog is shown again.
    dlg.Close();
    dlg.Show();
    EXPECT_EQ(QPoint(dlg.DruckTexte[5].Left, top(5)), QPoint(30, 40 + 4 * 2 * dlg.TeilnehmerZeilenhoehe));
}

TEST_F(DruckDialogTest, UnbekanntesLabel) {
    p.meldungen.clear();
    druck().LabelTeamNameClick(u8("Button1"));
    ASSERT_EQ(p.meldungen.size(), 1u);
    EXPECT_EQ(p.meldungen[0].text, u8("Unbekanntes Label !!!"));
    EXPECT_EQ(p.meldungen[0].art, TMsgDlgType::mtWarning);
    EXPECT_EQ(druck().TestLabelAlsSender(u8("LabelTeamName4")), 5);
    EXPECT_EQ(druck().TestLabelAlsSender(u8("Fusszeile_2_Label")), LFusszeile_2);
}

TEST_F(DruckDialogTest, VereinslogoProportional) {
    turnier(acht(), false);
    const QString logo = datei(u8("Logo/Wappen.png"));
    QImage bild(400, 200, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    ASSERT_TRUE(bild.save(logo));
    druck().MitVLogo.setChecked(true);
    p.dateiAntworten.push_back(logo);
    d().Geaendert = false;
    druck().LogoVLadenBtn.Click();
    EXPECT_EQ(d().LogoVFile, logo);
    EXPECT_TRUE(d().Geaendert);
    EXPECT_DOUBLE_EQ(druck().LogoVBreiteZuHoehe, 2.0);
    // The stored width (150) stays, the height follows the picture.
    EXPECT_EQ(QSize(d().LogoVWidth, d().LogoVHeight), QSize(150, 75));
    EXPECT_EQ(druck().LogoHoehe.Value(), 37);
    druck().LogoBreite.setValue(60);
    EXPECT_EQ(druck().LogoHoehe.Value(), 30);
    EXPECT_EQ(QSize(d().LogoVWidth, d().LogoVHeight), QSize(120, 60));
    EXPECT_FALSE(druck().LogoHoehe.Enabled());
    // The background logo is centred over the match rows.
    druck().LogoHZentrieren();
    EXPECT_EQ(d().LogoHLeft + d().LogoHWidth / 2, 10 + (cEditorBereich.width() - 20) / 2);
}

TEST_F(DruckDialogTest, EndrundeNurMitGeplanterEndrunde) {
    turnier(acht(), true);
    druck().MitSpieltagListe.setChecked(true);
    druck().Close();
    app->EndrundenPlanungDlg->MitEndrunde.setChecked(false);
    druck().Show();
    EXPECT_FALSE(druck().MitSpieltagListe.Enabled());
    EXPECT_FALSE(druck().MitSpieltagListe.Checked());
    EXPECT_FALSE(druck().MitSpinne.Enabled());
    EXPECT_EQ(druck().MitSpieltagListe.Caption(), u8("Endrunde"));
    app->EndrundenPlanungDlg->MitEndrunde.setChecked(true);
    druck().Close();
    druck().Show();
    EXPECT_TRUE(druck().MitSpieltagListe.Enabled());
}

TEST_F(DruckDialogTest, VorschauSeitenUeberZweiLaeufe) {
    turnier(acht(), true);
    TDrVorschau& v = druck().Vorschau;
    ASSERT_TRUE(druck().VorschauBtnClick(AufDenBildschirm));
    ASSERT_EQ(v.GetDrVCount(), 2);
    // The user closes page 2: it stays counted until the next run.
    v.DruckVorschau[2]->Close();
    EXPECT_EQ(v.GetDrVCount(), 2);
    ASSERT_TRUE(druck().VorschauBtnClick(AufDenBildschirm));
    EXPECT_EQ(v.GetDrVCount(), 2);
    for (int i = 1; i <= 2; ++i) {
        const TDruckVorschau& seite = *v.DruckVorschau[size_t(i)];
        EXPECT_EQ(seite.Caption(), u8("Vorschau Seite: ") + QString::number(i));
        EXPECT_EQ(QPoint(seite.Left, seite.Top), QPoint(20 * i, 20 * i));
        EXPECT_EQ(QSize(seite.ClientWidth, seite.ClientHeight), QSize(420, 594));
        EXPECT_TRUE(seite.Visible());
    }
    // The page is drawn: the print area's frame is black.
    EXPECT_EQ(QColor(v.DruckVorschau[1]->VorschauImage.pixel(20, 300)), QColor(Qt::black));
    // "Default" and closing the dialog release every page.
    druck().DefaultBtn.Click();
    EXPECT_EQ(v.GetDrVCount(), 0);
    ASSERT_TRUE(druck().VorschauBtnClick(AufDenBildschirm));
    druck().AbbruchBtn.Click();
    EXPECT_EQ(v.GetDrVCount(), 0);
    for (const auto& slot : v.DruckVorschau)
        EXPECT_EQ(slot, nullptr);
}

TEST_F(DruckDialogTest, VorschauHoechstensZehnSeiten) {
    turnier(acht(), false);
    p.meldungen.clear();
    QList<tDruckSeitenAuftrag> seiten;
    int gezeichnet = 0;
    for (int i = 0; i < 12; ++i)
        seiten.append({i == 11, [&gezeichnet](const tSeite&) { ++gezeichnet; }});
    ASSERT_TRUE(druck().SeitenAusgeben(AufDenBildschirm, seiten, QString()));
    EXPECT_EQ(druck().Vorschau.GetDrVCount(), MaxVFenster);
    EXPECT_EQ(gezeichnet, MaxVFenster);
    ASSERT_EQ(p.meldungen.size(), 1u);
    EXPECT_EQ(p.meldungen[0].art, TMsgDlgType::mtInformation);
    EXPECT_TRUE(p.meldungen[0].text.contains(u8("12 Seiten"))) << p.meldungen[0].text.toStdString();
    // A landscape page gets a window as wide as the sheet is high.
    QList<tDruckSeitenAuftrag> quer{{true, [](const tSeite&) {}}};
    druck().Vorschau.SpeicherFreigeben();
    ASSERT_TRUE(druck().SeitenAusgeben(AufDenBildschirm, quer, QString()));
    EXPECT_EQ(QSize(druck().Vorschau.DruckVorschau[1]->ClientWidth, druck().Vorschau.DruckVorschau[1]->ClientHeight),
              QSize(594, 420));
}

TEST_F(DruckDialogTest, TextfensterOk) {
    turnier(acht(), false);
    TTextDlg& text = *app->TextDlg;
    TDruckDlg& dlg = druck();
    const QString neueSchrift = u8("Liberation Serif,12,1,$000000FF");
    TSkriptAnsicht ansicht([&] {
        EXPECT_FALSE(text.NeuerEintrag.Enabled());  // team names come from the main window
        p.schriftAntworten.push_back(neueSchrift);
        text.SchriftBtn.Click();
        text.OKBtn.Click();
    });
    text.setAnsicht(&ansicht);

    // The font of team slot 5 is its own; that of slot 1 goes to all.
    d().Geaendert = false;
    dlg.LabelTeamNameClick(TDruckDlg::SlotName(5));
    EXPECT_EQ(dlg.DruckTexte[5].FontStr, neueSchrift);
    EXPECT_NE(dlg.DruckTexte[6].FontStr, neueSchrift);
    EXPECT_TRUE(d().Geaendert);
    dlg.LabelTeamNameClick(TDruckDlg::SlotName(1));
    for (int i = 1; i <= MaxAnzMannschaften; ++i)
        EXPECT_EQ(dlg.DruckTexte[size_t(i)].FontStr, neueSchrift) << i;

    // The title: centred, and the tournament's name keeps 45 characters
    // (typing stops at 45 in the entry field; a longer text set otherwise prints whole).
    const QString lang = u8("Das allergrößte Hallenturnier des ganzen Winters 2026");
    TSkriptAnsicht titel([&] {
        EXPECT_TRUE(text.NeuerEintrag.Enabled());
        text.NeuerEintrag.setText(lang);
        EXPECT_EQ(text.TestLabel.Caption(), lang);
        text.OKBtn.Click();
    });
    text.setAnsicht(&titel);
    dlg.LabelTeamNameClick(TDruckDlg::SlotName(LTurnierName));
    EXPECT_EQ(d().DerTurniername.text(), lang.left(45));
    const tDruckText& t = dlg.DruckTexte[LTurnierName];
    EXPECT_EQ(t.Caption, lang);
    EXPECT_EQ(t.Left, (cEditorBereich.width() - TDruckDlg::TextBreiteImEditor(t.FontStr, t.Caption)) / 2);

    // "&Abbruch" leaves slot and change mark alone.
    d().Geaendert = false;
    TSkriptAnsicht abbruch([&] {
        text.NeuerEintrag.setText(u8("verworfen"));
        text.AbbruchBtn.Click();
    });
    text.setAnsicht(&abbruch);
    dlg.LabelTeamNameClick(TDruckDlg::SlotName(LUntertitelName));
    EXPECT_NE(dlg.DruckTexte[LUntertitelName].Caption, u8("verworfen"));
    EXPECT_FALSE(d().Geaendert);
    text.setAnsicht(nullptr);
}

TEST_F(DruckDialogTest, SchrifthoeheUndFarbe) {
    TTextDlg& text = *app->TextDlg;
    TDruckDlg& dlg = druck();
    dlg.DruckTexte[LVeranstalter].FontStr = u8("Arial,23,0,$00000000");
    TSkriptAnsicht ansicht([&] {
        // 23 pt prints at 29 pt, 20 editor pixels: 10 mm.
        EXPECT_EQ(text.InfoLabel.Caption(), u8("Schrifthöhe : 10 mm"));
        EXPECT_EQ(text.SchriftName.Caption(), u8("Arial"));
        p.farbAntworten.push_back(std::nullopt);
        text.FarbeBtn.Click();
        EXPECT_EQ(text.TestLabelFont, u8("Arial,23,0,$00000000"));
        p.farbAntworten.push_back(0x0000FF);
        text.FarbeBtn.Click();
        text.OKBtn.Click();
    });
    text.setAnsicht(&ansicht);
    dlg.LabelTeamNameClick(TDruckDlg::SlotName(LVeranstalter));
    text.setAnsicht(nullptr);
    EXPECT_EQ(dlg.DruckTexte[LVeranstalter].FontStr, u8("Arial,23,0,$000000FF"));
}

TEST_F(DruckDialogTest, DruckfehlerWirdGemeldet) {
    turnier(acht(), false);
    // A folder stands where the file should go.
    const QString ziel = datei(u8("besetzt.pdf/x"));
    Q_UNUSED(ziel);
    p.meldungen.clear();
    EXPECT_FALSE(druck().SeitenAusgeben(AufDemDrucker, druck().SeitenDerAuswahl(), datei(u8("besetzt.pdf"))));
    ASSERT_EQ(p.meldungen.size(), 1u);
    EXPECT_EQ(p.meldungen[0].art, TMsgDlgType::mtError);
    EXPECT_TRUE(p.meldungen[0].text.contains(u8("besetzt.pdf"))) << p.meldungen[0].text.toStdString();
    // Nothing chosen: said so, nothing printed.
    druck().MitTabelle.setChecked(false);
    EXPECT_FALSE(druck().VorschauBtnClick(AufDemDrucker));
    EXPECT_EQ(p.meldungen.back().text, u8("Es ist keine Seite zum Drucken ausgewählt."));
}

TEST_F(DruckDialogTest, FensterUndBefehlDruckenDieselbenSeiten) {
    // "Drucken" in the window and --export-pdf on the same file: first with the
    // boxes as the window opens, then with every page there is.
    for (const char* fixtur : {"json_zwei_gruppen.qvo", "json_eine_gruppe.qvo", "json_liga.qvo"}) {
        laden(fixtur);
        const QString datei = d().LetzteDatei;
        const QString befehl = home() + QStringLiteral("/befehl.pdf");
        for (const bool alle : {false, true}) {
            QStringList argumente{QStringLiteral("--export-pdf"), datei, QStringLiteral("--out"), befehl};
            if (alle) {
                // Every page but the season chart, which this test program draws without its chart.
                QStringList namen;
                for (const tSeitenWahl& w : TDruckDlg::SeitenWahlen())
                    if (w.Liga == app->druckQuelle->Liga() && (druck().*w.Box).Enabled() &&
                        w.Name != QStringLiteral("saisonverlauf")) {
                        (druck().*w.Box).setChecked(true);
                        namen << w.Name;
                    }
                druck().MitSpinne.setChecked(false);
                argumente << QStringLiteral("--seiten") << namen.join(u',');
            }
            const QString fenster = drucken(QStringLiteral("fenster.pdf"));
            const tLauf l = KommandoStarten(argumente);
            ASSERT_EQ(l.exitCode, 0) << fixtur << l.fehler.toStdString();
            ASSERT_EQ(PdfSeiten(befehl), PdfSeiten(fenster)) << fixtur << alle;
            // The words in their order; the spacing of the text dump is no part of the page.
            const auto woerter = [](const QString& text) {
                return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            };
            for (int seite = 1; seite <= PdfSeiten(fenster); ++seite)
                EXPECT_EQ(woerter(PdfText(befehl, seite)), woerter(PdfText(fenster, seite)))
                    << fixtur << ' ' << alle << ' ' << seite;
        }
    }
}
