/*
 * Ties one cabinet to the shared folio window: it supplies the file formats, options, painting
 * settings and first snap step that the base window asks for through its virtual methods. The base
 * owns the document, and Arm is a typed pointer to that same object. The file type recorded at
 * opening decides how saving behaves, and a successful save can change it. Text updates and saving
 * both bring derived data up to date first, then redraw or write.
 */
#include "cabinet_editor/window/cabinet_window.h"

#include "cabinet_editor/dialogs/folio/copied_parts.h"
#include "cabinet_editor/window/cabinet_snaps.h"

#include "cabinet_editor/tools/placing/cabinet_placing.h"

#include "core/editor/files/document_saver.h"
#include "core/editor/host/document_kind.h"
#include "core/editor/view/paint_settings_of.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet_operations.h"
#include "core/model/cabinet/cabinet_texts.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/cabinet/folio_operations.h"
#include "core/model/document/field_text.h"
#include "core/model/document/position_text.h"
#include "core/render/cabinet/cabinet_text_resolver.h"
#include "core/render/paint_options.h"

namespace quimbel::mokran {

namespace {

/// The step that a file keeps but that the table has not.
constexpr int snapOfUnknownStep = 1;

/// A schematic model serves as a template only once it is saved as one.
bool confirmSavingSchematicModel()
{
    return confirm(tr("Pour utiliser ce modèle (Zarvel) comme modèle\r"
                      "Mokran, il faut le sauver sous l'extention MKMO,\r"
                      "et dans le dossier des modèles Mokran.\r\r"
                      "Il est conseillé d'utiliser le menu Fichier / Sauver sous\r"
                      "pour réaliser cet enregistrement.\r\r"
                      "Poursuivre  ?"));
}

} // namespace

// The base is built first and takes over the cabinet, so Arm must be read back from
// ownedDocument(); the parameter is already empty by then.
TChild::TChild(std::unique_ptr<TArmoire> cabinet, DocumentOrigin origin)
    : FolioWindow(std::move(cabinet), origin.isNew, OptionsCourantes, cabinetSnapTable()),
      Arm(&static_cast<TArmoire&>(ownedDocument())), TypeDuFichier_(origin.type)
{
    // Once a schematic model has been saved with the template extension, it counts as a cabinet
    // template, and later calls of saver() drop the warning and the proposed name. Saved under
    // another extension, it keeps its type and the warning stays. The test reads Arm->FileName, so
    // that must hold the new name when the signal comes.
    connect(this, &EditorWindow::saved, this, [this] {
        if (TypeDuFichier_ == TTypeDuFichier::tfModeleKVM &&
            ExtensionEgale(Arm->FileName, cabinetTemplateExtension.toString()))
            TypeDuFichier_ = TTypeDuFichier::tfModeleMKMO;
    });
    // The dimension options in force replace those the cabinet came with, before the window
    // starts.
    Arm->OptionCotation = OptionsCourantes.Cotation;
    // Called here rather than from the base constructor, so that virtual calls reach the overrides
    // of this class with Arm already set.
    start();
    acceptLibraryDrops(*this, *this);
}

TChild::~TChild()
{
    // Must run while this part of the window still exists: after this body, virtual calls no
    // longer reach the overrides of TChild.
    dropHostUsers();
}

DocumentKind TChild::documentKind() const
{
    return {.document = {tr("Vue armoire MKVU"), "mkvu", OptionDossier.MK_RepArm},
            .model = {tr("Modèle de Vue armoire MKMO"), "mkmo", OptionDossier.MK_RepMod},
            .copiedParts = cabinetCopiedParts(),
            .create = [] { return std::make_unique<TArmoire>(); },
            .write =
                [](const FolioDocument& document, const QString& path) {
                    // The cast to a reference throws std::bad_cast if the document is not a
                    // cabinet.
                    writeCabinet(dynamic_cast<const TArmoire&>(document), path);
                }};
}

TOption& TChild::options() const
{
    return OptionsCourantes;
}

void TChild::ActualiserTextesEtPositions()
{
    // The redraw comes last so that it shows both the new field texts and the new cross-reference
    // positions.
    ActualiserTexteChamp(*Arm);
    ActualiserPositionRefCroise(*Arm);
    Rafraichir();
}

QString TChild::visibleFolioText() const
{
    return TexteFolioVisibleAvecEchelle(*Arm);
}

PaintOptions TChild::paintOptions() const
{
    return {.settings = paintSettingsOf(options()),
            .screenItems = true,
            .leftOut = liftedObjects(),
            .resolver = &cabinetTextResolver(),
            .document = Arm,
            .folio = activeFolio()};
}

int TChild::initialSnap() const
{
    const auto& wanted = options().Demarre;
    // A stored -1 stands for no step, and the options' own starting row is used, as it is when the
    // options say to ignore the file's step.
    const double stored = document().Dive1.Accro;
    if (!wanted.AccroDuFichier || stored == -1)
        return wanted.Accro;
    // Only the fixed steps count: the user's own may have changed since.
    const auto found = std::ranges::find(cabinetSnapSteps, stored);
    // The result is a row of the snap table, not a step: a stored 100 gives row 2, while a stored
    // 30 is not found and gives row 1, the step of 200 or 2 mm. Exact comparison works because the
    // fixed steps all have exact binary values.
    return found == cabinetSnapSteps.end() ? snapOfUnknownStep
                                           : int(found - cabinetSnapSteps.begin());
}

std::optional<TTaille> TChild::drawingExtent() const
{
    return CalculerTaille(*Arm);
}

bool TChild::isTemplate() const
{
    // A schematic model counts as a template too, even before it is saved as a cabinet one.
    return TypeDuFichier_ != TTypeDuFichier::tfArmoire;
}

DocumentSaver TChild::saver()
{
    // The lambda keeps a pointer to this window, so the saver must not be used after the window is
    // gone.
    const auto write = [this](const QString& path) {
        // Inside the save's undo step: dimensions measure at their folio's scale.
        SynchroniserEchelle(*Arm, Arm->ListFo.SetFolioTous());
        // Written after the scales are synchronised, so that the file holds the updated cabinet.
        writeCabinet(*Arm, path);
    };
    DocumentFormat format{.extension = cabinetFileExtension.toString(),
                          .saveFilter =
                              tr("Vue armoire MKVU|*.mkvu|Modèle de Vue armoire MKMO|*.mkmo|"
                                 "Vue armoire ( Version 1.2 ) MKVU|*.mkvu|"
                                 "Modèle de Vue armoire ( Version 1.2 ) MKMO|*.mkmo"),
                          .folder = OptionDossier.MK_RepArm,
                          .modelFolder = OptionDossier.MK_RepMod,
                          .picturesIntro = tr("Cette armoire comporte des images: "),
                          .backupFolder = &OptionDossier.ZV_RepBak,
                          .write = write};
    // Only a schematic model asks for confirmation and has its extension replaced by the template
    // one in the proposed name.
    if (TypeDuFichier_ == TTypeDuFichier::tfModeleKVM) {
        format.confirmSave = confirmSavingSchematicModel;
        format.proposedName = [](const QString& name) {
            return SansExtension(name) + cabinetTemplateExtension.toString();
        };
    }
    return folioSaver(std::move(format), isTemplate());
}

} // namespace quimbel::mokran
