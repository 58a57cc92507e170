/*
 * Lets the user check and edit the cabinet views of a schematic's symbols or products, then writes
 * them to an equipment list and can hand that list to the cabinet editor. build() makes rows_ from
 * the document and showRows copies them into the grid, where row n stands for rows_[n]. Edits stay
 * in the grid until readGrid brings them back into rows_ and applyRows writes them to the
 * document. That happens at once through applyNow for a refresh or a transfer, and through
 * validate and apply on OK.
 */
#include "schematic_editor/dialogs/transfer/transfer_dialog.h"

#include "core/editor/dialogs/product/product_selection_dialog.h"
#include "core/editor/library/dialogs/symbol_search_dialog.h"
#include "core/editor/online/web_links.h"
#include "core/editor/products/database_options.h"
#include "core/editor/products/product_base.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/database/connection_string.h"
#include "core/formats/workbook/workbook.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/object_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/widgets/dialog/file_chooser.h"
#include "core/widgets/grid/grid.h"
#include "schematic_editor/dialogs/transfer/cabinet_view_texts.h"
#include "schematic_editor/dialogs/transfer/hand_over.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>

namespace quimbel::zarvel {

namespace {

constexpr int informationTime = 15'000;
constexpr int symbolDescription = 9;
const QString defaultModel = "normal.mkmo";
const QString listExtension = ".mkli";

// The positions are fixed by use: showRows fills them in this order, and readGrid, showSize,
// hoverCell and rightClick address them by number. Moving a column means changing all of these.
std::vector<TColonne> symbolColumns()
{
    return {{tr("Symbole"), 240},
            {tr("P ?"), 40, TNatureCol::ncBool},
            {tr("Arm."), 60, TNatureCol::ncString_left, true},
            {tr("Vue armoire (Fichier)"), 220, TNatureCol::ncString_left, true},
            {tr("Vue armoire (Dossier)"), 200, TNatureCol::ncString_left, true},
            {tr("Taille"), 130, TNatureCol::ncString_left, true}};
}

// Here 3 and 4 hold the class and code, and the view file moves from 3 to 6, so code that reads
// the grid must look at the mode first.
std::vector<TColonne> productColumns()
{
    return {{tr("Symbole"), 300},
            {tr("Arm."), 50, TNatureCol::ncString_center, true},
            {tr("Produit"), 50, TNatureCol::ncString_center},
            {tr("Produit [classe]"), 150},
            {tr("Produit [code]"), 100},
            {tr("TAILLE"), 100, TNatureCol::ncString_left, true},
            {tr("VUE_ARMOIRE"), 140, TNatureCol::ncString_left, true}};
}

QString folderOrEmpty(const QString& folder)
{
    return folder.isEmpty() ? tr("[vide]") : folder;
}

QString sizeLine(const QString& axis, double value)
{
    return axis + ": " + ReelEnTexte(2, value) + " " + "mm";
}

} // namespace

TDlg164::TDlg164(SchematicHost& host)
    : SchematicDialog(host, "Dlg164", tr("Transférer vers Mokran")),
      DossierMKLI(OptionDossier.MK_RepLis)
{
    setHelpTopic("Dlg164_ExporterMK");
    // Created before the pages, because addTransferPage already connects a signal to it; addGrid
    // later gives it its place in the layout.
    information_ = new QLabel;
    addListPage();
    addModelPage();
    addTransferPage();
    addViewingPage();
    addGrid();
    addButtons();
    rememberState();

    const DialogState remembered = state();
    InitialDirExportXLS = remembered.LireTexte("ExportXLS", folderOf(document().FileName));
    FileNameMKMO = remembered.LireTexte("FLBindex", defaultModel);
    modelFile_->setText(FileNameMKMO);
    // A document called hall, whatever its extension, proposes hall.mkli.
    fileName_->setText(SansExtension(QFileInfo(document().FileName).fileName()) + listExtension);
    // Without this option the product mode is cleared and disabled, so the build at the end lists
    // the symbols' own fields and opens no product base.
    if (!host.options().UseDusquel) {
        fromProducts_->setChecked(false);
        fromProducts_->setEnabled(false);
        fromSymbols_->setChecked(true);
    }
    const TModeVisuVueArmoire shown = document().Dive0.ModeVisuVueArmoire;
    showNone_->setChecked(shown == TModeVisuVueArmoire::mvvaNone);
    showField_->setChecked(shown == TModeVisuVueArmoire::mvva1);
    showProducts_->setChecked(shown == TModeVisuVueArmoire::mvva2);
    prepareModels();
    informationTimer_.setSingleShot(true);
    connect(&informationTimer_, &QTimer::timeout, information_, &QLabel::hide);
    // Comes last because it reads the radios and the location, and fills the grid, alert and
    // counters, which must all exist by then.
    build();
}

TDlg164::~TDlg164() = default;

void TDlg164::addListPage()
{
    const Form page = addPage(tr("Liste des symboles"));
    const Form views = page.group(tr("Définition des vues armoires"));
    fromSymbols_ = views.radio("RB1", tr("Champ \"Vue armoire\" du symbole"));
    fromSymbols_->setChecked(true);
    fromProducts_ = views.radio("RB2", tr("Colonne VUE_ARMOIRE des produits associés au symbole"));
    const Form locations = page.group(tr("Armoire sélectionnée"));
    allLocations_ = locations.radio("RBA1", tr("Toutes"));
    allLocations_->setChecked(true);
    const Form only = locations.row();
    oneLocation_ = only.radio("RBA2", tr("Uniquement"));
    location_ = only.text("EditA2", {}, {.value = "A2", .width = 8});
    page.button("BitBtn1", tr("Actualiser la liste"), [this] { refresh(); });
    indexed_ = page.check("CBIndx", tr("Indexer les symboles ( à plusieurs produits )"));
    page.label(tr("Clic droit sur les colonnes des vues armoires ou des produits"));
    page.label(tr("pour les sélectionner dans la librairie ou dans la base."));
    page.label(tr("Les modifications de la grille sont appliquées par OK ou le transfert."));
    sizePanel_ = page.label();
    sizePanel_->setObjectName("PanTaille");
    sizePanel_->hide();

    // Connected after the initial setChecked calls: a build started from those would run before
    // grid_ exists.
    for (QRadioButton* mode : {fromSymbols_, fromProducts_})
        connect(mode, &QRadioButton::toggled, this, [this](bool on) {
            // A change of mode toggles two radios, one off and one on. Reacting only to the one
            // switched on gives a single build.
            if (on)
                build();
        });
    connect(indexed_, &QCheckBox::toggled, this, [this] { build(); });
    const auto enable = [this] {
        location_->setEnabled(oneLocation_->isChecked());
        indexed_->setEnabled(fromProducts_->isChecked());
        information_->hide();
    };
    for (QRadioButton* button : {fromSymbols_, fromProducts_, allLocations_, oneLocation_})
        connect(button, &QRadioButton::toggled, this, enable);
    connect(pages(), &TJppPageControl::currentChanged, this, [this] { information_->hide(); });
}

void TDlg164::addModelPage()
{
    const Form page = addPage(tr("Modèle d'armoire"));
    page.label(tr("Sélection du modèle d'armoire"))->setObjectName("Label8");
    useModel_ = page.check("CBModele", tr("Utiliser le modèle d'armoire suivant:"));
    modelFolder_ = page.label();
    modelFolder_->setObjectName("LabModDir");
    models_ = page.list("FLB");
    modelFile_ = page.label();
    modelFile_->setObjectName("LabModFile");
    page.label(tr("(Ce modèle sera utilisé par Mokran)"));
    connect(useModel_, &QCheckBox::toggled, this, [this](bool on) {
        models_->setEnabled(on && !ErreurDossierModele);
        modelFile_->setEnabled(on);
    });
    connect(models_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // When the model folder is missing, the list holds message lines instead of files. This
        // test ignores them, and also a model deleted since the list was filled, so the previous
        // choice stays.
        if (QFileInfo::exists(QDir(OptionDossier.MK_RepMod).filePath(item->text()))) {
            FileNameMKMO = item->text();
            modelFile_->setText(FileNameMKMO);
        }
    });
}

