// The FTP accounts: what a first start reads, the one-time take-over of the
// older single account, editing and saving, the built-in account, and the
// settings file that holds the passwords.

#include "core/TurnierDefinitionen.h"
#include "publishing/FTPVerwaltung.h"
#include "support/WinReg.h"
#include "tests/common/AnwendungsTest.h"

#include <QFileInfo>

namespace {

// Turns a UTF-8 literal into a QString, so that expected texts with umlauts such as "Änderungen
// übernehmen" are read as UTF-8.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// Each test starts from the application state that TAnwendungsTest sets up. The accessors below
// only shorten the paths to the FTP account dialog and to the registry it reads.
class FTPVerwaltung : public TAnwendungsTest {
protected:
    TFTPverwaltungDlg& f() { return *app->FTPverwaltungDlg; }
    TWinRegistry& r() { return *d().Registrierung; }
    // The fallback "fehlt" lets a missing key be told apart from a key saved as an empty string.
    QString gespeichert(const char* schluessel) {
        // What a fresh start would read.
        return TWinRegistry(QStringLiteral("Software"))
            .ReadString(QStringLiteral("Quorvel"), u8(schluessel), u8("fehlt"));
    }
    // Index 0 is the built-in account and 1 to 5 are the editable ones, in the order of the radio
    // group's six items.
    void zugangWaehlen(int i) { f().RadioGroup_FTPzugang.setItemIndex(i); }
};

}  // namespace

// On first start every editable field holds a placeholder made of its key name and the account
// number, e.g. Server_1 and PW_1 for account 1, or Weblink_5 for account 5.
TEST_F(FTPVerwaltung, ErsterStartLiestDieSchluesselnamen) {
    EXPECT_EQ(f().Akt_FTPzugang, 1);
    EXPECT_EQ(f().RadioGroup_FTPzugang.Items(),
              QStringList({u8("Default Zugang \"Quorvel\""), u8("FTP - Zugang 1"), u8("FTP - Zugang 2"),
                           u8("FTP - Zugang 3"), u8("FTP - Zugang 4"), u8("FTP - Zugang 5")}));
    EXPECT_EQ(f().getFTP_ServerName(), u8("Server_1"));
    EXPECT_EQ(f().getFTP_PW(), u8("PW_1"));
    // FTPzugaenge is indexed by account number directly, with 0 being the built-in account.
    EXPECT_EQ(d().FTPzugaenge[3].FTP_Verzeichnis, u8("FTP_Verzeichnis_3"));
    EXPECT_EQ(d().FTPzugaenge[5].Weblink, u8("Weblink_5"));
    EXPECT_FALSE(f().CheckBox_MitFTPUpload.Checked());
    // The built-in account is never taken from the settings.
    EXPECT_EQ(d().FTPzugaenge[0].Bezeichnung, u8("Quorvel"));
    EXPECT_EQ(d().FTPzugaenge[0].FTP_Verzeichnis, u8("Default"));
}

// The keys of the older single account, plus a per-account key for account 2, are written before
// FTPladen reads the settings again.
TEST_F(FTPVerwaltung, AeltereEinstellungenWerdenEinmalUebernommen) {
    r().WriteString(u8("Quorvel"), u8("Spieldaten_FTPServer"), u8("ftp.verein.de"));
    r().WriteString(u8("Quorvel"), u8("Spieldaten_FTPUser"), u8("verein"));
    r().WriteString(u8("Quorvel"), u8("Spieldaten_HTTPpfad"), u8("http://verein.de"));
    r().WriteString(u8("Quorvel"), u8("Server_2"), u8("ftp.zwei.de"));
    f().FTPladen();
    const tFTP_Zugang& eins = d().FTPzugaenge[1];
    // Fields that had no key in the older settings get fixed texts: "FTP-Zugang_1" as the name and
    // "FTPpfad" as the directory.
    EXPECT_EQ(eins.Bezeichnung, u8("FTP-Zugang_1"));
    EXPECT_EQ(eins.Server, u8("ftp.verein.de"));
    EXPECT_EQ(eins.Benutzer, u8("verein"));
    EXPECT_EQ(eins.FTP_Verzeichnis, u8("FTPpfad"));
    EXPECT_EQ(eins.Weblink, u8("http://verein.de"));
    // The older account had no password key, so the password comes out empty.
    EXPECT_EQ(eins.PW, QString());
    // Account 2 is still read from its own key, apart from the take-over.
    EXPECT_EQ(d().FTPzugaenge[2].Server, u8("ftp.zwei.de"));
    // The radio item follows the account's name.
    EXPECT_EQ(f().RadioGroup_FTPzugang.Items().value(1), u8("FTP-Zugang_1"));

    // Once saved, account 1 has its own keys and the old ones no longer count.
    f().FTPspeichern();
    // An old key changed after saving must not come back on the next load.
    r().WriteString(u8("Quorvel"), u8("Spieldaten_FTPServer"), u8("ftp.alt.de"));
    f().FTPladen();
    EXPECT_EQ(d().FTPzugaenge[1].Server, u8("ftp.verein.de"));
}

