// A script that runs inside the program and uses its windows as a person on
// the day of the tournament does: open the results of the tournament named on
// the command line, type a result, close the main window and answer the save
// question with No. With TURNIER_DREHBUCH=berechnen it types a team name,
// computes the plan and closes instead. Each step is written to stdout for the
// test that started the program. Loaded as a generic Qt plugin, so the
// program under test is the unchanged one.

#include <QAbstractButton>
#include <QApplication>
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

class TDrehbuch : public QObject {
public:
    TDrehbuch() : m_berechnen(qEnvironmentVariable("TURNIER_DREHBUCH") == QLatin1String("berechnen")) {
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
            if (!knopf)
                knopf = box->buttons().value(0);
            if (knopf)
                spaeter(knopf);
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            QTimer::singleShot(0, dialog, &QDialog::reject);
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
        if (m_berechnen) {
            berechnenSchritt(haupt);
            return;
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

    const bool m_berechnen;
    QTimer m_takt;
    QPointer<QWidget> m_beantwortet;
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
