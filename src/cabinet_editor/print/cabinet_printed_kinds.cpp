/*
 * Builds the print page's check boxes and turns their state into paint options. Each box goes into
 * boxes_, which the change handlers and the two bulk buttons walk; a box that stands for kinds of
 * object is also entered in boxOfKind_, indexed by kind code. The three boxes that merely refine a
 * kind are in boxes_ alone and are read through their own pointers. applyTo and editOrder look
 * kinds up in boxOfKind_ without testing for null, so a new kind needs a box here before it can be
 * printed or ordered.
 */
#include "cabinet_editor/print/cabinet_printed_kinds.h"

#include "core/foundation/text/translate.h"
#include "core/render/cabinet/cabinet_print_order.h"

#include <algorithm>
#include <ranges>

namespace quimbel::mokran {

// The handlers capture this, so the object must live for as long as its boxes can signal a change.
CabinetPrintedKinds::CabinetPrintedKinds(const Form& page, const Callback& changed)
{
    // Has to come before enableSymbolParts, which dereferences symbols_, background_ and
    // pinSquares_, all set in addPlate.
    addPlate(page.group(tr("Imprimer"), 2));
    addDrawings(page.group(tr("Dessin"), 2));
    addOthers(page.group(tr("Autre"), 2));
    for (QCheckBox* box : boxes_)
        Control(box).onChange([this, changed] {
            enableSymbolParts();
            changed();
        });
    enableSymbolParts();
    addButtons(page.row());
}

// One box may answer for several kinds: "CB_Tab" is entered for both TableauContour and
// TableauTexte, so one tick governs the two. A kind listed under two boxes would obey the later
// one only.
QCheckBox* CabinetPrintedKinds::add(const Form& group, const QString& name, const QString& text,
                                    std::initializer_list<CabinetPrintKind> kinds)
{
    QCheckBox* box = group.check(name, text, true);
    for (const CabinetPrintKind kind : kinds)
        boxOfKind_.at(std::size_t(kind)) = box;
    return boxes_.emplace_back(box);
}

void CabinetPrintedKinds::addPlate(const Form& group)
{
    using enum CabinetPrintKind;
    // Two columns: each option stands beside the kind that it refines.
    add(group, "CB_Sup", tr("Support"), {Support});
    add(group, "CB_Tab", tr("Tableau"), {TableauContour, TableauTexte});
    add(group, "CB_Rail", tr("Rail"), {Rail});
    // No kind stands behind this box, so it bypasses add and applyTo reads it through railAxis_.
    railAxis_ = boxes_.emplace_back(group.check("CB_Railaxe", tr("Rail ( axe )"), true));
    add(group, "CB_Goul", tr("Goulotte"), {Goulotte});
    add(group, "CB_ZRe", tr("Zone de réserve"), {ZoneReserve});
    symbols_ = add(group, "CB_Sym", tr("Symbole"), {SymboleContour, SymboleTexte});
    background_ = boxes_.emplace_back(group.check("CB_Fon", tr("Fond"), true));
    pinSquares_ =
        boxes_.emplace_back(group.check("CB_Car", tr("Extrémité carrée des broches"), true));
}

void CabinetPrintedKinds::addDrawings(const Form& group)
{
    using enum CabinetPrintKind;
    add(group, "CB_Dst", tr("Ligne, rectangle, cercle"), {DessinDsT});
    add(group, "CB_Dcb", tr("Courbe de Bézier"), {Courbe});
    add(group, "CB_Fct", tr("Bloc fonctionnel"), {BlocCadre, BlocTexte});
    add(group, "CB_FlV", tr("Flèche simple"), {FlecheSimpleFleche, FlecheSimpleTexte});
    add(group, "CB_FlD", tr("Double flèche"), {DoubleFlecheFleche, DoubleFlecheTexte});
    add(group, "CB_flCs", tr("Cotation"), {CotationFleche, CotationTexte});
    add(group, "CB_FlCc", tr("Cotation avec ligne d'attache"),
        {CotationAttacheFleche, CotationAttacheTexte});
}

void CabinetPrintedKinds::addOthers(const Form& group)
{
    using enum CabinetPrintKind;
    add(group, "CB_Tex", tr("Texte, zone de texte"), {Texte, ZoneTexte});
    add(group, "CB_APIma", tr("Image d'arrière-plan"), {ImageAP});
    add(group, "CB_Log", tr("Image"), {Image});
    add(group, "CB_ApDxf", tr("Fichier Dxf/Dwg d'arrière-plan"), {DxfDwgAP});
    add(group, "CB_Rep", tr("Cadre repère"), {CadreRepere});
    add(group, "CB_Crt", tr("Cartouche"), {Cartouche});
}

void CabinetPrintedKinds::addButtons(const Form& row)
{
    // Only the boxes change: the preview follows at the next tick, as it always has.
    const auto tickAll = [this](bool ticked) {
        // Without the blocker, each box that changes would run the handler from the constructor
        // and call changed once per box.
        for (QCheckBox* box : boxes_) {
            const QSignalBlocker quiet(box);
            box->setChecked(ticked);
        }
        // The blocked signals also kept the handler from doing this, so it is called by hand.
        enableSymbolParts();
    };
    // tickAll is a local, so the button's lambda keeps its own copy of it.
    row.button("BitBtn5", tr("Aucun"), [=] { tickAll(false); });
    row.button("BitBtn6", tr("Tous"), [=] { tickAll(true); });
}

// Disabling a part leaves its tick as it was, so the choice is back when symbols are ticked again;
// applyTo goes by the tick, not by the enabled state.
void CabinetPrintedKinds::enableSymbolParts()
{
    for (QCheckBox* part : {background_, pinSquares_})
        part->setEnabled(symbols_->isChecked());
}

TTabObjetPresentArm CabinetPrintedKinds::ObjetPresentArm() const
{
    TTabObjetPresentArm present;
    // Entry i of the result is the tick of kind code i; kinds that share a box get the same value.
    std::ranges::transform(boxOfKind_, present.begin(), &QCheckBox::isChecked);
    return present;
}

void CabinetPrintedKinds::applyTo(PaintOptions& painting, const EditorOptions& options) const
{
    const std::span<const int> stored(options.Impression.Ordre.data(), cabinetPrintKindCount);
    QList<int> layers;
    // Print order becomes paint order: an unticked kind is dropped, and a ticked one is replaced
    // on the spot by its layers. With codes 2, 0, 1 where 0 is unticked, the list holds all layers
    // of 2, then all layers of 1.
    for (const int code : completedCabinetPrintOrder(stored)) {
        if (!boxOfKind_.at(std::size_t(code))->isChecked())
            continue;
        for (const CabinetPaintKind layer : cabinetPaintKinds(CabinetPrintKind(code)))
            layers.append(int(layer));
    }
    painting.ownOrder = layers;
    painting.symbolBackgrounds = background_->isChecked();
    painting.settings.Rail_Axe = railAxis_->isChecked();
    painting.settings.CarreBroche = pinSquares_->isChecked();
}

void CabinetPrintedKinds::editOrder(QWidget* parent, EditorOptions& options) const
{
    // The dialog works on a copy, cut to the kinds a cabinet has, together with the present ticks.
    CabinetPrintOrder order;
    std::ranges::copy(options.Impression.Ordre | std::views::take(cabinetPrintKindCount),
                      order.begin());
    TDlg149MK dialog(parent, order, ObjetPresentArm());
    dialog.exec();
    // The result of exec is not consulted: whatever order holds once the dialog closes is stored.
    std::ranges::copy(order, options.Impression.Ordre.begin());
}

std::unique_ptr<PrintSelection> cabinetPrintSelection(const Form& page, const Callback& changed)
{
    return std::make_unique<CabinetPrintedKinds>(page, changed);
}

} // namespace quimbel::mokran
