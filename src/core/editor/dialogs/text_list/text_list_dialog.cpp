/*
 * Gathers the texts of the chosen folios in one dialog: a page of identifiers, then a grid for
 * each kind of text. All pages share context_, through which they reach the edit, show hints and
 * ask for a full reload. listAll() is the common way back to the document's state, after a new
 * choice of folios, a cancelled filter or a reload. MenuEditerTexte() opens the edit around the
 * dialog and commits it after OK, whereas the identifier page commits its own changes at once.
 */
#include "core/editor/dialogs/text_list/text_list_dialog.h"

#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/editor/dialogs/text_list/identifier_page.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/program/program_profile.h"
#include "core/model/document/folio_text.h"
#include "core/model/object/folio_set_operations.h"
#include "core/widgets/controls/forbidden_characters.h"

namespace quimbel {

TDlg168ZV::TDlg168ZV(EditorHost& host, Edit<EditorHost>& edit, const TextDialogAddition& addition)
    : FormDialog(host.widget(), "Dlg168ZV", tr("Editer les textes & Zones de texte")),
      context_{host, edit, addition, [this](const QString& hint) { hint_.set(hint); },
               [this] { listAll(); }}
{
    setHelpTopic(programProfile().help.editTexts);
    // The remembered set may name folios that this document lacks; these are dropped, and if none
    // is left the active folio is taken.
    for (const int folio :
         LireSetFolioDialogue(state().LireTexte(folioSetKey), host.activeFolio())) {
        if (host.document().FolioValide(folio))
            SetFolio.add(folio);
    }
    if (SetFolio.empty())
        SetFolio = {host.activeFolio()};

    // The page keeps a reference to SetFolio, so a new choice must be assigned to this same
    // object. It must also stay the first page, since page 0 is taken for the identifiers below.
    identifiers_ = addPage(tr("Liste des ID")).add(new IdentifierPage(context_, SetFolio));
    const QStringList gridNames{"STTex", "STCart", "STZone"};
    for (const ListedTexts kind : allListedTexts) {
        grids_[int(kind)] =
            addPage(listedTextsName(kind)).add(new TextGrid(context_, kind), gridNames[int(kind)]);
    }
    addFilters();
    addButton(
        "SB2", tr("Copier vers un tableur"), [this] { currentGrid().CopierVersTableur(); },
        "edit-copy");
    InitialDirExportXLS = state().LireTexte("ExportXLS", folderOf(host.document().FileName));
    addButton("SBXLS", tr("Sauver ( XLS )"), [this, &host] {
        ExporterCAOGridTableurDossier(currentGrid(), host.document().FileName, InitialDirExportXLS);
    });
    rememberState();
    resize(1060, 620);
    // Needs the label of folios made by addFilters() as well as the grids.
    listAll();

    const auto followPage = [this] {
        const bool onIdentifiers = pages()->currentIndex() == 0;
        filters_.widget()->setEnabled(!onIdentifiers);
        // Identifiers may have been edited in the other grids meanwhile, so the page is counted
        // afresh each time it comes to the front.
        if (onIdentifiers)
            identifiers_->list();
    };
    connect(pages(), &TJppPageControl::currentChanged, this, followPage);
    followPage();
}

void TDlg168ZV::addFilters()
{
    const Form folioRow = form().row(tr("Folio:"));
    folioRow.button("BtnSetFolio", tr("Sélectionner..."), [this] { chooseFolios(); });
    folios_ = folioRow.label().named("LabFolio");
    folioRow.stretch();
    hint_ = folioRow.label({}, Tone::muted).named("PanCD");

    filters_ = form().group(tr("Filtres"));
    const Form buttons = filters_.row();
    const Form kinds = filters_.row();
    kinds.label(tr("Appliquer sur"));
    const QStringList boxNames{"CBTex", "CBCart", "CBZTex"};
    for (const ListedTexts kind : allListedTexts)
        filtered_[int(kind)] = kinds.check(boxNames[int(kind)], listedTextsName(kind), true);
    kinds.stretch();
    addFilterControls(buttons);
    // The filter buttons are of use only while at least one kind is ticked to receive them.
    enableIf([this] { return std::ranges::any_of(filtered_, &QCheckBox::isChecked); },
             {filtered_.begin(), filtered_.end()}, {buttons});
}

void TDlg168ZV::addFilterControls(const Form& row)
{
    wantedId_ = row.text("EditID", tr("ID"), {.width = 14, .anyCharacter = true});
    row.button("BtnFiltreID", tr("Filtrer"), [this] { filterById(); });
    const auto visibility = row.combo("CBoxAtt", tr("Attribut"), visibilityTexts());
    row.button("BtnFiltreAtt", tr("Filtrer"), [this, visibility] {
        const auto wanted = visibility.value<TAttributTexte>();
        filter([wanted](const TCustomTexte& text, bool) { return text.Attribut.Valeur == wanted; });
    });
    row.stretch();
    row.button("BtnFiltreC", tr("Filtrer (Cochées)"),
               [this] { filter([](const TCustomTexte&, bool ticked) { return ticked; }); });
    row.button("BtnFiltreAnnuler", tr("Annuler les filtres"), [this] {
        // Widens the list to every folio of the document, even if fewer had been chosen before the
        // filters.
        SetFolio = TSetFolio::all(context_.host.document().folioCount());
        listAll();
    });
}

void TDlg168ZV::listAll()
{
    // Reads all rows from the document again, which undoes the filters and clears the ticks.
    folios_.set(TexteSetFolio(context_.host.document(), SetFolio, FolioSetText::Summary));
    identifiers_->list();
    for (TextGrid* grid : grids_)
        grid->list(SetFolio);
}

void TDlg168ZV::chooseFolios()
{
    TDlg115ZV dialog(this, context_.host, {SetFolio, TInfoDlg115::m115_NbSymb});
    if (dialog.run()) {
        SetFolio = dialog.SetFolio();
        listAll();
    }
}

void TDlg168ZV::filter(const std::function<bool(const TCustomTexte&, bool)>& keep)
{
    // The boxes and the grids share the index of ListedTexts; the grid of an unticked kind keeps
    // its rows.
    for (std::size_t kind = 0; kind < grids_.size(); ++kind) {
        if (filtered_[kind]->isChecked())
            grids_[kind]->filter(keep);
    }
}

void TDlg168ZV::filterById()
{
    const QString id = wantedId_->text();
    // The question is asked only for an empty identifier, and a refusal leaves the grids as they
    // are.
    if (!id.isEmpty() || confirm(tr("Filtrer avec un ID vide est peu courant.\r\rPoursuivre  ?")))
        filter([&id](const TCustomTexte& text, bool) { return text.HasID(id); });
}

TCAOGrid& TDlg168ZV::currentGrid() const
{
    const int page = pages()->currentIndex();
    // The grids follow the identifier page, hence the shift by one: page 2 is grids_[1], the title
    // block texts.
    return page == 0 ? identifiers_->grid() : *grids_.at(page - 1);
}

/// The grids have checked their own cells; this is for the rows that a filter has hidden since.
bool TDlg168ZV::validate()
{
    // Goes through every folio and not just SetFolio, since an identifier may have been typed
    // before other folios were chosen. The refusal names no control, as the text may have no row
    // to show.
    FolioDocument& document = context_.edit.document();
    for (const ListedTexts kind : allListedTexts) {
        for (const TCustomTexte* text :
             textsOn(document, kind, TSetFolio::all(document.folioCount()))) {
            if (const QString fault = forbiddenCharacterFault(text->Attribut.ID); !fault.isEmpty())
                return refuse(fault);
        }
    }
    return true;
}

void TDlg168ZV::saveState(DialogState& kept)
{
    FormDialog::saveState(kept);
    // Written under the keys that the constructor reads, so the next dialog starts with the same
    // folios and export folder.
    kept.EcrireTexte(folioSetKey, SetFolioEnTexte(SetFolio));
    kept.EcrireTexte("ExportXLS", InitialDirExportXLS);
}

void MenuEditerTexte(EditorHost& host, const TextDialogAddition& addition)
{
    const FolioDocument& document = host.document();
    if (document.ListT.empty() && document.ListZt.empty() &&
        !document.folios().HasTexteCartouche()) {
        AfficherMessage(tr("Aucun texte, ni zone de texte à éditer"), MessageKind::Information);
        return;
    }
    // The grids write to the texts while the dialog is open, so the edit must exist before it and
    // outlast it. Without OK it is not committed here; changes made by the identifier page's
    // button have been committed already.
    Edit edit(host, tr("Editer les textes & Zones de texte"));
    if (TDlg168ZV(host, edit, addition).run())
        edit.commitIfChanged();
}

} // namespace quimbel
