/*
 * Turns a folio's nature into display text, which is translated, or into a control-name suffix,
 * which is not, so that names stay the same in every language.
 */
#include "project_printer/project/folio_entry.h"

#include "core/foundation/text/translate.h"

namespace quimbel::tessup {

QString TexteNatureFolio(TNatureFolio nature)
{
    return nature == TNatureFolio::nfSchema ? tr("Schéma") : tr("Armoire");
}

QString natureSuffix(TNatureFolio nature)
{
    return nature == TNatureFolio::nfSchema ? "Sch" : "Arm";
}

QString TFolioFusion::TexteInfo(int code) const
{
    constexpr int mergedLine = 1;
    if (code != mergedLine)
        return {};
    return TexteNatureFolio(Folio.Nature) + ": " + Folio.Nom;
}

} // namespace quimbel::tessup
