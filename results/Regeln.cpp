/*
 * Dialog for the scoring rules and the pairing matrix of a tournament. The choice of DFB or
 * organiser rules presets the tie-break boxes and the points for a win and a draw; the point
 * groups and the rule text are copied into daten as they change, and the boxes and BewertungsArt
 * are passed to DatenBinden with their fields in daten.Regeln. FormCreate makes sure a default
 * matrix file exists, restores the last matrix path from the registry and then applies the
 * defaults through RegelnInitialisieren; FormClose writes that path back. RegelnSpeichern and
 * RegelnLaden write and read the rules as a "Regeln" section of the tournament file.
 */
#include "results/Regeln.h"
#include "core/Datenbindung.h"

#include "core/TurnierDefinitionen.h"
#include "support/INITutils.h"
#include "support/WinReg.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString sRegeln = QStringLiteral("Regeln");
const QString sDFBText = QStringLiteral("Es gelten die Richtlinien des DFB");
// Flags are stored as "Ja" or "Nein"; RegelnLaden reads anything other than "Ja" as false.
QString jaNein(bool b) {
    return b ? QStringLiteral("Ja") : QStringLiteral("Nein");
}
}  // namespace

TRegelnDlg::TRegelnDlg(const tKontext& a) : TForm(a.dienste, QStringLiteral("RegelnDlg")), kontext(a) {
    setCaption(QStringLiteral("Regelauswahl"));
    Regeln.setItems({QStringLiteral("DFB- Regeln"), QStringLiteral("Veranstalter- Regeln"),
                     QStringLiteral("DFB-Regeln (Direkter Vergleich)")});
    MitPunkten.setCaption(QStringLiteral("Punkte"));
    MitDirektemVergleich.setCaption(QStringLiteral("Direkter Vergleich"));
    MitTorverhaeltnis.setCaption(QStringLiteral("Torverhältnis"));
    Mit9_11mSchiessen.setCaption(QStringLiteral("9/11 Meter schießen"));
    MitPunktdifferenz.setCaption(QStringLiteral("Punktdifferenz bewerten"));
    MitPunktdifferenz.setHint(QStringLiteral("Fußball: nur Pluspunkte.\nHandball: Punktdifferenz."));
    // The four tie-break boxes start checked and locked, as the DFB presets set them; only
    // organiser rules unlock them.
    for (TCheckBox* c : {&MitPunkten, &MitDirektemVergleich, &MitTorverhaeltnis, &Mit9_11mSchiessen}) {
        c->setChecked(true);
        c->setEnabled(false);
    }
    // Entry i of each point group means i + 1 points, as the click handlers store it.
    SiegPktGroup.setItems({QStringLiteral("1 Punkt"), QStringLiteral("2 Punkte"), QStringLiteral("3 Punkte")});
    UnentPktGroup.setItems({QStringLiteral("1 Punkt"), QStringLiteral("2 Punkte")});
    BewertungsArt.setMaxLength(6);
    BewertungsArt.setText(QStringLiteral("Tore"));
    tRegeln& r = kontext.daten.Regeln;
    DatenBinden(this, MitPunkten, r.Wertung.MitPunkten);
    DatenBinden(this, MitDirektemVergleich, r.Wertung.MitDirektemVergleich);
    DatenBinden(this, MitTorverhaeltnis, r.Wertung.MitTorverhaeltnis);
    DatenBinden(this, Mit9_11mSchiessen, r.Wertung.Mit9_11mSchiessen);
    DatenBinden(this, MitPunktdifferenz, r.Wertung.MitPunktdifferenz);
    DatenBinden(this, BewertungsArt, r.BewertungsArt);
    RegelText.setMaxLength(45);
    TurnierMatrixGroup1.setItems({QStringLiteral("Matrix1: Quorvel"), QStringLiteral("Matrix2: Handball"),
                                  QStringLiteral("Matrix aus Datei ...")});
    SpeedButtonMatrixWaehlen.setCaption(QStringLiteral("Matrix Datei wählen"));
    SpeedButtonPaarwerk.setCaption(QStringLiteral("Spielmatrix Editor"));
    OkBtn.setCaption(QStringLiteral("   OK"));

    Regeln.OnClick = [this] { RegelnClick(); };
    SiegPktGroup.OnClick = [this] { SiegPktGroupClick(); };
    UnentPktGroup.OnClick = [this] { UnentPktGroupClick(); };
    TurnierMatrixGroup1.OnClick = [this] { TurnierMatrixGroup1Click(); };
    SpeedButtonMatrixWaehlen.OnClick = [this] { SpeedButtonMatrixWaehlenClick(); };
    SpeedButtonPaarwerk.OnClick = [this] { SpeedButtonPaarwerkClick(); };
    OkBtn.OnClick = [this] { OkBtnClick(); };
    RegelText.OnChange = [this] { kontext.daten.Regelhinweis = RegelText.Text(); };
}

