/*
 * Starts the cabinet editor. run first tries to hand the command line to an instance that is
 * already running; otherwise it gives core the cabinet's file kind, wordings, colours and
 * callbacks, loads the options, shows the frame and then opens the files it was started with. The
 * current options sit in the global OptionsCourantes, which the start-up check reads and the
 * dimension gaps callback changes.
 */
#include "cabinet_editor/program.h"

#include "cabinet_editor/frame/main_frame.h"
#include "cabinet_editor/options/color_roles.h"
#include "cabinet_editor/options/options_file.h"
#include "cabinet_editor/window/cabinet_cursors.h"
#include "core/editor/dialogs/drawing/line_style_dialog.h"
#include "core/editor/frame/association_check.h"
#include "core/editor/frame/traced_save_run.h"
#include "core/editor/view/paint_settings_of.h"
#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/program/command_line.h"
#include "core/foundation/program/program_profile.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/output/cabinet/cabinet_kind.h"
#include "core/widgets/application/application.h"

namespace quimbel::mokran {

namespace {

// SingleInstance and handOverTo must be given the same name, or a second start would not reach the
// first.
const QString programName = "Mokran";

/// A second start hands over only a cabinet, by its absolute path: the running program has
/// another working folder.
QStringList cabinetArguments()
{
    // The first argument is the program itself and must not be taken for a document.
    const QStringList given = QCoreApplication::arguments().mid(1);
    const auto path = DocumentLigneCommande(given, cabinetFileExtension.toString());
    return path ? QStringList{*path} : QStringList();
}

} // namespace

void prepareCore()
{
    registerCabinetKind();
    addCabinetCursors();
    // The extension folder is given as a pointer to member: it names the field, not its present
    // value, so a folder changed later needs no new registration.
    setProgramProfile({.symbolLibraries = TSoft::ZV,
                       .extensionFolder = &TOptionDossier::ZV_RepExt,
                       .help = {.pageSetup = "Dlg104_MiseEnPage",
                                .placeText = "Dlg105MK_PlacerUnTexte",
                                .selectFolios = "Dlg115_SelectionnerDesFolios",
                                .editTexts = "Dlg168MK_EditerTousTexte",
                                .merge = "Dlg182_FusionArmoire",
                                .textZone = "Dlg131MK_ZoneDeTexte",
                                .insertField = "Dlg125_InsererUnChamp"},
                       .wordings = {.emptyText = tr("Le texte ne peut être vide."),
                                    .letterFormat = tr("Lettre US ( 215.9 x 279.4 mm )"),
                                    .twinTerminals = tr("Avertir si 2 bornes ont le même nom"),
                                    .closingZoom = tr("Zoom de l'armoire lors de sa fermeture"),
                                    .fileSnapFirst = tr("Valeur du fichier armoire prioritaire"),
                                    .wheelClickPans = tr("Clic = Mode Se déplacer dans l'armoire"),
                                    .frameMarksUnit = tr("P/r repères")},
                       .colorRoles = cabinetColorRoles,
                       .paletteSection = "Palette_Symbole_MK"});
    // CabinetPrintedKinds sets the same Rail_Axe field from its own box when printing.
    setOwnPaintSettings([](PaintSettings& settings, const EditorOptions& options) {
        settings.Rail_Axe = options.Afficher.Rail_Axe;
    });
    // The gaps are the whole program's, kept as E1 and E2 of the options file's [Cotation].
    setDimensionGapsKeeper([](const TOptionCotation& gaps) {
        // EcrireCotationMK receives only the file, so the new gaps must stand in OptionsCourantes
        // before it is called.
        OptionsCourantes.Cotation.Espace1 = gaps.Espace1;
        OptionsCourantes.Cotation.Espace2 = gaps.Espace2;
        TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
        EcrireCotationMK(file);
        file.UpdateFile();
    });
}

int run(int& argc, char** argv)
{
    // Comes first because QCoreApplication::arguments, used for the hand-over and for opening
    // files, needs an application object.
    const Application application(argc, argv, programName, TSoft::MK);
    SingleInstance instance(programName);
    // With nothing to hand over, the running one is still brought to the front.
    if (!instance.isFirst() && handOverTo(programName, cabinetArguments()))
        return EXIT_SUCCESS;

    // Reached by the first instance, and also by a later one whose hand-over did not succeed: that
    // one goes on as an editor of its own.
    prepareCore();
    // Must precede the association check below, which reads Demarre.VerifierEXT from
    // OptionsCourantes.
    ChargerOptionsMK();
    TMDI frame;
    frame.show();
    checkFileAssociationAtStart(OptionsCourantes.Demarre.VerifierEXT, ".mkvu", programName);
    frame.files().openCommandLine(QCoreApplication::arguments().mid(1));
    // Set once the frame has dealt with its own command line; the receiver holds the frame by
    // reference.
    instance.setReceiver([&](const QStringList& arguments) { frame.receiveHandOver(arguments); });
    saveAndEndWhenTraced(frame);
    return Application::exec();
}

} // namespace quimbel::mokran
