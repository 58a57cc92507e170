/*
 * Offers the ways of joining a rail's symbols in a pop-up and applies the one chosen. The menu is
 * built from the list of choices, and the index of the chosen action leads back to the choice,
 * whose flags are handed to the alignment along with the folio's scale.
 */
#include "cabinet_editor/tools/rail_duct/rail_joining.h"

#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/tools/editing/object_menu.h"
#include "core/foundation/text/translate.h"

#include <QMenu>

namespace quimbel::mokran {

const std::vector<JoiningChoice>& joiningChoices()
{
    static const std::vector<JoiningChoice> choices{
        {tr("Joindre les symboles ( X - Sans marge )"), false, false},
        {tr("Joindre les symboles ( X - Avec marges )"), true, false},
        {tr("Joindre les symboles ( X+Y - Sans marge )"), false, true},
        {tr("Joindre les symboles ( X+Y - Avec marges )"), true, true},
    };
    return choices;
}

void JoindreSymboles(CabinetHost& host, const TRail& rail, const JoiningChoice& choice)
{
    CabinetEdit edit(host, choice.caption);
    const TArmoire& cabinet = host.document();
    const double scale = cabinet.EchelleFolio(rail.Folio);
    Selection<TSymbole> onRail;
    for (const TSymbole* symbol : cabinet.ListS.onFolio(rail.Folio)) {
        // Each symbol is opened for change through the edit, which yields the writable reference
        // that the alignment needs.
        if (rail.SymboleSurRail(*symbol, scale))
            onRail.push_back(&edit.change(*symbol));
    }
    AlignerSurRail(onRail, rail,
                   {.AvecMarge = choice.AvecMarge, .AvecY = choice.AvecY, .FacteurEchelle = scale});
    // Joining symbols that are already in place should not leave an empty undo step.
    edit.commitIfChanged();
}

void MenuJoindreRail(CabinetHost& host, const TRail& rail)
{
    QMenu menu(host.widget());
    for (const JoiningChoice& choice : joiningChoices())
        menu.addAction(choice.caption);
    const QAction* chosen = execObjectMenu(menu);
    if (!chosen)
        return;
    // Valid because the menu holds one action per choice, in the same order. A separator or an
    // extra entry would shift the index.
    const int index = int(menu.actions().indexOf(chosen));
    JoindreSymboles(host, rail, joiningChoices().at(index));
}

} // namespace quimbel::mokran
