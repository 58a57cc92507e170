/*
 * Offers the settings for a list of folios and turns them into a table for the generator that
 * drives this dialog. Columns 1 and 2 choose among data of the folio, columns 3 to 7 among the
 * title block texts of one reference folio, FolioActifCart. That number decides what the lists of
 * choices contain, so wherever settings are restored it comes first, then the lists are filled,
 * and only then are the saved choices put back. The same number is saved in the dialog state and
 * in settings files, under different keys.
 */
#include "core/editor/dialogs/reports/folio_list_dialog.h"

#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/editor/dialogs/reports/report_layout_panel.h"
#include "core/editor/dialogs/reports/settings_files_page.h"
#include "core/foundation/journal/journal.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"

namespace quimbel {
namespace {

constexpr int columnRows = 7;
constexpr int firstNumberedRow = 2; ///< Rows from 3 on offer the title block's texts.
constexpr int firstWidth = 20;
constexpr int otherWidth = 70;
// One key serves the dialog's own state and the other the settings files; each must match between
// its reading and its writing.
constexpr auto stateFolioKey = "fac";
constexpr auto fileFolioKey = "setfolio";

QString reportTitle()
{
    return tr("Liste des folios");
}

} // namespace

TDlg137::TDlg137(EditorHost& host)
    : GeneratorDialog(host, {.name = "Dlg137",
                             .title = tr("Générer la liste des folios"),
                             .helpTopic = "Dlg137_GenererListeFolio",
                             .layout = {.nature = TNatureObjet::noZV_ListeFolio,
                                        .kind = TTypeNatureFolioGenere::fgListeFolio,
                                        .sample = reportTitle()},
                             .tableName = tr("Folio"),
                             .databaseSuffix = reportTitle(),
                             .previewCount = tr("Nombre de tableau Liste des folios: %1"),
                             .checkShowsCounts = false,
                             .previewRemovesEarlier = true})
{
    T.Titre = reportTitle();
    columns_ = new ReportColumnsPage(
        host, layout(),
        {.captions = {"1 - Numéro", "2 - Nom", "3 - Autre", "4 - Autre", "5 - Autre", "6 - Autre",
                      "7 - Autre"},
         .widths = {firstWidth, otherWidth, otherWidth, otherWidth, otherWidth, otherWidth,
                    otherWidth},
         .titles = {tr("Folio"), tr("Nom")},
         .presentColumns = firstNumberedRow,
         .contentCode =
             [](int column, int choice) {
                 // The choice's index is the content code itself for the first two columns. The
                 // others are shifted by titleBlockContent, so choice 3 in the fifth column gives
                 // titleBlockContent + 3 and cannot be taken for the folio data numbered 3.
                 return column < firstNumberedRow ? choice : titleBlockContent + choice;
             },
         .copyButtons = true,
         .quantity = false,
         .sorts = 0,
         .reverse = false,
         .pageName = tr("Contenu")});
    const Form contents = addPage(tr("Contenu"), "view-list-details");
    contents.add(columns_);
    titleBlockInfo_ = contents.note({}).named("LabInfo3");
    addPage(tr("Avancé"), "configure").add(&layout());
    addTitleBlockPage(addPage(tr("Avancé 1"), "view-form"));
    addSettingsFiles(settings_files::listeFolios());
    addActions();

    // The order matters. This box is restored alone because it decides whether the remembered
    // folio or the default one applies; the lists are then filled for that folio, and
    // rememberState() comes after them so that the remembered choices find their entries.
    state().RestaurerEtatControles(useTitleBlockFolio_);
    FolioActifCart = useTitleBlockFolio_->isChecked() ? state().LireEntier(stateFolioKey)
                                                      : defaultTitleBlockFolio(document());
    fillCombos(true);
    rememberState();
    layout().load(state(), true);
    describeTitleBlockFolio();
    columns_->updateEnabling();
}

void TDlg137::addTitleBlockPage(const Form& page)
{
    const Form texts = page.group(tr("Colonnes 3 à 7"));
    useTitleBlockFolio_ =
        texts.check("CBUseFolioCart", tr("Utiliser les textes intégrés du cartouche du folio"));
    folioName_ = texts.label().named("LabF1");
    folioTexts_ = texts.label().named("LabF2");
    texts.button("BtnSelFolio", tr("Sélectionner"), [this] { chooseTitleBlockFolio(); })
        .enabledBy(useTitleBlockFolio_);
    // fillCombos() goes first: when the box is cleared it returns FolioActifCart to the default
    // folio.
    Control(useTitleBlockFolio_).onChange([this] {
        fillCombos(false);
        describeTitleBlockFolio();
    });
    reversed_ = page.group(tr("Tri")).check("CBTriInv", tr("Inverser l'ordre de tri"));
}

// Refills the choices of all seven columns. As a side effect, it replaces FolioActifCart by the
// default folio while the box is not checked, so a caller that sets another number keeps it only
// with the box checked.
void TDlg137::fillCombos(bool reset)
{
    const QStringList folioChoices = folioColumnChoices();
    for (int row = 0; row < firstNumberedRow; ++row) {
        const int chosen = row == 0 ? int(FolioListContent::numero) : int(FolioListContent::nom);
        columns_->setContents(row, folioChoices, chosen, reset);
    }
    if (!useTitleBlockFolio_->isChecked())
        FolioActifCart = defaultTitleBlockFolio(document());
    titleBlockInfo_->setText(
        tr("[ Colonne 3..7: Ajout texte cartouche folio %1 ]")
            .arg(TexteFolio(document(), FolioActifCart, TCodeFormatFolio::f_)));
    const QStringList choices = titleBlockColumnChoices(document(), FolioActifCart);
    // The last choice is the empty one and is the default for columns 3 to 7: with 6 choices,
    // index 5.
    const int empty = int(choices.size()) - 1;
    for (int row = firstNumberedRow; row < columnRows; ++row)
        columns_->setContents(row, choices, empty, reset);
}

// The number may come from an earlier session or from a settings file, so it may match no folio of
// this document; GetFolio() then gives null and both labels say so.
void TDlg137::describeTitleBlockFolio()
{
    if (!useTitleBlockFolio_->isChecked()) {
        folioName_->setText(tr("[Non utilisé]"));
        folioTexts_->setText(tr("[Non défini]"));
    } else if (const TFolio* folio = document().GetFolio(FolioActifCart)) {
        folioName_->setText(TexteFolioPublic(document(), FolioActifCart));
        folioTexts_->setText(
            tr("Nombre de texte du cartouche:  %1").arg(folio->LCartoucheTex.size()));
    } else {
        folioName_->setText(tr("Folio non valide"));
        folioTexts_->setText(tr("Folio non valide"));
    }
}

// Cancelling leaves the folio and the lists unchanged. The button is enabled only while the box is
// checked, so fillCombos() keeps the folio chosen here.
void TDlg137::chooseTitleBlockFolio()
{
    TDlg115ZV dialog(this, host(),
                     {.SetFolio = {FolioActifCart},
                      .Mode = TInfoDlg115::m115_NbTeCart,
                      .AutoriserSelectionDeTous = false,
                      .ImposerSelectionUnSeul = true});
    if (!dialog.run())
        return;
    FolioActifCart = dialog.FolioChoisi();
    describeTitleBlockFolio();
    fillCombos(false);
}

// Columns are copied in the order of the page, which sets their order in the list.
FolioListSettings TDlg137::listSettings() const
{
    FolioListSettings settings{.titleBlockFolio = FolioActifCart,
                               .reversed = reversed_->isChecked()};
    for (const ReportColumn& column : columns_->settings().columns)
        settings.columns.push_back(
            {.content = column.content, .title = column.title, .width = column.width});
    return settings;
}

bool TDlg137::validate()
{
    return refuseWith(columns_->validate());
}

// The source may be a copy of the document rather than the one being edited, so the list is read
// from it and not from document(). The result is a reference to the member T, which outlives the
// call and is used again by the next one.
const TTabString& TDlg137::fillReport(const FolioDocument& source, TModeGeneration)
{
    journal().Titre(tr("Création du tableau"));
    ListeDesFolios(source, listSettings(), T);
    return T;
}

void TDlg137::OuvrirReglage(const QString& path)
{
    settingsFiles()->open(path);
}

void TDlg137::SauverReglage(const QString& path)
{
    settingsFiles()->saveAs(path);
}

void TDlg137::loadSettings(const DialogState& file)
{
    // The lists of columns 3 to 7 must be those of the file's folio before their choices return.
    file.RestaurerEtatControles(useTitleBlockFolio_);
    // When the file leaves the box unchecked, fillCombos() replaces this number by the default
    // folio.
    FolioActifCart = file.LireEntier(fileFolioKey);
    fillCombos(false);
    GeneratorDialog::loadSettings(file);
    describeTitleBlockFolio();
    columns_->updateEnabling();
}

// The number belongs to no control, so the base class cannot save it with the others;
// loadSettings() reads it back.
void TDlg137::saveSettings(DialogState& file)
{
    GeneratorDialog::saveSettings(file);
    file.EcrireEntier(fileFolioKey, FolioActifCart);
}

// Written whether or not the box is checked, but the constructor reads it only when it is.
void TDlg137::saveState(DialogState& state)
{
    GeneratorDialog::saveState(state);
    state.EcrireEntier(stateFolioKey, FolioActifCart);
}

} // namespace quimbel
