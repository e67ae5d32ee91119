#pragma once
// The about window: name line, version and date of the program file, the
// legal notice and company text of the version information, two notices.

#include "core/Fenster.h"
#include "core/Steuerelemente.h"
#include "support/ExeInfo.h"

class TAboutBox : public TForm {
    Q_OBJECT
public:
    explicit TAboutBox(TDienste& dienste);

    TLabel ProductName{QStringLiteral("ProductName")};
    TLabel Version{QStringLiteral("Version")};
    TLabel HinweisLabel{QStringLiteral("HinweisLabel")};
    TLabel LegalCopyright{QStringLiteral("LegalCopyright")};
    TLabel eMailLabel{QStringLiteral("eMailLabel")};
    TLabel Label2{QStringLiteral("Label2")};
    TLabel Label1{QStringLiteral("Label1")};

    // The window's own program information.
    TExeInfo My_File_Info;

    void FormCreate() override;
    void FormShow() override;
};