// MyDocDir is joined to the rest of the path with no separator added in between.
QString TRegelnDlg::StandardMatrixDatei() const {
    return kontext.daten.MyDocDir + QStringLiteral("Spielmatrix/Spielmatrix.spm");
}

// An existing file is never touched. Otherwise the folder is created and, for every team count
// from MinAnzTurnierMannschaften1Gruppe to MaxAnzTurnierMannschaften1Gruppe, the built-in Quorvel
// order is written as keys HeimN, GastN and SchiriN of section "Spielmatrix". The result is that
// of closing the session.
bool StandardMatrixBereitstellen(const QString& pfad) {
    // A new installation gets the built-in orders as its matrix file, so that a
    // tournament naming the default file does not greet the user with an error.
    if (QFileInfo::exists(pfad))
        return true;
    if (!QDir().mkpath(QFileInfo(pfad).absolutePath()))
        return false;
    TIniSitzung sitzung(pfad);
    const QString s = QStringLiteral("Spielmatrix");
    for (int n = MinAnzTurnierMannschaften1Gruppe; n <= MaxAnzTurnierMannschaften1Gruppe; ++n) {
        const tPaarungsListen l = EingebautePaarungen(n, cQuorvelMatrix);
        MyWritePrivateProfileString(s, QStringLiteral("Heim") + QString::number(n), l.Heim, sitzung);
        MyWritePrivateProfileString(s, QStringLiteral("Gast") + QString::number(n), l.Gast, sitzung);
        MyWritePrivateProfileString(s, QStringLiteral("Schiri") + QString::number(n), l.Schiri, sitzung);
    }
    return sitzung.abschliessen();
}

void TRegelnDlg::FormCreate() {
    TForm::FormCreate();
    StandardMatrixBereitstellen(StandardMatrixDatei());
    kontext.daten.MatrixDatei = StandardMatrixDatei();
    // Without a registry object the default path stays.
    if (TWinRegistry* r = kontext.daten.Registrierung.get()) {
        const QString s = QStringLiteral("Quorvel");
        if (r->ValueExists(s, QStringLiteral("LetzteMatrixDatei")))
            kontext.daten.MatrixDatei =
                r->ReadString(s, QStringLiteral("LetzteMatrixDatei"), kontext.daten.MatrixDatei);
    }
    // A remembered path that no longer names a file falls back to the default.
    if (!QFileInfo(kontext.daten.MatrixDatei).isFile())
        kontext.daten.MatrixDatei = StandardMatrixDatei();
    // Runs after the path is settled, because it may ask whether to keep that file.
    RegelnInitialisieren();
}

void TRegelnDlg::FormShow() {
    TForm::FormShow();
    // MatrixGeaendert covers one showing of the dialog; only a file choice in
    // SpeedButtonMatrixWaehlenClick sets it.
    MatrixGeaendert = false;
}

void TRegelnDlg::FormClose() {
    TForm::FormClose();
    if (TWinRegistry* r = kontext.daten.Registrierung.get())
        r->WriteString(QStringLiteral("Quorvel"), QStringLiteral("LetzteMatrixDatei"), kontext.daten.MatrixDatei);
}

