/*
 * Binds a schematic to the general folio window: it supplies the document, options, file kinds,
 * paint settings and save procedure that the base asks for. The base owns the document and Sch is
 * a typed view of it, valid as long as the window. Options are global and shared by the windows,
 * whereas the current conductor types belong to each window. Saving goes through an edit, so
 * tidying the wires can be undone if the write fails.
 */
#include "schematic_editor/window/schematic_window.h"
#include "schematic_editor/window/schematic_snaps.h"

#include "core/editor/files/document_saver.h"
#include "core/editor/host/document_kind.h"
#include "core/editor/view/paint_settings_of.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/document/field_text.h"
#include "core/model/document/folios/folio_geometry.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/schematic/schematic_texts.h"
#include "core/model/wiring/wires/wire_cleanup.h"
#include "core/render/paint_options.h"
#include "schematic_editor/dialogs/links/schematic_cell_links.h"
#include "schematic_editor/files/linked_workbook.h"
#include "schematic_editor/keys/schematic_keys.h"
#include "schematic_editor/tools/placing/placing_commands.h"

namespace quimbel::zarvel {

// The cast is sound because the base was handed a TSchema just before. Both CaracEcran lists must
// have at least one entry, since their first ones become the current wire and cable types.
TChild::TChild(std::unique_ptr<TSchema> schematic, DocumentOrigin origin)
    : FolioWindow(std::move(schematic), origin.isNew, OptionsCourantes, schematicSnapTable()),
      Sch(&static_cast<TSchema&>(ownedDocument())),
      isModel_(origin.isModel), current_{OptionsCourantes.Fil.CaracEcran.front(),
                                         OptionsCourantes.Cable.CaracEcran.front()}
{
    Sch->RevLe = OptionsCourantes.RevisionLettre;
    // Kept as a pointer because paintOptions passes it on as the resolver of texts at each
    // painting.
    linkedTexts_ = &extension<LinkedWorkbook>();
    addExtension(typeid(CellLinkEditing), std::make_unique<SchematicCellLinks>(*this));
    // Runs once the schematic's own extensions are in place.
    start();
    acceptLibraryDrops(*this);
}

TChild::~TChild()
{
    // Done while this object is still whole: after this body, virtual calls no longer reach the
    // overrides of TChild.
    dropHostUsers();
}

DocumentKind TChild::documentKind() const
{
    return {.document = {tr("Schéma Zarvel KVS"), "kvs", OptionDossier.ZV_RepSch},
            .model = {tr("Modèle Zarvel KVM"), "kvm", OptionDossier.ZV_RepMod},
            .create = [] { return std::make_unique<TSchema>(); },
            .write =
                [](const FolioDocument& document, const QString& path) {
                    // The cast throws if the document is not a schematic.
                    writeSchematic(dynamic_cast<const TSchema&>(document), path);
                }};
}

TOption& TChild::options() const
{
    return OptionsCourantes;
}

void TChild::ActualiserTextesEtPositions()
{
    ActualiserPositionRenvoiFolio(*Sch);
    ActualiserTexteChamp(*Sch);
    ActualiserPositionRefCroise(*Sch);
    // Repaints last, so that the screen shows the new positions and texts.
    Rafraichir();
}

PaintOptions TChild::paintOptions() const
{
    PaintOptions painting{.settings = paintSettingsOf(options()),
                          .screenItems = true,
                          .leftOut = liftedObjects(),
                          .resolver = linkedTexts_,
                          .document = Sch,
                          .folio = activeFolio()};
    // Set on top of the general paint settings, as the junction factor is read from the options
    // separately.
    painting.settings.JonctionCoef = options().Jonction.Affichage.factor();
    return painting;
}

std::optional<TTaille> TChild::drawingExtent() const
{
    return CalculerTaille(*Sch);
}

bool TChild::characterTyped(QChar character, const PointerEvent& pointer)
{
    // Command characters come first, then wiring ones, then those of the base window; the first
    // that accepts the character ends the search.
    if (const std::optional<Cmd> command = commandOfCharacter(character)) {
        emit commandRequested(static_cast<int>(*command));
        return true;
    }
    return runWiringCharacter(*this, character, pointer) ||
           FolioWindow::characterTyped(character, pointer);
}

DocumentSaver TChild::saver()
{
    // The function captures the window, so the saver must not be used after the window is gone.
    const auto write = [this](const QString& path) {
        // Wires left with no length go, in the file and on screen; if the file cannot be
        // written they stay, as the document must be what it was before the save.
        Edit tidy(*this, tr("Enregistrer"));
        const int tidied = OptimiserNul(tidy.document().ListF);
        // Writing comes before amend and commit: if it throws, neither is reached and the edit is
        // dropped.
        writeSchematic(*Sch, path);
        if (tidied > 0)
            tidy.amend(); // They belong to the change that left them.
        else
            tidy.commitIfChanged();
    };
    // Current and older formats share their extensions, so the chosen filter entry, not the file
    // name, tells them apart.
    return folioSaver({.extension = schematicFileExtension.toString(),
                       .saveFilter = tr("Schéma Zarvel KVS|*.kvs|Modèle Zarvel KVM|*.kvm|"
                                        "Schéma Zarvel ( Version 1.0 à 1.2 ) KVS|*.kvs|"
                                        "Modèle Zarvel ( Version 1.0 à 1.2 ) KVM|*.kvm"),
                       .folder = OptionDossier.ZV_RepSch,
                       .modelFolder = OptionDossier.ZV_RepMod,
                       .picturesIntro = tr("Ce schéma comporte des images: "),
                       .backupFolder = &OptionDossier.ZV_RepBak,
                       .write = write},
                      isModel_);
}

} // namespace quimbel::zarvel
