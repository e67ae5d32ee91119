#include "ui/GuiPlattform.h"

#include "printing/DrutilsSchrift.h"
#include "support/INITTools.h"
#include "support/KopflosePlattform.h"
#include "ui/Ansichten.h"
#include "ui/Bildschirm.h"
#include "ui/Bindung.h"
#include "ui/KlangSpieler.h"
#include "ui/QtDrucker.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

QString QtFilter(const QString& filter) {
    const QStringList teile = filter.split(u'|');
    QStringList ergebnis;
    for (int i = 0; i + 1 < teile.size(); i += 2)
        ergebnis << teile[i] + QStringLiteral(" (") + QString(teile[i + 1]).replace(u';', u' ') + u')';
    return ergebnis.join(QStringLiteral(";;"));
}

void DeutschEinstellen() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Qt's own dialog buttons in German ("Ja"/"Nein").
    static QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtDeutsch);
}

TGuiPlattform::TGuiPlattform() = default;

TGuiPlattform::~TGuiPlattform() = default;

TDrucker* TGuiPlattform::Drucker() {
    // QPrinter needs the application object, so the printer comes on first use.
    if (!m_drucker)
        m_drucker = std::make_unique<TQtDrucker>(GetMyDocDir() + QStringLiteral("Quorvel/Ausdruck.pdf"));
    return m_drucker.get();
}

bool TGuiPlattform::DruckerEinrichtenDialog() {
    if (!BildschirmSichtbar())
        return false;
    Drucker();
    QPrintDialog dialog(&m_drucker->Printer(), QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Drucker einrichten"));
    // Setting up prints nothing yet.
    if (auto* knoepfe = dialog.findChild<QDialogButtonBox*>())
        for (QAbstractButton* k : knoepfe->buttons())
            if (knoepfe->buttonRole(k) == QDialogButtonBox::AcceptRole)
                k->setText(QStringLiteral("OK"));
    return dialog.exec() == QDialog::Accepted;
}

TModalResult TGuiPlattform::MessageDlg(const QString& text, TMsgDlgType art, TMsgDlgButtons knoepfe) {
    // Started offscreen (a script, a measurement) nobody could close a box or
    // a dialog: they are answered as in a headless command.
    if (!BildschirmSichtbar())
        return KopfloseMeldung(text, art, knoepfe);
    QMessageBox box;
    switch (art) {
    case TMsgDlgType::mtWarning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Warnung"));
        break;
    case TMsgDlgType::mtError:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Fehler"));
        break;
    case TMsgDlgType::mtInformation:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Information"));
        break;
    case TMsgDlgType::mtConfirmation:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Bestätigen"));
        break;
    case TMsgDlgType::mtCustom:
        box.setWindowTitle(QStringLiteral("Quorvel"));
        break;
    }
    box.setText(text);
    const std::pair<TMsgDlgBtn, QMessageBox::StandardButton> paare[] = {
        {mbYes, QMessageBox::Yes},     {mbNo, QMessageBox::No},       {mbOK, QMessageBox::Ok},
        {mbCancel, QMessageBox::Cancel}, {mbAbort, QMessageBox::Abort}, {mbRetry, QMessageBox::Retry},
        {mbIgnore, QMessageBox::Ignore},
    };
    QMessageBox::StandardButtons qk;
    for (const auto& [k, q] : paare)
        if (knoepfe & k)
            qk |= q;
    box.setStandardButtons(qk ? qk : QMessageBox::Ok);
    switch (box.exec()) {
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    case QMessageBox::Ok: return mrOk;
    case QMessageBox::Cancel: return mrCancel;
    case QMessageBox::Abort: return mrAbort;
    case QMessageBox::Retry: return mrRetry;
    case QMessageBox::Ignore: return mrIgnore;
    default: return (knoepfe & mbCancel) ? mrCancel : ((knoepfe & mbNo) ? mrNo : mrOk);
    }
}

namespace {
QString startPfad(const TDateiDialogAngaben& a) {
    QString name = a.DateiName;
    if (name.contains(u'*'))
        name.clear();
    return a.Verzeichnis.isEmpty() ? name : QDir(a.Verzeichnis).filePath(name);
}
}  // namespace

std::optional<QString> TGuiPlattform::DateiOeffnenDialog(const TDateiDialogAngaben& a) {
    if (!BildschirmSichtbar())
        return std::nullopt;
    const QString datei = QFileDialog::getOpenFileName(QApplication::activeWindow(), a.Titel, startPfad(a),
                                                       QtFilter(a.Filter));
    if (datei.isEmpty())
        return std::nullopt;
    return datei;
}

std::optional<QString> TGuiPlattform::DateiSpeichernDialog(const TDateiDialogAngaben& a) {
    if (!BildschirmSichtbar())
        return std::nullopt;
    QFileDialog dlg(QApplication::activeWindow(), a.Titel, a.Verzeichnis, QtFilter(a.Filter));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(a.StandardEndung);
    if (!a.UeberschreibenFragen)
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
    if (!a.DateiName.contains(u'*'))
        dlg.selectFile(a.DateiName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().first();
}

std::optional<TColor> TGuiPlattform::FarbDialog(TColor start) {
    if (!BildschirmSichtbar())
        return std::nullopt;
    const QColor c = QColorDialog::getColor(Bindung::farbe(start), QApplication::activeWindow());
    if (!c.isValid())
        return std::nullopt;
    return Bindung::tcolor(c);
}

std::optional<QString> TGuiPlattform::SchriftDialog(const QString& schrift, bool nurTrueType) {
    if (!BildschirmSichtbar())
        return std::nullopt;
    const TFont start = StrToFont(schrift).value_or(TFont{});
    bool ok = false;
    const QFontDialog::FontDialogOptions optionen =
        nurTrueType ? QFontDialog::ScalableFonts : QFontDialog::FontDialogOptions();
    const QFont wahl = QFontDialog::getFont(&ok, Bindung::qfont(start), QApplication::activeWindow(),
                                           QStringLiteral("Schrift"), optionen);
    if (!ok)
        return std::nullopt;
    return FontToStr(Bindung::tfont(wahl, start.Color));
}

std::unique_ptr<TKlangSpieler> TGuiPlattform::KlangSpielerErzeugen() { return std::make_unique<TQtKlangSpieler>(); }

namespace {
class THinweisSperre : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        return e->type() == QEvent::ToolTip || QObject::eventFilter(o, e);
    }
};
}  // namespace

