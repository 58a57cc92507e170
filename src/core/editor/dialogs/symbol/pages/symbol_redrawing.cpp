/*
 * Runs a two-step exchange with the symbol editor through the two callbacks it is given, while
 * lent_ records that a drawing is out. setLent() changes the flag and the second button together,
 * so accepting is possible only after a successful first step.
 */
#include "core/editor/dialogs/symbol/pages/symbol_redrawing.h"

#include "core/foundation/text/translate.h"

#include <QPushButton>

namespace quimbel {

SymbolRedrawing::SymbolRedrawing(PlacedSymbolForm& shared, const Form& group, QWidget* page,
                                 const std::function<void()>& start,
                                 const std::function<void()>& accept, QObject* owner)
    : QObject(owner), page_(page)
{
    const Form steps = group.row();
    steps.button("BtnXS0", tr("1 - Exécuter Plenor"), start);
    accept_ = steps.button("BtnXS1", tr("2 - Accepter les modifications"), accept).enabled(false);
    steps.stretch();
    symbols_ = new RedrawnSymbols(shared, group, this);
}

void SymbolRedrawing::setLent(bool lent)
{
    lent_ = lent;
    accept_->setEnabled(lent);
}

bool SymbolRedrawing::validate() const
{
    // The order matters: the question appears only when a drawing is out and the page is visible.
    return !lent_ || !page_->isVisible() ||
           agreesToGoOn(tr("Avancé / Modifier le symbole / 1 - Exécuter Plenor: \r\r"
                           "Les modifications n'ont pas été acceptées."));
}

} // namespace quimbel
