/*
 * Ties the frame's own commands to what they do. bindFrameCommands() hands window arranging and
 * the suite's programs to helpers shared with other editors, and bindBars() covers the bars, the
 * options and the online dialogs. The lambdas that need the frame hold it by reference, so it must
 * outlive the bindings. They read the options when the command runs, so a changed proxy needs no
 * new binding.
 */
#include "schematic_editor/frame/frame_commands.h"

#include "core/editor/frame/bar_reset.h"
#include "core/editor/frame/customize_bars_dialog.h"
#include "core/editor/frame/frame_bindings.h"
#include "core/editor/online/info_dialog.h"
#include "core/editor/online/internet_resources_dialog.h"
#include "core/editor/online/library_folders_dialog.h"
#include "core/editor/online/library_update_dialog.h"
#include "core/editor/window/folio_window.h"
#include "core/foundation/desktop/help.h"
#include "core/foundation/journal/journal.h"
#include "schematic_editor/dialogs/options/options_dialog.h"
#include "schematic_editor/dialogs/options/preferences_dialog.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/frame/menus.h"
#include "schematic_editor/options/options.h"

#include <QToolBar>

namespace quimbel::zarvel {

namespace {

void bindBars(const Binder& bind, TMDI& frame)
{
    bind.always(Cmd::ShowAllBars, [&frame] {
        // Only shows bars: one that is not in essentialBars() stays as the user left it.
        for (const QString& name : essentialBars())
            frame.toolBars().bar(name).show();
    });
    bind.always(Cmd::Options, [&frame] { editOptions(frame); });
    bind.always(Cmd::UpdateLibraries, [&frame] { OuvrirDlgMAJ(&frame, OptionsCourantes.Proxy); });
    bind.always(Cmd::ConfigureLibraries, [&frame] { TDlgConfigLib(&frame).run(); });
    bind.always(Cmd::About, [&frame] {
        TDlgInfo dialog(&frame, NomLogiciel(TSoft::ZV), VersionActive(), {TTypeCAO::caoZV});
        // With no window open, the dialog's FichierDeTravail keeps the value it was made with.
        if (const EditorWindow* window = frame.activeWindow())
            dialog.FichierDeTravail = window->fileName();
        dialog.run();
    });
    bind.always(Cmd::InternetResources, [&frame] {
        // The callback opens the update dialog on the owner it is handed, not on the frame as
        // Cmd::UpdateLibraries does.
        TDlgInternetZV(&frame, [](QWidget* owner) {
            OuvrirDlgMAJ(owner, OptionsCourantes.Proxy);
        }).run();
    });
    bind.dialog<TDlg120>(Cmd::SchematicPreferences);
    bind.always(Cmd::ResetBars, [&frame] { resetBarLayout(frame, frame.toolBars()); });
    // The categories are built anew at each opening, from the menu and bar layout.
    bind.always(Cmd::CustomizeBars, [&frame] {
        CustomizeBarsDialog(frame, frame.toolBars(), commandCategories()).run();
    });
}

} // namespace

void bindFrameCommands(const Binder& bind, TMDI& frame)
{
    bindArrangements(bind, frame,
                     {Cmd::Cascade, Cmd::TileVertically, Cmd::TileHorizontally, Cmd::ArrangeIcons,
                      Cmd::MinimizeAll});
    bindBars(bind, frame);
    bindSuitePrograms(frame.commands(), {Cmd::StartPlenor, Cmd::StartOmbrix, Cmd::StartDusquel,
                                         Cmd::StartMokran, Cmd::StartBravik, Cmd::StartTessup});
    bind.always(Cmd::ShowJournal, [] { journal().Afficher(); });
    bind.always(Cmd::Help, [] { AfficherAide(); });
}

} // namespace quimbel::zarvel
