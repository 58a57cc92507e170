/*
 * Binds the commands of the frame as a whole: window arrangement, bars, other programs, help and
 * dialogs. bindFrameCommands() passes one Binder through the helpers, which use always() for what
 * needs no symbol and onWindow() for what does. The lambdas hold the frame by reference, so it
 * must outlive the bindings.
 */
#include "symbol_editor/frame/frame_commands.h"

#include "core/editor/frame/bar_reset.h"
#include "core/editor/frame/customize_bars_dialog.h"
#include "core/editor/frame/window_arrangement.h"
#include "core/editor/online/info_dialog.h"
#include "core/editor/online/internet_resources_dialog.h"
#include "core/foundation/desktop/help.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/text/translate.h"
#include "symbol_editor/dialogs/options/options_dialog.h"
#include "symbol_editor/frame/information_window.h"
#include "symbol_editor/frame/main_frame.h"
#include "symbol_editor/frame/menus.h"

#include <QFileInfo>
#include <QToolBar>

namespace quimbel::plenor {

namespace {

void bindArrangements(const Binder& bind, TMDI& frame)
{
    // The first pair is spelled out so that the type of the list can be deduced; the braced pairs
    // after it follow that type.
    for (const auto& [command, arrangement] : {std::pair{Cmd::Cascade, Arrangement::Cascade},
                                               {Cmd::ArrangeIcons, Arrangement::Icons},
                                               {Cmd::MinimizeAll, Arrangement::Minimized}}) {
        // arrangement is captured by value because the list it comes from is gone by the time the
        // command runs.
        bind.onWindow(command, [&frame, arrangement](TChild&) {
            arrangeWindows(frame.documentArea(), arrangement);
        });
    }
    // Tiled windows show their whole symbol.
    for (const auto& [command, arrangement] :
         {std::pair{Cmd::TileVertically, Arrangement::SideBySide},
          {Cmd::TileHorizontally, Arrangement::Stacked}}) {
        bind.onWindow(command, [&frame, arrangement](TChild&) {
            arrangeWindows(frame.documentArea(), arrangement);
            // The zoom follows the arrangement, since fitting a symbol depends on the size its
            // window has just been given. It runs on every window and not just the active one.
            for (EditorWindow* window : frame.windows())
                window->Btn_ZoomSchemaEntier();
        });
    }
}

void bindBars(const Binder& bind, TMDI& frame)
{
    // Bars outside essentialBars() are left as they are, shown or hidden.
    bind.always(Cmd::ShowAllBars, [&frame] {
        for (const QString& name : essentialBars())
            frame.toolBars().bar(name).show();
    });
    bind.always(Cmd::ResetBars, [&frame] { resetBarLayout(frame, frame.toolBars()); });
    bind.always(Cmd::CustomizeBars,
                [&frame] { CustomizeBarsDialog(frame, frame.toolBars(), mainMenu()).run(); });
}

void startSuiteProgram(const QString& program)
{
    // The other program opens on nothing: no path of this one is handed to it.
    if (!ProgrammeDejaOuvert(program, true))
        ExecuterProgramme(suiteProgramPath(program));
}

void bindOtherPrograms(const Binder& bind)
{
    bind.always(Cmd::StartZarvel, [] { startSuiteProgram("Zarvel"); });
    bind.always(Cmd::StartOmbrix, [] { startSuiteProgram("Ombrix"); });
    bind.always(Cmd::StartLurvex, [] {
        const QString path = suiteProgramPath("Lurvex");
        // This program alone is looked for on disk first. When it is absent, the message says what
        // it is for and nothing is started; otherwise the launch takes the same path as the
        // others.
        if (!QFileInfo::exists(path)) {
            AfficherMessage(path + tr(": \rCe fichier est introuvable.\r\r"
                                      "Lurvex ( saisie de schémas électroniques ) est "
                                      "normalement\rutilisé avec Haptil ( circuit imprimé )."),
                            MessageKind::Information);
            return;
        }
        startSuiteProgram("Lurvex");
    });
}

} // namespace

void bindFrameCommands(const Binder& bind, TMDI& frame)
{
    bindArrangements(bind, frame);
    bindBars(bind, frame);
    bindOtherPrograms(bind);
    bind.always(Cmd::Help, [] { AfficherAide(); });
    bind.always(Cmd::Options, [&frame] { MenuOption(frame); });
    // The symbol editor updates no library: its dialog leaves that button disabled.
    bind.always(Cmd::InternetResources, [&frame] { TDlgInternetZV(&frame).run(); });
    // Works as a toggle. The rows are filled from the given window in both cases, even when the
    // toggle has just hidden them.
    bind.onWindow(Cmd::ShowInformation, [&frame](TChild& window) {
        frame.information().setVisible(!frame.information().isVisible());
        frame.information().showWindow(&window);
    });
    bind.always(Cmd::About, [&frame] {
        TDlgInfo dialog(&frame, NomLogiciel(TSoft::PN_ZV), VersionActive(),
                        {TTypeCAO::caoZV, TTypeCAO::caoQH});
        // The dialog can be opened with no symbol at all, and FichierDeTravail then keeps its
        // initial value. It is set before run() so that the dialog has it from the start.
        if (const EditorWindow* window = frame.activeWindow())
            dialog.FichierDeTravail = window->fileName();
        dialog.run();
    });
}

} // namespace quimbel::plenor