void TDlg164::addTransferPage()
{
    const Form page = addPage(tr("Transfert"));
    createAndStart_ = page.radio("RB10", tr("Créer la liste du matériel et lancer Mokran"));
    createAndStart_->setChecked(true);
    createOnly_ = page.radio("RB20", tr("Ne créer que la liste du matériel"));
    fileName_ = page.text("Edit1", tr("Nom du fichier"));
    folderLabel_ = page.label(tr("Liste du matériel "));
    folderLabel_->setObjectName("LabD1");
    folder_ = page.label();
    folder_->setObjectName("LabD2");
    // The test for an empty name is needed because QDir takes an empty path as the current
    // directory, which exists.
    if (QDir(DossierMKLI).exists() && !DossierMKLI.isEmpty()) {
        folder_->setText(DossierMKLI);
    } else {
        folderLabel_->setText(folderLabel_->text() + " " + tr("Dossier non valide"));
        setTone(folderLabel_, Tone::error);
        folder_->setText("( " + folderOrEmpty(DossierMKLI) + " )");
    }
    // The button's text follows the radios below, and transfer() reads it back as the name of the
    // operation in the journal and of the document edit.
    transfer_ = page.button("BitBtn4", createAndStart_->text(), [this] { transfer(); });
    const auto follow = [this] {
        const bool starts = createAndStart_->isChecked();
        transfer_->setText(starts ? createAndStart_->text() : createOnly_->text());
        // The configured folder is shown only when Mokran is to be started; the other choice asks
        // for a place in a file dialog.
        folderLabel_->setVisible(starts);
        folder_->setVisible(starts);
    };
    for (QRadioButton* button : {createAndStart_, createOnly_})
        connect(button, &QRadioButton::toggled, this, follow);
    connect(fileName_, &QLineEdit::cursorPositionChanged, information_, &QLabel::hide);
}

