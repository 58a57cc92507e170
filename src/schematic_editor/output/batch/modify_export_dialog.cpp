/*
 * Builds a tabbed dialog whose controls fill `changes_`, then applies the chosen changes to the
 * schematic in one go. The constructor adds the pages and binds their controls. OK goes through
 * `validate`, which has `ControlerSaisie` store and check the input and then asks for
 * confirmation, and on to `apply`. The preview button takes the same check but works on a copy of
 * the document. Both end in `AppliquerModifications` with the same `changes_` and differ only in
 * the document and the mode they pass.
 */
#include "schematic_editor/output/batch/modify_export_dialog.h"

#include "core/editor/dialogs/output/exports/drawing_export_page.h"
#include "core/editor/dialogs/output/exports/export_pages.h"
#include "core/editor/dialogs/preview/result_preview_dialog.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/text/field_codes.h"
#include "schematic_editor/output/batch/wire_colors.h"

namespace quimbel::zarvel {

// The order of the `addPage` calls sets the numbers callers pass as `ActivePageIndex`, counted
// from 1: "Export DXF et autres" is the fifth page, so 5 opens it. A page inserted before it
// shifts that number, and the constant in the output commands must follow.
TDlg122::TDlg122(SchematicHost& host, const Callback& openMetafileOptions,
                 const Callback& editTexts, int ActivePageIndex)
    : SchematicDialog(host, "Dlg122", batchTitle())
{
    setHelpTopic("Dlg122_ModifierExporterSchema");
    addMiscellaneous(addPage(tr("Divers")));
    addOutlineWidths(addPage(tr("Symbole ( 1 )")));
    addSymbolExport(addPage(tr("Symbole ( 2 )")), host);
    const Form slaves = addPage(tr("Symbole ( 3 )")).group(slaveCopyHeading());
    addSlaveFields(slaves, 3, Change::copyField3, changes_.field3);
    addSlaveFields(slaves, 4, Change::copyField4, changes_.field4);
    addDrawingExport(addPage(tr("Export DXF et autres")), host, *this, openMetafileOptions,
                     editTexts);
    // `showJournal_` is assigned only further down. The lambda reads it when called, so it must
    // not be called before the constructor has got that far.
    addPngExport(addPage(tr("Export PNG")), host, *this, [this] { return showsJournal(); });
    boxes_.addFonts(addPage(tr("Polices")), host.document(), changes_.fonts, changeOf);
    addReferences(addPage(tr("Renvoi de folio")));
    addNumbers(addPage(tr("Numéro")));
    boxes_.addObjectsOutside(addPage(tr("Objets hors folio")), "BtnHorsFolio", document());

    showJournal_ = form().check("CBJournal", tr("Afficher le Journal"), true);
    addButton("BtnRaz", tr("RAZ"), [this] { boxes_.reset(); });
    addButton(
        "BtnApercu", tr("Aperçu"), [this] { preview(); }, "document-preview")
        ->setToolTip(modificationPreviewTitle(document()));

    rememberState();
    // These defaults come after `rememberState`, so they fill only a field that is still empty at
    // that point and leave other text alone.
    if (colorFile_->path().isEmpty())
        colorFile_->setPath(OptionDossier.ZV_RepExt + "RGB.cor");
    if (marker_->text().isEmpty())
        marker_->setText("[");
    // Sets the enabled states once by hand, after the fields have their values. It reads controls
    // made by `addNumbers`, so it cannot run before that page exists.
    followNumberBoxes();
    // With 0 no page is selected here, which leaves the choice to what was remembered.
    if (ActivePageIndex > 0)
        pages()->SelectionnerTabSheet(ActivePageIndex);
}

void TDlg122::addMiscellaneous(const Form& page)
{
    boxes_.addGeometry(page);
    const Form symbols = page.group(tr("Symboles"));
    boxes_.addSymbolColor(symbols.row(), "CB4", changes_.symbolColor);
    boxes_.add(symbols, "CB5", Change::shiftReferenceLists);
    boxes_.add(symbols, "CB6", Change::locationAboveName);
    boxes_.add(symbols, "CB8", Change::normalPinSquares);
    boxes_.addTimerReset(page, "CB7", document());
}

void TDlg122::addOutlineWidths(const Form& page)
{
    const Form group = page.group(tr("Epaisseur des contours"));
    const auto wanted = boxes_.add(group, "CB200", Change::outlineWidths);
    group.indented()
        .radios("RGS", tr("Si les épaisseurs diffèrent"),
                {{MixedWidths::Thinnest, tr("La plus petite"), "RBSp"},
                 {MixedWidths::Thickest, tr("La plus grande"), "RBSg"},
                 {MixedWidths::Unchanged, tr("Ne pas modifier"), "RBSm"}})
        .bind(changes_.mixedWidths)
        .enabledBy(wanted);
    // The scope is not bound to `changes_` as the radio buttons are. `ControlerSaisie` copies its
    // folios across by hand.
    outlineScope_ = page.group(tr("Folio concerné"))
                        .add(new FolioScope(
                            host(), *this, {.suffix = "W", .key = "setfolioW", .required = false}));
}

// `number` serves only to name the controls: 3 gives "CBch3" for the main box and "CBch3a",
// "CBch3b" and "CBch3c" for its details. What gets copied depends on `change` and `copy`, so the
// three arguments must agree. `copy` is bound by reference and has to live as long as the
// controls, which a member of `changes_` does.
void TDlg122::addSlaveFields(const Form& group, int number, Change change, FootprintFieldCopy& copy)
{
    const QString name = "CBch" + QString::number(number);
    const auto wanted = boxes_.add(group, name, change);
    const Form parts = group.indented().row();
    boxes_.addDetail(parts.check(name + 'a', tr("Valeur")).bind(copy.Valeur).enabledBy(wanted));
    boxes_.addDetail(
        parts.check(name + 'b', tr("Visibilité")).bind(copy.Visible).enabledBy(wanted));
    boxes_.addDetail(parts.check(name + 'c', tr("Police")).bind(copy.Police).enabledBy(wanted));
}

void TDlg122::addReferences(const Form& page)
{
    const Form group = page.group(tr("Modifier"));
    boxes_.add(group, "CB300", Change::forceDeviceReferences);
    boxes_.add(group, "CB310", Change::refreshDeviceReferences);
    boxes_.add(group, "CB320", Change::indexReferences);
}

void TDlg122::addNumbers(const Form& page)
{
    const Form adding = page.group(addToNumbersHeading());
    const auto designation = boxes_.add(adding, "CB400", Change::addDesignation);
    const auto color = boxes_.add(adding, "CB410", Change::addColor);
    addColorFile(adding.indented());
    replaceSuffix_ =
        adding.check("CB405", tr("Remplacer si déjà présent")).bind(changes_.replaceSuffix);

    const Form removing = page.group(removeFromNumbersHeading());
    const auto removal = boxes_.add(removing, "CB420", Change::removeSuffix);
    marker_ = removing.text("Edit420", tr("Caractère de début"), {.width = 4})
                  .bind(changes_.suffixMarker);
    page.button("BtnCouleurs", tr("Lister les couleurs des conducteurs"),
                [this] { listWireColors(host().options()); });

    // Adding to the numbers and removing from them exclude each other. Ticking either addition
    // clears the removal; unticking one changes nothing else.
    for (const Control<QCheckBox>& addition : {designation, color}) {
        addition.onChange([=] {
            if (addition->isChecked())
                removal->setChecked(false);
        });
    }
    // Ticking the removal clears both additions and the replace box. When the removal is unticked,
    // the same expression gives each box the state it already has, so an addition that has just
    // cleared the removal stays ticked.
    removal.onChange([=, this] {
        for (const Control<QCheckBox>& other : {designation, color, replaceSuffix_})
            other->setChecked(other->isChecked() && !removal->isChecked());
    });
    // These four boxes are the ones `followNumberBoxes` depends on. The designation box is absent
    // because no enabled state hangs on it directly.
    for (const Control<QCheckBox>& toggle : {color, removal, useColorFile_, replaceSuffix_})
        toggle.onChange([this] { followNumberBoxes(); });
}

void TDlg122::addColorFile(const Form& form)
{
    useColorFile_ = form.check("CB415", colorFileCaption()).bind(changes_.useColorFile);
    const Form row = form.row();
    colorFile_ = row.file("Edit415", {},
                          {.filter = tr("Fichier correspondance Couleur RGB / Texte COR|*.cor")})
                     .bind(changes_.FichierRGBCor);
    row.button("Btn415o", tr("Ouvrir"), [this] {
        OuvrirFichierAvecProgramme(host().options().Editeur, colorFile_->path());
    });
    colorFileControls_ = row;
}

// Recomputes the enabled states from the boxes alone, so it can run at any time and in any order.
// The file row needs both the colour box and the file box: with the colour unticked it stays
// disabled even if the file box is still ticked. The marker serves removal as well as replacement,
// so either box enables it.
void TDlg122::followNumberBoxes()
{
    const bool color = boxes_.box(Change::addColor)->isChecked();
    useColorFile_->setEnabled(color);
    colorFileControls_->setEnabled(color && useColorFile_->isChecked());
    marker_->setEnabled(boxes_.box(Change::removeSuffix)->isChecked() ||
                        replaceSuffix_->isChecked());
}

// Must run before anything reads `changes_`, since `store` is what brings the bound controls into
// it. The folio scope is validated only if outline widths are to change, so a bad entry there does
// not block other work.
bool TDlg122::ControlerSaisie()
{
    store();
    changes_.outlineFolios = outlineScope_->folios();
    if (changes_.has(Change::outlineWidths) &&
        !outlineScope_->validate(tr("Symbole ( 1 ) / Folio concerné")))
        return false;
    if (changes_.has(Change::removeSuffix) && changes_.suffixMarker.isEmpty())
        return refuse(tr("Numéro: Caractère de début: Le caractère ne peut pas être vide."),
                      marker_);
    return true;
}

void TDlg122::preview()
{
    if (!ControlerSaisie())
        return;
    // The changes go into this local copy, so the open document stays as it is whether or not the
    // user later presses OK.
    TSchema copy = document();
    AppliquerModifications(copy, changes_, host().options(), TModeGeneration::mgSurApercu);
    showChangedCopy(this, host(), copy);
}

// Input is checked before the question is asked, so the list of operations shown comes from values
// that have just been stored.
bool TDlg122::validate()
{
    if (!ControlerSaisie())
        return false;
    return confirmChanges(tr("Le schéma va subir les opérations demandées: \r\r"),
                          changes_.descriptions());
}

// With nothing chosen it returns early and `applied_` stays false. The caller then sees from
// `FichierSale` that the document was not changed, even though the dialog ended with OK.
void TDlg122::apply(DocumentEdit& edit)
{
    if (changes_.descriptions().isEmpty())
        return;
    AppliquerModifications(edit.document(), changes_, host().options(),
                           TModeGeneration::mgSurSchema);
    applied_ = true;
}

} // namespace quimbel::zarvel
