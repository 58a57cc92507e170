/*
 * Builds the context menu for the current action from a fixed table of suggestions and from what
 * lies under the pointer. The shared menu code receives the table, the window's mode and a
 * function that adds the entries special to schematics: the slaves of a master symbol and the link
 * of a terminal.
 */
#include "schematic_editor/frame/action_menu.h"

#include "core/editor/commands/action_menu.h"
#include "core/editor/tools/symbol/link_menu.h"
#include "core/foundation/interaction/messages.h"
#include "core/model/symbol/list/terminal_search.h"
#include "schematic_editor/commands/command_tags.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/picking/schematic_picker.h"
#include "schematic_editor/tools/schematic_modes.h"
#include "schematic_editor/window/schematic_window.h"

#include <QMenu>

namespace quimbel::zarvel {

namespace {

const ActionMenuTable& actionTable()
{
    using enum Cmd;
    using enum TMode;
    // Built at the first call and then shared, so the reference returned stays valid. Each row
    // pairs one or more modes with three commands: in mMain, for instance, the menu suggests
    // ZoomZone, WholeFolio and Wire. A mode stands in one row only, and a new one needs a row of
    // its own or a place in an existing one.
    static const ActionMenuTable table{
        .always = {Move, Modify, Delete, Escape, {}},
        .suggestions = {
            {{mNul, mModifier, m_Annuler, mTabNew}, {PlaceSymbol, Wire, Text}},
            {{SchematicMode::m1FilNew, SchematicMode::mPFilNew},
             {ConductorTypes, WireNumber, PlaceSymbol}},
            {{SchematicMode::mJonctionNew}, {ZoomZone, WholeDrawing, Wire}},
            {{SchematicMode::mNumeroNew}, {Wire, Cable, PlaceSymbol}},
            {{SchematicMode::mCableNew}, {CableEntry, Wire, PlaceSymbol}},
            {{mSymboleNew}, {Wire, Cable, FolioReference}},
            {{SchematicMode::mEntreCableNew}, {Cable, PlaceSymbol, Wire}},
            {{mTexteNew}, {TextZone, Line, Rectangle}},
            {{SchematicMode::mRenvoiNew}, {Wire, PlaceSymbol, Text}},
            {{mZoneTexteNew}, {Line, Rectangle, Wire}},
            {{mNewDst_rect}, {RoundedRectangle, Line, Text}},
            {{mNewDst_reca}, {Line, FunctionBlock, Circle}},
            {{mNewDst_lign}, {LineStyle, Rectangle, FunctionBlock}},
            {{mNewDst_cerc}, {Line, RoundedRectangle, Text}},
            {{mNewDat_fct}, {Line, Rectangle, Text}},
            {{mNewDat_V}, {CurrentArrow, Wire, PlaceSymbol}},
            {{mNewDat_I}, {VoltageArrow, Wire, PlaceSymbol}},
            {{mDeplacer}, {MoveBlock, CopyBlock, Wire}},
            {{mSupprimer}, {DeleteBlock, PlaceSymbol, Wire}},
            {{mBlockCopier, mBlockOuvrir, mBlockEcrire}, {MoveBlock, Wire, PlaceSymbol}},
            {{mBlockDeplacer}, {CopyBlock, Wire, PlaceSymbol}},
            {{mBlockSupprimer}, {Undo, Wire, PlaceSymbol}},
            {{mMain}, {ZoomZone, WholeFolio, Wire}},
            {{mZoomZone}, {WholeDrawing, Junction, Wire}},
            {{m_VueFolio}, {WholeDrawing, PlaceSymbol, Wire}},
            {{m_VueSchema}, {WholeFolio, PlaceSymbol, Wire}},
        }};
    return table;
}

void addTerminalLink(QMenu& menu, SchematicHost& host, const TBornier& strip, TPoint point)
{
    // Null when the strip has no terminal near the point, and the menu then gets no entry.
    const TBorne* terminal = strip.BorneProche(point);
    if (!terminal)
        return;
    const QString number = terminal->Numero.Text;
    const QString stripName = "[" + strip.name() + "] ";
    // May find no symbol. The entry is added all the same, and showSymbol() receives the message
    // to give in that case.
    const TSymbole* symbol = BorneFRExiste(host.document().ListS, strip.name(), number);
    const QString missing = stripName + number + tr("Borne non trouvée");
    // The texts are copied into the action, so it does not depend on the strip or the terminal
    // when it is triggered. The host is held by reference and must outlive the menu.
    menu.addMenu(tr("Borne"))->addAction("-->  " + stripName + tr("Borne ") + number, [=, &host] {
        showSymbol(host, symbol, missing);
    });
}

} // namespace

void MenuContextuelAction(TMDI& frame)
{
    // There must be an active window, as the pointer is used without a test.
    TChild& window = *frame.activeChild();
    const auto addOwn = [&window](QMenu& menu) {
        // The picker is made when the menu is being filled, so it takes the pointer's position at
        // that moment.
        const SchematicPicker picker(window, window.view().pointer());
        // Only a master symbol has slaves to list; others add nothing.
        if (const auto symbol = picker.ChercherSymbole(); symbol && symbol->IsMaitre())
            addSlaveItems(*menu.addMenu(tr("Liste des esclaves")), window, *symbol);
        if (const auto strip = picker.ChercherBornier())
            addTerminalLink(menu, window, *strip, picker.point());
    };
    // The mode decides which row of the table is used.
    quimbel::MenuContextuelAction(frame, actionTable(), window.suggestionMode(), frame.commands(),
                                  addOwn, window.options().Souris.Relacher);
}

} // namespace quimbel::zarvel
