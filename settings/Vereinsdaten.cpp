/*
 * Keeps the club address book as a JSON file holding a list of clubs and one venue record.
 * tVereinsDaten stores the seven address fields as seven parallel string lists, which stay the
 * same length because every change appends, replaces or removes in all of them at once.
 * VereinsdatenAusJson and VereinsdatenAlsJson convert between those lists and the file text.
 * TVereinsdatenDlg loads the file in FormCreate and starts a new list from the venue when the file
 * is missing or unreadable. It switches between a browsing state with read-only fields and an
 * editing state; saving an entry or taking an address as venue rewrites the whole file.
 */
#include "settings/Vereinsdaten.h"

#include "settings/Einstell.h"
#include "settings/VereinInfo.h"
#include "support/JsonText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <array>
#include <cmath>

namespace {

// Prefix for the log lines written while loading.
const QString sModul = QStringLiteral("VereinsdatenLaden: ");
// The members of a club object, in the file's order.
const char* const cMitglieder[7] = {"Name", "Strasse", "Plz", "Ort", "Land", "Rufnummer", "Logo"};

// Texts are taken without double quotation marks; a number (a postcode typed
// as one) is taken as its digits.
void werteSetzen(tVereinInfo& v, const std::array<QString, 7>& w) {
    // Adressfelder follows the same order as cMitglieder, so file member k lands in field k.
    const auto felder = Adressfelder(v);
    for (int k = 0; k < cAnzAdressfelder; ++k)
        *felder[size_t(k)] = w[size_t(k)];
}

// Reads the seven members of one club object; the first bad member ends the read with no result,
// and its reason, prefixed with wo, goes to grund when grund is not null.
std::optional<std::array<QString, 7>> vereinLesen(const QJsonValue& wert, const QString& wo, QString* grund) {
    if (!wert.isObject()) {
        if (grund)
            *grund = wo + QStringLiteral(" ist kein Objekt");
        return std::nullopt;
    }
    const QJsonObject o = wert.toObject();
    std::array<QString, 7> w;
    for (int i = 0; i < 7; ++i) {
        const QString mitglied = QString::fromLatin1(cMitglieder[i]);
        const QJsonValue v = o.value(mitglied);
        if (v.isString()) {
            const QString text = v.toString().remove(u'"');
            // Half a surrogate pair (a damaged file) cannot be written as UTF-8:
            // the book shows at once what its next save will hold.
            w[size_t(i)] = text.isValidUtf16() ? text : QString::fromUtf8(text.toUtf8());
        } else if (v.isDouble()) {
            const double zahl = v.toDouble();
            // Integral values under 1e15 are printed as plain digits: 1234567 gives "1234567",
            // where QString::number on the double would give "1.23457e+06"; other numbers, such as
            // 12.5, keep the default form.
            w[size_t(i)] = zahl == std::floor(zahl) && std::fabs(zahl) < 1e15 ? QString::number(qint64(zahl))
                                                                              : QString::number(zahl);
        } else {
            // Null, boolean, array and object values fail; an absent member gets its own message,
            // so a missing member can be told apart from one of the wrong kind.
            if (grund)
                *grund =
                    wo + (v.isUndefined() ? QStringLiteral(": \"") + mitglied + QStringLiteral("\" fehlt")
                                          : QStringLiteral(": \"") + mitglied + QStringLiteral("\" ist kein Text"));
            return std::nullopt;
        }
    }
    return w;
}

}  // namespace

// --- club list -----------------------------------------------------------------------

std::array<QStringList*, 7> tVereinsDaten::Listen() {
    // Same order as Adressfelder and Adresswerte, so list k holds field k.
    return {&VereinsName, &Strasse, &Plz, &Ort, &Land, &Tel, &Logo};
}

std::array<const QStringList*, 7> tVereinsDaten::Listen() const {
    return {&VereinsName, &Strasse, &Plz, &Ort, &Land, &Tel, &Logo};
}

void tVereinsDaten::Anhaengen(const tVereinInfo& v) {
    const auto werte = Adresswerte(v);
    const auto listen = Listen();
    for (int k = 0; k < cAnzAdressfelder; ++k)
        listen[size_t(k)]->append(werte[size_t(k)]);
}