void TRegelnDlg::RegelnClick() {
    const int v = Regeln.ItemIndex();
    // Both DFB choices fix points, goal ratio and shoot-out on and point difference off; direct
    // comparison is on only for the variant with it. Win and draw are set to 3 and 1 points.
    if (v == cnachDFBRegeln || v == cnachDFBRegelnDV) {
        MitPunkten.setChecked(true);
        MitTorverhaeltnis.setChecked(true);
        Mit9_11mSchiessen.setChecked(true);
        MitPunktdifferenz.setChecked(false);
        MitDirektemVergleich.setChecked(v == cnachDFBRegelnDV);
        for (TCheckBox* c : {&MitPunkten, &MitDirektemVergleich, &MitTorverhaeltnis, &Mit9_11mSchiessen})
            c->setEnabled(false);
        SiegPktGroup.setItemIndex(2);
        // The handlers are called directly so that SiegPkt and UnentPkt follow the new entries.
        SiegPktGroupClick();
        UnentPktGroup.setItemIndex(0);
        UnentPktGroupClick();
        kontext.daten.Regelhinweis = sDFBText;
    } else if (v == cnachVeranstalterRegeln) {
        // Organiser rules only unlock the boxes; their states stay as they were.
        for (TCheckBox* c : {&MitPunkten, &MitDirektemVergleich, &MitTorverhaeltnis, &Mit9_11mSchiessen})
            c->setEnabled(true);
        kontext.daten.Regelhinweis = QStringLiteral("Es gelten die Richtlinien des Veranstalters");
    }
    // For any other index the current hint is shown unchanged.
    RegelText.setText(kontext.daten.Regelhinweis);
}

void TRegelnDlg::SiegPktGroupClick() {
    kontext.daten.SiegPkt = SiegPktGroup.ItemIndex() + 1;
}
void TRegelnDlg::UnentPktGroupClick() {
    kontext.daten.UnentPkt = UnentPktGroup.ItemIndex() + 1;
}

void TRegelnDlg::TurnierMatrixGroup1Click() {
    // The buttons for choosing and editing a file only apply to the file matrix option.
    const bool datei = TurnierMatrixGroup1.ItemIndex() == cDatei_Matrix;
    SpeedButtonMatrixWaehlen.setEnabled(datei);
    SpeedButtonPaarwerk.setEnabled(datei);
    LabelMatrixDatei.setCaption(QFileInfo(kontext.daten.MatrixDatei).fileName());
}

void TRegelnDlg::RegelnInitialisieren() {
    // When DFB is already selected the presets are applied again by calling RegelnClick; otherwise
    // only the selection is set.
    if (Regeln.ItemIndex() == cnachDFBRegeln)
        RegelnClick();
    else
        Regeln.setItemIndex(cnachDFBRegeln);
    BewertungsArt.setText(QStringLiteral("Tore"));
    MitPunktdifferenz.setChecked(false);
    // A file matrix left selected is only kept when the user agrees, and then still passes the
    // existence check of MatrixDateiEinstellen; a No switches to the Quorvel matrix.
    if (TurnierMatrixGroup1.ItemIndex() == cDatei_Matrix) {
        const TModalResult antwort =
            dienste.Meldung(QStringLiteral("Es ist die Spielmatrix Datei: ") + kontext.daten.MatrixDatei +
                                QStringLiteral(" eingestellt. \n\rSoll diese beibehalten werden ?"),
                            TMsgDlgType::mtWarning, mbYes | mbNo, Name());
        if (antwort == mrYes)
            MatrixDateiEinstellen(kontext.daten.MatrixDatei);
        else
            TurnierMatrixGroup1.setItemIndex(cQuorvelMatrix);
    } else {
        TurnierMatrixGroup1.setItemIndex(cQuorvelMatrix);
    }
    TurnierMatrixGroup1Click();
    kontext.plattform.NachrichtenVerarbeiten();
}

