#include "printing/DruckDlg.h"

#include "core/Anwendung.h"
#include "core/TurnierMain.h"
#include "finals/EndrundenPlanung.h"
#include "settings/GrName.h"
#include "support/WinReg.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

TDruckDlg::TDruckDlg(TAnwendung& a) : TForm(a.dienste, QStringLiteral("DruckDlg")), app(a) {
    setCaption(QStringLiteral("Seite einrichten und drucken ... "));
    MitTabelle.setCaption(QStringLiteral("Mit Tabelle"));
    MitErgebnissen.setCaption(QStringLiteral("Mit Ergebnissen"));
    MitSpieltagListe.setCaption(QStringLiteral("Endrunde"));
    MitSpinne.setCaption(QStringLiteral("Saisonverlauf"));
    MitVLogo.setCaption(QStringLiteral("Mit V-Logo"));
    MitHLogo.setCaption(QStringLiteral("Mit H-Logo"));
    LogoProportional.setCaption(QStringLiteral("Proportional"));
    LogoProportional.setHint(QStringLiteral("Seitenverhältnis konstant halten"));
    LogoProportional.setChecked(true);
    for (TSpinEdit* s : {&LogoBreite, &LogoHoehe}) {
        s->setMinValue(10);
        s->setMaxValue(200);
        s->setValue(40);
    }
    LogoBreite.setCaption(QStringLiteral("mm Breit "));
    LogoHoehe.setCaption(QStringLiteral("mm Hoch"));
    LogoHoehe.setEnabled(false);
    DruckAnzahl.setMinValue(1);
    DruckAnzahl.setMaxValue(99);
    DruckAnzahl.setValue(1);
    DruckAnzahl.setHint(QStringLiteral("Anzahl der zu druckenden Formulare"));
    DruckBtn.setCaption(QStringLiteral("&Drucken"));
    VorschauBtn.setCaption(QStringLiteral("&Vorschau"));
    // The page renderer is not part of the program yet: no printing, no preview.
    DruckBtn.setEnabled(false);
    VorschauBtn.setEnabled(false);
    DefaultBtn.setCaption(QStringLiteral("     &Default"));
    DefaultBtn.setHint(QStringLiteral("Seitenansicht normieren"));
    AbbruchBtn.setCaption(QStringLiteral("&Schließen"));
    LogoProportional.OnClick = [this] { LogoProportionalClick(); };
    DefaultBtn.OnClick = [this] {
        DefaultEinstellungen(true);
        NeuesLogo = false;
    };
    AbbruchBtn.OnClick = [this] { Close(mrCancel); };
}

void TDruckDlg::FormShow() {
    TForm::FormShow();
    DefaultEinstellungen(false);
    const bool liga = app.Quorvel && app.Quorvel->ManuellePlanerstellung.Checked();
    if (liga) {
        MitSpieltagListe.setCaption(QStringLiteral("Spieltagübersicht"));
        MitSpieltagListe.setHint(QStringLiteral("Ausdruck aller Spielergebnisse."));
        MitSpieltagListe.setEnabled(true);
        MitErgebnissen.setCaption(QStringLiteral("Kreuztabelle"));
        MitErgebnissen.setHint(QStringLiteral("Ausdruck mit Spielergebnissen.\nDie Tabelle erscheint sortiert."));
        MitSpinne.setEnabled(true);
        MitVLogo.setEnabled(false);
        MitHLogo.setEnabled(false);
    } else {
        const bool endrunde = app.EndrundenPlanungDlg && app.EndrundenPlanungDlg->MitEndrunde.Checked();
        MitSpieltagListe.setCaption(QStringLiteral("Endrunde"));
        MitSpieltagListe.setHint(QStringLiteral("Die Endrundenspielliste wird gedruckt."));
        MitSpieltagListe.setEnabled(endrunde);
        if (!endrunde)
            MitSpieltagListe.setChecked(false);
        MitErgebnissen.setCaption(QStringLiteral("Mit Ergebnissen"));
        MitErgebnissen.setHint(
            QStringLiteral("In einer Kreuztabelle werden alle Ergebniss\noder deren Ansetzungstage gedruckt."));
        MitSpinne.setEnabled(false);
        MitVLogo.setEnabled(true);
        MitHLogo.setEnabled(true);
    }
}

void TDruckDlg::FormCreate() {
    TForm::FormCreate();
    WasserzeichenBereitstellen(app.daten.MyDocDir + QStringLiteral("Logo/Wasserzeichen.bmp"));
    const QString s = QStringLiteral("Quorvel");
    TWinRegistry* r = app.daten.Registrierung.get();
    auto lesen = [r, &s](const char* schluessel, const char* vorgabe) {
        const QString v = QString::fromLatin1(vorgabe);
        return r ? r->ReadString(s, QString::fromLatin1(schluessel), v) : v;
    };
    DefNormFont = lesen("DefNormFont", "Arial,10,0,$00000000");
    DefNormFontBold = lesen("DefNormFontBold", "Arial,10,1,$00000000");
    DefKleinFont = lesen("DefKleinFont", "Arial,6,0,$00000000");
    DefaultEinstellungen(true);
    LogoVBreiteZuHoehe = 1.0;
    LogoHBreiteZuHoehe = 1.0;
}

