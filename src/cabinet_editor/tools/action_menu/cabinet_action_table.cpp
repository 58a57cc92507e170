/*
 * Holds the fixed choices of the right-button pop-up. Each row of suggestions pairs one or more
 * modes with the commands to offer after them: mSupprimer, for instance, leads to DeleteBlock,
 * PlaceSymbol and Rail. The two view modes point at each other, m_VueFolio offering WholeCabinet
 * and m_VueSchema offering WholeFolio.
 */
#include "cabinet_editor/tools/action_menu/cabinet_action_table.h"

#include "cabinet_editor/commands/command_tags.h"
#include "cabinet_editor/window/cabinet_modes.h"

namespace quimbel::mokran {

const ActionMenuTable& cabinetActionTable()
{
    using enum Cmd;
    using enum TMode;
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. mNewDat_Fle carries its CabinetMode prefix because the using declarations cover only
    // Cmd and TMode.
    static const ActionMenuTable table{
        .always = {Move, Modify, Delete, CopyFormat, {}, Hand},
        .suggestions = {
            {{mNul, mModifier, mTabNew, m_Annuler}, {PlaceSymbol, Rail, Text}},
            {{mSymboleNew}, {Rail}},
            {{mTexteNew}, {TextZone, Line, Rectangle}},
            {{mZoneTexteNew}, {Line, Rectangle, Rail}},
            {{mNewDst_rect}, {RoundedRectangle, Line, Text}},
            {{mNewDst_reca}, {Line, FunctionBlock, Circle}},
            {{mNewDst_lign}, {LineStyle, Rectangle, FunctionBlock}},
            {{mNewDst_cerc}, {Line, RoundedRectangle, Text}},
            {{mNewDat_fct}, {Line, Rectangle, Text}},
            {{CabinetMode::mNewDat_Fle}, {FunctionBlock, Rail, PlaceSymbol}},
            {{mDeplacer}, {MoveBlock, CopyBlock, Rail}},
            {{mSupprimer}, {DeleteBlock, PlaceSymbol, Rail}},
            {{mBlockCopier, mBlockOuvrir, mBlockEcrire}, {MoveBlock, Rail, PlaceSymbol}},
            {{mBlockDeplacer}, {CopyBlock, Rail, PlaceSymbol}},
            {{mBlockSupprimer}, {Undo, Rail, PlaceSymbol}},
            {{mMain}, {ZoomZone, WholeFolio, Rail}},
            {{mZoomZone}, {WholeCabinet, Rail}},
            {{m_VueFolio}, {WholeCabinet, PlaceSymbol, Rail}},
            {{m_VueSchema}, {WholeFolio, PlaceSymbol, Rail}},
        }};
    return table;
}

} // namespace quimbel::mokran
