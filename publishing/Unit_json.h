#pragma once
// The published data file: the tournament as one JSON document (title, date,
// addresses, groups with their matches and tables, final round, footer lines)
// that the results web page reads. It is written beside the tournament file
// whenever the user prints or uploads. The window only carries the last text
// built; it has no view.

#include "core/Endrunde.h"
#include "core/Fenster.h"
#include "core/Nachbar.h"
#include "core/Steuerelemente.h"

#include <QStringList>

class TEndrundenDlg;
class TEndrundenPlanungDlg;
class TErgebnisListeDlg;
class TGrNameDlg;
class THauptfenster;
class TPlattform;
class TTabelleDlg;
class TTurnierdauerDlg;
class TurnierDaten;
struct tVereinInfo;

// Web map search the address objects link to; the query key q follows.
inline const QString cKartenSuche = QStringLiteral("https://maps.google.com/maps");

// Name of the data file for a tournament file: lower-case ASCII, blanks as
// "_", other letters kept. Datei is the full path beside the tournament file.
struct tJsonDateiNamen {
    QString Datei;
    QString NameOhneExt;
};
tJsonDateiNamen JsonDateiNamen(const QString& LetzteDatei);

// The address object; stores the map address into the record's Maps first.
QString AdressObjekt(tVereinInfo& verein);

// One list of final-round games as the export sees it.
struct tEndrundenListe {
    const QList<tEndrundenSpiel>* Spiele = nullptr;
    bool Sichtbar = false;
};
struct tEndrundenDaten {
    bool MitZwRunde = false;
    bool MitEndrunde = false;
    tEndrundenListe ZwrPlatz1, ZwrPlatz2, Platz1, Platz2;
    QString Platzname1, Platzname2;
};
// The round array of one phase: pitch-2 game r before pitch-1 game r, pitch 1
// alone where pitch 2 has no such game.
QString RundenSpiele(const tEndrundenListe& platz1, const tEndrundenListe& platz2, const QString& name1,
                     const QString& name2);
// The "Endrunde" array: the intermediate round object (an empty object when
// its grid shows without a planned intermediate round), then the final round.
QString EndrundeJson(const tEndrundenDaten& e);

class TForm_JSon : public TForm {
    Q_OBJECT
public:
    // What the window uses: services, data and the neighbour windows it calls (looked up when called).
    struct tKontext {
        TDienste& dienste;
        TPlattform& plattform;
        TurnierDaten& daten;
        THauptfenster& Hauptfenster;
        tNachbar<TTurnierdauerDlg> TurnierdauerDlg;
        tNachbar<TErgebnisListeDlg> ErgebnisListeDlg;
        tNachbar<TErgebnisListeDlg> ErgebnisListeDlg2;
        tNachbar<TTabelleDlg> TabelleDlg;
        tNachbar<TEndrundenPlanungDlg> EndrundenPlanungDlg;
        tNachbar<TEndrundenDlg> EndrundenDlg;
        tNachbar<TGrNameDlg> GrNameDlg;
    };
    explicit TForm_JSon(const tKontext& kontext);
    // A new installation gets the results page beside the data it shows.
    void FormCreate() override;

    // The last document built, as its only line.
    QStringList Memo_JS;
    TButton Btn_ErstelleJSon{QStringLiteral("Btn_ErstelleJSon")};

    // Builds the document and writes the file; false (and the reason) when
    // the file could not be written.
    bool Btn_ErstelleJSonClick(QString* fehler = nullptr);
    void JSON_DatenErfassen();
    bool JSON_DateiErstellen(QString* fehler = nullptr);
    void JSON_DateiNamenErstellen();
    // The memo's text as the data file: UTF-8 with byte-order mark, one line
    // ended by CR LF, replacing the file in one step.
    bool MemoSpeichern(const QString& pfad, QString* fehler = nullptr) const;

private:
    QString Zeitpunkt() const;
    QString GruppenObjekt(int g) const;
    QString Ergebnisse(int g) const;
    QString Tabelle(int von, int anzahl) const;
    tEndrundenDaten Endrunde() const;
    QString Fusszeile() const;

    tKontext kontext;
    TurnierDaten& d;
};
