#include "support/WinReg.h"

#include "support/INITutils.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString EinstellungsOrdner() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Quorvel");
}

QString LiveDatenDatei() {
    return EinstellungsOrdner() + QStringLiteral("/Live/daten.json");
}

TWinRegistry::TWinRegistry(const QString& keyPath) : FFileName(keyPath) {
    m_pfad = EinstellungsOrdner() + u'/' + keyPath + QStringLiteral(".ini");
    m_daten = TIniDatei::lesen(m_pfad);
    m_geschrieben = m_daten.alsBytes();
}

QString TWinRegistry::ReadString(const QString& Section, const QString& Ident, const QString& Default) const {
    QString w;
    return m_daten.wert(Section, Ident, w) ? w : Default;
}

int TWinRegistry::ReadInteger(const QString& Section, const QString& Ident, int Default) const {
    QString w;
    return m_daten.wert(Section, Ident, w) ? ProfilIntAusText(w) : Default;
}

bool TWinRegistry::ReadBool(const QString& Section, const QString& Ident, bool Default) const {
    QString w;
    return m_daten.wert(Section, Ident, w) ? ProfilIntAusText(w) != 0 : Default;
}

bool TWinRegistry::ValueExists(const QString& Section, const QString& Ident) const {
    QString w;
    return m_daten.wert(Section, Ident, w);
}

void TWinRegistry::WriteString(const QString& Section, const QString& Ident, const QString& Value) {
    // The store keeps texts exactly; quotes protect blanks at the ends, which
    // the INI reader would strip.
    const bool schuetzen = Value != Value.trimmed() || Value.startsWith(u'"') || Value.startsWith(u'\'');
    schreiben(Section, Ident, schuetzen ? u'"' + Value + u'"' : Value);
}

void TWinRegistry::WriteInteger(const QString& Section, const QString& Ident, int Value) {
    schreiben(Section, Ident, QString::number(Value));
}

void TWinRegistry::WriteBool(const QString& Section, const QString& Ident, bool Value) {
    schreiben(Section, Ident, Value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TWinRegistry::schreiben(const QString& Section, const QString& Ident, const QString& Value) {
    // Values are written through at once (the match clock reads them), but only
    // when they change: the main window rewrites the same data on every edit.
    m_daten.setzen(Section, Ident, Value);
    if (m_stapel == 0)
        speichern();
}

void TWinRegistry::speichern() {
    if (!m_daten.geaendert())
        return;
    // Values that a batch changed and changed back (opening a file resets the
    // tournament, then loads the same names) leave the file as it is.
    const QByteArray text = m_daten.alsBytes();
    if (text == m_geschrieben) {
        m_daten.alsGespeichertMarkieren();
        return;
    }
    QDir().mkpath(QFileInfo(m_pfad).absolutePath());
    // The store keeps the FTP passwords: nobody else may read it.
    if (m_daten.speichern(m_pfad, nullptr, true)) {
        m_daten.alsGespeichertMarkieren();
        m_geschrieben = text;
    }
}