TEST_F(FTPVerwaltung, WeblinkBekommtDasProtokoll) {
    const struct {
        const char* eingabe;
        const char* gespeichert;
    } faelle[] = {
        {"www.verein.de/turniere", "http://www.verein.de/turniere"},
        {"http://www.verein.de", "http://www.verein.de"},
        {"https://www.verein.de", "https://www.verein.de"},
        {"Spiele unter https://verein.de", "Spiele unter https://verein.de"},
        {"HTTPS://verein.de", "HTTPS://verein.de"},
    };
    // Only with the switch on are fields other than the name editable, as
    // SchalterGibtPruefenUndFelderFrei shows.
    f().CheckBox_MitFTPUpload.setChecked(true);
    for (const auto& fall : faelle) {
        // The first click enters edit mode and relabels the button. The second click takes the
        // fields over, relabels the button back and locks the field again.
        f().SpeedButton_Aendern.Click();
        ASSERT_TRUE(f().EintraegeAendern);
        EXPECT_EQ(f().SpeedButton_Aendern.Caption(), u8("  Änderungen übernehmen"));
        EXPECT_TRUE(f().Edit_HTTPpfad.Enabled());
        f().Edit_HTTPpfad.setText(u8(fall.eingabe));
        f().SpeedButton_Aendern.Click();
        EXPECT_EQ(f().SpeedButton_Aendern.Caption(), u8("  Eintrag ändern"));
        // Both the stored account and the field show the completed text.
        EXPECT_EQ(f().getFTP_HTTPpfad(), u8(fall.gespeichert)) << fall.eingabe;
        EXPECT_EQ(f().Edit_HTTPpfad.Text(), u8(fall.gespeichert));
        EXPECT_FALSE(f().Edit_HTTPpfad.Enabled());
    }
}

