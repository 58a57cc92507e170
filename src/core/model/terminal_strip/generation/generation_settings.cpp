/*
 * Supplies the default strip dimensions and cable symbol looks, and turns the separator index of
 * the automatic mode into a character or a text, both through the same range check.
 */
#include "core/model/terminal_strip/generation/generation_settings.h"

#include "core/model/symbol/terminal_name.h"

namespace quimbel {
namespace {

bool isSeparatorIndex(int index)
{
    return index >= 0 && index < int(terminalSeparators.size());
}

constexpr int defaultSplitTerminals = 10;
constexpr int defaultSplitSpacing = 3000;

} // namespace

TDimBornier defaultStripDimensions()
{
    TDimBornier dimensions;
    dimensions.Fractionner.NbBorne = defaultSplitTerminals;
    dimensions.Fractionner.EntreAxe = defaultSplitSpacing;
    dimensions.Position.Format = {rFo, rVe, rHo, rPa, rCo};
    return dimensions;
}

TOptionSymboleCable CableSymbols::defaultCableSymbolLooks()
{
    TOptionSymboleCable looks;
    looks.Trait.Width = 20;
    looks.Corps = {.Longueur = 2800, .Largeur = 400, .Fleche = 1200};
    looks.Peigne = {.A = 400, .B = 2400, .Ecart = 400};
    looks.Decalage = {.Champs = 1000, .Texte = 1200, .Peigne = 0};
    // Stacks the fields 300 apart: field 0 gets {1000, 0}, field 1 {1000, 300}, field 2 {1000,
    // 600}.
    for (int field = 0; field < int(looks.DecalageChamps.Valeur.size()); ++field)
        looks.DecalageChamps.Valeur[field] = {1000, 300 * (field + 1) - 300};
    return looks;
}

QChar StripGenerationSettings::separatorCharacter() const
{
    const int index = autoStrips.separatorIndex;
    // An index outside the list, such as -1, falls back to a dot here and in separatorText, so
    // that names are read and composed with the same separator.
    return isSeparatorIndex(index) ? terminalSeparators[index] : u'.';
}

QString StripGenerationSettings::separatorText() const
{
    const int index = autoStrips.separatorIndex;
    return isSeparatorIndex(index) ? CaractereSeparateur(index) : QString(".");
}

} // namespace quimbel
