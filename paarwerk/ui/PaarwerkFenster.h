#pragma once
// The editor's window: group size, the table of matches with its buttons, the
// check beside it, and the file menu.

#include "paarwerk/MatrixEditor.h"

#include <QMainWindow>
#include <QMessageBox>
#include <functional>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TMatrixTabelle;
class TMatrixTabellenModell;

class TPaarwerkFenster : public QMainWindow {
    Q_OBJECT
public:
    explicit TPaarwerkFenster(QWidget* parent = nullptr);
    ~TPaarwerkFenster() override;

    TMatrixEditor& Editor() { return m_editor; }

    // Opens the file (shown with a message when it cannot be read).
    bool DateiOeffnen(const QString& datei);
    // Save and save as; false when not saved (cancelled, refused or failed).
    bool Speichern();
    bool SpeichernUnter();

    // Questions and file choices, replaceable in tests: the file dialog
    // (speichern: save dialog) gives the chosen path or nothing; the question
    // gives the pressed button.
    std::function<QString(bool speichern)> DateiWahl;
    std::function<QMessageBox::StandardButton(QMessageBox::Icon, const QString&, QMessageBox::StandardButtons)> Frage;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void aufbauen();
    void groesseGewaehlt(int n);
    void fuellen(const tSpielmatrix& m);
    void zeileBewegen(int richtung);
    // After rows came or went: the table again, row `gewaehlt` current.
    void tabelleNeu(int gewaehlt);
    void oeffnenGewaehlt();
    void neuGewaehlt();
    bool speichernNach(const QString& datei);
    // Whether unsaved changes may go: saved, or the user lets them go.
    bool aenderungenKlaeren();
    void anzeigen();
    void meldung(QMessageBox::Icon art, const QString& text);

    TMatrixEditor m_editor;
    TMatrixTabellenModell* m_modell = nullptr;
    TMatrixTabelle* m_tabelle = nullptr;
    QSpinBox* m_groesse = nullptr;
    QPushButton* m_handball = nullptr;
    QPushButton* m_erzeugen = nullptr;
    QLabel* m_herkunft = nullptr;
    QLabel* m_urteil = nullptr;
    QLabel* m_befunde = nullptr;
    QTableWidget* m_zahlen = nullptr;
};