// Changes taken over with the second click survive closing with Cancel; only the edit begun with
// the third click is dropped.
TEST_F(FTPVerwaltung, SchliessenBeimBearbeitenVerwirftNurDasNichtUebernommene) {
    f().CheckBox_MitFTPUpload.setChecked(true);
    zugangWaehlen(2);
    f().SpeedButton_Aendern.Click();
    f().Edit_Bezeichnung.setText(u8("Vereinsseite"));
    f().Edit_ServerName.setText(u8("ftp.verein.de"));
    f().Edit_PW.setText(u8("Geheim 123"));
    // The second click puts the name, server and password into account 2 and into its radio item.
    f().SpeedButton_Aendern.Click();
    EXPECT_EQ(f().RadioGroup_FTPzugang.Items().value(2), u8("Vereinsseite"));
    // This starts a new edit whose server is never taken over.
    f().SpeedButton_Aendern.Click();
    f().Edit_ServerName.setText(u8("ftp.falsch.de"));
    f().Close(mrCancel);

    // Closing leaves edit mode and puts the taken-over server back into the field.
    EXPECT_FALSE(f().EintraegeAendern);
    EXPECT_EQ(f().getFTP_ServerName(), u8("ftp.verein.de"));
    EXPECT_EQ(f().Edit_ServerName.Text(), u8("ftp.verein.de"));
    // A fresh registry reader sees every taken-over value, the active account and the switch, so
    // closing saved them.
    EXPECT_EQ(gespeichert("Server_2"), u8("ftp.verein.de"));
    EXPECT_EQ(gespeichert("Bezeichnung_2"), u8("Vereinsseite"));
    EXPECT_EQ(gespeichert("PW_2"), u8("Geheim 123"));
    EXPECT_EQ(gespeichert("Akt_FTPzugang"), u8("2"));
    EXPECT_EQ(gespeichert("MitFTPUpload"), u8("1"));

    // The passwords are in this file: its owner alone may read it.
    const QFileInfo einstellungen(home() + QStringLiteral("/.config/Quorvel/Software.ini"));
    ASSERT_TRUE(einstellungen.exists());
    // If any of the four group or other read/write bits is set, the masked value is not empty and
    // the test fails.
    EXPECT_EQ(einstellungen.permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

// Account 0 can't be edited: its button is disabled, and even a click on it starts no edit. Its
// server, user and password are masked and disabled.
TEST_F(FTPVerwaltung, EingebauterZugangIstVerdecktUndFest) {
    f().CheckBox_MitFTPUpload.setChecked(true);
    zugangWaehlen(0);
    EXPECT_EQ(f().Akt_FTPzugang, 0);
    EXPECT_FALSE(f().SpeedButton_Aendern.Enabled());
    f().SpeedButton_Aendern.Click();
    EXPECT_FALSE(f().EintraegeAendern);
    for (TEdit* e : {&f().Edit_ServerName, &f().Edit_Benutzer, &f().Edit_PW}) {
        EXPECT_FALSE(e->PasswordChar().isNull()) << e->objectName().toStdString();
        EXPECT_FALSE(e->Enabled());
    }
    // It shows its fixed name and directory, not placeholders.
    EXPECT_EQ(f().Edit_Bezeichnung.Text(), u8("Quorvel"));
    EXPECT_EQ(f().getFTP_ServerVerzeichnis(), u8("Default"));
    // Saving while account 0 is active leaves account 1's stored server as it was.
    f().FTPspeichern();
    EXPECT_EQ(gespeichert("Server_1"), u8("Server_1"));

    // Editable accounts show the server in plain text but still mask the password.
    zugangWaehlen(4);
    EXPECT_TRUE(f().SpeedButton_Aendern.Enabled());
    EXPECT_TRUE(f().Edit_ServerName.PasswordChar().isNull());
    EXPECT_FALSE(f().Edit_PW.PasswordChar().isNull());
    EXPECT_EQ(f().Edit_ServerName.Text(), u8("Server_4"));
}

// With the switch off, edit mode frees only the name field. The check button and the server field
// follow the switch.
TEST_F(FTPVerwaltung, SchalterGibtPruefenUndFelderFrei) {
    f().SpeedButton_Aendern.Click();
    EXPECT_FALSE(f().SpeedButton_FTPpruefen.Enabled());
    EXPECT_TRUE(f().Edit_Bezeichnung.Enabled());
    EXPECT_FALSE(f().Edit_ServerName.Enabled());
    f().CheckBox_MitFTPUpload.setChecked(true);
    EXPECT_TRUE(f().SpeedButton_FTPpruefen.Enabled());
    EXPECT_TRUE(f().Edit_ServerName.Enabled());
    // No tournament file is open: nothing to show in the browser.
    EXPECT_FALSE(f().SpeedButton_SpielplanImBrowser.Enabled());
}

// VerzeichnisAufbereiten trims leading and trailing white space, lowers letters and turns blanks
// into underscores, keeping "/" as the separator.
TEST(FTPVerwaltungNamen, VerzeichnisUndWebadresse) {
    EXPECT_EQ(VerzeichnisAufbereiten(u8("\tMeine Turniere/Hallen Cup 2017\r\n")), u8("meine_turniere/hallen_cup_2017"));
    // Only ASCII letters are lowered: the server may not know the others.
    EXPECT_EQ(VerzeichnisAufbereiten(u8("Ärger/ÖSTERREICH")), u8("Ärger/Österreich"));
    // WebAdresse joins the parts with one "/" even when the base already ends with one. Inside a
    // part it percent-encodes blank, "#", "&" and "+" but keeps "/", e.g. "a b/c#d" becomes
    // "a%20b/c%23d".
    EXPECT_EQ(WebAdresse(u8("http://verein.de/"), {u8("a b/c#d"), u8("T&T+1")}),
              u8("http://verein.de/a%20b/c%23d/T%26T%2B1"));
    // An empty part adds no empty segment.
    EXPECT_EQ(WebAdresse(u8("http://verein.de"), {QString(), u8("turnier")}), u8("http://verein.de/turnier"));
}
