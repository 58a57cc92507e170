/*
 * Changes the drawing order of an arc or a closed outline by moving it within its list, and offers
 * this in a popup menu. Both menu actions end in changeLevel, which does the move inside one
 * SymbolEdit.
 */
#include "symbol_editor/tools/modifying/level_menu.h"

#include "core/editor/host/symbol_host.h"
#include "core/foundation/text/translate.h"
#include "symbol_editor/dialogs/objects/object_dialogs.h"

#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace quimbel::plenor {

namespace {

/// The menu opens a little up and to the left of the pointer.
constexpr QPoint menuOffset{-50, -20};

// A rotation keeps the order of the other elements. With A B C D and index 1, toFront gives A C D
// B, otherwise B A C D. The index must be that of an existing element, since at + 1 is formed from
// it.
template <typename T>
void moveInList(std::vector<T>& list, int index, bool toFront)
{
    const auto at = list.begin() + index;
    if (toFront)
        std::rotate(at, at + 1, list.end());
    else
        std::rotate(list.begin(), at, at + 1);
}

void changeLevel(SymbolHost& host, const LevelTarget& target, bool toFront, const QString& name)
{
    SymbolEdit edit(host, name);
    TSymbole& symbol = edit.document().symbol();
    if (target.kind == LevelTarget::Kind::arc)
        moveInList(symbol.LAr, target.index, toFront);
    else
        moveInList(symbol.LZo, target.index, toFront);
    // An object already at the end it is sent to leaves the list as it was, hence the conditional
    // commit.
    edit.commitIfChanged();
}

} // namespace

void MettreDevant(SymbolHost& host, const LevelTarget& target)
{
    changeLevel(host, target, true, tr("Mettre devant"));
}

void MettreDerriere(SymbolHost& host, const LevelTarget& target)
{
    changeLevel(host, target, false, tr("Mettre derrière"));
}

void showLevelMenu(SymbolHost& host, const LevelTarget& target, const PointerEvent& at)
{
    QMenu menu(host.widget());
    menu.setObjectName("PpMenuNiveau");
    menu.addAction(tr("Mettre devant"), [&] { MettreDevant(host, target); })
        ->setObjectName("PPMNiveau1");
    menu.addAction(tr("Mettre derrière"), [&] { MettreDerriere(host, target); })
        ->setObjectName("PPMNiveau2");
    if (target.kind == LevelTarget::Kind::arc) {
        const bool circle = host.symbol().LAr.at(std::size_t(target.index)).IsCercle();
        const QString caption =
            circle ? tr("Modifier le cercle...") : tr("Modifier l'arc de cercle...");
        menu.addAction(caption, [&] { modifyArcShape(host, target.index); })
            ->setObjectName("PPMNiveau3");
    }
    // exec returns once the menu has closed, so the actions can hold host and target by reference.
    menu.exec(host.widget()->mapToGlobal(at.pixel.toPoint() + menuOffset));
}

} // namespace quimbel::plenor
