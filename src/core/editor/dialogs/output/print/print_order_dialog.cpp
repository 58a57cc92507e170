#include "core/editor/dialogs/output/print/print_order_dialog.h"

#include "core/foundation/text/translate.h"

namespace quimbel {
namespace {

constexpr PrintOrder textsFirstOrder = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 15, 10, 12,
                                        14, 13, 16, 17, 18, 19, 27, 20, 21, 22, 23, 24, 25, 26};

QStringList printedKindLabels()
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

/// Every kind once: those that a damaged order lacks come last.
PaintOrder completedOrder(const PrintOrder& stored)
{
    PaintOrder kinds;
    for (const PaintKind kind : printOrder(stored) + printOrder(defaultPrintOrder)) {
        if (!kinds.contains(kind))
            kinds << kind;
    }
    return kinds;
}

} // namespace

TDlg149ZV::TDlg149ZV(QWidget* parent, PrintOrder& order, const TTabObjetPresentSch& present)
    : FormDialog(parent, "Dlg149ZV", tr("Ordre d'impression")), order_(order), ObjetPresent(present)
{
    setHelpTopic("Dlg149_OrdreImpression");
    const Form columns = form().row();
    const Form left = columns.column();
    left.label(tr("[ Arrière plan ]"), Tone::muted);
    list_ = left.list("LB");
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setMinimumSize(300, 440);
    left.label(tr("[ Avant plan ]"), Tone::muted);

    const Form right = columns.column();
    addMoveButtons(right.group(tr("Modifier")).row());
    addDefaults(right.group(tr("Défaut")));
    right.stretch();
    fill();
}

void TDlg149ZV::addMoveButtons(const Form& row)
{
    row.iconButton("BtnPremier", "go-top", tr("En premier"), [this] { moveSelectedTo(0); });
    row.iconButton("BtnMonter", "go-up", tr("Monter d'un rang"),
                   [this] { moveSelectedTo(list_->currentRow() - 1); });
    row.iconButton("BtnDescendre", "go-down", tr("Descendre d'un rang"),
                   [this] { moveSelectedTo(list_->currentRow() + 1); });
    row.iconButton("BtnDernier", "go-bottom", tr("En dernier"),
                   [this] { moveSelectedTo(list_->count() - 1); });
}

void TDlg149ZV::addDefaults(const Form& group)
{
    const auto take = [this](const PrintOrder& order) {
        order_ = order;
        fill();
    };
    group.button("BtnDefaut1", tr("Défaut 1"), [=] { take(defaultPrintOrder); });
    group.label(tr("Ordre des objets à l'écran:") + '\n' + tr("Fidèle à l'affichage écran."),
                Tone::muted);
    group.button("BtnDefaut2", tr("Défaut 2"), [=] { take(textsFirstOrder); });
    group.label(tr("Textes en premiers: Recommandé si Option/Méthode") + '\n' +
                    tr(" d'impression des textes verticaux = 2 (SVTD)"),
                Tone::muted);
}

void TDlg149ZV::fill()
{
    const QStringList labels = printedKindLabels();
    list_->clear();
    for (const PaintKind kind : completedOrder(order_)) {
        const QString mark = ObjetPresent.at(int(kind)) ? tr("[ Oui ]  ") : tr("[ Non ]  ");
        auto* item = new QListWidgetItem(mark + labels.at(int(kind)), list_);
        item->setData(Qt::UserRole, int(kind));
    }
}

void TDlg149ZV::moveSelectedTo(int row)
{
    if (list_->selectedItems().isEmpty() || row < 0 || row >= list_->count())
        return;
    list_->insertItem(row, list_->takeItem(list_->currentRow()));
    list_->setCurrentRow(row);
}

void TDlg149ZV::apply()
{
    for (int row = 0; row < list_->count(); ++row)
        order_.at(row) = list_->item(row)->data(Qt::UserRole).toInt();
}

} // namespace quimbel
