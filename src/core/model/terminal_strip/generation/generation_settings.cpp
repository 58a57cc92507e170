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

QChar StripGenerationSettings::separatorCharacter() const
{
    const int index = autoStrips.separatorIndex;
    return isSeparatorIndex(index) ? terminalSeparators[index] : u'.';
}

QString StripGenerationSettings::separatorText() const
{
    const int index = autoStrips.separatorIndex;
    return isSeparatorIndex(index) ? CaractereSeparateur(index) : QString(".");
}

} // namespace quimbel
