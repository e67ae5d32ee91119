#include "settings/About.h"

#include "support/Konventionen.h"

TAboutBox::TAboutBox(TDienste& d) : TForm(d, QStringLiteral("AboutBox")) {
    setCaption(QStringLiteral("Wichtiger Hinweis ...."));
    ProductName.setCaption(QStringLiteral("Quorvel für alle Sportarten "));
    HinweisLabel.setCaption(QStringLiteral("Rechtlicher Hinweis :"));
    Label2.setCaption(
        QStringLiteral("Natürlich übernehme ich keinerlei Haftung für Schäden die Aufgrund der "
                       "Installation oder Nutzung dieses Programmes entstehen oder entstanden sind."));
    Label1.setCaption(
        QStringLiteral("Dieses Programm vernichtet sich außerdem selbstständig, wenn es nicht mit "
                       "Sorgfalt und Ehrfurcht behandelt wird !!!"));
}

void TAboutBox::FormCreate() {
    TForm::FormCreate();
    My_File_Info.lesen();
}

void TAboutBox::FormShow() {
    TForm::FormShow();
    const QDateTime datei = My_File_Info.FileDateTime;
    // An invalid file time leaves the date empty, so the line ends in " vom ".
    const QString datum = datei.isValid() ? Konventionen::DateToStr(Konventionen::ausQDateTime(datei)) : QString();
    Version.setCaption(QStringLiteral("Version: ") + My_File_Info.FileVersion + QStringLiteral(" vom ") + datum);
    LegalCopyright.setCaption(My_File_Info.LegalCopyright);
    // The mail line shows the file information's CompanyName field.
    eMailLabel.setCaption(QStringLiteral("eMail : ") + My_File_Info.CompanyName);
}
