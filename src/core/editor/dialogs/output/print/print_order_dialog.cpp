/*
 * Shows the kinds of object of a document as a list that the user reorders by dragging or with
 * buttons, and writes the resulting codes back into the caller's array. Each row carries its code
 * as item data, so the list itself holds the pending order until apply() reads it from top to
 * bottom. The preset buttons go the other way: they overwrite the array first, then fill()
 * rebuilds the list from it. Two thin subclasses supply the labels, presets and ticks of the
 * schematic and of the cabinet.
 */
#include "core/editor/dialogs/output/print/print_order_dialog.h"

#include "core/foundation/text/translate.h"

#include <algorithm>
#include <ranges>

namespace quimbel {
namespace {

// A permutation of the codes 0 to 27, each an index into schematicKindLabels(). Codes 11 and 15,
// the text box and the function block's text, come before the image, which is 10, and the title
// block, 27, comes before 20.
constexpr PrintOrder textsFirstOrder = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 15, 10, 12,
                                        14, 13, 16, 17, 18, 19, 27, 20, 21, 22, 23, 24, 25, 26};

// A label's index is the code that print orders hold, so moving or inserting an entry changes what
// existing orders mean. The number of labels is also the upper limit for valid codes in
// completedOrder().
QStringList schematicKindLabels()
{
    return {tr("Image d'arrière-plan"),
            tr("Fichier Dxf/Dwg d'arrière-plan"),
            tr("Symboles d'arrière-plan"),
            tr("Tension ( Texte )"),
            tr("Courant ( Texte )"),
            tr("Numéro"),
            tr("Symbole ( Texte )"),
            tr("Bornier ( Texte )"),
            tr("Texte"),
            tr("Tableau ( Texte )"),
            tr("Image"),
            tr("Zone de texte"),
            tr("Ligne, rectangle, cercle"),
            tr("Courbe de Bézier"),
            tr("Bloc fonctionnel ( Cadre )"),
            tr("Bloc fonctionnel ( Texte )"),
            tr("Tension ( Flèche )"),
            tr("Courant  ( Flèche )"),
            tr("Symbole ( Contour )"),
            tr("Conducteur et câble"),
            tr("Jonction"),
            tr("Renvoi de folio"),
            tr("Entrée de bus"),
            tr("Bornier ( Contour )"),
            tr("Tableau ( Contour )"),
            tr("Câble ( définition )"),
            tr("Cadre repère"),
            tr("Cartouche")};
}

// These codes are separate from the schematic's: 3 is the rail here, but the voltage text there.
// An order of one kind of document therefore can't be used with the labels of the other.
QStringList cabinetKindLabels()
{
    return {tr("Image d'arrière-plan"),
            tr("Fichier Dxf/Dwg d'arrière-plan"),
            tr("Grille && symboles d'arrière-plan"),
            tr("Rail"),
            tr("Goulotte"),
            tr("Zone de réserve"),
            tr("Symbole ( Contour )"),
            tr("Symbole ( Texte )"),
            tr("Image"),
            tr("Ligne, rectangle, cercle"),
            tr("Courbe de Bézier"),
            tr("Bloc fonctionnel ( Cadre )"),
            tr("Bloc fonctionnel ( Texte )"),
            tr("Flèche simple ( Flèche )"),
            tr("Flèche simple ( Texte )"),
            tr("Double flèche ( Flèche )"),
            tr("Double flèche ( Texte )"),
            tr("Cotation simple ( Flèche )"),
            tr("Cotation simple( Texte )"),
            tr("Cotation avec ligne d'attache ( Flèche )"),
            tr("Cotation avec ligne d'attache ( Texte )"),
            tr("Texte"),
            tr("Zone de texte"),
            tr("Tableau ( Contour )"),
            tr("Tableau ( Texte )"),
            tr("Cadre repère"),
            tr("Cartouche")};
}

PrintOrderKinds schematicKinds()
{
    return {.formName = "Dlg149ZV",
            .helpTopic = "Dlg149_OrdreImpression",
            .labels = schematicKindLabels(),
            .firstPreset = {defaultPrintOrder.begin(), defaultPrintOrder.end()},
            .secondPreset = {textsFirstOrder.begin(), textsFirstOrder.end()},
            .firstPresetNote =
                tr("Ordre des objets à l'écran:") + '\n' + tr("Fidèle à l'affichage écran."),
            .secondPresetNote = tr("Textes en premiers: Recommandé si Option/Méthode") + '\n' +
                                tr(" d'impression des textes verticaux = 2 (SVTD)")};
}

// The two notes stay empty, so addDefaults() puts no text under this dialog's preset buttons.
PrintOrderKinds cabinetKinds()
{
    return {
        .formName = "Dlg149MK",
        .helpTopic = "Dlg149MK_OrdreImpression",
        .labels = cabinetKindLabels(),
        .firstPreset = {defaultCabinetPrintOrder.begin(), defaultCabinetPrintOrder.end()},
        .secondPreset = {textsFirstCabinetPrintOrder.begin(), textsFirstCabinetPrintOrder.end()}};
}

} // namespace

