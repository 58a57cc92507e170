/*
 * Starts the symbol editor and runs it until its event loop ends. A later instance tries to pass
 * its arguments to the first one and leaves if that succeeds. Otherwise the shared core is
 * configured, the options are loaded and the main window is built, in that order, since each step
 * uses the one before. Files from the command line are opened before hand-overs from other
 * instances are accepted.
 */
#include "symbol_editor/program.h"

#include "core/editor/frame/association_check.h"
#include "core/editor/frame/traced_save_run.h"
#include "core/editor/view/paint_settings_of.h"
#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/program/program_profile.h"
#include "core/widgets/application/application.h"
#include "symbol_editor/blocks/file_previews.h"
#include "symbol_editor/files/symbol_files.h"
#include "symbol_editor/frame/main_frame.h"
#include "symbol_editor/options/options_file.h"
#include "symbol_editor/tools/symbol_cursors.h"

namespace quimbel::plenor {

namespace {

const QString programName = "Plenor";

/// Where the symbol editor's table keeps each colour that shared painters look up.
constexpr ColorRoles symbolColorRoles = [] {
    // Value initialisation sets each entry to zero, so a shared role not set below points at
    // colour 0 of the table.
    ColorRoles roles{};
    const auto set = [&roles](SharedColor role, int index) { roles[std::size_t(role)] = index; };
    set(SharedColor::background, ColorRole::background);
    set(SharedColor::pin, ColorRole::pin);
    set(SharedColor::miniDrawing, ColorRole::miniDrawing);
    set(SharedColor::symbolName, ColorRole::origin);
    set(SharedColor::grid, ColorRole::grid);
    set(SharedColor::highlight, ColorRole::highlight);
    set(SharedColor::toolPalette, ColorRole::background);
    set(SharedColor::exportBackground, ColorRole::background);
    return roles;
}();

} // namespace

void prepareCore()
{
    // The editor works on the schematic editor's libraries and shares its extension folder.
    setProgramProfile({.symbolLibraries = TSoft::ZV,
                       .extensionFolder = &TOptionDossier::ZV_RepExt,
                       .colorRoles = symbolColorRoles});
    registerSymbolPreviews();
    addSymbolCursors();
}

int run(int& argc, char** argv)
{
    // Comes first because the argument list and the widgets below need a living application
    // object.
    const Application application(argc, argv, programName, TSoft::PN_ZV);
    SingleInstance instance(programName);
    // The first argument is the program itself, so it is dropped before the rest is filtered.
    const QStringList arguments = symbolArguments(QCoreApplication::arguments().mid(1));
    // If the hand-over fails, start-up goes on and this instance opens the files itself.
    if (!instance.isFirst() && handOverTo(programName, arguments))
        return EXIT_SUCCESS;

    prepareCore();
    // Has to precede the window and the association check, which reads VerifierEXT from these
    // options.
    ChargerOptionsPN();
    TMDI frame;
    frame.show();
    checkFileAssociationAtStart(OptionSymbole.Demarre.VerifierEXT, ".xsy", programName);
    frame.files().openCommandLine(arguments);
    // The receiver holds the window by reference, so the window must outlive any hand-over.
    instance.setReceiver([&](const QStringList& given) { frame.receiveHandOver(given); });
    saveAndEndWhenTraced(frame);
    return Application::exec();
}

} // namespace quimbel::plenor