void tVereinsDaten::Entfernen(int i) {
    // An index out of range changes nothing; otherwise the row is removed from every list, which
    // keeps them aligned.
    if (i < 0 || i >= Anzahl())
        return;
    for (QStringList* l : Listen())
        l->removeAt(i);
}

void tVereinsDaten::Ersetzen(int i, const tVereinInfo& v) {
    if (i < 0 || i >= Anzahl())
        return;
    const auto werte = Adresswerte(v);
    const auto listen = Listen();
    for (int k = 0; k < cAnzAdressfelder; ++k)
        (*listen[size_t(k)])[i] = werte[size_t(k)];
}

// Out of range yields an empty record, so a combo box index of -1 gives blank fields.
tVereinInfo tVereinsDaten::Verein(int i) const {
    tVereinInfo v;
    if (i < 0 || i >= Anzahl())
        return v;
    const auto felder = Adressfelder(v);
    const auto listen = Listen();
    for (int k = 0; k < cAnzAdressfelder; ++k)
        *felder[size_t(k)] = listen[size_t(k)]->at(i);
    return v;
}

// --- file format -----------------------------------------------------------------------

std::optional<tVereinsdatenInhalt> VereinsdatenAusJson(const QByteArray& json, QString* grund) {
    QJsonParseError fehler;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &fehler);
    if (fehler.error != QJsonParseError::NoError) {
        if (grund)
            *grund = QStringLiteral("kein gültiges JSON ab Zeichen ") + QString::number(fehler.offset + 1);
        return std::nullopt;
    }
    if (!doc.isObject()) {
        if (grund)
            *grund = QStringLiteral("kein JSON-Objekt");
        return std::nullopt;
    }
    const QJsonObject wurzel = doc.object();
    const QJsonValue liste = wurzel.value(QStringLiteral("VereinsDaten"));
    if (!liste.isArray()) {
        if (grund)
            *grund = liste.isUndefined() ? QStringLiteral("\"VereinsDaten\" fehlt")
                                         : QStringLiteral("\"VereinsDaten\" ist keine Liste");
        return std::nullopt;
    }
    const QJsonValue ort = wurzel.value(QStringLiteral("Spielort"));
    // Checked before vereinLesen so that an absent venue is reported as missing rather than as no
    // object.
    if (ort.isUndefined()) {
        if (grund)
            *grund = QStringLiteral("\"Spielort\" fehlt");
        return std::nullopt;
    }
    tVereinsdatenInhalt inhalt;
    const auto spielort = vereinLesen(ort, QStringLiteral("Spielort"), grund);
    if (!spielort)
        return std::nullopt;
    werteSetzen(inhalt.Spielort, *spielort);
    const QJsonArray vereine = liste.toArray();
    // One bad club rejects the whole file, so no partial list is returned; the error names the
    // club by its position counted from one.
    for (qsizetype i = 0; i < vereine.size(); ++i) {
        const auto w = vereinLesen(vereine[i], QStringLiteral("Verein ") + QString::number(i + 1), grund);
        if (!w)
            return std::nullopt;
        tVereinInfo v;
        werteSetzen(v, *w);
        inhalt.Vereine.Anhaengen(v);
    }
    return inhalt;
}

QByteArray VereinsdatenAlsJson(const tVereinsDaten& vereine, const tVereinInfo& spielort) {
    auto objekt = [](const tVereinInfo& v) {
        const std::array<QString, 7> w = Adresswerte(v);
        QList<std::pair<QString, QString>> felder;
        for (int i = 0; i < 7; ++i)
            felder.append({QString::fromLatin1(cMitglieder[i]), JsonText::Text(w[size_t(i)])});
        return JsonText::Objekt(felder);
    };
    QStringList liste;
    // Clubs with an empty name are left out of the file, while the venue is always written, even
    // with an empty name.
    for (int i = 0; i < vereine.Anzahl(); ++i)
        if (!vereine.VereinsName[i].isEmpty())
            liste << objekt(vereine.Verein(i));
    return JsonText::Objekt({{QStringLiteral("VereinsDaten"), JsonText::Liste(liste)},
                             {QStringLiteral("Spielort"), objekt(spielort)}})
        .toUtf8();
}

// --- window ----------------------------------------------------------------------------

