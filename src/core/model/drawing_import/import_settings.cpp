#include "core/model/drawing_import/import_settings.h"

namespace quimbel {

LineTypeCorrespondences defaultLineTypeCorrespondences()
{
    LineTypeCorrespondences entries;
    entries[0] = {QStringLiteral("CONTINU"), TStyloStyle::pSolid};
    entries[1] = {QStringLiteral("AXES"), TStyloStyle::pDashDot};
    return entries;
}

LayerChoice::LayerChoice(const QStringList& names)
{
    // A choice of layer "0" alone keeps every layer, as drawings without layers need.
    everything_ = names.size() == 1 && names.front() == u"0";
    for (const QString& name : names)
        names_.insert(name.toCaseFolded());
}

bool LayerChoice::passes(const QString& layer) const
{
    return everything_ || names_.contains(layer.toCaseFolded());
}

} // namespace quimbel
