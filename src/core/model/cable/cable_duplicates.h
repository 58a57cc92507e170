#pragma once

#include "core/model/cable/cable_list.h"

/// Looking for the cores that the definitions of one cable name twice.
namespace quimbel {

/// Letter case is ignored.
int NombreOccurrences(const QStringList& texts, const QString& text);
void SupprimerOccurrences(QStringList& texts, const QString& text);
std::optional<QString> ChercherPremierDoublon(const QStringList& texts);

/// The definitions that have exactly the same designator.
struct TDoublonDefCable {
    QString Repere;
    Selection<const TDefCable> ListDefCable;
    QString Notation; ///< All their cores.

    bool HasDoublon() const { return ListDefCable.size() > 1; }
    /// The first core that is named twice.
    std::optional<QString> HasDoublonDansNotation() const;
    /// All of them, each as often as it is named.
    QStringList doubledCores() const;
};

using TListDoublonDefCable = std::vector<TDoublonDefCable>;

/// Adds a definition's cores after those joined before.
void appendCores(QString& notation, const QString& cores);
/// The cables in the order of their first definitions.
TListDoublonDefCable RemplirListDoublonDefCable(const Selection<const TDefCable>& definitions);
TListDoublonDefCable RemplirListDoublonDefCable(const TListDefCable& definitions);
/// Drops the cables that are drawn only once.
void NeGarderQueLesDoublons(TListDoublonDefCable& cables);
void sortByDesignator(TListDoublonDefCable& cables);

/// Keeps the first definition that has each key, whatever its letter case.
void keepFirstOfEach(Selection<const TDefCable>& definitions,
                     const std::function<QString(const TDefCable&)>& keyOf);
/// The same by designator.
void SupprimerLesDoublons(Selection<const TDefCable>& definitions);

} // namespace quimbel
