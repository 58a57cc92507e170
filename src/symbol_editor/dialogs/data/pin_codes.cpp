/*
 * Translates a pin to the text cells of its row in the pin list, and back. Each coded property has
 * a table that serves both directions, so what pinCells() writes is what takePinCells()
 * recognises. Text that matches nothing is ignored without a message, and the property keeps its
 * value.
 */
#include "symbol_editor/dialogs/data/pin_codes.h"

#include <utility>

namespace quimbel::plenor {

namespace {

constexpr int unitsPerMillimetre = 100;

template <typename Value>
using Codes = std::initializer_list<std::pair<Value, const char*>>;

// The same letter differs from table to table: H is the upper side here but a clock among the
// drawings, so a cell must be read with the table of its own column.
const Codes<TSens> sideCodes{
    {TSens::haut, "H"}, {TSens::bas, "B"}, {TSens::gauche, "G"}, {TSens::droite, "D"}};
const Codes<TGenreBroche> drawingCodes{{TGenreBroche::simpl, "S"},
                                       {TGenreBroche::negat, "N"},
                                       {TGenreBroche::clock, "H"},
                                       {TGenreBroche::neglc, "HN"},
                                       {TGenreBroche::alim, "A"}};
const Codes<TTypeBrocheF> functionCodes{
    {TTypeBrocheF::entree, "E"}, {TTypeBrocheF::sortie, "S"}, {TTypeBrocheF::neutre, "N"}};
const Codes<TTypeBrocheE> simulationCodes{
    {TTypeBrocheE::eNone, "N"},   {TTypeBrocheE::analogique, "A"},
    {TTypeBrocheE::digital, "D"}, {TTypeBrocheE::digitalCO, "CO"},
    {TTypeBrocheE::sondeD, "SO"}, {TTypeBrocheE::eHorsSim, "HS"}};
const Codes<TTypeBrocheP> priorityCodes{{TTypeBrocheP::prNone, "N"},
                                        {TTypeBrocheP::prPrioritaire, "O"}};
/// The lengths that the list offers, in millimetres.
constexpr std::array lengths{0, 1, 2, 3, 4, 6, 8};

template <typename Value>
QString codeOf(const Codes<Value>& codes, Value value)
{
    // A value absent from the table gives an empty cell. No code is empty, so reading that cell
    // back leaves the property untouched.
    for (const auto& [known, code] : codes) {
        if (known == value)
            return code;
    }
    return {};
}

/// Codes are read in any case.
template <typename Value>
void takeCode(const Codes<Value>& codes, const QString& cell, Value& value)
{
    for (const auto& [known, code] : codes) {
        // Only the case is forgiven: "hn" matches "HN", but " HN" with a space does not.
        if (cell.toUpper() == code) {
            value = known;
            return;
        }
    }
}

} // namespace

QStringList pinCells(const TBroche& pin)
{
    // The order must follow PinColumn. The number appears twice, and only the cell in numberColumn
    // is read back.
    return {pin.Num,
            pin.Num,
            pin.Nom,
            codeOf(sideCodes, pin.Sens),
            codeOf(drawingCodes, pin.Genre),
            codeOf(functionCodes, pin.TypeF),
            codeOf(simulationCodes, pin.TypeE),
            QString::number(pin.Long / unitsPerMillimetre),
            codeOf(priorityCodes, pin.TypeP)};
}

void takePinCells(TBroche& pin, const QStringList& cells)
{
    // Number and name are taken as they are, even when empty, and value() also gives an empty text
    // for a missing cell. The caller has to check them.
    pin.Num = cells.value(numberColumn);
    pin.Nom = cells.value(nameColumn);
    takeCode(sideCodes, cells.value(sideColumn), pin.Sens);
    takeCode(drawingCodes, cells.value(drawingColumn), pin.Genre);
    takeCode(functionCodes, cells.value(functionColumn), pin.TypeF);
    takeCode(simulationCodes, cells.value(simulationColumn), pin.TypeE);
    takeCode(priorityCodes, cells.value(priorityColumn), pin.TypeP);
    // "4" sets a length of 400. "5" is not offered, so a pin 500 long shows "5" and keeps its
    // length when read back.
    for (const int millimetres : lengths) {
        // Typed as shown: " 4" or "4.0" is no length.
        if (cells.value(lengthColumn) == QString::number(millimetres))
            pin.ChangerLongueur(millimetres * unitsPerMillimetre);
    }
}

} // namespace quimbel::plenor
