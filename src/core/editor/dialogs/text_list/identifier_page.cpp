/*
 * Counts the texts that bear each identifier, and gives them new attributes or identifiers in
 * bulk. list() fills the grid from the ticked kinds and the chosen folios; choices and typing then
 * change only its cells. changeTexts() checks the cells, has applyGrid() write them to the texts
 * as a separate commit, and reloads every list. Both directions go through textsOf(), so a kind
 * that is not listed is not changed either.
 */
#include "core/editor/dialogs/text_list/identifier_page.h"

#include "core/foundation/text/compare.h"
#include "core/widgets/controls/forbidden_characters.h"

namespace quimbel {

namespace {
// Marks a cell that asks for no change, so "-" itself cannot be given as a new identifier.
constexpr auto unchanged = "-";
} // namespace

IdentifierPage::IdentifierPage(const TextListContext& context, const TSetFolio& folios)
    : context_(context), folios_(folios)
{
    const Form columns = Form(this).row();
    grid_ = columns.add(new TCAOGrid({{tr("ID"), 127},
                                      {tr("Nombre"), 90},
                                      {tr("Nouvel Attribut"), 140},
                                      {.title = tr("Nouvel ID"), .width = 127, .editable = true}}),
                        "STID");
    const Form side = columns.column();
    const QStringList boxNames{"CBIDTex", "CBIDCart", "CBIDZone"};
    for (const ListedTexts kind : allListedTexts) {
        kinds_[int(kind)] =
            side.check(boxNames[int(kind)], listedTextsName(kind), true).onChange([this] {
                // Listing again discards new attributes and identifiers that have not been
                // applied.
                list();
            });
    }
    change_ =
        side.button("BitBtnMod", tr("Modifier les attributs && ID"), [this] { changeTexts(); });
    side.button("BitBtn10", tr("Réinitialiser"), [this] { list(); });
    results_ = {side.label().named("LabInfoTex"), side.label().named("LabInfoCart"),
                side.label().named("LabInfoZone")};
    side.stretch();

    grid_->setMouseTracking(true);
    connect(grid_, &QTableWidget::cellEntered, this, [this](int, int column) {
        context_.showHint(column == newVisibility ? tr("Clic: Définir un nouvel attribut")
                                                  : QString());
    });
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == newVisibility)
            chooseNewVisibility(row);
        else if (column == newIdentifier)
            change_->setEnabled(true);
    });
    connect(grid_, &QTableWidget::cellChanged, change_, [this] { change_->setEnabled(true); });
}

Selection<TCustomTexte> IdentifierPage::textsOf(ListedTexts kind) const
{
    if (!kinds_[int(kind)]->isChecked())
        return {};
    return textsOn(context_.edit.document(), kind, folios_);
}

void IdentifierPage::list()
{
    // A new entry starts with zeros. An identifier borne by two texts and one zone ends as {2, 0,
    // 1} and is shown as "2 / 0 / 1".
    QHash<QString, std::array<int, allListedTexts.size()>> uses;
    for (const ListedTexts kind : allListedTexts) {
        for (const TCustomTexte* text : textsOf(kind)) {
            if (text->IDValide())
                ++uses[text->Attribut.ID][int(kind)];
        }
    }
    QStringList ids = uses.keys();
    // The hash gives its keys in no useful order.
    std::ranges::sort(ids,
                      [](const QString& a, const QString& b) { return ComparerTexte(a, b) < 0; });

    grid_->setRowCount(0);
    for (const QString& id : ids) {
        const auto [texts, titleBlock, zones] = uses[id];
        grid_->addRow({id, QString("%1 / %2 / %3").arg(texts).arg(titleBlock).arg(zones), unchanged,
                       unchanged});
    }
    // Done after the rows are filled, since a changed cell enables the button.
    change_->setEnabled(false);
    for (QLabel* result : results_)
        result->setText("- -");
}

void IdentifierPage::chooseNewVisibility(int row)
{
    if (const auto choice = chooseVisibility(*grid_, row, newVisibility, 0))
        grid_->setText(row, newVisibility, visibilityTexts().at(*choice));
}

IdentifierPage::Counts IdentifierPage::applyGrid() const
{
    QHash<QString, int> rowOf;
    // Rows are found by the identifier a text bears now; texts without a listed identifier get -1
    // and are skipped.
    for (int row = 0; row < grid_->rowCount(); ++row)
        rowOf[grid_->text(row, identifier)] = row;

    Counts changes{};
    for (const ListedTexts kind : allListedTexts) {
        for (TCustomTexte* text : textsOf(kind)) {
            const int row = rowOf.value(text->Attribut.ID, -1);
            if (row < 0)
                continue;
            // Attribute and identifier are counted separately, so a text that changes both adds 2
            // to its kind.
            if (const QString name = grid_->text(row, newVisibility); name != unchanged) {
                text->Attribut.Valeur = VisibiliteDepuisTexte(name);
                ++changes[int(kind)];
            }
            // The row was looked up before this write, so a grid that turns A into B and B into A
            // swaps them. An emptied cell differs from "-" and clears the identifier.
            if (const QString id = grid_->text(row, newIdentifier); id != unchanged) {
                text->Attribut.ID = id;
                ++changes[int(kind)];
            }
        }
    }
    return changes;
}

void IdentifierPage::changeTexts()
{
    if (!GrilleSansCaractereInterdit(grid_))
        return;
    // The button acts at once: its change stays, whatever closes the dialog.
    Counts changes{};
    context_.edit.commitApart(tr("Modifier les attributs & ID"), [&] { changes = applyGrid(); });
    // The reload calls list(), which resets the result labels to dashes; the counts must therefore
    // be written after it.
    context_.reload();
    const QStringList captions{tr("Textes modifiés: "), tr("Textes (Cartouche)modifiés: "),
                               tr("Zone de textes modifiées: ")};
    for (std::size_t kind = 0; kind < results_.size(); ++kind)
        results_[kind]->setText(captions[kind] + QString::number(changes[kind]));
}

} // namespace quimbel
