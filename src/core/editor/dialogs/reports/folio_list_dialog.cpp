#include "core/editor/dialogs/reports/folio_list_dialog.h"

#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/editor/dialogs/preview/result_preview_dialog.h"
#include "core/editor/dialogs/reports/report_check_dialog.h"
#include "core/editor/dialogs/reports/report_layout_panel.h"
#include "core/editor/dialogs/reports/settings_files_page.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/reports/report_layout.h"
#include "core/model/table/exchange/report_export.h"

#include <QApplication>
#include <QClipboard>

namespace quimbel {
namespace {

constexpr int columnRows = 7;
constexpr int firstNumberedRow = 2; ///< Rows from 3 on offer the title block's texts.
constexpr int firstWidth = 20;
constexpr int otherWidth = 70;
constexpr int maxWidth = 1000;
constexpr int hundredthsPerMillimetre = 100;
constexpr auto stateFolioKey = "fac";
constexpr auto fileFolioKey = "setfolio";

QString reportTitle()
{
    return tr("Liste des folios");
}

} // namespace

TDlg137::TDlg137(EditorHost& host) : Dialog(host, "Dlg137", tr("Générer la liste des folios"))
{
    setHelpTopic("Dlg137_GenererListeFolio");
    T.Titre = reportTitle();
    layout_ = new ReportLayoutPanel(host, {.nature = TNatureObjet::noZV_ListeFolio,
                                           .kind = TTypeNatureFolioGenere::fgListeFolio,
                                           .sample = reportTitle()});
    addContentsPage(addPage(tr("Contenu"), "view-list-details"));
    addPage(tr("Avancé"), "configure").add(layout_);
    addTitleBlockPage(addPage(tr("Avancé 1"), "view-form"));
    settingsFiles_ = addPage(tr("Réglage"), "document-properties")
                         .add(new SettingsFilesPage(
                             {.folder = OptionDossier.ZV_RepExt,
                              .extension = ".zvdl",
                              .filter = tr("Réglage dialogue Générer Liste des folios ZVDL|*.zvdl"),
                              .section = objectName(),
                              .load = [this](const DialogState& file) { loadSettings(file); },
                              .save = [this](DialogState& file) { saveSettings(file); }}));

    addButton(
        "SpeedButton1", tr("Aperçu"), [this] { preview(); }, "document-preview")
        ->setToolTip(tr("Aperçu complet du schéma après génération"));
    addButton(
        "BitBtn1", tr("Copier"), [this] { copyToClipboard(); }, "edit-copy")
        ->setToolTip(tr("Copier la liste dans le presse papier"));
    addButton(
        "BitBtn5", tr("Vérifier"), [this] { check(); }, "view-list-details")
        ->setToolTip(tr("Vérifier le tableau, avant génération"));

    state().RestaurerEtatControles(useTitleBlockFolio_);
    FolioActifCart = useTitleBlockFolio_->isChecked() ? state().LireEntier(stateFolioKey)
                                                      : defaultTitleBlockFolio(document());
    fillCombos(true);
    rememberState();
    layout_->load(state(), true);
    describeTitleBlockFolio();
    updateEnabling();
}

void TDlg137::addContentsPage(const Form& page)
{
    const Form grid = page.group(tr("Colonnes")).grid(5);
    for (int row = 0; row < columnRows; ++row)
        addColumnRow(grid, row);
    page.add(layout_->titleControls());

    const Form sum = page.row();
    widthSum_ = sum.info("LabSomme", tr("Largeur du tableau:"));
    sum.stretch();
    tooWide_ = page.banner({}).named("PanSomme");
    titleBlockInfo_ = page.note({}).named("LabInfo3");
    titles_ = layout_->titles();
    Control(titles_).onChange([this] { updateEnabling(); });
}

void TDlg137::addColumnRow(const Form& grid, int row)
{
    static const char* captions[] = {"1 - Numéro", "2 - Nom",   "3 - Autre", "4 - Autre",
                                     "5 - Autre",  "6 - Autre", "7 - Autre"};
    const QString number = QString::number(10 + row);
    ColumnRow& columns = rows_[row];
    columns.present = grid.check("CB" + number, tr(captions[row]), row < firstNumberedRow);
    columns.content = grid.combo("CBo" + number, {});
    columns.content->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    columns.content->setMinimumContentsLength(22);
    const QString title = row == 0 ? tr("Folio") : row == 1 ? tr("Nom") : QString();
    columns.title = grid.text("T" + number, {}, {.value = title, .width = 16});
    const int width = row == 0 ? firstWidth : otherWidth;
    columns.width = grid.number("SN" + number, {},
                                {.max = maxWidth,
                                 .value = double(width),
                                 .unit = tr("mm"),
                                 .defaultValue = double(width)})
                        .reportedAs(tr("Largeur"))
                        .onChange([this] { updateWidthSum(); });
    grid.iconButton("SB" + number, "edit-copy", tr("Recopier le contenu"), [&columns] {
        if (columns.content->currentIndex() >= 0)
            columns.title->setText(columns.content->currentText());
    });
    Control(columns.present).onChange([this] { updateEnabling(); });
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
    Control(useTitleBlockFolio_).onChange([this] {
        fillCombos(false);
        describeTitleBlockFolio();
    });
    reversed_ = page.group(tr("Tri")).check("CBTriInv", tr("Inverser l'ordre de tri"));
}

void TDlg137::fillCombos(bool reset)
{
    const QStringList folioChoices = folioColumnChoices();
    for (int row = 0; row < firstNumberedRow; ++row) {
        QComboBox* combo = rows_[row].content;
        const int kept = combo->currentIndex();
        combo->clear();
        combo->addItems(folioChoices);
        const int chosen = row == 0 ? int(FolioListContent::numero) : int(FolioListContent::nom);
        combo->setCurrentIndex(reset || kept < 0 ? chosen : kept);
    }
    if (!useTitleBlockFolio_->isChecked())
        FolioActifCart = defaultTitleBlockFolio(document());
    titleBlockInfo_->setText(
        tr("[ Colonne 3..7: Ajout texte cartouche folio %1 ]")
            .arg(TexteFolio(document(), FolioActifCart, TCodeFormatFolio::f_)));
    const QStringList choices = titleBlockColumnChoices(document(), FolioActifCart);
    for (int row = firstNumberedRow; row < columnRows; ++row) {
        QComboBox* combo = rows_[row].content;
        const int kept = combo->currentIndex();
        combo->clear();
        combo->addItems(choices);
        combo->setCurrentIndex(reset || kept < 0 || kept >= choices.size() ? choices.size() - 1
                                                                           : kept);
    }
}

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

void TDlg137::updateEnabling()
{
    for (const ColumnRow& row : rows_) {
        const bool present = row.present->isChecked();
        row.content->setEnabled(present);
        row.width->setEnabled(present);
        row.title->setEnabled(present && titles_->isChecked());
    }
    updateWidthSum();
}

void TDlg137::updateWidthSum()
{
    int sum = 0;
    for (const ColumnRow& row : rows_) {
        if (row.width->isEnabled() && row.width->ValeurValide(false))
            sum += row.width->ValeurI();
    }
    widthSum_->setText(QString::number(sum) + tr(" mm"));
    const int usable = document().folio(document().activeFolio()).LargeurUtile();
    tooWide_->setVisible(usable < sum * hundredthsPerMillimetre);
    tooWide_->setText(tr("Ce tableau sera trop large pour\ntenir sur un folio.\n") +
                      tr("Largeur utile du folio visible: %1 mm").arg(usable / 100));
}

FolioListSettings TDlg137::listSettings() const
{
    FolioListSettings settings{.titleBlockFolio = FolioActifCart,
                               .reversed = reversed_->isChecked()};
    for (int row = 0; row < columnRows; ++row) {
        const ColumnRow& columns = rows_[row];
        if (!columns.present->isChecked())
            continue;
        const int base = row < firstNumberedRow ? 0 : titleBlockContent;
        settings.columns.push_back(
            {.content = base + columns.content->currentIndex(),
             .title = titles_->isChecked() ? columns.title->text() : QString(),
             .width = columns.width->ValeurI() * hundredthsPerMillimetre});
    }
    return settings;
}

bool TDlg137::validate()
{
    const bool anyColumn =
        std::ranges::any_of(rows_, [](const ColumnRow& row) { return row.present->isChecked(); });
    if (!anyColumn)
        return refuse(tr("Le tableau doit avoir au minimum une colonne."), rows_[0].present);
    return true;
}

bool TDlg137::validateAll()
{
    return validateFields() && validate();
}

void TDlg137::fillReport(const FolioDocument& source)
{
    beginJournalReport(source.FileName, windowTitle());
    journal().Titre(tr("Création du tableau"));
    ListeDesFolios(source, listSettings(), T);
    journal().Texte(tr("Génération du tableau"), clBlack, fsBold);
}

std::optional<int> TDlg137::generate(FolioDocument& target)
{
    fillReport(target);
    const std::optional<int> folios = GenererRapportSurFolios(target, T, layout_->settings());
    finishJournal();
    return folios;
}

void TDlg137::finishJournal()
{
    JournalBilan();
    journal().TerminerFin();
}

void TDlg137::apply(DocumentEdit& edit)
{
    const std::optional<int> folios = generate(edit.document());
    NouveauFolio_ = folios.has_value();
    // The layout has told why, and left the document as it was: the user may change the layout.
    if (!folios)
        keepOpen();
}

void TDlg137::preview()
{
    if (!validateAll())
        return;
    const std::unique_ptr<FolioDocument> copy = document().clone();
    generate(*copy);
    const int tables = copy->ListTab.Nombre(TNatureObjet::noZV_ListeFolio);
    const TParamApercuSchema173 texts =
        generationPreview(*copy, tr("Nombre de tableau Liste des folios: %1").arg(tables));
    TDlg173(this, host(), *copy, layout_->firstGeneratedFolio(), texts).exec();
}

void TDlg137::copyToClipboard()
{
    if (!validateAll())
        return;
    fillReport(document());
    QApplication::clipboard()->setText(TextePourPressePapier(T));
    finishJournal();
}

void TDlg137::check()
{
    if (!validateAll())
        return;
    fillReport(document());
    finishJournal();
    TDlg155(this, host(), T,
            {.caption = windowTitle(),
             .PanInfoHaut = tr("Position du tableau") + ": " + layout_->destination(),
             .AfficherBilan = false,
             .NomTable = tr("Folio"),
             .NomComplementMDB = reportTitle()})
        .exec();
}

void TDlg137::OuvrirReglage(const QString& path)
{
    settingsFiles_->open(path);
}

void TDlg137::SauverReglage(const QString& path)
{
    settingsFiles_->saveAs(path);
}

void TDlg137::loadSettings(const DialogState& file)
{
    // The lists of columns 3 to 7 must be those of the file's folio before their choices return.
    file.RestaurerEtatControles(useTitleBlockFolio_);
    FolioActifCart = file.LireEntier(fileFolioKey);
    fillCombos(false);
    file.RestaurerEtatControles(this);
    layout_->load(file, false);
    describeTitleBlockFolio();
    updateEnabling();
}

void TDlg137::saveSettings(DialogState& file)
{
    file.SauverEtatControles(this);
    layout_->save(file);
    file.EcrireEntier(fileFolioKey, FolioActifCart);
}

void TDlg137::saveState(DialogState& state)
{
    FormDialog::saveState(state);
    layout_->save(state);
    state.EcrireEntier(stateFolioKey, FolioActifCart);
}

} // namespace quimbel
