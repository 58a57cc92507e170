#include "cabinet_editor/output/batch/modify_export_dialog.h"

#include "cabinet_editor/dialogs/options/options_dialog.h"
#include "core/editor/dialogs/output/batch/batch_reports.h"
#include "core/editor/dialogs/output/batch/font_changes_page.h"
#include "core/editor/dialogs/output/exports/drawing_export_page.h"
#include "core/editor/dialogs/output/exports/export_pages.h"
#include "core/editor/dialogs/preview/result_preview_dialog.h"
#include "core/editor/dialogs/text_list/text_list_dialog.h"
#include "core/editor/panels/folio_scope.h"
#include "core/editor/window/folio_window.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/style/fonts.h"
#include "core/model/document/field_text.h"
#include "core/model/text/field_codes.h"

namespace quimbel::mokran {

namespace {

/// The options dialog's page of the metafile export.
constexpr int exportOptionsPage = 10;

} // namespace

TDlg122::TDlg122(CabinetHost& host, const Callback& openMetafileOptions, int ActivePage)
    : CabinetDialog(host, "Dlg122", batchTitle())
{
    setHelpTopic("Dlg122_ModifierExporterArmoire");
    addMiscellaneous(addPage(tr("Divers")));
    addSymbolExport(addPage(tr("Symbole")), host);
    const Callback editTexts = [this, &host] {
        const qint64 before = host.history().stepsTaken();
        MenuEditerTexte(host);
        FichierSale_ |= host.history().stepsTaken() != before;
    };
    addDrawingExport(addPage(tr("Export DXF et autres")), host, *this, openMetafileOptions,
                     editTexts, cabinetCadOptionForm());
    addPngExport(addPage(tr("Export PNG")), host, *this, [this] { return showsJournal(); });
    const auto addFontBox = [this](const Form& form, const QString& name, FontChange change) {
        return addChange(form, name, changeOf(change));
    };
    details_.push_back(
        addFontChanges(addPage(tr("Police")), host.document(), changes_.fonts, addFontBox));
    addDuctTexts(addPage(tr("Goulotte")));
    addObjectsOutside(addPage(tr("Objets hors folio")));

    showJournal_ = form().check("CBJournal", tr("Afficher le Journal"), true);
    addButton("BitBtn8", tr("RAZ"), [this] { reset(); });
    addButton(
        "SpeedButton1", tr("Aperçu"), [this] { preview(); }, "document-preview")
        ->setToolTip(modificationPreviewTitle(document()));

    rememberState();
    if (ActivePage > 0)
        pages()->SelectionnerTabSheet(ActivePage);
}

Control<QCheckBox> TDlg122::addChange(const Form& form, const QString& name, Change change)
{
    const auto index = std::size_t(change);
    return boxes_.at(index) = form.check(name, captionOf(change).replace('&', "&&"))
                                  .bind(changes_.chosen.at(index));
}

void TDlg122::addMiscellaneous(const Form& page)
{
    const Form geometry = page.group(tr("Taille et orientation"));
    addChange(geometry, "CB1", Change::halve);
    addChange(geometry, "CB2", Change::enlarge);
    addChange(geometry, "CB3", Change::turn);

    const Form colorRow = page.group(tr("Symboles")).row();
    const auto recolor = addChange(colorRow, "CB4", Change::symbolColor);
    colorRow.color("ColorPanel1", {}).bind(changes_.symbolColor).enabledBy(recolor);

    const Form timer = page.group(tr("Compteur horaire")).row();
    addChange(timer, "CB5", Change::resetTimer);
    timer.label("( " + FormaterDuree(document().Compteur.Compteur) + " )", Tone::muted)
        .named("Lab12");
}

void TDlg122::addDuctTexts(const Form& page)
{
    DuctTexts& ducts = changes_.ducts;
    const Form group = page.group(tr("Goulotte"));
    const auto wanted = addChange(group, "CB200", Change::ductLengths);
    const Form details = group.indented();
    details
        .radios("RG200", tr("Unité"),
                {{TUnite::uMm, tr("mm"), "RB200a"},
                 {TUnite::uCm, tr("cm"), "RB200b"},
                 {TUnite::uM, tr("m"), "RB200c"}},
                Qt::Horizontal)
        .bind(ducts.unit)
        .enabledBy(wanted);
    ducts.font = PoliceParDefaut();
    details.font("SP200", tr("Police")).bind(ducts.font).enabledBy(wanted);
    for (const auto& [name, caption, flag] :
         {std::tuple{"CB201", tr("Préciser l'épaisseur"), &ducts.thickness},
          std::tuple{"CB202", tr("Arrondir ( nombre entier )"), &ducts.round},
          std::tuple{"CB203", tr("Supprimer les dimensions existantes"), &ducts.deleteExisting}})
        details_.push_back(details.check(name, caption).bind(*flag).enabledBy(wanted));
    ductScope_ = page.group(tr("Folio concerné"))
                     .add(new FolioScope(host(), *this,
                                         {.suffix = "G", .key = "setfolioG", .required = false}));
}

void TDlg122::addObjectsOutside(const Form& page)
{
    const Form group = page.group(tr("Sur tous les folios"));
    group.button("BitBtn19", tr("Afficher les objets hors folio"),
                 [this] { reportObjectsOutside(document()); });
    addChange(group, "CB500", Change::deleteOutside);
}

void TDlg122::reset()
{
    for (QCheckBox* choice : boxes_)
        choice->setChecked(false);
    for (QCheckBox* detail : details_)
        detail->setChecked(false);
}

bool TDlg122::VerifierSelectionGoulotte()
{
    store();
    changes_.ducts.folios = ductScope_->folios();
    // The old dimensions are deleted only with the new ones, of which the question then speaks.
    changes_.ducts.deleteExisting &= changes_.has(Change::ductLengths);
    return !changes_.has(Change::ductLengths) ||
           ductScope_->validate(tr("Goulotte") + " / " + captionOf(Change::ductLengths));
}

void TDlg122::preview()
{
    if (!VerifierSelectionGoulotte())
        return;
    TArmoire copy = document();
    AppliquerModifications(copy, changes_, TModeGeneration::mgSurApercu);
    const QString count = tr("Nombre total de symboles: %1").arg(copy.ListS.size());
    TDlg173(this, host(), copy, copy.activeFolio(), modificationPreview(copy, count)).exec();
}

bool TDlg122::validate()
{
    if (!VerifierSelectionGoulotte())
        return false;
    const QStringList lines = changes_.descriptions();
    return lines.isEmpty() || confirm(tr("L'armoire va subir les opérations demandées: \r\r") +
                                      " - " + lines.join("\r - ") + '\r' + tr("\r\rPoursuivre  ?"));
}

void TDlg122::apply(DocumentEdit& edit)
{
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
        dynamic_cast<FolioWindow&>(host).Btn_ZoomSchemaEntier();
        if (dialog.showsJournal())
            journal().Afficher();
    }
    host.Rafraichir();
}

} // namespace quimbel::mokran
