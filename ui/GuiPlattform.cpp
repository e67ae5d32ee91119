/*
 * Carries out the desktop side of the platform interface with Qt: message and choice boxes, file,
 * colour, font and printer dialogs, starting programs, opening documents and links, screen data,
 * pauses and tool-tip suppression. When the unattended flag is set, every dialog returns at once
 * with no answer, and message boxes go through KopfloseMeldung. The printer is made on first use.
 * Until then, work for it waits in m_druckerArbeit while a start gate exists and is closed. When
 * the gate opens, its geoeffnet signal makes the printer, and that runs the queued work.
 * StartBeginnt has to come before StartBeendet, which opens the gate shortly after the event loop
 * is running.
 */
#include "ui/GuiPlattform.h"

#include "printing/DrutilsSchrift.h"
#include "support/INITTools.h"
#include "support/KopflosePlattform.h"
#include "ui/Ansichten.h"
#include "ui/Bindung.h"
#include "ui/FensterView.h"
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
#include <QFileSystemModel>
#include <QFontDialog>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <utility>

// Pairs of a description and patterns become Qt's filter syntax: "Plan|*.a;*.b|Alle|*" gives "Plan
// (*.a *.b);;Alle (*)". A trailing element without a partner is dropped, because the loop needs i
// + 1 inside the list.
QString QtFilter(const QString& filter) {
    const QStringList teile = filter.split(u'|');
    QStringList ergebnis;
    for (int i = 0; i + 1 < teile.size(); i += 2)
        ergebnis << teile[i] + QStringLiteral(" (") + QString(teile[i + 1]).replace(u';', u' ') + u')';
    return ergebnis.join(QStringLiteral(";;"));
}

void DeutschEinstellen() {
    // The default locale applies to every QLocale made without arguments afterwards, and so to
    // number and date formatting across the program.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Qt's own dialog buttons in German ("Ja"/"Nein"); the Qt application owns
    // the translation, which it needs until it ends.
    auto* qtDeutsch = new QTranslator(QCoreApplication::instance());
    if (qtDeutsch->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtDeutsch);
    else
        delete qtDeutsch;
}

// The view registry exists from the start; the printer does not (see Drucker).
TGuiPlattform::TGuiPlattform() : m_ansichten(std::make_unique<TAnsichten>()) {}

TGuiPlattform::~TGuiPlattform() = default;

TDrucker* TGuiPlattform::Drucker() {
    // QPrinter needs the application object, so the printer comes on first use.
    if (!m_drucker) {
        m_drucker = std::make_unique<TQtDrucker>(GetMyDocDir() + QStringLiteral("Quorvel/Ausdruck.pdf"));
        // The start's settings come first, whoever asked; they ask again themselves.
        for (const auto& arbeit : std::exchange(m_druckerArbeit, {}))
            arbeit();
    }
    return m_drucker.get();
}

bool TGuiPlattform::DruckerBereit() const {
    // Ready once the printer exists, when no start gate was ever set up (no StartBeginnt), or when
    // the gate is open.
    return m_drucker || !m_startTor || m_startTor->Offen();
}

void TGuiPlattform::DruckerVorbereiten(const std::function<void()>& arbeit) {
    if (DruckerBereit())
        arbeit();
    else
        m_druckerArbeit.push_back(arbeit);
}

bool TGuiPlattform::DruckerEinrichtenDialog() {
    if (m_unbeaufsichtigt)
        return false;
    // Makes sure the printer exists before its QPrinter is handed to the dialog.
    Drucker();
    // Owned by the active window, which may go while the dialog runs.
    const QPointer<QPrintDialog> dialog = new QPrintDialog(&m_drucker->Printer(), QApplication::activeWindow());
    dialog->setWindowTitle(QStringLiteral("Drucker einrichten"));
    // Setting up prints nothing yet.
    if (auto* knoepfe = dialog->findChild<QDialogButtonBox*>())
        for (QAbstractButton* k : knoepfe->buttons())
            if (knoepfe->buttonRole(k) == QDialogButtonBox::AcceptRole)
                k->setText(QStringLiteral("OK"));
    const bool ok = dialog->exec() == QDialog::Accepted;
    // Deleting through data() deletes nothing if the owning window has already taken the dialog
    // down.
    delete dialog.data();
    return ok;
}

namespace {

// Chooses the icon and German title for a message kind; mtCustom gets no icon, only the program
// title.
void BoxArtSetzen(QMessageBox& box, TMsgDlgType art) {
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
}

}  // namespace