TVereinsdatenDlg::TVereinsdatenDlg(const tKontext& a)
    : TForm(a.dienste, QStringLiteral("VereinsdatenDlg")), kontext(a), d(a.daten) {
    setCaption(QStringLiteral("Vereinsdaten"));
    // Six captions for the six text fields; the logo has no edit field.
    const char* const beschriftungen[6] = {"Vereinsname", "Straße", "Plz", "Wohnort", "Land", "Rufummer"};
    const std::array<TEdit*, 6> felder = Felder();
    for (int i = 0; i < 6; ++i)
        felder[size_t(i)]->setCaption(QString::fromUtf8(beschriftungen[i]));
    SpeedButton_Neu.setCaption(QStringLiteral("Neuer Eintrag"));
    SpeedButton_Bearbeiten.setCaption(QStringLiteral("Eintrag bearbeiten"));
    SpeedButton_Speichern.setCaption(QStringLiteral("Eintrag speichern"));
    SpeedButton_Loeschen.setCaption(QStringLiteral("Eintrag löschen"));
    SpeedButton_LogoSuchen.setCaption(QStringLiteral("Logo suchen"));
    SpeedButton_Abbruch.setCaption(QStringLiteral("Abbrechen"));
    SpeedButton_Spielort.setCaption(QStringLiteral("Adresse als Spielort übernehmen"));
    Label_Spielort.setCaption(QStringLiteral("Hier findet das Turnier statt: "));

    ComboBoxVereine.OnChange = [this] { ComboBoxVereineChange(); };
    // The save button follows the name field only while editing: ComboBoxVereineChange also fills
    // the read-only fields while browsing, and that must not enable saving.
    Edit_Name.OnChange = [this] {
        if (!Edit_Name.ReadOnly())
            SpeedButton_Speichern.setEnabled(!Edit_Name.Text().isEmpty());
    };
    SpeedButton_Neu.OnClick = [this] { SpeedButton_NeuClick(); };
    SpeedButton_Bearbeiten.OnClick = [this] { SpeedButton_BearbeitenClick(); };
    SpeedButton_Speichern.OnClick = [this] { SpeedButton_SpeichernClick(); };
    SpeedButton_Loeschen.OnClick = [this] { SpeedButton_LoeschenClick(); };
    SpeedButton_LogoSuchen.OnClick = [this] { SpeedButton_LogoSuchenClick(); };
    SpeedButton_Abbruch.OnClick = [this] { SpeedButton_AbbruchClick(); };
    SpeedButton_Spielort.OnClick = [this] { SpeedButton_SpielortClick(); };
}

std::array<TEdit*, 6> TVereinsdatenDlg::Felder() {
    return {&Edit_Name, &Edit_Strasse, &Edit_Plz, &Edit_Ort, &Edit_Land, &Edit_Tel};
}

std::array<TLabel*, 6> TVereinsdatenDlg::SpielortLabels() {
    return {&Label_Spielort_Vereinsname, &Label_Spielort_Strasse, &Label_Spielort_Plz,
            &Label_Spielort_Ort,         &Label_Spielort_Land,    &Label_Spielort_TelNr};
}

void TVereinsdatenDlg::FormCreate() {
    TForm::FormCreate();
    VereinsdatenDatei = d.MyDocDir + QStringLiteral("Datenbank/Vereinsdaten.json");
    // Loading comes first so that NormalerZustand enables Bearbeiten and Loeschen from the loaded
    // count.
    VereinsdatenLaden();
    NormalerZustand();
}

void TVereinsdatenDlg::NormalerZustand() {
    BearbeiteterEintrag = -1;
    SpeedButton_Neu.setEnabled(true);
    // Editing and deleting need at least one entry.
    SpeedButton_Bearbeiten.setEnabled(Verreinsdaten.Anzahl() > 0);
    SpeedButton_Abbruch.setEnabled(false);
    SpeedButton_Speichern.setEnabled(false);
    SpeedButton_LogoSuchen.setEnabled(false);
    SpeedButton_Loeschen.setEnabled(Verreinsdaten.Anzahl() > 0);
    FelderBearbeitbar(false);
}

void TVereinsdatenDlg::FelderBearbeitbar(bool ja) {
    for (TEdit* e : Felder())
        e->setReadOnly(!ja);
}