void TDruckDlg::LogoProportionalClick() { LogoHoehe.setEnabled(!LogoProportional.Checked()); }

void TDruckDlg::DefaultEinstellungen(bool voll) {
    const TurnierDaten& d = app.daten;
    for (int i = 1; i <= MaxAnzMannschaften; ++i) {
        tDruckText& t = DruckTexte[i];
        if (voll)
            t.FontStr = DefNormFont;
        t.Left = 30;
        t.Top = 40 + (i - 1) * 2 * TeilnehmerZeilenhoehe;
        t.Height = 2 * TeilnehmerZeilenhoehe + 1;
        t.Visible = app.Quorvel && i <= app.Quorvel->Teamanzahl();
        t.Caption = d.TeamName(i);
    }
    if (voll) {
        MitTabelle.setChecked(true);
        MitErgebnissen.setChecked(false);
        MitSpieltagListe.setChecked(false);
        MitSpinne.setChecked(false);
        MitVLogo.setChecked(true);
        MitHLogo.setChecked(true);
        DruckTexte[cDruckTextTitel].FontStr = DefUeberschriftFont;
        DruckTexte[cDruckTextTitel].Caption = d.DerTurniername;
        DruckTexte[cDruckTextTitel].Top = 5;
        DruckTexte[cDruckTextUntertitel].Caption = d.Untertitelname;
        DruckTexte[cDruckTextUntertitel].FontStr = DefNormFont;
        DruckTexte[cDruckTextFusszeile1].FontStr = DefKleinFont;
        DruckTexte[cDruckTextFusszeile2].FontStr = DefKleinFont;
    }
    tDruckText& gruppe = DruckTexte[cDruckTextGruppenName];
    gruppe.FontStr = DefNormFont;
    gruppe.Width = 20;
    gruppe.Left = 0;
    gruppe.Top = DruckTexte[1].Top;
    gruppe.Caption = d.Turniergruppe[1].Gruppenname;
    gruppe.Height = DruckTexte[1].Height * d.Turniergruppe[1].GruppenTeilnehmer;
    if (const TGrNameDlg* namen = app.GrNameDlg.get()) {
        if (namen->AutoFusszeile.Checked()) {
            DruckTexte[cDruckTextFusszeile1].FontStr = DefKleinFont;
            DruckTexte[cDruckTextFusszeile2].FontStr = DefKleinFont;
        }
        QString zeile1 = DruckTexte[cDruckTextFusszeile1].Caption, zeile2 = DruckTexte[cDruckTextFusszeile2].Caption;
        namen->AutoFusszeileErstellen(zeile1, zeile2);
        DruckTexte[cDruckTextFusszeile1].Caption = zeile1;
        DruckTexte[cDruckTextFusszeile2].Caption = zeile2;
    }
}

std::optional<QString> TDruckDlg::LogoDateiDialog(const QString& titel, const QString& vorgabe) {
    TDateiDialogAngaben a;
    a.Titel = titel;
    a.Filter = QStringLiteral("Bilder|*.bmp;*.ico;*.emf;*.wmf;*.png;*.jpg;*.jpeg");
    a.Verzeichnis = QFileInfo(vorgabe).path();
    a.DateiName = QFileInfo(vorgabe).fileName();
    a.MussExistieren = true;
    const auto wahl = app.plattform.DateiOeffnenDialog(a);
    if (!wahl)
        return std::nullopt;
    return QFileInfo(*wahl).absoluteFilePath();
}

bool WasserzeichenBereitstellen(const QString& pfad) {
    // A tournament without own logos refers to this picture; a new installation
    // ships it so that opening such a file does not ask for a missing logo.
    if (QFileInfo::exists(pfad))
        return true;
    if (!QDir().mkpath(QFileInfo(pfad).absolutePath()))
        return false;
    QImage bild(400, 400, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blass(225, 232, 240);
    p.setPen(QPen(blass, 14));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(200, 200), 170, 170);
    p.setPen(QPen(blass, 8));
    for (int i = 0; i < 5; ++i) {
        const double w = -M_PI / 2 + i * 2 * M_PI / 5;
        p.drawLine(QPointF(200, 200), QPointF(200 + 165 * std::cos(w), 200 + 165 * std::sin(w)));
    }
    p.setBrush(blass);
    p.drawEllipse(QPointF(200, 200), 55, 55);
    p.end();
    return bild.save(pfad, "BMP");
}