// These radios have no handlers of their own. The constructor sets them from the document's mode
// and apply() reads them, so clicking one does not touch the drawing until then.
void TDlg164::addViewingPage()
{
    const Form page = addPage(tr("Visualisation"));
    const Form group = page.group(tr("Visualisation des vues armoires sur le schéma"));
    group.label(tr("( Pour contrôle avant transfert )"));
    showNone_ = group.radio("RBV1", tr("Ne pas afficher"));
    showField_ = group.radio("RBV2", tr("Afficher le champ \" Vue armoire \""));
    showProducts_ =
        group.radio("RBV3", tr("Afficher la colonne VUE_ARMOIRE des produits associés"));
}

void TDlg164::addGrid()
{
    const Form& body = form();
    count_ = body.label();
    count_->setObjectName("LabNb");
    grid_ = new TCAOGrid(symbolColumns());
    grid_->setObjectName("ST");
    // Without tracking, Qt emits cellEntered only while a mouse button is held, and the hover hint
    // would not appear.
    grid_->setMouseTracking(true);
    body.add(grid_);
    alert_ = body.banner({}, Tone::error);
    alert_->setObjectName("PanAlerte");
    alert_->hide();
    hint_ = body.label({}, Tone::muted);
    hint_->setObjectName("PanCD");
    hint_->hide();
    information_->setObjectName("PanInfoB");
    setTone(information_, Tone::warning);
    information_->setWordWrap(true);
    information_->hide();
    body.add(information_);
    counters_ = body.label();
    counters_->setObjectName("PanInfoBas");

    connect(grid_, &QTableWidget::cellEntered, this, &TDlg164::hoverCell);
    connect(grid_, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { showSize(row, column); });
    connect(grid_, &QTableWidget::cellChanged, this, [this](int row, int column) {
        // Typed edits and the setText calls of rightClick both arrive here. showRows blocks the
        // grid's signals so that filling it does not count as an edit.
        FichierSale = true;
        showSize(row, column);
    });
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Qt gives this position in viewport coordinates for a scroll area, which is what indexAt
        // expects. The index is invalid when the click falls beside the cells.
        const QModelIndex index = grid_->indexAt(at);
        if (index.isValid())
            rightClick(index.row(), index.column());
    });
}

