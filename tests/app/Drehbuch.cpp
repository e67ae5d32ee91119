// A script that runs inside the program and uses its windows as a person on
// the day of the tournament does: open the results of the tournament named on
// the command line, type a result, close the main window and answer the save
// question with No. Each step is written to stdout for the test that started
// the program. Loaded as a generic Qt plugin, so the program under test is the
// unchanged one.
//
// TURNIER_DREHBUCH picks another day:
//   berechnen         type a team name, compute the plan and close;
//   absturz           type the result, report it and wait (the test kills the program);
//   wiederherstellen  take the recovery offer, save into the offered file, close;
//   verwerfen         discard the recovery copy (and confirm), type a result, wait
//                     until its copy is written, close and answer the save question No.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

namespace {

void melden(const QString& text) {
    std::fprintf(stdout, "%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

QWidget* sichtbar(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

QAbstractButton* knopfMitText(QMessageBox* box, const QString& text) {
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

bool kopieGeschrieben() {
    const QString ordner = qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/Quorvel");
    return !QDir(ordner).entryList({QStringLiteral("*.qvo")}, QDir::Files).isEmpty();
}

class TDrehbuch : public QObject {
public:
    TDrehbuch() : m_art(qEnvironmentVariable("TURNIER_DREHBUCH")) {
        connect(&m_takt, &QTimer::timeout, this, [this] { schritt(); });
        m_takt.start(50);
    }

private:
    // Dialogs that come up on the way are answered; the save question with No.
    bool modalBeantworten() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            m_beantwortet = nullptr;  // a window shown modally again is a new question
            return false;
        }
        if (modal == m_beantwortet)
            return true;  // the answer is on its way
        m_beantwortet = modal;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            melden(QStringLiteral("Meldung: ") + box->text());
            const bool frage = box->text().contains(QStringLiteral("gespeichert werden"));
            QAbstractButton* knopf = box->button(frage ? QMessageBox::No : QMessageBox::Ok);
            if (box->text().contains(QStringLiteral("automatisch gesichert"))) {
                m_angebot = true;
                knopf = knopfMitText(box, m_art == QLatin1String("verwerfen") ? QStringLiteral("Verwerfen")
                                                                              : QStringLiteral("Wiederherstellen"));
                melden(QStringLiteral("Standardknopf: ") +
                       (box->defaultButton() ? box->defaultButton()->text() : QString()));
            } else if (box->text().contains(QStringLiteral("wirklich löschen")) ||
                       qobject_cast<QFileDialog*>(box->parentWidget())) {
                knopf = box->button(QMessageBox::Yes);  // discard for sure; replace the saved file
            }
            if (!knopf)
                knopf = box->buttons().value(0);
            if (knopf)
                spaeter(knopf);
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // The save dialog comes preset with the tournament's own file.
            if (m_art == QLatin1String("wiederherstellen")) {
                melden(QStringLiteral("Speichern unter: ") + dialog->selectedFiles().value(0));
                QTimer::singleShot(0, dialog, &QDialog::accept);
            } else {
                QTimer::singleShot(0, dialog, &QDialog::reject);
            }
        } else {
            QTimer::singleShot(0, modal, &QWidget::close);  // the plan overview after opening
        }
        return true;
    }

    // A click from the event loop, not from this timer: a modal dialog it
    // opens runs an event loop in which this timer must be able to fire again.
    static void spaeter(QAbstractButton* knopf) {
        QTimer::singleShot(0, knopf, [knopf] { knopf->click(); });
    }

    // Names typed, the plan computed (its overview closed), the main window closed.
    void berechnenSchritt(QWidget* haupt) {
        if (!haupt)
            return;
        switch (m_schritt) {
            case 0: {
                // Once the file named on the command line is open and computed.
                auto* ergebnisse = haupt->findChild<QToolButton*>(QStringLiteral("ErgebnisBtn"));
                auto* name = haupt->findChild<QLineEdit*>(QStringLiteral("Edit2"));
                if (ergebnisse && ergebnisse->isEnabled() && name) {
                    name->selectAll();
                    QTest::keyClicks(name, QStringLiteral("SpVgg B"));
                    // keyClicks knows ASCII only: the umlaut as the keyboard sends it.
                    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_Adiaeresis, QStringLiteral("ä"), Qt::NoModifier);
                    QTest::keyClicks(name, QStringLiteral("renthal"));
                    melden(QStringLiteral("Name: ") + name->text());
                    ++m_schritt;
                }
                break;
            }
            case 1:
                if (auto* berechnen = haupt->findChild<QToolButton*>(QStringLiteral("BerechnenBtn"))) {
                    ++m_schritt;
                    spaeter(berechnen);
                }
                break;
            case 2:
                if (auto* schliessen = haupt->findChild<QPushButton*>(QStringLiteral("SchliessenBtn"))) {
                    ++m_schritt;
                    spaeter(schliessen);
                }
                break;
            default:
                break;
        }
    }

    void schritt() {
        if (modalBeantworten())
            return;
        QWidget* haupt = sichtbar(QStringLiteral("Quorvel"));
        if (m_art == QLatin1String("berechnen")) {
            berechnenSchritt(haupt);
            return;
        }
        if (m_art == QLatin1String("wiederherstellen")) {
            wiederherstellen(haupt);
            return;
        }
        if (m_art == QLatin1String("verwerfen") && !m_angebot)
            return;
        if (m_schritt == 2 && m_art == QLatin1String("absturz")) {
            melden(QStringLiteral("Ergebnis eingegeben"));
            m_takt.stop();
            return;
        }
        if (m_schritt == 2 && m_art == QLatin1String("verwerfen")) {
            if (!kopieGeschrieben())
                return;
            melden(QStringLiteral("Sicherung geschrieben"));
        }
        switch (m_schritt) {
            case 0: {
                auto* ergebnisse = haupt ? haupt->findChild<QToolButton*>(QStringLiteral("ErgebnisBtn")) : nullptr;
                if (ergebnisse && ergebnisse->isEnabled()) {
                    spaeter(ergebnisse);
                    ++m_schritt;
                }
                break;
            }
            case 1: {
                QWidget* liste = sichtbar(QStringLiteral("ErgebnisListeDlg"));
                auto* tabelle = liste ? liste->findChild<QTableWidget*>() : nullptr;
                if (!tabelle)
                    break;
                tabelle->setCurrentCell(1, 5);
                tabelle->edit(tabelle->currentIndex());
                for (QLineEdit* editor : tabelle->findChildren<QLineEdit*>()) {
                    if (!editor->isVisible())
                        continue;
                    QTest::keyClicks(editor, QStringLiteral("3 1"));
                    QTest::keyClick(editor, Qt::Key_Return);
                    ++m_schritt;
                    break;
                }
                break;
            }
            case 2: {
                QStringList offen;
                for (const char* name : {"ErgebnisListeDlg", "TabelleDlg"})
                    if (sichtbar(QString::fromLatin1(name)))
                        offen << QString::fromLatin1(name);
                melden(QStringLiteral("Offen: ") + offen.join(QStringLiteral(", ")));
                if (auto* schliessen =
                        haupt ? haupt->findChild<QPushButton*>(QStringLiteral("SchliessenBtn")) : nullptr) {
                    ++m_schritt;
                    spaeter(schliessen);
                }
                break;
            }
            default:
                break;
        }
    }

    // After the offer was taken: save once, then close once the save is done
    // (it takes the copy away; the file dialog's own event loop may tick here before).
    void wiederherstellen(QWidget* haupt) {
        if (!m_angebot || !haupt || m_schritt > 1 || (m_schritt == 1 && kopieGeschrieben()))
            return;
        const char* knopf = m_schritt == 0 ? "TurnierSpeichernBtn" : "SchliessenBtn";
        if (auto* b = haupt->findChild<QAbstractButton*>(QString::fromLatin1(knopf))) {
            ++m_schritt;
            // Taking the offer opens the tournament, and its plan overview may come up
            // before this click: a person cannot click under it, so neither does the script.
            QTimer::singleShot(0, b, [this, b] {
                if (QApplication::activeModalWidget()) {
                    --m_schritt;
                    return;
                }
                b->click();
            });
        }
    }

    const QString m_art;
    QTimer m_takt;
    QPointer<QWidget> m_beantwortet;
    bool m_angebot = false;
    int m_schritt = 0;
};

}  // namespace

class TDrehbuchPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "drehbuch.json")
public:
    QObject* create(const QString& name, const QString&) override {
        return name == QLatin1String("turnierdrehbuch") ? new TDrehbuch : nullptr;
    }
};

#include "Drehbuch.moc"
