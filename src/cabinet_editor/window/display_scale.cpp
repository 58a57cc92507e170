/*
 * Turns a pointer position into the text shown for it and builds the menu that picks between the
 * two display scales. The text is first made as drawn; at the folio's scale its two lengths are
 * then replaced by real ones in brackets.
 */
#include "cabinet_editor/window/display_scale.h"

#include "cabinet_editor/window/cabinet_host.h"
#include "core/foundation/text/translate.h"

#include <QMenu>

#include <cmath>

namespace quimbel::mokran {

namespace {

QString bracketed(const QString& length)
{
    return "[ " + length + " ]";
}

} // namespace

PointerPosition describeCabinetPointer(const CabinetHost& host, TPoint point, TUnite unit,
                                       TEchelleAffichage scale)
{
    PointerPosition position = describePointer(host, point, unit);
    // In the unit uRe the position stays as it is, whatever the scale.
    if (scale != TEchelleAffichage::eaEchelleF || unit == TUnite::uRe)
        return position;

    const double factor = host.document().EchelleFolio(host.activeFolio());
    const TPoint offset = point - host.document().settings().Origine;
    // The origin is taken off before dividing, so only the distance from it is scaled. With a
    // factor of 0.1, an offset of 500 becomes 5000; the result is rounded to whole model units.
    const TPoint real{int(std::lround(offset.X / factor)), int(std::lround(offset.Y / factor))};
    const PointerPosition scaled = describeLengths(real, {}, unit);
    position.x.text = bracketed(scaled.x.text);
    position.y.text = bracketed(scaled.y.text);
    return position;
}

void addDisplayScaleItems(QMenu& menu, TEchelleAffichage chosen,
                          const std::function<void(TEchelleAffichage)>& choose)
{
    menu.addSeparator();
    for (const auto& [text, scale] :
         {std::pair{tr("Echelle 1"), TEchelleAffichage::eaEchelle1},
          {tr("[ Echelle du folio ]"), TEchelleAffichage::eaEchelleF}}) {
        // Both are captured by copy, as the menu item can be triggered after this function has
        // returned.
        QAction* item = menu.addAction(text, [choose, scale] { choose(scale); });
        item->setCheckable(true);
        item->setChecked(chosen == scale);
    }
}

} // namespace quimbel::mokran