void TDlg164::addButtons()
{
    addButton("SB2", tr("Copier vers un tableur"), [this] { copyToSpreadsheet(); });
    addButton("SBXLS", tr("Sauver ( XLS )"), [this] { saveWorkbook(); });
    addButton("BitBtn5", tr("Journal"), [] { journal().AfficherALaFin(); });
    addButton("BtnVid", tr("Vidéo : Mokran"), [] { OuvrirVideoTutoriel(14, 1); });
}

void TDlg164::prepareModels()
{
    // The default is written into the shared options, not into a local copy, so that
    // checkBeforeTransfer and transfer() later build the model path from the same folder.
    if (OptionDossier.MK_RepMod.isEmpty())
        OptionDossier.MK_RepMod = OptionDossierDefaut().MK_RepMod;
    const QString folder = OptionDossier.MK_RepMod;
    ErreurDossierModele = !QDir(folder).exists();
    if (!ErreurDossierModele) {
        models_->addItems(QDir(folder).entryList({"*.mkmo"}, QDir::Files, QDir::Name));
        modelFolder_->setText("( " + folder + " )");
        models_->setEnabled(useModel_->isChecked());
        modelFile_->setEnabled(useModel_->isChecked());
        return;
    }
    // Unchecking the box as well as disabling it lets a transfer go on without a model:
    // checkBeforeTransfer looks for the file only when the box is checked.
    useModel_->setChecked(false);
    useModel_->setEnabled(false);
    modelFolder_->setText(folder + ": " + tr("Erreur") + tr(": Dossier inexistant"));
    setTone(modelFolder_, Tone::error);
    models_->addItems({modelFolder_->text(), folder + ": "});
    models_->setEnabled(false);
}

TransferChoice TDlg164::choice() const
{
    return {.fromProducts = fromProducts_->isChecked(),
            .onlyLocation = oneLocation_->isChecked(),
            .location = location_->text(),
            .indexed = indexed_->isChecked()};
}

void TDlg164::build()
{
    // Qt stacks override cursors, so each way out of this method needs its own
    // restoreOverrideCursor; the early return below has one, and ends the journal report too.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TransferChoice chosen = choice();
    const std::vector<int> listed = listedSymbols(document(), chosen);
    const QRadioButton* mode = chosen.fromProducts ? fromProducts_ : fromSymbols_;
    beginJournalReport(document().FileName, windowTitle() + " / " + mode->text());
    journal().SousTitre(tr("Définition des vues armoires"), mode->text());
    alert_->hide();
    grid_->setEnabled(true);
    if (!chosen.fromProducts) {
        rows_ = symbolRows(document(), listed);
    } else {
        const TOptionZVBProduit base = LireOptionZVBProduit();
        // The journal lines below use this masked copy; the full string goes to ProductBase.
        const QString masked = maskPasswords(base.ConnectionString);
        std::unique_ptr<ProductBase> products;
        try {
            products = std::make_unique<ProductBase>(base.ConnectionString);
        } catch (const Error&) {
            JournalErreurFatale(true, {tr("Connection à la base de données impossible"),
                                       tr("Chaine de connection: "), masked});
            alert_->setText(tr("Connection à la base de données impossible"));
            alert_->show();
            grid_->setColumns({{}, {}, {}, {}, {}});
            grid_->addRow();
            grid_->setEnabled(false);
            // With no rows, readGrid takes nothing from the blank line just shown, and a later
            // apply has nothing to write from it.
            rows_.clear();
            journal().Terminer();
            showCounters();
            QApplication::restoreOverrideCursor();
            return;
        }
        journal().SousTitre(tr("Utilisation de la base de données des produits ( Dusquel )"));
        journal().Texte(tr("Chaine de connection"), clBlack, fsBold);
        journal().Texte(masked);
        journal().LigneVide();
        journal().Texte(tr("Nom de la table des classes: ") + base.NomTableClasse);
        journal().Texte(tr("Liste des classes présentes dans la base: "), clBlack, fsBold);
        // The classes starting with ZV_ are left out of this journal list only; productRows still
        // receives the whole base.
        for (const QString& productClass : products->classes()) {
            if (!productClass.startsWith(QStringLiteral("ZV_")))
                journal().Texte(productClass);
        }
        // The base closes at the end of this block, so the rows must already carry the texts that
        // showRows needs.
        rows_ = productRows(document(), listed, products.get());
    }
    showRows();
    JournalBilan();
    journal().Terminer();
    showCounters();
    AfficherJournalSiPoints();
    QApplication::restoreOverrideCursor();
}