void TVereinsdatenDlg::SpielortAnzeigen() {
    const auto werte = Adresswerte(d.SpielOrt);
    const auto labels = SpielortLabels();
    // Only the six text values are shown; the logo has no label here.
    for (int k = 0; k < cAnzAdressTexte; ++k)
        labels[size_t(k)]->setCaption(werte[size_t(k)]);
}

// --- file ------------------------------------------------------------------------------

void TVereinsdatenDlg::VereinsdatenLaden() {
    Log(sModul + VereinsdatenDatei);
    // With no file yet, the list starts with the venue and is written at once, so the next start
    // finds a file.
    if (!QFileInfo::exists(VereinsdatenDatei)) {
        AusSpielortBeginnen();
        VereinsdatenSpeichern();
        Log(sModul + QStringLiteral("Datei nicht vorhanden."));
        return;
    }
    Log(sModul + QStringLiteral("Einlesen"));
    QFile f(VereinsdatenDatei);
    QString grund;
    std::optional<tVereinsdatenInhalt> inhalt;
    // A file that cannot be opened is handled like a damaged one.
    if (f.open(QIODevice::ReadOnly))
        inhalt = VereinsdatenAusJson(f.readAll(), &grund);
    else
        grund = QStringLiteral("nicht lesbar: ") + f.errorString();
    f.close();
    if (!inhalt) {
        BeschaedigteDateiErsetzen(grund);
        return;
    }
    d.SpielOrt = inhalt->Spielort;
    // Only the address of the organiser comes from here; its map link stays.
    const QString maps = d.VeranstalterInfo.Maps;
    d.VeranstalterInfo = inhalt->Spielort;
    d.VeranstalterInfo.Maps = maps;
    SpielortAnzeigen();
    Verreinsdaten = inhalt->Vereine;
    ComboBoxVereine.setItems(Verreinsdaten.VereinsName);
    // After loading, the last club in the list is selected.
    if (Verreinsdaten.Anzahl() > 0)
        ComboBoxVereine.setText(Verreinsdaten.VereinsName.last());
    Log(sModul + QStringLiteral("fertig"));
    ComboBoxVereineChange();
}

void TVereinsdatenDlg::AusSpielortBeginnen() {
    tVereinInfo erster = d.SpielOrt;
    // The venue's address becomes the first club, marked as having no logo.
    erster.Logo = QStringLiteral("-");
    Verreinsdaten = tVereinsDaten{};
    Verreinsdaten.Anhaengen(erster);
    ComboBoxVereine.setItems(Verreinsdaten.VereinsName);
    ComboBoxVereine.setItemIndex(0);
    SpielortAnzeigen();
    ComboBoxVereineChange();
}

// A damaged book is neither thrown away nor read half: it is kept beside the
// new one, and the user learns why the list starts again.
void TVereinsdatenDlg::BeschaedigteDateiErsetzen(const QString& grund) {
    const QFileInfo info(VereinsdatenDatei);
    // The backup lies beside the book: base name, "_defekt_" and the current time; if that name
    // exists, _2, _3 and so on are tried until a free one is found.
    const QString stamm = info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral("_defekt_") +
                          kontext.plattform.Jetzt().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    QString sicherung = stamm + QStringLiteral(".json");
    for (int n = 2; QFileInfo::exists(sicherung); ++n)
        sicherung = stamm + u'_' + QString::number(n) + QStringLiteral(".json");
    // A rename moves the file; if it fails, a copy leaves the original in place, and either way
    // gesichert means a backup exists.
    const bool gesichert = QFile::rename(VereinsdatenDatei, sicherung) || QFile::copy(VereinsdatenDatei, sicherung);
    AusSpielortBeginnen();
    QString text = QStringLiteral("Die Vereinsdaten sind beschädigt und konnten nicht gelesen werden:\n") +
                   VereinsdatenDatei + QStringLiteral("\n(") + grund + QStringLiteral(")\n\n");
    if (gesichert) {
        text += QStringLiteral("Die beschädigte Datei wurde aufbewahrt als:\n") + sicherung +
                QStringLiteral("\n\nDie Vereinsliste beginnt neu mit dem Spielort.");
    } else {
        text += QStringLiteral(
            "Die Datei konnte nicht gesichert werden und bleibt vorerst unverändert.\n\n"
            "Die Vereinsliste beginnt neu mit dem Spielort; beim nächsten Speichern "
            "wird die Datei ersetzt.");
    }
    dienste.Meldung(text, TMsgDlgType::mtWarning, mbOK, Name());
    // The damaged file is overwritten only once a backup of it exists; otherwise it stays until
    // the next save.
    if (gesichert)
        VereinsdatenSpeichern();
}

