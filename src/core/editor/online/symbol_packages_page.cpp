/*
 * Offers downloadable symbol packages in a table and installs or downloads the ticked ones.
 * ChargerListeLots() fetches the list and fills `packages_` and the table in step, so that row r
 * of the table is `packages_[r]`; the hover description and the reading of the ticks rely on that
 * match. Both buttons start from checkedPackages(): one installs within the program under a
 * cancellable wait, the other hands each address to the browser and reports in the journal.
 */
#include "core/editor/online/library_update_dialog.h"
#include "core/editor/online/service_wait.h"

#include "core/editor/online/web_links.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/translate.h"

#include <QHeaderView>
#include <QTableWidget>

namespace quimbel {

namespace {

// The order here is also that of the widths below and of the header labels; a new column needs an
// entry in all three.
enum PackageColumn { colPackage, colFile, colChosen, colFolder, colDate, colDescription };
// The size of this array sets the number of columns. The last width is a starting value, since the
// last section stretches to fill the table.
constexpr std::array packageColumnWidths = {30, 160, 35, 55, 65, 395};

QTableWidgetItem* centredItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    // Table items are editable by default; without this the user could type over the list.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

void TDlgMAJ::buildPackagesPage()
{
    Form page = addPage(tr(" Mise à jour ( Lot )  "), "archive-insert");
    page.heading(tr("Ajout de lot de symboles à la librairie")).named("Label17");
    page.label(tr("Liste des lots disponibles "));
    page.note(tr("( Ajout de symboles à la librairie - Connection Internet obligatoire )"));
    packageListFailure_ =
        page.banner(tr("Connexion Internet au serveur de fichier impossible"), Tone::error)
            .named("PanIni");
    packageGrid_ = page.add(new QTableWidget(0, int(packageColumnWidths.size())), "ST");
    packageGrid_->setHorizontalHeaderLabels(
        {tr("Lot"), tr("Fichier"), tr("Sél."), tr("Dossier"), tr("Date"), tr("Description")});
    for (std::size_t column = 0; column < packageColumnWidths.size(); ++column)
        packageGrid_->setColumnWidth(int(column), packageColumnWidths[column]);
    packageGrid_->horizontalHeader()->setStretchLastSection(true);
    packageGrid_->verticalHeader()->hide();
    // Without mouse tracking, cellEntered would come only while a mouse button is held, and the
    // description would not follow the pointer.
    packageGrid_->setMouseTracking(true);
    connect(packageGrid_, &QTableWidget::cellEntered, this,
            [this](int row, int) { showDescriptionAt(row); });
    description_ = page.memo("MemoDescription", tr("Description"), {.lines = 3, .readOnly = true});

    Form actions = page.grid(2);
    actions.heading(tr("Installation automatique")).named("Label21");
    actions.heading(tr("Installation manuelle")).named("Label22");
    installPackages_ = actions.button(
        "BitBtnLot", tr("Installer les lots sélectionnés"), [this] { InstallerLots(); },
        "run-install");
    actions.button(
        "BitBtnTel", tr("Télécharger les lots sélectionnés"), [this] { TelechargerLots(); },
        "edit-download");
}

void TDlgMAJ::ChargerListeLots()
{
    // Removes the old rows with their ticks first, so that no tick of an earlier list carries over
    // to another package.
    packageGrid_->setRowCount(0);
    std::optional<std::vector<SymbolPackage>> list = downloadPackageList(proxySettings());
    // No list at all means that the download failed; an empty list is a success with no rows and
    // leaves the banner hidden.
    packageListFailure_->setVisible(!list);
    installPackages_->setEnabled(list.has_value());
    packages_ = list ? std::move(*list) : std::vector<SymbolPackage>{};
    // The rows must exist before setItem() is called, as the table does not grow by itself.
    packageGrid_->setRowCount(int(packages_.size()));
    for (int row = 0; row < int(packages_.size()); ++row) {
        const SymbolPackage& package = packages_[std::size_t(row)];
        packageGrid_->setItem(row, colPackage, centredItem(QString::number(row + 1)));
        packageGrid_->setItem(row, colFile, centredItem(package.file));
        QTableWidgetItem* chosen = centredItem({});
        chosen->setFlags(chosen->flags() | Qt::ItemIsUserCheckable);
        // Setting a state is what makes the check box appear; the flag alone draws none.
        chosen->setCheckState(Qt::Unchecked);
        packageGrid_->setItem(row, colChosen, chosen);
        packageGrid_->setItem(row, colFolder, centredItem(package.folder));
        packageGrid_->setItem(row, colDate, centredItem(package.date));
        QTableWidgetItem* text = centredItem(package.description);
        // Replaces the centring of centredItem(), as a long text reads better from the left.
        text->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        packageGrid_->setItem(row, colDescription, text);
    }
}

void TDlgMAJ::showDescriptionAt(int row)
{
    // Row -1, or a row beyond the list, clears the description instead of reading outside
    // `packages_`.
    const bool inList = row >= 0 && row < int(packages_.size());
    description_->setPlainText(inList ? packages_[std::size_t(row)].description : QString());
}

std::vector<PackageChoice> TDlgMAJ::checkedPackages() const
{
    std::vector<PackageChoice> chosen;
    for (int row = 0; row < int(packages_.size()); ++row) {
        // The item is used without a null test: this holds because ChargerListeLots() gives each
        // row an item in this column.
        if (packageGrid_->item(row, colChosen)->checkState() == Qt::Checked)
            chosen.push_back({row + 1, packages_[std::size_t(row)]});
    }
    return chosen;
}

void TDlgMAJ::InstallerLots()
{
    const std::vector<PackageChoice> chosen = checkedPackages();
    if (chosen.empty()) {
        AfficherMessage(tr("Il faut sélectionner au minimum un lot."));
        return;
    }
    PackageInstallSettings settings;
    settings.folders = {OptionDossier.ZV_RepSym1, OptionDossier.ZV_RepSym2,
                        OptionDossier.ZV_RepSym3, OptionDossier.ZV_RepSym4};
    settings.proxy = proxySettings();
    // Must be enabled before the wait starts: the wait lets clicks on this button through, but a
    // disabled button would not act on them.
    cancelDownload_->setEnabled(true);
    {
        // The inner block ends the wait, and with it the input filter, before the button is
        // disabled again.
        ServiceWait wait(*this, *cancelDownload_, wait_);
        installPackages(chosen, settings, downloadWatch());
    }
    cancelDownload_->setEnabled(false);
}

void TDlgMAJ::TelechargerLots()
{
    const std::vector<PackageChoice> chosen = checkedPackages();
    if (chosen.empty()) {
        AfficherMessage(tr("Il faut sélectionner au minimum un lot."));
        return;
    }
    const QString button = tr("Télécharger les lots sélectionnés");
    journal().EffacerTout();
    journal().SetEnTete(TSoft::ZV, button, tr("Ajout de lot de symboles à la librairie"));
    journal().SousTitre(tr("Installation manuelle"), button);
    for (const PackageChoice& choice : chosen) {
        const SymbolPackage& package = choice.package;
        // Row 3 with file `a.zip` and date `d` gives "3 - a.zip ( d )". File and date go in by one
        // arg() call, so a "%3" inside a file name is not taken for a placeholder.
        journal().SousTitre(
            tr("Téléchargement du lot de symbole"),
            QString("%1 - %2 ( %3 )").arg(choice.row).arg(package.file, package.date));
        // Checked before the name becomes part of an address; a refused name is reported in red
        // and the remaining packages still go on.
        if (!isBarePackageFileName(package.file)) {
            journal().Texte(tr("Nom de fichier refusé: ") + package.file, clRed);
            continue;
        }
        const QString address = packageAddress(package.file).toString();
        journal().Texte(tr("Fichier à télécharger: ") + address);
        journal().Texte(tr("Lancement du navigateur"));
        journal().LigneVide();
        // Hands the address to the browser, so the journal records the launch and not whether the
        // file arrived.
        OuvrirLienInternet(address);
    }
    journal().TerminerFin(true);
}

} // namespace quimbel
