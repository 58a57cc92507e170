#include "core/model/cabinet/cabinet_texts.h"

#include "core/foundation/text/number_text.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/document/folio_text.h"

namespace quimbel {

namespace {

constexpr int scaleTextDecimals = 2;

} // namespace

QString TexteFolioVisibleAvecEchelle(const TArmoire& cabinet)
{
    const QString scale =
        ReelEnTexte(scaleTextDecimals, cabinet.EchelleFolio(cabinet.activeFolio()));
    return TexteFolioVisible(cabinet) + " [ " + tr("Ech") + ": " + scale + " ]";
}

} // namespace quimbel