TModalResult TGuiPlattform::MessageDlg(const QString& text, TMsgDlgType art, TMsgDlgButtons knoepfe) {
    // Nobody could close a box or a dialog: answered as in a headless command.
    if (m_unbeaufsichtigt)
        return KopfloseMeldung(text, art, knoepfe);
    QMessageBox box;
    BoxArtSetzen(box, art);
    box.setText(text);
    // Maps each requested button flag to its Qt standard button; flags with no entry here add
    // nothing.
    const std::pair<TMsgDlgBtn, QMessageBox::StandardButton> paare[] = {
        {mbYes, QMessageBox::Yes},       {mbNo, QMessageBox::No},       {mbOK, QMessageBox::Ok},
        {mbCancel, QMessageBox::Cancel}, {mbAbort, QMessageBox::Abort}, {mbRetry, QMessageBox::Retry},
        {mbIgnore, QMessageBox::Ignore},
    };
    QMessageBox::StandardButtons qk;
    for (const auto& [k, q] : paare)
        if (knoepfe & k)
            qk |= q;
    // With no known flag requested, the box still gets an OK button so it can be closed.
    box.setStandardButtons(qk ? qk : QMessageBox::Ok);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return mrYes;
        case QMessageBox::No:
            return mrNo;
        case QMessageBox::Ok:
            return mrOk;
        case QMessageBox::Cancel:
            return mrCancel;
        case QMessageBox::Abort:
            return mrAbort;
        case QMessageBox::Retry:
            return mrRetry;
        case QMessageBox::Ignore:
            return mrIgnore;
        // Any other result, such as a close with no matching button, counts as Cancel if Cancel
        // was offered, else as No if No was offered, else as OK.
        default:
            return (knoepfe & mbCancel) ? mrCancel : ((knoepfe & mbNo) ? mrNo : mrOk);
    }
}

int TGuiPlattform::Auswahl(const QString& titel, const QString& text, TMsgDlgType art, const QStringList& knoepfe) {
    // Unattended, the text is still reported as a message, and -1 means that no button was chosen.
    if (m_unbeaufsichtigt) {
        KopfloseMeldung(text, art, mbOK);
        return -1;
    }
    QMessageBox box;
    BoxArtSetzen(box, art);
    box.setWindowTitle(titel);
    box.setText(text);
    QList<QPushButton*> liste;
    for (int i = 0; i < knoepfe.size(); ++i) {
        // No reject role: Escape or the title bar must not pick an answer.
        QPushButton* b = box.addButton(knoepfe[i], i == 0 ? QMessageBox::AcceptRole : QMessageBox::ActionRole);
        b->setObjectName(QStringLiteral("Auswahl%1").arg(i));
        liste.append(b);
    }
    if (!liste.isEmpty())
        box.setDefaultButton(liste.first());
    box.exec();
    // The index of the clicked button in the order given, or -1 when the box closed with no listed
    // button clicked.
    return int(liste.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}

namespace {

// Sizes and dates of the file list as a German reader expects them ("12,3 kB",
// "05.12.24 14:03"); Qt's own list takes them from the system's locale, which
// may be English or plain C.
class TDeutscheDateiliste : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Replaces only the display text of column 1 (size) and column 3 (last change) of a
    // QFileSystemModel; every other role, column or source goes through unchanged.
    QVariant data(const QModelIndex& i, int rolle) const override {
        const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex quelle = mapToSource(i);
        if (rolle != Qt::DisplayRole || !dateien || !quelle.isValid() || (i.column() != 1 && i.column() != 3))
            return QIdentityProxyModel::data(i, rolle);
        const QLocale deutsch(QLocale::German, QLocale::Germany);
        if (i.column() == 3)
            return deutsch.toString(dateien->lastModified(quelle), QLocale::ShortFormat);
        // A folder has no size shown, so the cell stays empty.
        if (dateien->isDir(quelle))
            return QString();
        // One decimal place, with the traditional format's base of 1024.
        return deutsch.formattedDataSize(dateien->size(quelle), 1, QLocale::DataSizeTraditionalFormat);
    }
};

// The folder the dialog opens in: the given one, or the nearest that exists
// (a stored folder may be gone, or the default one not created yet).
QString startOrdner(const TDateiDialogAngaben& a) {
    // A relative folder is taken from the home folder, and an absolute one stays as it is.
    QString pfad = QDir::cleanPath(QDir(QDir::homePath()).absoluteFilePath(a.Verzeichnis));
    // Climbs to the parent folder until one exists. For "~/Turniere/Alt", with only ~/Turniere
    // present, the result is ~/Turniere. At the root, path() returns the same string and the loop
    // stops there.
    while (!QFileInfo(pfad).isDir()) {
        const QString oben = QFileInfo(pfad).path();
        if (oben == pfad)
            break;
        pfad = oben;
    }
    return pfad;
}

// Qt's own dialog in German, the same on every desktop. It belongs to the
// active window, which may go while the dialog runs: hence a guarded pointer.
QPointer<QFileDialog> dateiDialog(const TDateiDialogAngaben& a) {
    QPointer<QFileDialog> dlg =
        new QFileDialog(QApplication::activeWindow(), a.Titel, startOrdner(a), QtFilter(a.Filter));
    // Qt's own widget dialog is needed here, because a native dialog would ignore the locale and
    // the proxy model set below.
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    dlg->setLocale(QLocale(QLocale::German, QLocale::Germany));
    // The proxy gets the dialog as its parent and goes with it.
    dlg->setProxyModel(new TDeutscheDateiliste(dlg));
    // Only a real file name is preselected; a wildcard pattern such as "*.qvo" would otherwise
    // land in the name field.
    if (!a.DateiName.isEmpty() && !a.DateiName.contains(u'*'))
        dlg->selectFile(a.DateiName);
    return dlg;
}

std::optional<QString> gewaehlt(const QPointer<QFileDialog>& dlg) {
    std::optional<QString> datei;
    // After exec the guarded pointer is checked again, because the owning window may have deleted
    // the dialog during its event loop.
    if (dlg->exec() == QDialog::Accepted && dlg && !dlg->selectedFiles().isEmpty())
        datei = dlg->selectedFiles().first();
    delete dlg.data();
    return datei;
}

}  // namespace