void TGuiPlattform::setHinweiseZeigen(bool an) {
    TPlattform::setHinweiseZeigen(an);
    if (an) {
        m_hinweisSperre.reset();
    } else if (!m_hinweisSperre && qApp) {
        m_hinweisSperre = std::make_unique<THinweisSperre>();
        qApp->installEventFilter(m_hinweisSperre.get());
    }
}


bool TGuiPlattform::ProgrammStarten(const QString& programm, const QString& parameter, const QString& arbeitsordner) {
    if (!QFileInfo(programm).isExecutable())
        return false;
    return QProcess::startDetached(programm, QProcess::splitCommand(parameter), arbeitsordner);
}

int TGuiPlattform::DokumentOeffnen(const QString& url) {
    QString ziel = url.trimmed();
    if (ziel.size() >= 2 && ziel.startsWith(u'"') && ziel.endsWith(u'"'))
        ziel = ziel.mid(1, ziel.size() - 2);
    QUrl u;
    if (ziel.contains(QStringLiteral("://")) || ziel.startsWith(QStringLiteral("mailto:"))) {
        u = QUrl(ziel);
    } else {
        if (!QFileInfo::exists(ziel))
            return QFileInfo(ziel).dir().exists() ? 2 : 3;
        u = QUrl::fromLocalFile(QFileInfo(ziel).absoluteFilePath());
    }
    return QDesktopServices::openUrl(u) ? 42 : 31;
}

void TGuiPlattform::Piepen() { QApplication::beep(); }

QRect TGuiPlattform::Arbeitsbereich() const {
    if (const QScreen* s = QGuiApplication::primaryScreen())
        return s->availableGeometry();
    return TPlattform::Arbeitsbereich();
}

void TGuiPlattform::Pause(int ms) {
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

void TGuiPlattform::NachrichtenVerarbeiten() { QCoreApplication::processEvents(); }

void TGuiPlattform::AnsichtErzeugen(TForm& fenster) { AnsichtFuer(fenster); }
