/*
 * Connects the commands for a symbol's data to the dialogs that edit it, each run on the window
 * the command was given for. The simulation dialog opens only after a confirmation, the
 * characteristics dialog may pass its cabinet view on to the other open symbols, and the cross
 * reference dialog receives a callback that opens linked symbols through the frame.
 */
#include "symbol_editor/dialogs/data/data_commands.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "symbol_editor/dialogs/data/characteristics_dialog.h"
#include "symbol_editor/dialogs/data/cross_reference_dialog.h"
#include "symbol_editor/dialogs/data/fields_dialog.h"
#include "symbol_editor/dialogs/data/gates_dialog.h"
#include "symbol_editor/dialogs/data/pin_list_dialog.h"
#include "symbol_editor/dialogs/data/simulation_dialog.h"
#include "symbol_editor/frame/main_frame.h"

namespace quimbel::plenor {

namespace {

/// The schematic editor simulates with its own program: the user is told first.
void editSimulationParameters(TChild& window)
{
    if (confirm(tr("Sorvig est un simulateur utilisé par le logiciel Lurvex.\r"
                   "Zarvel utilise sa version PELGOR pour la simulation.\r\r"
                   "Le dialogue \"Paramètres Sorvig\" est donc inutile pour Pelgor.\r\r"
                   "Poursuivre  ?"),
                MessageKind::Warning))
        TDlg13(window).run();
}

// Windows of another kind fail the cast and are left out, as is the given window itself, compared
// by address. With three symbols open the result has two entries; with one it is empty.
std::vector<TChild*> otherWindows(const TMDI& frame, const TChild& window)
{
    std::vector<TChild*> others;
    for (EditorWindow* shown : frame.windows()) {
        if (auto* child = dynamic_cast<TChild*>(shown); child && child != &window)
            others.push_back(child);
    }
    return others;
}

/// Each other window takes the cabinet view as a change of its own, which it can undo.
void AffecterAutreFenetre_VueArmoire(const TMDI& frame, const TChild& window)
{
    for (TChild* other : otherWindows(frame, window)) {
        SymbolEdit edit(*other, tr("Définir les caractéristiques"));
        edit.document().symbol().VueArmoire = window.symbol().VueArmoire;
        edit.commitIfChanged();
    }
}

// The dialog knows nothing of the frame; it gets this callback, which zooms only when the open
// succeeded and a child window is active.
void editCrossReferences(TMDI& frame, TChild& window)
{
    const auto openSymbol = [&frame](const QString& path) {
        if (frame.files().open(path) && frame.activeChild())
            frame.activeChild()->Btn_ZoomSchemaEntier();
    };
    TDlg15(window, openSymbol).run();
}

} // namespace

bool defineCharacteristics(TMDI& frame, TChild& window, int page)
{
    TDlg04 dialog(window, page, int(otherWindows(frame, window).size()));
    if (!dialog.run())
        return false;
    // The copy reads the view from the window's symbol, not from the dialog, so it has to wait
    // until run() has succeeded.
    if (dialog.toOtherWindows())
        AffecterAutreFenetre_VueArmoire(frame, window);
    return true;
}

// Handlers that need the frame keep a reference to it, so the frame must outlive the bindings.
void bindDataCommands(const Binder& bind, TMDI& frame)
{
    bind.onWindow(Cmd::Fields, [](TChild& window) { TDlg02(window).run(); });
    bind.onWindow(Cmd::Characteristics,
                  [&frame](TChild& window) { defineCharacteristics(frame, window, 1); });
    bind.onWindow(Cmd::EditPins, [](TChild& window) { EditerBroches(window); });
    bind.onWindow(Cmd::Gates, [](TChild& window) { DefinirPortes(window); });
    bind.onWindow(Cmd::SorvigParameters, editSimulationParameters);
    bind.onWindow(Cmd::CrossReferences,
                  [&frame](TChild& window) { editCrossReferences(frame, window); });
}

} // namespace quimbel::plenor
