// The FTP account and "Internet" windows on screen (offscreen): the password
// stays masked, edits reach the model, the QR picture on screen is the link's.

#include "publishing/FTPVerwaltung.h"
#include "publishing/IntUpdate.h"
#include "tests/ui/AnsichtenUmgebung.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using VeroeffentlichenAnsichten = GestarteteAnsichten;

}  // namespace

TEST_F(VeroeffentlichenAnsichten, ZugangsverwaltungBearbeiten) {
    TFTPverwaltungDlg& m = *app->FTPverwaltungDlg;
    m.Show();
    QWidget* f = fenster(QStringLiteral("FTPverwaltungDlg"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("FTP Zugangsverwaltung"));
    auto* pw = kind<QLineEdit>(f, QStringLiteral("Edit_PW"));
    auto* server = kind<QLineEdit>(f, QStringLiteral("Edit_ServerName"));
    auto* weblink = kind<QLineEdit>(f, QStringLiteral("Edit_HTTPpfad"));
    ASSERT_TRUE(pw && server && weblink);
    EXPECT_EQ(pw->echoMode(), QLineEdit::Password);
    EXPECT_EQ(pw->maxLength(), 25);
    EXPECT_EQ(server->echoMode(), QLineEdit::Normal);
    EXPECT_FALSE(server->isEnabled());

    m.CheckBox_MitFTPUpload.setChecked(true);
    kind<QPushButton>(f, QStringLiteral("SpeedButton_Aendern"))->click();
    ASSERT_TRUE(server->isEnabled());
    server->setFocus();
    server->selectAll();
    QTest::keyClicks(server, QStringLiteral("ftp.verein.de"));
    weblink->selectAll();
    QTest::keyClicks(weblink, QStringLiteral("www.verein.de"));
    kind<QPushButton>(f, QStringLiteral("SpeedButton_Aendern"))->click();
    EXPECT_EQ(m.getFTP_ServerName(), QStringLiteral("ftp.verein.de"));
    EXPECT_EQ(weblink->text(), QStringLiteral("http://www.verein.de"));

    // The built-in account shows neither server nor user.
    m.RadioGroup_FTPzugang.setItemIndex(0);
    EXPECT_EQ(server->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(kind<QPushButton>(f, QStringLiteral("SpeedButton_Aendern"))->isEnabled());
    m.Close(mrOk);
}

TEST_F(VeroeffentlichenAnsichten, InternetFensterZeigtDenLinkAlsQR) {
    TIntUpdateDlg& m = *app->IntUpdateDlg;
    m.Show();
    QWidget* f = fenster(QStringLiteral("IntUpdateDlg"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Internet Funktionen"));
    // The picture on screen is the current link's, not the sample's.
    EXPECT_EQ(m.QRBarcode.QRText(), m.QR_htmlPfad);
    auto* qr = kind<QToolButton>(f, QStringLiteral("Image_QRcode"));
    ASSERT_NE(qr, nullptr);
    EXPECT_GE(qr->iconSize().width(), 2 * m.QRBild.Picture().width());
    auto* knopf = kind<QPushButton>(f, QStringLiteral("Button_QRcode"));
    ASSERT_NE(knopf, nullptr);
    // Publishing is off: the QR buttons wait for the switch.
    EXPECT_FALSE(knopf->isEnabled());
    m.Close(mrOk);
}
