#pragma once
// A small JSON writer that keeps the order of the members as given (files the
// Windows version reads expect their members in a fixed order). Compact, one
// line; characters outside ASCII are written as they are (the text is UTF-8).

#include <QString>
#include <QStringList>
#include <utility>

namespace JsonText {

// A string value, quoted and escaped.
QString Text(const QString& wert);
// An object from (name, value) pairs in this order; the values are JSON already.
QString Objekt(const QList<std::pair<QString, QString>>& felder);
// An array of values that are JSON already.
QString Liste(const QStringList& werte);

}  // namespace JsonText
