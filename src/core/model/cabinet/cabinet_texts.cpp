/*
 * Builds two display texts from those shared by documents of folios: the active folio with its
 * scale added, and a symbol's position followed by its description.
 */
#include "core/model/cabinet/cabinet_texts.h"

#include "core/foundation/text/number_text.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/symbol/operations/descriptions.h"

namespace quimbel {

namespace {

constexpr int scaleTextDecimals = 2;

} // namespace

QString TexteFolioVisibleAvecEchelle(const TArmoire& cabinet)
{
    // Without a valid active folio, EchelleFolio gives 1 and the text shows that scale.
    const QString scale =
        ReelEnTexte(scaleTextDecimals, cabinet.EchelleFolio(cabinet.activeFolio()));
    return TexteFolioVisible(cabinet) + " [ " + tr("Ech") + ": " + scale + " ]";
}

QString PositionObjet(const TArmoire& cabinet, const TAvecFolio& object)
{
    const auto* symbol = dynamic_cast<const TSymbole*>(&object);
    if (!symbol)
        return {};
    // The position comes from the cabinet, the description from the symbol alone.
    return 'F' + PositionSymbole(cabinet, *symbol, 1) + ": " + TexteInfo_sansGNF(*symbol, 7);
}

} // namespace quimbel