void TDlg164::showRows()
{
    const bool products = fromProducts_->isChecked();
    // Filling the cells would otherwise fire cellChanged and set FichierSale although the user had
    // edited nothing.
    const QSignalBlocker quiet(grid_);
    grid_->setColumns(products ? productColumns() : symbolColumns());
    const TransferChoice chosen = choice();
    for (const TransferRow& row : rows_) {
        // row.symbol is an index into ListS, so rows_ fits only the symbol list it was built from;
        // adding, removing or reordering symbols calls for a new build.
        const TSymbole& symbol = document().ListS[row.symbol];
        QString description = TexteInfo_Symbole(document(), symbol, symbolDescription);
        if (!products) {
            // The second cell is a check box: it is added without text and set by the next call.
            const int at = grid_->addRow(
                {description, {}, row.location, row.viewFile, row.viewFolder, row.size});
            grid_->setChecked(at, 1, row.toPlace);
            continue;
        }
        // For product 2 of a symbol whose field 1 reads K1, this adds "( Produit 2 => K1-2 )", the
        // name that indexing gives to the entry.
        if (isIndexed(document(), row, chosen))
            description += " " + QString("( ") + tr("Produit") + " " +
                           QString::number(row.product) + " " + "=>" + " " + symbol.Champ[1].Text +
                           "-" + QString::number(row.product) + " )";
        grid_->addRow({description, row.location, QString::number(row.product), row.productClass,
                       row.productCode, row.size, row.viewFile});
    }
    count_->setText("[ " + QString::number(rows_.size()) + " ]");
}

void TDlg164::readGrid()
{
    const bool products = fromProducts_->isChecked();
    // The loop stops at the shorter of the two, since the grid shows one blank line with no row
    // behind it when the base could not be opened. The description and the product number are not
    // read back; they come from the document.
    for (int at = 0; at < int(rows_.size()) && at < grid_->rowCount(); ++at) {
        TransferRow& row = rows_[at];
        if (!products) {
            row.toPlace = grid_->isChecked(at, 1);
            row.location = grid_->text(at, 2);
            row.viewFile = grid_->text(at, 3);
            row.viewFolder = grid_->text(at, 4);
            row.size = grid_->text(at, 5);
        } else {
            row.location = grid_->text(at, 1);
            row.productClass = grid_->text(at, 3);
            row.productCode = grid_->text(at, 4);
            row.size = grid_->text(at, 5);
            row.viewFile = grid_->text(at, 6);
        }
    }
}

void TDlg164::applyNow(const QString& operation)
{
    // The cells must be read first: applyRows works from rows_, which does not follow the grid by
    // itself.
    readGrid();
    SchematicEdit edit(host(), operation);
    applyRows(edit.document(), rows_, fromProducts_->isChecked());
    edit.commitIfChanged();
    // The document now holds what the grid shows, so an OK without further edits has no rows to
    // write.
    FichierSale = false;
}

void TDlg164::refresh()
{
    // build() makes rows_ again from the document, so the grid's edits have to be written there
    // first or they would be lost.
    applyNow(tr("Actualiser la liste"));
    build();
}