// An existing file is taken without a message. Otherwise the user is told, the default file is
// used and, with mitMatrixWahl, the selection moves to the Quorvel matrix.
void TRegelnDlg::MatrixDateiEinstellen(const QString& f, bool mitMatrixWahl) {
    if (QFileInfo(f).isFile()) {
        kontext.daten.MatrixDatei = f;
        return;
    }
    dienste.Meldung(QStringLiteral("Die Matrix Datei: ") + f +
                        QStringLiteral(" existiert nicht. \n\rEs wird die Default Matrix benutzt."),
                    TMsgDlgType::mtError, mbOK, Name());
    kontext.daten.MatrixDatei = StandardMatrixDatei();
    if (mitMatrixWahl)
        TurnierMatrixGroup1.setItemIndex(cQuorvelMatrix);
}

// The built-in matrices return fixed names; the file option and any other index return the label,
// which holds only the file name.
QString TRegelnDlg::AktiveMatrix() const {
    switch (TurnierMatrixGroup1.ItemIndex()) {
        case cQuorvelMatrix:
            return QStringLiteral("Quorvel Matrix");
        case cDHB_Matrix:
            return QStringLiteral("DHB Matrix");
        default:
            return LabelMatrixDatei.Caption();
    }
}

void TRegelnDlg::SpeedButtonMatrixWaehlenClick() {
    TDateiDialogAngaben a;
    a.Titel = QStringLiteral("Spielmatrix Datei auswählen");
    a.Filter = QStringLiteral("Spielmatrix|*.spm");
    a.StandardEndung = QStringLiteral("spm");
    a.MussExistieren = true;
    a.Verzeichnis = QFileInfo(kontext.daten.MatrixDatei).path();
    a.DateiName = QFileInfo(kontext.daten.MatrixDatei).fileName();
    // A cancelled dialog leaves the path and MatrixGeaendert as they were; the label is refreshed
    // either way.
    if (const auto wahl = kontext.plattform.DateiOeffnenDialog(a)) {
        kontext.daten.MatrixDatei = QFileInfo(*wahl).absoluteFilePath();
        MatrixGeaendert = true;
    }
    LabelMatrixDatei.setCaption(QFileInfo(kontext.daten.MatrixDatei).fileName());
}

void TRegelnDlg::SpeedButtonPaarwerkClick() {
    // The editor opens the current matrix file; quoted for the blanks of a
    // documents folder, a quote inside tripled as the launcher splits it.
    const QString datei = kontext.daten.MatrixDatei;
    // For example the path a"b.spm is passed as "a"""b.spm"; an empty path passes no parameter.
    const QString parameter =
        datei.isEmpty() ? QString() : u'"' + QString(datei).replace(u'"', QStringLiteral("\"\"\"")) + u'"';
    AnderesProgrammStarten(kontext.dienste, ProgrammOrdner() + QStringLiteral("paarwerk"), parameter, 10);
}

void TRegelnDlg::OkBtnClick() {
    // OK marks the tournament data as changed before closing.
    kontext.daten.Geaendert = true;
    Close(mrOk);
}

// The point groups are stored as entry indices, not points: SiegPkt 2 means 3 points. The hint is
// cut to 45 characters, the length RegelText allows, before it is written.
void TRegelnDlg::RegelnSpeichern(TIniSitzung& f) {
    kontext.daten.Regelhinweis = RegelText.Text().left(45);
    MyWritePrivateProfileInt(sRegeln, QStringLiteral("SiegPkt"), SiegPktGroup.ItemIndex(), f);
    MyWritePrivateProfileInt(sRegeln, QStringLiteral("UnentPkt"), UnentPktGroup.ItemIndex(), f);
    MyWritePrivateProfileString(sRegeln, QStringLiteral("MitPunktdifferenz"), jaNein(MitPunktdifferenz.Checked()), f);
    MyWritePrivateProfileString(sRegeln, QStringLiteral("BewertungsArt"), BewertungsArt.Text(), f);
    MyWritePrivateProfileInt(sRegeln, QStringLiteral("TurnierMatrix"), TurnierMatrixGroup1.ItemIndex(), f);
    // MyDocDir in the matrix path is stored as %MyDocDir%, which RegelnLaden replaces with the
    // current folder.
    MyWritePrivateProfileString(
        sRegeln, QStringLiteral("TurnierMatrixDatei"),
        ReplacePathString(kontext.daten.MatrixDatei, kontext.daten.MyDocDir, QStringLiteral("%MyDocDir%")), f);
    MyWritePrivateProfileInt(sRegeln, QStringLiteral("Auswahl"), Regeln.ItemIndex(), f);
    MyWritePrivateProfileString(sRegeln, QStringLiteral("MitPunkten"), jaNein(MitPunkten.Checked()), f);
    MyWritePrivateProfileString(sRegeln, QStringLiteral("MitDirektemVergleich"), jaNein(MitDirektemVergleich.Checked()),
                                f);
    MyWritePrivateProfileString(sRegeln, QStringLiteral("MitTorverhaeltnis"), jaNein(MitTorverhaeltnis.Checked()), f);
    MyWritePrivateProfileString(sRegeln, QStringLiteral("Mit9_11mSchiessen"), jaNein(Mit9_11mSchiessen.Checked()), f);
    MyWritePrivateProfileString(sRegeln, QStringLiteral("RegelText"), kontext.daten.Regelhinweis, f);
}

