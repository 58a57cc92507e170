#pragma once

#include <QStringList>

#include <initializer_list>

namespace quimbel {

QString TexteListeVirgules(const QStringList& items);
QString TexteListeLignes(const QStringList& items);
/// A list short enough for a message: the middle of a long one is left out. Ends with "\r".
QString ResumerListe(const QStringList& lines);
/// Adds the text unless the list holds it, in any letter case.
void AjouterSansDoublon(QStringList& list, const QString& text);
/// The parts one after the other, in a text allocated once: for the lines that reports make by
/// the thousand.
QString joined(std::initializer_list<QStringView> parts);

} // namespace quimbel