void TDlg164::showCounters()
{
    const TErreur::Counts& counts = ErreurJournal.Nombre;
    counters_->setText(tr("Avertissement: ") + QString::number(counts.Avertissement) + "    " +
                       tr("Erreur importante: ") + QString::number(counts.Importante) + "    " +
                       tr("Erreur fatale: ") + QString::number(counts.Fatale));
    setTone(counters_, NombrePointsAVerifier() > 0 ? Tone::warning : Tone::normal);
}

void TDlg164::showInformation(const QStringList& lines)
{
    information_->setText(lines.join('\n'));
    information_->show();
    // Starting the timer again restarts its count, so a message that replaces another also stays
    // for the full 15 seconds.
    informationTimer_.start(informationTime);
}

void TDlg164::showSize(int row, int column)
{
    // "Taille" and "TAILLE" stand at the same place in both modes.
    constexpr int sizeColumn = 5;
    // Qt reports row -1 when the grid loses its current cell, as it does when it is emptied.
    if (row < 0 || column != sizeColumn) {
        sizePanel_->hide();
        return;
    }
    const std::optional<ProductSize> size = LireTailleLxHxP(grid_->text(row, column));
    QStringList lines;
    if (!size) {
        lines << tr("[Non valide]");
    } else {
        lines << sizeLine("X", size->width) << sizeLine("Y", size->height);
        // A negative depth stands for a size without one: only X and Y are listed, whereas a depth
        // of 0 still gives a Z line.
        if (size->depth >= 0)
            lines << sizeLine("Z", size->depth);
    }
    sizePanel_->setText(lines.join('\n'));
    setTone(sizePanel_, size ? Tone::success : Tone::error);
    sizePanel_->show();
}

void TDlg164::hoverCell(int row, int column)
{
    const bool products = fromProducts_->isChecked();
    // Columns 3 and 4 are the ones that open a selection dialog on a right click in either mode:
    // file and folder of the view, or class and code of the product. The condition must match the
    // ones in rightClick.
    if (row < 0 || (column != 3 && column != 4)) {
        hint_->hide();
        grid_->viewport()->unsetCursor();
        return;
    }
    grid_->viewport()->setCursor(Qt::PointingHandCursor);
    hint_->setText(products ? tr("Clic droit: Sélectionner le produit")
                            : tr("Clic droit: Sélectionner la vue armoire"));
    hint_->show();
}

void TDlg164::rightClick(int row, int column)
{
    FichierSale = true;
    if (row < 0 || row >= int(rows_.size()))
        return;
    const TransferRow& listed = rows_[row];
    const TSymbole& symbol = document().ListS[listed.symbol];
    if (!fromProducts_->isChecked()) {
        if (column < 3 || column > 4)
            return;
        TDlg148 search(this, host().options());
        // The request takes the folder before the file, the reverse of the column order.
        search.preselect({grid_->text(row, 4), grid_->text(row, 3)});
        if (!search.run())
            return;
        grid_->setText(row, 3, search.symbol().Divers.Fichier.Fichier);
        grid_->setText(row, 4, search.symbol().Divers.Fichier.Dossier);
        return;
    }
    // These cells open no dialog; the message explains that what is typed there serves the
    // transfer and does not reach the product base.
    if (column == 5 || column == 6) {
        showInformation({tr("Attention: Les modifications de la taille ou de"),
                         tr("la vue armoire ne seront pas appliquées à la base "),
                         tr("de donnée, mais UNIQUEMENT dans ce dialogue, pour"),
                         tr("le transfert vers Mokran.")});
        return;
    }
    // Product numbers start at 1, so with two products in LPd, 2 is accepted and 3 is refused.
    if ((column != 3 && column != 4) || listed.product > int(symbol.LPd.size()))
        return;
    const QString productClass = grid_->text(row, 3);
    const QString code = grid_->text(row, 4);
    ProductRequest request;
    request.SymboleInfo = TexteInfo_sansGNF(symbol, 5) + " " + "( " + tr("Produit") + " " +
                          grid_->text(row, 2) + " )";
    request.Classe = productClass;
    request.Code = code;
    request.Initiale = productClass.isEmpty() && code.isEmpty();
    TDlg154ZVB products(this, request);
    // An accepted dialog without a code changes nothing, and the test also guards the front() call
    // below.
    if (!products.run() || products.codes().isEmpty())
        return;
    grid_->setText(row, 3, products.Classe());
    grid_->setText(row, 4, products.codes().front());
    // The size and view belonged to the previous product. They stay blank until the list is
    // refreshed, when build() reads those of the new one.
    grid_->setText(row, 5, {});
    grid_->setText(row, 6, {});
    showInformation(
        {tr("Attention: Vous devez utiliser le bouton"),
         "\"" + tr("Actualiser la liste") + "\"" + tr(" pour relire la base de données"),
         tr("et actualiser les colonnes TAILLE et VUE_ARMOIRE"),
         tr("( Suite au changement du produit ).")});
}

