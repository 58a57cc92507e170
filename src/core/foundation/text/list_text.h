#pragma once

#include <QStringList>

namespace quimbel {

QString TexteListeVirgules(const QStringList& items);
QString TexteListeLignes(const QStringList& items);
/// A list short enough for a message: the middle of a long one is left out. Ends with "\r".
QString ResumerListe(const QStringList& lines);
/// Adds the text unless the list holds it, in any letter case.
void AjouterSansDoublon(QStringList& list, const QString& text);

} // namespace quimbel
