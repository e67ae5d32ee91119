// The about window: texts from the program information, opened by the main
// window's information button, help on F1.

#include "settings/About.h"
#include "tests/common/AnwendungsTest.h"

#include <QCoreApplication>

namespace {

class AboutTest : public TAnwendungsTest {
protected:
    TAboutBox& a() { return *app->AboutBox; }
};

TEST_F(AboutTest, InfoKnopfZeigtVersionUndHinweise) {
    ASSERT_TRUE(q().InfoBtn.Enabled());
    q().InfoBtn.Click();
    EXPECT_EQ(a().Caption(), QStringLiteral("Wichtiger Hinweis ...."));
    EXPECT_EQ(a().ProductName.Caption(), QStringLiteral("Quorvel für alle Sportarten "));
    const QString datum = Konventionen::DateToStr(
        Konventionen::ausQDateTime(QFileInfo(QCoreApplication::applicationFilePath()).lastModified()));
    EXPECT_EQ(a().Version.Caption(),
              QStringLiteral("Version: ") + QStringLiteral(TURNIER_VERSION) + QStringLiteral(" vom ") + datum);
    EXPECT_EQ(a().eMailLabel.Caption(), QStringLiteral("eMail : ") + a().My_File_Info.CompanyName);
    EXPECT_EQ(a().LegalCopyright.Caption(), a().My_File_Info.LegalCopyright);
    EXPECT_NE(a().My_File_Info.LegalCopyright, QStringLiteral("Updated at run-time"));
    EXPECT_TRUE(a().Label1.Caption().startsWith(QStringLiteral("Dieses Programm vernichtet sich außerdem")));
    EXPECT_TRUE(a().Label2.Caption().endsWith(QStringLiteral("entstehen oder entstanden sind.")));
    EXPECT_FALSE(a().Visible());
}

TEST_F(AboutTest, F1OeffnetDieHilfe) {
    const QString hilfe = datei(QStringLiteral("Hilfe/Quorvel-Hilfe.pdf"));
    ASSERT_TRUE(DateiSchreiben(hilfe, "%PDF-1.4"));
    d().HelpFileName = hilfe;
    a().Hilfe();
    ASSERT_FALSE(p.geoeffneteDokumente.isEmpty());
    EXPECT_EQ(p.geoeffneteDokumente.last(), u'"' + hilfe + u'"');
}

}  // namespace