void TDlg164::copyToSpreadsheet() const
{
    QString text;
    // Row -1 is an extra pass for the column titles. Each cell is followed by a tab and each line
    // by a carriage return, so the cells a and b give "a\tb\t\r".
    for (int row = -1; row < grid_->rowCount(); ++row) {
        for (int column = 0; column < grid_->columnCount(); ++column) {
            if (row < 0)
                text += grid_->GetColonne(column).title;
            else if (grid_->GetColonne(column).NatureCol == TNatureCol::ncBool)
                text += grid_->isChecked(row, column) ? tr("oui") : tr("non");
            else
                text += grid_->text(row, column);
            text += '\t';
        }
        text += '\r';
    }
    QApplication::clipboard()->setText(text);
}

void TDlg164::saveWorkbook()
{
    Workbook workbook;
    ExporterCAOGridDansFeuille(workbook, *grid_);
    saveWorkbookAs(this, workbook, SansExtension(QFileInfo(document().FileName).fileName()),
                   InitialDirExportXLS);
}

// Runs before the journal report is opened and before the document is touched, so a refusal or a
// cancelled file dialog leaves both as they were. The path is set only when the result is true.
bool TDlg164::checkBeforeTransfer(QString& listPath)
{
    const QString modelPath = QDir(OptionDossier.MK_RepMod).filePath(FileNameMKMO);
    if (useModel_->isChecked() && !QFileInfo::exists(modelPath)) {
        AfficherMessage(tr("Onglet ") + tr("Modèle d'armoire") + ": " + "\r" +
                        tr("Le modèle de folio sélectionné") + " " + "( " + FileNameMKMO + " )" +
                        "\r" + tr("est introuvable") + ".");
        return false;
    }
    if (createAndStart_->isChecked()) {
        if (DossierMKLI.isEmpty() || !QDir(DossierMKLI).exists()) {
            AfficherMessage(folderOrEmpty(DossierMKLI) + ": " + "\r\r" + tr("Ce dossier ") + "\"" +
                            tr("Liste du matériel") + "\"" + tr(" est invalide") + "." + "\r\r" +
                            tr("Il faut le configurer dans les options / Onglet Dossier,") + "\r" +
                            tr("pour pouvoir poursuivre") + ".");
            return false;
        }
        // The name is joined exactly as typed, and QDir::filePath returns an absolute path
        // unchanged, so such a name replaces the configured folder.
        listPath = QDir(DossierMKLI).filePath(fileName_->text());
        return true;
    }
    const std::optional<QString> chosen =
        chooseFileToSave(this, {.filter = tr("Liste du matériel MKLI|*.mkli"),
                                .folder = DossierMKLI,
                                .fileName = QDir(DossierMKLI).filePath(fileName_->text()),
                                .defaultSuffix = "mkli"});
    if (!chosen)
        return false;
    listPath = *chosen;
    // Kept for as long as the dialog lives, so the next save dialog opens in the folder just
    // chosen.
    DossierMKLI = folderOf(*chosen);
    return true;
}

