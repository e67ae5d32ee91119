#pragma once
// The final standings view: the tournament name on top and one line per place.
// It has no logic of its own; the final-round window sizes it and writes its
// lines, printing reads them.

#include "core/Fenster.h"
#include "core/Nachbar.h"
#include "core/Steuerelemente.h"

#include <QStringList>

// The read-only tree list: entry 0 is the top entry, 1..n its children.
class TEndstandListe : public TSteuerelement {
    Q_OBJECT
public:
    using TSteuerelement::TSteuerelement;
    int Anzahl() const { return int(m_eintraege.size()); }
    QString Eintrag(int i) const { return m_eintraege.value(i); }
    QStringList Eintraege() const { return m_eintraege; }
    // Entries the list does not have are left alone.
    void setEintrag(int i, const QString& text);
    void setEintraege(const QStringList& eintraege);
    void Hinzufuegen(const QString& text);
    void LetztenLoeschen();
    int Schriftgroesse() const { return m_schriftgroesse; }
    void setSchriftgroesse(int groesse);

private:
    QStringList m_eintraege;
    int m_schriftgroesse = 10;
};

class TEndergebnisDlg : public TForm {
    Q_OBJECT
public:
    // What the window uses: services, data and the neighbour windows it calls (looked up when called).
    struct tKontext {
        TDienste& dienste;
        tNachbar<TEndergebnisDlg> EndergebnisDlg;
        tNachbar<TEndergebnisDlg> EndergebnisDlg2;
    };
    TEndergebnisDlg(const tKontext& kontext, const QString& name);

    TEndstandListe TreeViewEndstand{QStringLiteral("TreeViewEndstand")};
    // Sized for the current tournament.
    bool initialisiert = false;
    // Client area and position on the screen; the final-round window places it.
    int ClientWidth = 220;
    int ClientHeight = 0;
    int Left = 0;
    int Top = 0;
    static constexpr double cZeilenHoehe = 16.5;

    void TeilnehmerzahlSetzen(const QString& Turniername, int Anzahl);
    void EndergebnisInitialisieren();
    void FormCreate() override;
    void FormDblClick();
    // Page Up / Page Down from the window or its list; true when swallowed.
    bool TreeViewEndstandKeyDown(bool vonListeOderFenster, int taste);
    static constexpr int cTasteBildAuf = 0x21;
    static constexpr int cTasteBildAb = 0x22;

Q_SIGNALS:
    void groesseGeaendert();

private:
    tKontext kontext;
};