bool TVereinsdatenDlg::VereinsdatenSpeichern() {
    Log(QStringLiteral("VereinsdatenSpeichern: ") + VereinsdatenDatei);
    const QByteArray json = VereinsdatenAlsJson(Verreinsdaten, d.SpielOrt);
    QSaveFile f(VereinsdatenDatei);
    // QSaveFile writes to a temporary file and replaces the book only on commit; the chain stops
    // at the first failed step, so a failed or short write leaves the old file in place.
    const bool ok = QDir().mkpath(QFileInfo(VereinsdatenDatei).absolutePath()) && f.open(QIODevice::WriteOnly) &&
                    f.write(json) == json.size() && f.commit();
    if (!ok) {
        const QString grund = f.errorString();
        Log(QStringLiteral("VereinsdatenSpeichern: Fehler: ") + grund);
        dienste.Meldung(
            QStringLiteral("Die Vereinsdaten konnten nicht gespeichert werden:\n") + VereinsdatenDatei + u'\n' + grund,
            TMsgDlgType::mtError, mbOK, Name());
        return false;
    }
    Log(QStringLiteral("VereinsdatenSpeichern: Fertig"));
    return true;
}

// --- browsing and editing ----------------------------------------------------------------

void TVereinsdatenDlg::ComboBoxVereineChange() {
    // With nothing selected the index is -1, so the fields are cleared.
    const tVereinInfo verein = Verreinsdaten.Verein(ComboBoxVereine.ItemIndex());
    const auto werte = Adresswerte(verein);
    const auto felder = Felder();
    for (int k = 0; k < cAnzAdressTexte; ++k)
        felder[size_t(k)]->setText(werte[size_t(k)]);
    // "-" is the book's mark for a club without a logo.
    ImageVereinsLogo.setDatei(verein.Logo == QLatin1String("-") ? QString() : verein.Logo);
}

void TVereinsdatenDlg::EingabeBeginnen() {
    FelderBearbeitbar(true);
    SpeedButton_Neu.setEnabled(false);
    SpeedButton_Bearbeiten.setEnabled(false);
    // Save starts enabled only when the name field already holds text, as when an existing entry
    // is edited.
    SpeedButton_Speichern.setEnabled(!Edit_Name.Text().isEmpty());
    SpeedButton_Loeschen.setEnabled(false);
    SpeedButton_Abbruch.setEnabled(true);
    SpeedButton_LogoSuchen.setEnabled(true);
}

void TVereinsdatenDlg::SpeedButton_NeuClick() {
    // -1 marks a new entry, which SpeedButton_SpeichernClick appends.
    BearbeiteterEintrag = -1;
    for (TEdit* e : Felder())
        e->setText(QString());
    // A new entry starts with an empty logo.
    NeuesLogo.clear();
    ImageVereinsLogo.setDatei(QString());
    EingabeBeginnen();
}

void TVereinsdatenDlg::SpeedButton_BearbeitenClick() {
    const int i = ComboBoxVereine.ItemIndex();
    if (i < 0 || i >= Verreinsdaten.Anzahl())
        return;
    ComboBoxVereineChange();
    BearbeiteterEintrag = i;
    // The logo starts as the entry's current one, so saving without a search keeps it.
    NeuesLogo = Verreinsdaten.Logo.at(i);
    EingabeBeginnen();
}

void TVereinsdatenDlg::SpeedButton_LogoSuchenClick() {
    TDateiDialogAngaben a;
    a.Titel = QStringLiteral("Logo suchen");
    a.Filter = QStringLiteral(
        "Alle (*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.tif;*.tiff;*.ico;*.emf;*.wmf)|"
        "*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.tif;*.tiff;*.ico;*.emf;*.wmf|"
        "GIF-Bild|*.gif|JPEG-Bild|*.jpg;*.jpeg|PNG-Bild|*.png|Symbol|*.ico|"
        "Erweiterte Metadatei|*.emf|Metadatei|*.wmf");
    // The file dialog opens in the Logo folder, or in the folder of the logo chosen so far.
    a.Verzeichnis = NeuesLogo.isEmpty() ? d.MyDocDir + QStringLiteral("Logo/") : QFileInfo(NeuesLogo).path();
    a.MussExistieren = true;
    const auto wahl = kontext.plattform.DateiOeffnenDialog(a);
    if (!wahl)
        return;
    NeuesLogo = QFileInfo(*wahl).absoluteFilePath();
    ImageVereinsLogo.setDatei(NeuesLogo);
}

