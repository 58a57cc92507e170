/*
 * Starts the application and runs its event loop, or passes the document to an instance that is
 * already running. `run` sets the order: core is given its profile, the options are loaded, the
 * main window is built, and only then are the bases and the command-line document opened.
 */
#include "schematic_editor/program.h"

#include "core/editor/frame/association_check.h"
#include "core/editor/frame/traced_save_run.h"
#include "core/editor/products/permanent_bases.h"
#include "core/editor/view/paint_settings_of.h"
#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/program/command_line.h"
#include "core/foundation/program/program_profile.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/output/schematic/schematic_kind.h"
#include "core/widgets/application/application.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/options/color_roles.h"
#include "schematic_editor/options/database_startup.h"
#include "schematic_editor/options/options_file.h"
#include "schematic_editor/tools/schematic_cursors.h"

#include <QScopeGuard>

namespace quimbel::zarvel {

namespace {

const QString programName = "Zarvel";

/// The running program has another working folder, so the path is made absolute here.
QStringList documentArguments()
{
    // Drops the program name. The result is either empty or exactly two entries: the document path
    // and the parameter wrapped in angle brackets.
    const QStringList given = QCoreApplication::arguments().mid(1);
    const auto path = DocumentLigneCommande(given, schematicFileExtension.toString());
    return path ? QStringList{*path, '<' + ParametreEntreChevrons(given) + '>'} : QStringList();
}

} // namespace

void prepareCore()
{
    registerSchematicKind();
    addSchematicCursors();
    setProgramProfile({.symbolLibraries = TSoft::ZV,
                       .extensionFolder = &TOptionDossier::ZV_RepExt,
                       .help = {.pageSetup = "Dlg104ZV_MiseEnPage",
                                .placeText = "Dlg105ZV_PlacerUnTexte",
                                .selectFolios = "Dlg115ZV_SelectionnerDesFolios",
                                .editTexts = "Dlg168ZV_EditerTexte",
                                .merge = "Dlg180_FusionnerSchema"},
                       .colorRoles = schematicColorRoles});
    // Copies the three wiring colours from the options into the paint settings; core is given this
    // function because these colour roles belong to the schematic.
    setOwnPaintSettings([](PaintSettings& settings, const EditorOptions& options) {
        const ColorTable& colors = options.Couleur;
        settings.CouleurJonction = colors[ColorRole::junction];
        settings.CouleurCable = colors[ColorRole::cable];
        settings.CouleurTexteEntree = colors[ColorRole::cableEntryText];
    });
}

int run(int& argc, char** argv)
{
    const Application application(argc, argv, programName, TSoft::ZV);
    SingleInstance instance(programName);
    // A second instance ends here only if the hand-over succeeds. If it fails, the program carries
    // on and starts in full. `documentArguments` needs the application object, which is why that
    // is created first.
    if (!instance.isFirst() && handOverTo(programName, documentArguments()))
        return EXIT_SUCCESS;

    prepareCore();
    ChargerOptions();
    TMDI frame;
    frame.show();
    checkFileAssociationAtStart(OptionsCourantes.Demarre.VerifierEXT, ".kvs", programName);
    openBasesAtStartup();
    // Declared after `frame`, so on leaving `run` the bases are closed before the window is
    // destroyed.
    const QScopeGuard closeBases(&FermerBasesPermanentes);
    frame.files().openCommandLine(documentArguments());
    // Documents handed over by later instances go to `frame`, so the receiver is set once the
    // window exists and its own command line has been opened.
    instance.setReceiver([&](const QStringList& arguments) { frame.receiveHandOver(arguments); });
    saveAndEndWhenTraced(frame);
    return Application::exec();
}

} // namespace quimbel::zarvel
