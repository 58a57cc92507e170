/*
 * Opens the dialog that fits an object of the symbol and reports whether it ended with OK.
 * editSymbolObject chooses by the kind of the hit and modifies the object in place through the
 * host. The ask functions serve placing instead: the caller's object is the template, and it is
 * overwritten from the dialog only after OK, so a cancelled placement leaves it as it was.
 */
#include "symbol_editor/dialogs/objects/object_dialogs.h"

#include "core/editor/host/symbol_host.h"
#include "core/model/symbol/symbol.h"
#include "symbol_editor/dialogs/data/characteristics_dialog.h"
#include "symbol_editor/dialogs/data/data_commands.h"
#include "symbol_editor/dialogs/data/fields_dialog.h"
#include "symbol_editor/dialogs/objects/arc_dialog.h"
#include "symbol_editor/dialogs/objects/background_outline_dialog.h"
#include "symbol_editor/dialogs/objects/closed_outline_dialog.h"
#include "symbol_editor/dialogs/objects/mini_drawing_dialog.h"
#include "symbol_editor/dialogs/objects/outline_dialog.h"
#include "symbol_editor/dialogs/objects/svg_image_dialog.h"
#include "symbol_editor/dialogs/objects/text_dialog.h"
#include "symbol_editor/frame/main_frame.h"
#include "symbol_editor/window/symbol_window.h"

namespace quimbel::plenor {

namespace {

// Both ways of editing the cabinet view open at this page, so it must follow the page order of the
// characteristics dialog.
constexpr int cabinetViewPage = 3;

bool editLine(SymbolHost& host, LineKind kind, int index)
{
    return TDlg09(host, kind, index).run();
}

/// In a window of the frame, the dialog can also give the cabinet view to the other symbols.
bool editCabinetView(SymbolHost& host)
{
    // A host that is not a TChild, or a window whose top-level widget is not a TMDI, leaves frame
    // null and gets the plain dialog below.
    auto* window = dynamic_cast<TChild*>(&host);
    auto* frame = window ? dynamic_cast<TMDI*>(window->widget()->window()) : nullptr;
    if (frame)
        return defineCharacteristics(*frame, *window, cabinetViewPage);
    return TDlg04(host, cabinetViewPage, 0).run();
}

} // namespace

bool editSymbolObject(SymbolHost& host, const SymbolObjectHit& hit)
{
    switch (hit.kind) {
    case SymbolObjectKind::Outline:
        return editLine(host, LineKind::Outline, hit.index);
    case SymbolObjectKind::Arc:
        return editLine(host, LineKind::Arc, hit.index);
    case SymbolObjectKind::Curve:
        return editLine(host, LineKind::Curve, hit.index);
    case SymbolObjectKind::ClosedOutline:
        return TDlg11(host, hit.index).run();
    case SymbolObjectKind::Background:
        return TDlg23(host, hit.index).run();
    case SymbolObjectKind::MiniDrawing:
        // The index must still be valid in LMd: it selects the template here and the drawing that
        // OK replaces.
        return TDlg05(host, host.symbol().LMd.at(hit.index), TDlgActionMode::aModifier, hit.index)
            .run();
    case SymbolObjectKind::Text:
        return TDlg105(host, host.symbol().LTe.at(hit.index), TDlgActionMode::aModifier, hit.index)
            .run();
    case SymbolObjectKind::SvgImage:
        // A symbol holds a single ImageSVG, so the hit's index is not needed.
        return TDlg27(host, TDlgActionMode::aModifier).run();
    case SymbolObjectKind::Field:
        return TDlg02(host, hit.index).run();
    case SymbolObjectKind::CabinetLabel:
        return editCabinetView(host);
    // Pins, their names and their numbers end here. The caller cannot tell this false from a
    // cancelled dialog.
    default:
        return false;
    }
}

// An arc has two dialogs: a hit in editSymbolObject opens TDlg09 through editLine, while this one
// opens TDlg03.
bool modifyArcShape(SymbolHost& host, int index)
{
    return TDlg03(host, host.symbol().LAr.at(index), TDlgActionMode::aModifier, index).run();
}

bool askMiniDrawing(SymbolHost& host, TMiniDessin& drawing)
{
    // The dialog is a named object because its result is read from it after run() has returned.
    TDlg05 dialog(host, drawing, TDlgActionMode::aPlacer);
    if (!dialog.run())
        return false;
    drawing = dialog.M();
    return true;
}

bool askText(SymbolHost& host, TTexte& text)
{
    TDlg105 dialog(host, text, TDlgActionMode::aPlacer);
    if (!dialog.run())
        return false;
    text = dialog.T();
    return true;
}

bool askArc(SymbolHost& host, TArc& arc)
{
    TDlg03 dialog(host, arc, TDlgActionMode::aPlacer);
    if (!dialog.run())
        return false;
    arc = dialog.Ar();
    return true;
}

} // namespace quimbel::plenor
