#pragma once

#include "core/foundation/text/number_parsing.h"
#include "core/model/object/folio_set.h"
#include "core/model/symbol/designator.h"

namespace quimbel {

class TSchema;

/// Which symbols to rename, and how. Each action reads only its own settings.
struct RenumberingRequest {
    enum class Action {
        byAbbreviation,
        byName,
        compose,
        ofAbbreviation,
        startingWith,
        shiftNames,
        shiftTerminals,
    };
    enum class Order { byName, leftToRight, ofDocument };

    Action action = Action::byAbbreviation;
    TSetFolio folios;
    Order order = Order::byName;
    TOptionCNom composition;

    QString pattern; ///< Of `compose`: <F>, <Sa>, <Si>, <Px>, <Py> and <Ch1> to <Ch8>.
    int folioDigits = 2;
    int indexDigits = 2;
    QString abbreviation; ///< Of `ofAbbreviation`.
    QString nameStart;    ///< Of `startingWith`.
    bool changePrefix = false;
    QString newPrefix;
    QString firstName; ///< Of `shiftNames`.
    int nameShift = 1;
    QString strip; ///< Of `shiftTerminals`.
    int firstTerminal = 1;
    int terminalShift = 1;

    bool masters = false; ///< Their slaves follow them.
    bool skipMastersOfDistantSlaves = false;
    bool terminals = false;
    bool cables = false;
    bool inputsOutputs = false;
    bool others = true;

    std::optional<NumberedText> split(const QString& name) const
    {
        return SeparerTexteNombre(name, composition.Inverse);
    }
};

/// Why names cannot be shifted from the one given; empty when they can, and for other actions.
QString nameShiftFault(const TSchema& schema, const RenumberingRequest& request);

/// Lists the changes in the journal's present report. Gives the number of symbols renamed, slaves
/// included. A request that `nameShiftFault` refuses is an Error.
int Renumeroter(TSchema& schema, const RenumberingRequest& request);

} // namespace quimbel