// `order` is kept as a view, so the caller's array must outlive the dialog, while `present`
// becomes the dialog's own copy. The base class is built before the members, so it reads
// `kinds.formName` before `kinds` is moved from.
PrintOrderDialog::PrintOrderDialog(QWidget* parent, PrintOrderKinds kinds, std::span<int> order,
                                   std::vector<bool> present)
    : FormDialog(parent, kinds.formName, tr("Ordre d'impression")), kinds_(std::move(kinds)),
      order_(order), ObjetPresent(std::move(present))
{
    setHelpTopic(kinds_.helpTopic);
    const Form columns = form().row();
    const Form left = columns.column();
    left.label(tr("[ Arrière plan ]"), Tone::muted);
    list_ = left.list("LB");
    // Dragging only moves rows within the list, so no code can be lost or doubled by it.
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setMinimumSize(300, 440);
    left.label(tr("[ Avant plan ]"), Tone::muted);

    const Form right = columns.column();
    addMoveButtons(right.group(tr("Modifier")).row());
    addDefaults(right.group(tr("Défaut")));
    right.stretch();
    fill();
}

void PrintOrderDialog::addMoveButtons(const Form& row)
{
    row.iconButton("BtnPremier", "go-top", tr("En premier"), [this] { moveSelectedTo(0); });
    row.iconButton("BtnMonter", "go-up", tr("Monter d'un rang"),
                   [this] { moveSelectedTo(list_->currentRow() - 1); });
    row.iconButton("BtnDescendre", "go-down", tr("Descendre d'un rang"),
                   [this] { moveSelectedTo(list_->currentRow() + 1); });
    row.iconButton("BtnDernier", "go-bottom", tr("En dernier"),
                   [this] { moveSelectedTo(list_->count() - 1); });
}

void PrintOrderDialog::addDefaults(const Form& group)
{
    // Writes the preset into the caller's array, then rebuilds the list, which drops moves not yet
    // applied. The take view stops at the size of the array, so a longer preset can't write past
    // its end, and a shorter one leaves the tail as it was.
    const auto take = [this](const std::vector<int>& preset) {
        std::ranges::copy(preset | std::views::take(order_.size()), order_.begin());
        fill();
    };
    // `take` is captured by copy because it is a local that is gone by the time the button is
    // clicked. The preset itself is read from kinds_ at the click.
    group.button("BtnDefaut1", tr("Défaut 1"), [=, this] { take(kinds_.firstPreset); });
    if (!kinds_.firstPresetNote.isEmpty())
        group.label(kinds_.firstPresetNote, Tone::muted);
    group.button("BtnDefaut2", tr("Défaut 2"), [=, this] { take(kinds_.secondPreset); });
    if (!kinds_.secondPresetNote.isEmpty())
        group.label(kinds_.secondPresetNote, Tone::muted);
}

// Goes through the caller's order first and the first preset second, taking each valid code the
// first time it turns up. With four labels, an order of 2, 2, 7, 0 and a preset of 0, 1, 2, 3, the
// first pass gives 2, 0 and the second adds 1, 3. The result is complete only if the first preset
// holds every code.
std::vector<int> PrintOrderDialog::completedOrder() const
{
    const int count = int(kinds_.labels.size());
    std::vector<bool> taken(count);
    std::vector<int> codes;
    const auto take = [&](int code) {
        // The range test must come before the lookup in `taken`, as a negative code or one beyond
        // the labels has no entry there.
        if (code >= 0 && code < count && !taken.at(code)) {
            taken.at(code) = true;
            codes.push_back(code);
        }
    };
    std::ranges::for_each(order_, take);
    std::ranges::for_each(kinds_.firstPreset, take);
    return codes;
}

void PrintOrderDialog::fill()
{
    list_->clear();
    for (const int code : completedOrder()) {
        // A kind beyond the end of the flags counts as not printed.
        const bool present = code < int(ObjetPresent.size()) && ObjetPresent.at(code);
        const QString mark = present ? tr("[ Oui ]  ") : tr("[ Non ]  ");
        // Given the list as parent, the item appends itself and belongs to the list, so clear()
        // deletes it.
        auto* item = new QListWidgetItem(mark + kinds_.labels.at(code), list_);
        // The row number stops matching the code as soon as something moves, so apply() relies on
        // this value.
        item->setData(Qt::UserRole, code);
    }
}

// `row` is the place the item has after the move. The range test also handles the ends: up from
// the first row asks for -1 and down from the last asks for count(), and both do nothing.
void PrintOrderDialog::moveSelectedTo(int row)
{
    if (list_->selectedItems().isEmpty() || row < 0 || row >= list_->count())
        return;
    // The item is taken out before the insertion happens, so `row` counts without it. With five
    // rows, moving row 1 down takes it out, leaves four and inserts at 2, just after its former
    // neighbour.
    list_->insertItem(row, list_->takeItem(list_->currentRow()));
    // Taking the item out makes another row current. Selecting it again lets repeated clicks carry
    // the same item further.
    list_->setCurrentRow(row);
}

// Stops at the shorter of list and array, so surplus entries of the array keep their values.
void PrintOrderDialog::apply()
{
    for (int row = 0; row < list_->count() && row < int(order_.size()); ++row)
        order_[row] = list_->item(row)->data(Qt::UserRole).toInt();
}

TDlg149ZV::TDlg149ZV(QWidget* parent, PrintOrder& order, const TTabObjetPresentSch& present)
    : PrintOrderDialog(parent, schematicKinds(), order,
                       std::vector<bool>(present.begin(), present.end()))
{
}

TDlg149MK::TDlg149MK(QWidget* parent, CabinetPrintOrder& order, const TTabObjetPresentArm& present)
    : PrintOrderDialog(parent, cabinetKinds(), order,
                       std::vector<bool>(present.begin(), present.end()))
{
}

} // namespace quimbel
