#include "chronolix/UhrDaten.h"

#include "core/TurnierDefinitionen.h"
#include "settings/Klaenge.h"
#include "support/WinReg.h"

namespace {

// The store holds integers as decimal text; anything that does not start like
// a number has been damaged (by hand or by another program).
bool alsZahlLesbar(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    if (i < t.size() && t[i] == u'$')
        return i + 1 < t.size() && QStringLiteral("0123456789abcdefABCDEF").contains(t[i + 1]);
    return i < t.size() && t[i].isDigit();
}

class TLeser {
public:
    TLeser(const TWinRegistry& store, TUhrDaten& daten) : m_store(store), m_daten(daten) {}

    bool vorhanden(const QString& key) const { return m_store.ValueExists(cUhrSektion, key); }

    // The value when present and within min..max; otherwise the default, and the key is named.
    int zahl(const QString& key, int min, int max, int vorgabe) {
        if (!vorhanden(key)) {
            m_daten.Fehlend << key;
            return vorgabe;
        }
        const QString text = m_store.ReadString(cUhrSektion, key, QString());
        const int wert = m_store.ReadInteger(cUhrSektion, key, vorgabe);
        if (!alsZahlLesbar(text) || wert < min || wert > max) {
            m_daten.Ungueltig << key;
            return vorgabe;
        }
        return wert;
    }

    bool ja(const QString& key, bool vorgabe) {
        if (!vorhanden(key)) {
            m_daten.Fehlend << key;
            return vorgabe;
        }
        if (!alsZahlLesbar(m_store.ReadString(cUhrSektion, key, QString()))) {
            m_daten.Ungueltig << key;
            return vorgabe;
        }
        return m_store.ReadBool(cUhrSektion, key, vorgabe);
    }

    QString text(const QString& key) const { return m_store.ReadString(cUhrSektion, key, QString()).trimmed(); }

private:
    const TWinRegistry& m_store;
    TUhrDaten& m_daten;
};

}  // namespace

TUhrDaten UhrDatenLesen(const TWinRegistry& store, const QString& songOrdner) {
    TUhrDaten d;
    TLeser l(store, d);

    d.Spielzeit = l.zahl(QStringLiteral("Spielzeit"), 1, cUhrMaxMinuten, cUhrVorgabeMinuten);
    // Until the main program has a final round window the key is not written;
    // the group stage's time is the natural stand-in.
    const bool endrundeDa = l.vorhanden(QStringLiteral("SpielzeitEndRd"));
    d.SpielzeitEndRd =
        endrundeDa ? l.zahl(QStringLiteral("SpielzeitEndRd"), 1, cUhrMaxMinuten, d.Spielzeit) : d.Spielzeit;
    if (!endrundeDa)
        d.Fehlend << QStringLiteral("SpielzeitEndRd");

    const bool anzahlDa = l.vorhanden(QStringLiteral("AnzMannschaften"));
    const int n = l.zahl(QStringLiteral("AnzMannschaften"), 2, MaxAnzMannschaften, 2);
    if (l.vorhanden(QStringLiteral("AnzHalbzeiten")))
        d.Halbzeiten = l.zahl(QStringLiteral("AnzHalbzeiten"), 1, cMaxHalbzeiten, 0);
    d.ZweiPlaetze = l.ja(QStringLiteral("ZweiPlaetze"), false);
    d.EndrundeEinPlatz = l.ja(QStringLiteral("EndrundeEinPlatz"), false);

    // Without a usable team count the clock plays "Heim" against "Gast" unless
    // the first two names are there; with one, a missing name is shown the way
    // the main window shows an empty name field.
    const bool anzahlGueltig = anzahlDa && !d.Ungueltig.contains(QStringLiteral("AnzMannschaften"));
    d.Teams.clear();
    for (int i = 1; i <= n; ++i) {
        const QString key = QStringLiteral("Team") + QString::number(i);
        QString name = l.text(key);
        if (name.isEmpty()) {
            if (anzahlGueltig)
                d.Fehlend << key;
            name = anzahlGueltig ? QString::number(i) + QStringLiteral(". Team")
                                 : (i == 1 ? QStringLiteral("Heim") : QStringLiteral("Gast"));
        }
        d.Teams << name;
    }

    // The whistles of the program settings; the main program writes these only
    // when its settings are saved, so their absence is normal.
    const QString pfeife = songOrdner + cAnpfiffDatei;
    auto klang = [&](const char* name, const char* mit, QString& datei, bool& an) {
        datei = store.ReadString(cUhrSektion, QString::fromLatin1(name), pfeife);
        an = store.ReadBool(cUhrSektion, QString::fromLatin1(mit), true);
    };
    klang("SpielStartSoundName", "MitSpielStartSound", d.Klaenge.Anpfiff, d.Klaenge.MitAnpfiff);
    klang("SchlussMinutenSoundName", "MitSchlussMinutenSound", d.Klaenge.Schlussminute, d.Klaenge.MitSchlussminute);
    klang("SpielStoppSoundName", "MitSpielStoppSound", d.Klaenge.Abpfiff, d.Klaenge.MitAbpfiff);
    return d;
}

QString UhrDatenHinweis(const TUhrDaten& daten) {
    QStringList teile;
    if (daten.Fehlend.contains(QStringLiteral("Spielzeit")) &&
        daten.Fehlend.contains(QStringLiteral("AnzMannschaften")))
        return QStringLiteral("Keine Turnierdaten von Quorvel gefunden – Vorgabe: %1 Minuten, %2 gegen %3")
            .arg(daten.Spielzeit)
            .arg(daten.Teams.value(0), daten.Teams.value(1));
    if (!daten.Fehlend.isEmpty())
        teile << QStringLiteral("Es fehlt: ") + daten.Fehlend.join(QStringLiteral(", "));
    if (!daten.Ungueltig.isEmpty())
        teile << QStringLiteral("Ungültig: ") + daten.Ungueltig.join(QStringLiteral(", "));
    if (teile.isEmpty())
        return QString();
    return teile.join(QStringLiteral("; ")) + QStringLiteral(" – Vorgaben verwendet");
}

int AnzahlPlaetze(const TUhrDaten& daten, bool endrunde) {
    return daten.ZweiPlaetze && !(endrunde && daten.EndrundeEinPlatz) ? 2 : 1;
}