std::optional<QString> TDlg164::transfer()
{
    QString listPath;
    if (!checkBeforeTransfer(listPath))
        return std::nullopt;
    beginJournalReport(document().FileName, windowTitle());
    JournalDebutOperation(transfer_->text());
    // The edits go into the document before the entries are made, since listedEntries takes both
    // the document and the rows_ that readGrid has just renewed.
    applyNow(transfer_->text());
    const TransferChoice chosen = choice();
    std::vector<ListedEntry> entries = listedEntries(document(), rows_, chosen);

    Journal& out = journal();
    out.SousTitre(tr("Modèle d'armoire") + ": " + tr("Sélection du modèle d'armoire"));
    QString model;
    const QString modelPath = QDir(OptionDossier.MK_RepMod).filePath(FileNameMKMO);
    if (!useModel_->isChecked()) {
        out.Texte(tr("Aucun modèle de folio utilisé"));
    } else if (!ErreurDossierModele && QFileInfo::exists(modelPath)) {
        out.Texte(useModel_->text());
        out.Texte(FileNameMKMO);
        // Set in this branch alone. With the box unchecked, or with a model that has vanished
        // since the check, the list is still written, with an empty model name.
        model = FileNameMKMO;
    } else {
        out.Texte(modelPath);
        out.Texte(tr("Ce fichier est introuvable"), clRed, fsBold);
    }
    try {
        EcrireListeMkli(listPath, entries, model);
    } catch (const Error& error) {
        // The edits made by applyNow stay in the document after a failed write; only the list and
        // the launch are given up.
        JournalErreurFatale(true, {error.message()});
        JournalBilan();
        journal().Terminer(true);
        return std::nullopt;
    }
    out.SousTitre(tr("Paramètre de transfert"));
    out.Texte(tr("Définition des vues armoires") + ": " +
              (chosen.fromProducts ? fromProducts_->text() : fromSymbols_->text()));
    out.Texte(tr("Armoire sélectionnée") + ": " +
              (chosen.onlyLocation ? tr("Uniquement") + ": " + chosen.location : tr("Toutes")));
    out.Texte(tr("Transfert") + ": " + transfer_->text());
    out.Texte(tr("Nom") + ": " + fileName_->text());
    out.Texte(folderLabel_->text() + folder_->text());
    out.Texte(tr("Fichier MKLI créé: ") + listPath);
    out.LigneVide();
    // The outcome of the launch goes to the journal, not to the caller: the path returned below
    // says that the list was written, not that Mokran started.
    if (createAndStart_->isChecked())
        TransfererVersMokran(listPath);
    JournalBilan();
    journal().Terminer(createOnly_->isChecked());
    if (createAndStart_->isChecked())
        AfficherJournalSiPoints();
    return listPath;
}

bool TDlg164::validate()
{
    // apply() works from rows_ and does not read the grid, so the last edits have to be collected
    // here.
    readGrid();
    return true;
}

void TDlg164::apply(DocumentEdit& edit)
{
    TSchema& schema = edit.document();
    // Rows that were not edited since the last applyNow are not written again.
    if (FichierSale)
        applyRows(schema, rows_, fromProducts_->isChecked());
    const TModeVisuVueArmoire shown = showProducts_->isChecked() ? TModeVisuVueArmoire::mvva2
                                      : showField_->isChecked()  ? TModeVisuVueArmoire::mvva1
                                                                 : TModeVisuVueArmoire::mvvaNone;
    schema.Dive0.ModeVisuVueArmoire = shown;
    // The mode is kept twice, in the schematic and in each symbol, and the two have to change
    // together.
    for (TSymbole& symbol : schema.ListS)
        symbol.Divers.ModeVisuVueArmoire = shown;
    // Must follow both steps above: it reads the mode from the schematic, and its texts show the
    // views that applyRows has just written.
    AppliquerModeVueArmoire(schema);
}

void TDlg164::saveState(DialogState& state)
{
    SchematicDialog::saveState(state);
    // The two keys must stay the same as those the constructor reads, or the folder and the model
    // would fall back to their defaults at each opening.
    state.EcrireTexte("ExportXLS", InitialDirExportXLS);
    state.EcrireTexte("FLBindex", FileNameMKMO);
}

} // namespace quimbel::zarvel
