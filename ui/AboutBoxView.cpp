/*
 * Builds the fixed 520 x 330 about window from a drawn background and a column of labels, each
 * bound to a label of the TAboutBox model so that its text and colours follow the model. The
 * background label is placed by geometry alone and stays out of the layout. The column layout,
 * which is installed on the view itself, positions the bound labels over that background.
 */
#include "ui/AboutBoxView.h"

#include "settings/About.h"
#include "ui/Bilder.h"
#include "ui/Bindung.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TAboutBoxView::TAboutBoxView(TAboutBox& m) : TFensterView(m) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const QSize groesse(520, 330);
    setFixedSize(groesse);
    // Created before every other child, so the later labels are stacked above it and the picture
    // shows only around their text.
    auto* hintergrund = new QLabel(this);
    hintergrund->setGeometry(QRect(QPoint(0, 0), groesse));
    hintergrund->setPixmap(Bilder::infoHintergrund(groesse.width(), groesse.height()));

    // Each model label gets a new QLabel child of the view, and Bindung::label keeps its text,
    // colour and boldness in step with the model.
    auto label = [this](TLabel& s) {
        auto* w = new QLabel(this);
        Bindung::label(s, w);
        return w;
    };
    QLabel* name = label(m.ProductName);
    QFont gross = name->font();
    gross.setPointSize(18);
    gross.setBold(true);
    name->setFont(gross);
    name->setAlignment(Qt::AlignCenter);
    QLabel* version = label(m.Version);
    version->setAlignment(Qt::AlignCenter);
    auto* hinweis = new QHBoxLayout;
    QLabel* hinweisLabel = label(m.HinweisLabel);
    QFont fett = hinweisLabel->font();
    fett.setBold(true);
    hinweisLabel->setFont(fett);
    hinweis->addWidget(hinweisLabel);
    hinweis->addWidget(label(m.LegalCopyright), 1);
    QLabel* mail = label(m.eMailLabel);
    QLabel* haftung = label(m.Label2);
    QLabel* scherz = label(m.Label1);
    for (QLabel* l : {haftung, scherz})
        l->setWordWrap(true);
    // Reuses the bold copy of the note's font, so both share family and size.
    scherz->setFont(fett);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(36, 30, 36, 30);
    spalte->addWidget(name);
    spalte->addWidget(version);
    spalte->addSpacing(10);
    spalte->addLayout(hinweis);
    spalte->addWidget(mail);
    spalte->addSpacing(10);
    spalte->addWidget(haftung);
    spalte->addWidget(scherz);
    spalte->addStretch();
    rahmenPlatzieren(&TFensterView::mittig);
}