std::optional<QString> TGuiPlattform::DateiOeffnenDialog(const TDateiDialogAngaben& a) {
    if (m_unbeaufsichtigt)
        return std::nullopt;
    const QPointer<QFileDialog> dlg = dateiDialog(a);
    dlg->setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile accepts only one file that is already there.
    dlg->setFileMode(QFileDialog::ExistingFile);
    return gewaehlt(dlg);
}

std::optional<QString> TGuiPlattform::DateiSpeichernDialog(const TDateiDialogAngaben& a) {
    if (m_unbeaufsichtigt)
        return std::nullopt;
    const QPointer<QFileDialog> dlg = dateiDialog(a);
    dlg->setAcceptMode(QFileDialog::AcceptSave);
    // The suffix is added when the typed name has none.
    dlg->setDefaultSuffix(a.StandardEndung);
    if (!a.UeberschreibenFragen)
        dlg->setOption(QFileDialog::DontConfirmOverwrite);
    return gewaehlt(dlg);
}

std::optional<TColor> TGuiPlattform::FarbDialog(TColor start) {
    if (m_unbeaufsichtigt)
        return std::nullopt;
    const QColor c = QColorDialog::getColor(Bindung::farbe(start), QApplication::activeWindow());
    // An invalid colour means the dialog was cancelled.
    if (!c.isValid())
        return std::nullopt;
    return Bindung::tcolor(c);
}

std::optional<QString> TGuiPlattform::SchriftDialog(const QString& schrift, bool nurTrueType) {
    if (m_unbeaufsichtigt)
        return std::nullopt;
    // A string that does not parse starts the dialog from a default TFont.
    const TFont start = StrToFont(schrift).value_or(TFont{});
    bool ok = false;
    const QFontDialog::FontDialogOptions optionen =
        nurTrueType ? QFontDialog::ScalableFonts : QFontDialog::FontDialogOptions();
    const QFont wahl = QFontDialog::getFont(&ok, Bindung::qfont(start), QApplication::activeWindow(),
                                            QStringLiteral("Schrift"), optionen);
    if (!ok)
        return std::nullopt;
    // QFont carries no colour, so the start font's colour is kept in the result.
    return FontToStr(Bindung::tfont(wahl, start.Color));
}

std::unique_ptr<TKlangSpieler> TGuiPlattform::KlangSpielerErzeugen() {
    // The gate pointer is null if StartBeginnt never ran.
    return std::make_unique<TQtKlangSpieler>(m_startTor.get());
}

namespace {
constexpr int cStartTorVerzoegerungMs = 100;
}  // namespace

