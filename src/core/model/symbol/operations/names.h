#pragma once

#include "core/model/symbol/operations/name_filter.h"
#include "core/model/symbol/terminal_name.h"

#include <QStringList>

// What the name of a symbol says of its family or its terminal strip, and the filters built on it.

namespace quimbel {

class TSymbole;

/// "KM12" gives KM, "12K3" gives 12K. A terminal and a bare number have none.
std::optional<QString> AbrFiltreValide(const TSymbole& symbol);
/// The strip of a terminal, read with that separator or else with any; the letters of another
/// symbol's name.
std::optional<QString> AbrUserFR(const TSymbole& symbol, std::optional<QChar> separator = {});

/// The filters ignore letter case.
bool AbrUserFRDansFiltre(const TSymbole& symbol, const QStringList& filter, QChar separator);
/// A terminal of that strip whose number is within these bounds.
bool DansFiltre(const TSymbole& symbol, const QString& strip, QChar separator, int lowest,
                int highest);
/// Its letters are among `accepted`; a name among `exceptions` inverts the answer.
bool DansFiltre(const TSymbole& symbol, const QStringList& accepted, const NameFilter& exceptions);

void RenommerBorne(TSymbole& terminal, const TDesignBorne& designation);
void RenommerBorne(TSymbole& terminal, TTypeIncrement strip, TTypeIncrement number);

} // namespace quimbel
