#include "core/editor/dialogs/product/product_search_page.h"

#include "core/editor/products/product_base.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/workbook/workbook.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/grid/grid.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace quimbel {

const std::vector<TProduit>& productsOrWarning(const ProductBase& base, const QString& name)
{
    static const std::vector<TProduit> none;
    try {
        return base.products(name);
    } catch (const Error& error) {
        beginJournalReport({}, tr("Edition des produits"));
        JournalAvertissement(true, {tr("Erreur"), name + ": " + error.message()});
        endJournalReport();
        return none;
    }
}

ProductSearchPage::ProductSearchPage(const ProductBase* base, const QString& dataSource,
                                     Actions actions)
    : base_(base)
{
    const Form page(this);
    const Form query = page.row();
    text_ = query.text("EditRech", {}, {.anyCharacter = true});
    text_->installEventFilter(this);
    query.button(
        "BitRech", tr("Chercher"), [this] { search(); }, "edit-find");
    ignoreCase_ = query.check("CBCasse", tr("Ignorer la casse"), true);
    locate_ = query.button("BtnSel", tr("Localiser"), std::move(actions.locate))
                  .tip(tr("Localiser le produit sélectionné çi dessous"));
    locate_->hide();

    results_ = page.add(new TCAOGrid({{tr("Classe"), 130},
                                      {tr("Code"), 90},
                                      {tr("Fabricant"), 90},
                                      {tr("Description"), 250},
                                      {tr("Occurrence"), 150}}),
                        "ST");
    results_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_->horizontalHeader()->setStretchLastSection(true);
    connect(results_, &TCAOGrid::doubleClicked, this, std::move(actions.choose));

    const Form foot = page.row();
    summary_ = foot.label(dataSource.isEmpty() ? QString() : "( " + dataSource + " )", Tone::muted)
                   .named("LabelPB1");
    summary_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    summary_->setMinimumWidth(1); // A long text must not widen the dialog.
    foot.iconButton("SB2", "edit-copy", tr("Copier vers un tableur"),
                    [this] { results_->CopierVersTableur(); });
    foot.button("BitBtn5", tr("Sauver ( XLS )"), [this] { saveMatches(); });
}

void ProductSearchPage::saveMatches()
{
    static QString lastFolder;
    const QString sought = text_->text();
    const QString name =
        NomFichierValide(sought) ? tr("Recherche ( %1 )").arg(sought) : tr("Recherche");
    Workbook workbook;
    ExporterCAOGridDansFeuille(workbook, *results_);
    saveWorkbookAs(this, workbook, name, lastFolder);
}

bool ProductSearchPage::eventFilter(QObject*, QEvent* event)
{
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    guarded([this] { search(); })();
    return true;
}

void ProductSearchPage::search()
{
    if (text_->text().isEmpty()) {
        AfficherMessage(tr("L'occurrence à chercher ne peut être vide."));
        return;
    }
    ListProduitRech.clear();
    if (base_)
        findMatches(text_->text());
    showMatches();
}

void ProductSearchPage::findMatches(const QString& text)
{
    Progress progress(tr("Recherche dans la base..."), int(base_->classes().size()));
    for (const QString& name : base_->classes()) {
        for (const TProduit& product : productsOrWarning(*base_, name)) {
            if (const auto column = product.Occurence(text, ignoreCase_->isChecked()))
                ListProduitRech.push_back({name, product, *column});
        }
        progress.Inc();
    }
}

void ProductSearchPage::showMatches()
{
    results_->setRowCount(0);
    for (const auto& [name, product, column] : ListProduitRech)
        results_->addRow({name, product.Code, product.Fabricant, product.Description,
                          productColumn(column).Col_Lab + ": " + product.Champ(column)});
    locate_->setVisible(!ListProduitRech.empty());
    summary_->setText(ListProduitRech.empty()
                          ? tr("Aucune occurrence trouvée")
                          : tr("Nombre d'occurrences: %1").arg(ListProduitRech.size()));
}

const ProductSearchPage::Match* ProductSearchPage::selectedMatch() const
{
    if (results_->currentRow() >= 0)
        return &ListProduitRech.at(results_->currentRow());
    AfficherMessage(tr("Aucune ligne sélectionnée"));
    return nullptr;
}

} // namespace quimbel