void TGuiPlattform::StartBeginnt() {
    m_startTor = std::make_unique<TStartTor>();
    // The lambda is tied to the gate object, so it ends with it. It makes the printer only when
    // work is waiting, and Drucker then runs that work.
    QObject::connect(m_startTor.get(), &TStartTor::geoeffnet, m_startTor.get(), [this] {
        if (!m_druckerArbeit.empty())
            Drucker();
    });
}

void TGuiPlattform::StartBeendet() {
    // A moment after the event loop runs: the main window's first paint comes
    // first, the start song follows unnoticeably later.
    if (m_startTor)
        QTimer::singleShot(cStartTorVerzoegerungMs, m_startTor.get(), &TStartTor::Oeffnen);
}

namespace {
class THinweisSperre : public QObject {
protected:
    // Returning true swallows every tool-tip event in the application; all other events go on as
    // usual.
    bool eventFilter(QObject* o, QEvent* e) override {
        return e->type() == QEvent::ToolTip || QObject::eventFilter(o, e);
    }
};
}  // namespace

void TGuiPlattform::setHinweiseZeigen(bool an) {
    TPlattform::setHinweiseZeigen(an);
    if (an) {
        // Destroying the filter object also takes it out of the application's filters.
        m_hinweisSperre.reset();
    } else if (!m_hinweisSperre && qApp) {
        m_hinweisSperre = std::make_unique<THinweisSperre>();
        qApp->installEventFilter(m_hinweisSperre.get());
    }
}

bool TGuiPlattform::ProgrammStarten(const QString& programm, const QString& parameter, const QString& arbeitsordner) {
    if (!QFileInfo(programm).isExecutable())
        return false;
    // The started program outlives this one: it must not write into this
    // program's output, a pipe that may be gone then (its first warning would
    // end it with SIGPIPE).
    QProcess p;
    p.setProgram(programm);
    // splitCommand splits the parameter string at spaces and keeps quoted parts together.
    p.setArguments(QProcess::splitCommand(parameter));
    p.setWorkingDirectory(arbeitsordner);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    // startDetached uses the program, arguments, folder and output files set on this object.
    return p.startDetached();
}

int TGuiPlattform::DokumentOeffnen(const QString& url) {
    QString ziel = url.trimmed();
    // Removes one pair of quotes that encloses the whole target, as in "\"C:/a b.pdf\"".
    if (ziel.size() >= 2 && ziel.startsWith(u'"') && ziel.endsWith(u'"'))
        ziel = ziel.mid(1, ziel.size() - 2);
    // xdg-email hands subject, body and attachment to the user's mail program.
    if (ziel.startsWith(QStringLiteral("mailto:"))) {
        const QString xdgEmail = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
        // When xdg-email is missing or fails to start, the mailto link falls through to
        // QDesktopServices below.
        if (!xdgEmail.isEmpty() && QProcess::startDetached(xdgEmail, {ziel}))
            return 42;
    }
    QUrl u;
    if (ziel.contains(QStringLiteral("://")) || ziel.startsWith(QStringLiteral("mailto:"))) {
        u = QUrl(ziel);
    } else {
        // For a missing file the result is 2 if its folder exists and 3 if it does not; nothing is
        // opened.
        if (!QFileInfo::exists(ziel))
            return QFileInfo(ziel).dir().exists() ? 2 : 3;
        u = QUrl::fromLocalFile(QFileInfo(ziel).absoluteFilePath());
    }
    // 42 when the desktop accepted the URL, 31 when it did not.
    return QDesktopServices::openUrl(u) ? 42 : 31;
}

void TGuiPlattform::Piepen() {
    QApplication::beep();
}

QRect TGuiPlattform::Arbeitsbereich() const {
    // The available area of the primary screen leaves out panels and docks; without a screen the
    // base class answers.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        return s->availableGeometry();
    return TPlattform::Arbeitsbereich();
}

QMargins TGuiPlattform::Fensterrahmen() const {
    return TFensterView::bekannterRahmen();
}

void TGuiPlattform::Pause(int ms) {
    QEventLoop schleife;
    // A local event loop keeps painting and input working during the wait, which a sleep would
    // block; the timer belongs to the loop.
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

void TGuiPlattform::NachrichtenVerarbeiten() {
    QCoreApplication::processEvents();
}

void TGuiPlattform::AnsichtErzeugen(TForm& fenster) {
    m_ansichten->bereitstellen(fenster);
}

void TGuiPlattform::AnsichtenEntfernen() {
    m_ansichten->entfernen();
    // The program ends before the printer was needed: the models that waited for it go now.
    m_druckerArbeit.clear();
}
