/*
 * Shows the figures of a coming placement and lets the user reorder the views before it happens.
 * The list widget is the one place where the order is kept: the constructor stores each entry's
 * cabinet index in its item, the buttons move items through move(), and order() reads the indexes
 * back. The options must already be computed, since their widths and rail lengths are shown as
 * they stand.
 */
#include "cabinet_editor/equipment_list/place_order_dialog.h"

#include "cabinet_editor/equipment_list/length_texts.h"

#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/rail.h"

namespace quimbel::mokran {

namespace {

QString adjustmentText(const TOptionPlacerVueArmoire& options)
{
    // Both flags together must be tested first, or one of the single cases would hide the other.
    if (options.AjusterRailAl && options.AjusterRailRa)
        return tr("Rallonger le rail / Raccourcir le rail");
    if (options.AjusterRailRa)
        return tr("Raccourcir le rail");
    if (options.AjusterRailAl)
        return tr("Rallonger le rail");
    return tr("Ne pas ajuster le rail");
}

} // namespace

TDlg135::TDlg135(QWidget* parent, const QString& folioText, const TRail& rail,
                 const TOptionPlacerVueArmoire& options,
                 const std::vector<std::pair<int, TMkli>>& entries)
    : FormDialog(parent, "Dlg135", tr("Placer les vues sélectionnée: Confirmation"))
{
    setHelpTopic("Dlg135_PlacerVuesArmoiresConf");
    const Form& body = form();
    const Form columns = body.row();
    const Form left = columns.group(tr("Vue armoire à placer"));
    left.info("LabNbVue", tr("Nombre"), QString::number(entries.size()));
    left.label(tr("( Dans cet ordre )"));
    left.label(tr("[ Gauche ]"));
    views_ = left.list("LBAPlacer");
    for (const auto& [index, entry] : entries) {
        auto* item = new QListWidgetItem(entry.TexteInfo(1) + " " + "( " +
                                         entry.TexteTailleSymboleX() + " )");
        // The index travels with the item, so it still names the right entry after any number of
        // moves.
        item->setData(Qt::UserRole, index);
        views_->addItem(item);
    }
    left.label(tr("[ Droite ]"));
    const Form order = left.row();
    // The buttons pass target rows without checking them; move() drops the impossible ones, such
    // as -1 when the first view is moved up.
    order.button("BtnPremier", tr("En premier"), [this] { move(0); });
    order.button("BtnMonter", tr("Monter d'un rang"), [this] { move(views_->currentRow() - 1); });
    order.button("BtnDescendre", tr("Descendre d'un rang"),
                 [this] { move(views_->currentRow() + 1); });
    order.button("BtnDernier", tr("En dernier"), [this] { move(views_->count() - 1); });

    const Form right = columns.group(tr("Options"));
    right.info("LabFol", tr("Folio"), folioText);
    right.info("LabMarge",
               options.AvecMarge ? tr("Placer avec les marges") : tr("Placer sans les marges"),
               millimetreText(options.AvecMarge ? options.LargeurAM : options.LargeurSM));
    right
        .label(options.CentrerPositionY ? tr("Position Y: Centrer la vue")
                                        : tr("Position Y: Origine = Axe du rail"))
        ->setObjectName("LabPosY");
    right.label(adjustmentText(options))->setObjectName("LabAjust");
    const Form railGroup = right.group(tr("Rail"));
    railGroup.label(rail.Champ.Text + ": " + rail.TexteType())->setObjectName("LabRail1");
    railGroup.info("LabRail2", tr("Longueur initiale:"), millimetreText(rail.Dim.Longueur));
    railGroup.info("LabRail3", tr("Ajustement:"), millimetreText(options.Rail_Ajustement));
    railGroup.info("LabRail4", tr("Longueur finale:"), millimetreText(options.Rail_NewLongueur));
}

// Does nothing without a current row, for a target outside the list or for the row the view
// already has.
void TDlg135::move(int to)
{
    const int from = views_->currentRow();
    if (from < 0 || to < 0 || to >= views_->count() || to == from)
        return;
    QListWidgetItem* item = views_->takeItem(from);
    // The target counts rows after the removal: moving A to row 2 in A, B, C leaves B, C and then
    // gives B, C, A.
    views_->insertItem(to, item);
    // Keeps the moved view current, so repeated clicks carry the same view further.
    views_->setCurrentRow(to);
}

// Reads from top to bottom, which is left to right on the rail.
std::vector<int> TDlg135::order() const
{
    std::vector<int> indexes;
    for (int row = 0; row < views_->count(); ++row)
        indexes.push_back(views_->item(row)->data(Qt::UserRole).toInt());
    return indexes;
}

} // namespace quimbel::mokran
