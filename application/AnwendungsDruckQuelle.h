/*
 * Adapts the abstract TDruckQuelle to the application: every override answers from the TAnwendung
 * given to the constructor. The source holds no state of its own beyond that reference, so the
 * application must outlive it. Queries are const; EndrundeErstellen, ErgebnisLinkQRCode,
 * TextBearbeiten and the two season-chart calls are not, because they drive windows.
 */
#pragma once
// The print dialog's view of the other windows, on the application's models.

#include "printing/DruckQuelle.h"

class TAnwendung;

class TAnwendungsDruckQuelle : public TDruckQuelle {
public:
    // Stores a reference only; nothing is copied or owned.
    explicit TAnwendungsDruckQuelle(TAnwendung& anwendung) : app(anwendung) {}

    bool Liga() const override;
    int AnzMannschaften() const override;
    bool ZweiGruppen() const override;
    bool ZweiPlaetze() const override;
    bool OhneZeiten() const override;
    QString UebersichtZelle(int gruppe, int spalte, int spiel) const override;
    QString SchiriZelle(int gruppe, int spiel) const override;
    tPaarungen Paarung(int gruppe, int spiel) const override;
    bool MitSchiriListe() const override;
    bool MitPunktdifferenz() const override;
    tEndrundenStand Endrunde() const override;
    void EndrundeErstellen() override;
    QStringList Endstand() const override;
    void Fusszeilen(QString& zeile1, QString& zeile2, bool endrunde) const override;
    bool AutoFusszeile() const override;
    QImage ErgebnisLinkQRCode() override;
    void TextBearbeiten(int slot) override;
    const tTabellenZeile* TabellenZeile(int zeile) const override;
    int WelcherSpieltagIstHeute() const override;
    QString BewertungsArt() const override;
    QString ErgebnisListenZelle(int spalte, int zeile) const override;
    tSpieltagDatum SpieltagDatum(int spieltag) const override;
    int SpielfreiIst(int spieltag) const override;
    void SaisonverlaufZeichnen(QPainter& maler, const QRectF& ziel) override;
    void SaisonverlaufZeigen() override;

private:
    // Not owned: the application is created and destroyed elsewhere.
    TAnwendung& app;
};
