/*
 * Registers free substitute families for font names used in tournament files, and reports the
 * family a name actually resolves to through Qt's font matching.
 */
#include "printing/DruckSchriften.h"

#include <QFont>
#include <QFontInfo>

void DruckSchriftenEinrichten() {
    const QStringList matura{QStringLiteral("Lobster Two"), QStringLiteral("Lobster")};
    const QStringList brush{QStringLiteral("Kaushan Script")};
    QFont::insertSubstitutions(QStringLiteral("Matura MT Script Capitals"), matura);
    QFont::insertSubstitutions(QStringLiteral("Maturasc"), matura);
    QFont::insertSubstitutions(QStringLiteral("Brush Script MT"), brush);
    QFont::insertSubstitutions(QStringLiteral("Brushsci"), brush);
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

QString DruckSchriftFamilie(const QString& name) {
    // QFontInfo reports the family the font database actually matched, which reflects the
    // substitutions registered above.
    return QFontInfo(QFont(name)).family();
}