void TVereinsdatenDlg::SpeedButton_SpeichernClick() {
    // Ignored while browsing, when the fields are read-only, and while the name is empty.
    if (Edit_Name.ReadOnly() || Edit_Name.Text().isEmpty())
        return;
    tVereinInfo neu;
    const auto werte = Adressfelder(neu);
    const auto felder = Felder();
    for (int k = 0; k < cAnzAdressTexte; ++k)
        *werte[size_t(k)] = felder[size_t(k)]->Text();
    neu.Logo = NeuesLogo;
    const int korrigiert = BearbeiteterEintrag;
    // A valid edited index is replaced in place and anything else is appended; the selection then
    // goes to the replaced row or to the new last row.
    if (korrigiert >= 0 && korrigiert < Verreinsdaten.Anzahl())
        Verreinsdaten.Ersetzen(korrigiert, neu);
    else
        Verreinsdaten.Anhaengen(neu);
    ComboBoxVereine.setItemIndex(-1);
    ComboBoxVereine.setItems(Verreinsdaten.VereinsName);
    ComboBoxVereine.setItemIndex(korrigiert >= 0 ? korrigiert : Verreinsdaten.Anzahl() - 1);
    // NormalerZustand resets BearbeiteterEintrag and locks the fields before they are refilled
    // from the selection.
    NormalerZustand();
    ComboBoxVereineChange();
    VereinsdatenSpeichern();
}

void TVereinsdatenDlg::SpeedButton_AbbruchClick() {
    NormalerZustand();
    NeuesLogo.clear();
    ImageVereinsLogo.setDatei(QString());
    // Refilling from the selection discards whatever was typed.
    ComboBoxVereineChange();
}

void TVereinsdatenDlg::SpeedButton_LoeschenClick() {
    const int i = ComboBoxVereine.ItemIndex();
    if (i < 0 || i >= Verreinsdaten.Anzahl())
        return;
    // Any answer but Yes leaves the list as it was.
    if (dienste.Meldung(QStringLiteral("Soll der Eintrag „%1“ aus den Vereinsdaten gelöscht werden?")
                            .arg(Verreinsdaten.VereinsName.at(i)),
                        TMsgDlgType::mtConfirmation, mbYes | mbNo, Name()) != mrYes)
        return;
    Verreinsdaten.Entfernen(i);
    ComboBoxVereine.setItemIndex(-1);
    ComboBoxVereine.setItems(Verreinsdaten.VereinsName);
    NormalerZustand();
    // The first remaining club is selected; an emptied list leaves the index at -1 and clears the
    // fields.
    if (Verreinsdaten.Anzahl() > 0)
        ComboBoxVereine.setItemIndex(0);
    ComboBoxVereineChange();
}

void TVereinsdatenDlg::SpeedButton_SpielortClick() {
    const auto felder = Felder();
    // The six text fields go into both the venue and the organiser; their Logo and Maps stay as
    // they were.
    for (tVereinInfo* v : {&d.SpielOrt, &d.VeranstalterInfo}) {
        const auto werte = Adressfelder(*v);
        for (int k = 0; k < cAnzAdressTexte; ++k)
            *werte[size_t(k)] = felder[size_t(k)]->Text();
    }
    SpielortAnzeigen();
    // The settings window writes the organiser's name from its field when the
    // program ends; the field must not bring back the old name. The settings
    // store takes both addresses at once: a command run meanwhile (an export,
    // an upload) reads them from there.
    if (kontext.EinstellDlg) {
        kontext.EinstellDlg->NameVeranstalter.setText(d.VeranstalterInfo.Vereinsname);
        kontext.EinstellDlg->AdressenSpeichern();
    }
    // The book is rewritten so that its venue record matches.
    VereinsdatenSpeichern();
}