void TRegelnDlg::RegelnLaden(const TIniSitzung& f) {
    auto ja = [&f](const char* k, const char* def) {
        return MyGetPrivateProfileString(sRegeln, QString::fromLatin1(k), QString::fromLatin1(def), 10, f) ==
               QLatin1String("Ja");
    };
    // Every stored index is clamped into its group's range, so a damaged value cannot select a
    // missing entry: SiegPkt 7 becomes 2 (3 points), a negative one 0. The defaults match the DFB
    // presets.
    SiegPktGroup.setItemIndex(qBound(0, MyGetPrivateProfileInt(sRegeln, QStringLiteral("SiegPkt"), 2, f), 2));
    SiegPktGroupClick();
    UnentPktGroup.setItemIndex(qBound(0, MyGetPrivateProfileInt(sRegeln, QStringLiteral("UnentPkt"), 0, f), 1));
    UnentPktGroupClick();
    MitPunktdifferenz.setChecked(ja("MitPunktdifferenz", "Nein"));
    BewertungsArt.setText(
        MyGetPrivateProfileString(sRegeln, QStringLiteral("BewertungsArt"), QStringLiteral("Tore"), 7, f));
    TurnierMatrixGroup1.setItemIndex(
        qBound(0, MyGetPrivateProfileInt(sRegeln, QStringLiteral("TurnierMatrix"), 0, f), 2));
    // Without a stored key the bare name Spielmatrix.spm is taken and then checked by
    // MatrixDateiEinstellen.
    const QString datei =
        PfadNormalisieren(ReplacePathString(MyGetPrivateProfileString(sRegeln, QStringLiteral("TurnierMatrixDatei"),
                                                                      QStringLiteral("Spielmatrix.spm"), 101, f),
                                            QStringLiteral("%MyDocDir%"), kontext.daten.MyDocDir));
    // A missing file must not turn a stored built-in matrix (handball!) into
    // another one; only a file choice falls back.
    MatrixDateiEinstellen(datei, TurnierMatrixGroup1.ItemIndex() == cDatei_Matrix);
    TurnierMatrixGroup1Click();
    // The rule choice is set before the four boxes are read, so the stored box states are the ones
    // that remain.
    Regeln.setItemIndex(qBound(0, MyGetPrivateProfileInt(sRegeln, QStringLiteral("Auswahl"), 0, f), 2));
    MitPunkten.setChecked(ja("MitPunkten", "Ja"));
    MitDirektemVergleich.setChecked(ja("MitDirektemVergleich", "Ja"));
    MitTorverhaeltnis.setChecked(ja("MitTorverhaeltnis", "Ja"));
    Mit9_11mSchiessen.setChecked(ja("Mit9_11mSchiessen", "Ja"));
    // Read with room for 46 characters and cut to 45, the length that RegelnSpeichern keeps.
    kontext.daten.Regelhinweis =
        MyGetPrivateProfileString(sRegeln, QStringLiteral("RegelText"), sDFBText, 46, f).left(45);
    RegelText.setText(kontext.daten.Regelhinweis);
}
