/*
 * Runs the dialog that changes a whole cabinet and exports it. Its pages bind their controls to
 * one set of changes, which is brought up to date before each use. Preview applies that set to a
 * copy; validation asks the user to confirm it, and apply then makes the changes in the document.
 * A flag gathers whether anything was altered, by these changes or by text editing inside the
 * dialog, and the menu function reads it once the dialog has closed.
 */
#include "cabinet_editor/output/batch/modify_export_dialog.h"

#include "cabinet_editor/dialogs/options/options_dialog.h"
#include "core/editor/dialogs/output/exports/drawing_export_page.h"
#include "core/editor/dialogs/output/exports/export_pages.h"
#include "core/editor/dialogs/preview/result_preview_dialog.h"
#include "core/editor/dialogs/text_list/text_list_dialog.h"
#include "core/editor/panels/folio_scope.h"
#include "core/editor/window/folio_window.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/style/fonts.h"
#include "core/model/document/field_text.h"
#include "core/widgets/controls/radio_group.h"
#include "core/widgets/form/control_traits.h"

namespace quimbel::mokran {

namespace {

/// The options dialog's page of the metafile export.
constexpr int exportOptionsPage = 10;

DrawingExportSetup cabinetExportSetup()
{
    return {.reportTitle = tr("Création de fichiers WMF, EMF & DXF"),
            .wrongLayerNames = tr("Certains noms de calque sont incorrects."),
            .noteInEachRun = true};
}

} // namespace

TDlg122::TDlg122(CabinetHost& host, const Callback& openMetafileOptions, int ActivePage)
    : CabinetDialog(host, "Dlg122", batchTitle())
{
    setHelpTopic("Dlg122_ModifierExporterArmoire");
    // The order of these calls numbers the pages, so a page inserted between them shifts what
    // ActivePage selects.
    addMiscellaneous(addPage(tr("Divers")));
    addSymbolExport(addPage(tr("Symbole")), host, [this] { return showsJournal(); });
    const Callback editTexts = [this, &host] {
        // The text editor takes its own undo steps. Comparing the count before and after tells
        // whether it changed anything, and the flag, once set, stays set.
        const qint64 before = host.history().stepsTaken();
        MenuEditerTexte(host);
        FichierSale_ |= host.history().stepsTaken() != before;
    };
    addDrawingExport(addPage(tr("Export DXF et autres")), host, *this, openMetafileOptions,
                     editTexts, cabinetCadOptionForm(), cabinetExportSetup());
    addPngExport(addPage(tr("Export PNG")), host, *this, [this] { return showsJournal(); });
    boxes_.addFonts(addPage(tr("Police")), host.document(), changes_.fonts, changeOf);
    addDuctTexts(addPage(tr("Goulotte")));
    boxes_.addObjectsOutside(addPage(tr("Objets hors folio")), "BitBtn19", document());

    showJournal_ = form().check("CBJournal", tr("Afficher le Journal"), true);
    addButton("BitBtn8", tr("RAZ"), [this] { boxes_.reset(); });
    addButton(
        "SpeedButton1", tr("Aperçu"), [this] { preview(); }, "document-preview")
        ->setToolTip(modificationPreviewTitle(document()));

    rememberState();
    // Zero or less leaves the page as it stands.
    if (ActivePage > 0)
        pages()->SelectionnerTabSheet(ActivePage);
}

void TDlg122::addMiscellaneous(const Form& page)
{
    boxes_.addGeometry(page);
    boxes_.addSymbolColor(page.group(tr("Symboles")).row(), "CB4", changes_.symbolColor);
    boxes_.addTimerReset(page, "CB5", document()).named("Lab12");
}

void TDlg122::addDuctTexts(const Form& page)
{
    // A reference, not a copy: the controls below are bound to the dialog's own changes, which
    // preview and apply read later.
    DuctTexts& ducts = changes_.ducts;
    const Form group = page.group(tr("Goulotte"));
    const auto wanted = boxes_.add(group, "CB200", Change::ductLengths);
    const Form details = group.indented();
    const Form units = details.row();
    units.label(tr("Unité")).named("Lab200").enabledBy(wanted);
    const auto unit = units
                          .radios("RG200", {},
                                  {{TUnite::uMm, tr("mm"), "RB200a"},
                                   {TUnite::uCm, tr("cm"), "RB200b"},
                                   {TUnite::uM, tr("m"), "RB200c"}},
                                  Qt::Horizontal)
                          .bind(ducts.unit);
    units.stretch();
    // Only the caption, "mm" and "cm" follow the box: "m" is not switched.
    enableWhen(wanted, unit->button(TUnite::uMm), unit->button(TUnite::uCm));
    // Set ahead of the binding, so the control starts from a usable font.
    ducts.font = PoliceParDefaut();
    details.font("SP200", tr("Police")).bind(ducts.font).enabledBy(wanted);
    // Each row ties a box to its flag through a pointer, so the binding reaches the member itself
    // and not a copy in the tuple.
    for (const auto& [name, caption, flag] :
         {std::tuple{"CB201", tr("Préciser l'épaisseur"), &ducts.thickness},
          std::tuple{"CB202", tr("Arrondir ( nombre entier )"), &ducts.round},
          std::tuple{"CB203", tr("Supprimer les dimensions existantes"), &ducts.deleteExisting}})
        details.check(name, caption).bind(*flag).enabledBy(wanted);
    ductScope_ = page.group(tr("Folio concerné"))
                     .add(new FolioScope(host(), *this,
                                         {.suffix = "G", .key = "setfolioG", .required = false}));
}

bool TDlg122::VerifierSelectionGoulotte()
{
    // The bound fields must be current before the flags are read below. The folios are not bound
    // and are fetched separately.
    store();
    changes_.ducts.folios = ductScope_->folios();
    // The old dimensions are deleted only with the new ones, of which the question then speaks.
    changes_.ducts.deleteExisting &= changes_.has(Change::ductLengths);
    // Folios are checked only when duct lengths are wanted; otherwise an empty selection passes
    // and does not block the other changes.
    return !changes_.has(Change::ductLengths) ||
           ductScope_->validate(tr("Goulotte") + " / " + captionOf(Change::ductLengths));
}

void TDlg122::preview()
{
    if (!VerifierSelectionGoulotte())
        return;
    // The changes go to a copy, so the open cabinet stays as it is, however often the preview is
    // used.
    TArmoire copy = document();
    AppliquerModifications(copy, changes_, TModeGeneration::mgSurApercu);
    showChangedCopy(this, host(), copy);
}

bool TDlg122::validate()
{
    if (!VerifierSelectionGoulotte())
        return false;
    // The question lists the same descriptions that apply tests for emptiness, with the settings
    // just stored.
    return confirmChanges(tr("L'armoire va subir les opérations demandées: \r\r"),
                          changes_.descriptions());
}

void TDlg122::apply(DocumentEdit& edit)
{
    // With nothing chosen, no journal is begun and the cabinet is not flagged as changed, so
    // closing the dialog after an export alone leaves the flag to the text edits.
    if (changes_.descriptions().isEmpty())
        return;
    AppliquerModifications(edit.document(), changes_, TModeGeneration::mgSurSchema);
    FichierSale_ = true;
}

void MenuModifierArmoire(CabinetHost& host, TMDI& frame, int ActivePage)
{
    // Fields show the date and the pages as they are now: the change takes no undo step.
    ActualiserTexteChamp(host.documentWithoutUndo());
    TDlg122 dialog(
        host, [&frame] { editOptions(frame, exportOptionsPage); }, ActivePage);
    if (dialog.run() && dialog.FichierSale()) {
        // The time counter is outside undo, so its reset alone makes no step.
        host.history().setModified(true);
        // The host must be a folio window: a cast to a reference throws std::bad_cast otherwise.
        // Fitting the whole folio suits a cabinet whose size or direction may just have changed.
        dynamic_cast<FolioWindow&>(host).Btn_ZoomSchemaEntier();
        if (dialog.showsJournal())
            journal().Afficher();
    }
    // Runs even after a cancelled dialog, because the fields were refreshed before it opened.
    host.Rafraichir();
}

} // namespace quimbel::mokran
