/*
 * Builds the check boxes that choose which schematic objects are printed, and turns their ticks
 * into a paint order. add() links a box to one or more kinds through boxOfKind_, while boxes_
 * lists every box for what concerns them all. The ticks are kept nowhere else: applyTo() and
 * editOrder() read the boxes at the moment they are called.
 */
#include "core/editor/dialogs/output/print/printed_kinds.h"

#include "core/editor/dialogs/output/print/print_order_dialog.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

PrintedKinds::PrintedKinds(const Form& page, const Callback& changed)
{
    addWiring(page.group(tr("Imprimer"), 2));
    addDrawings(page.group(tr("Dessin"), 2));
    addOthers(page.group(tr("Autre"), 2));
    // Runs after the three groups are built, since only then does boxes_ hold every box, the one
    // for pin ends included.
    for (QCheckBox* box : boxes_)
        Control(box).onChange(changed);

    const auto tickAll = [this](bool ticked) {
        for (QCheckBox* box : boxes_)
            box->setChecked(ticked);
    };
    const Form buttons = page.row();
    buttons.button("BtnAucun", tr("Aucun"), [=] { tickAll(false); });
    buttons.button("BtnTous", tr("Tous"), [=] { tickAll(true); });
}

// `kinds` must not be empty, and its first kind must not lead another box, because the box takes
// its object name from it.
QCheckBox* PrintedKinds::add(const Form& group, const QString& text,
                             std::initializer_list<PaintKind> kinds)
{
    QCheckBox* box = group.check("CBKind" + QString::number(int(*kinds.begin())), text, true);
    for (const PaintKind kind : kinds)
        boxOfKind_.at(std::size_t(kind)) = box;
    return boxes_.emplace_back(box);
}

void PrintedKinds::addWiring(const Form& group)
{
    using enum PaintKind;
    QCheckBox* symbols = add(group, tr("Symbole"), {SymboleTexte, SymboleContour});
    // This box stands for no kind, so it is in boxes_ but not in boxOfKind_. It changes how pins
    // are painted, not what is in the order.
    pinSquares_ = boxes_.emplace_back(
        group.check("CBCarreBroche", tr("Extrémité carrée des broches"), true).enabledBy(symbols));
    add(group, tr("Câble, conducteur"), {FilBus});
    add(group, tr("Jonction"), {Jonction});
    add(group, tr("Numéro"), {Numero});
    add(group, tr("Renvoi de folio"), {RenvoiFolio});
    add(group, tr("Entrée de câble"), {EntreeCable});
    add(group, tr("Câble ( définition )"), {DefCable});
    add(group, tr("Bornier"), {BornierTexte, BornierContour});
    add(group, tr("Tableau"), {TableauTexte, TableauContour});
}

void PrintedKinds::addDrawings(const Form& group)
{
    using enum PaintKind;
    add(group, tr("Ligne, rectangle, cercle"), {DessinDsT});
    add(group, tr("Courbe de Bézier"), {Courbe});
    add(group, tr("Tension"), {TensionTexte, TensionFleche});
    add(group, tr("Courant"), {CourantTexte, CourantFleche});
    add(group, tr("Bloc fonctionnel"), {BlocCadre, BlocTexte});
}

void PrintedKinds::addOthers(const Form& group)
{
    using enum PaintKind;
    add(group, tr("Texte, zone de texte"), {Texte, ZoneTexte});
    add(group, tr("Image d'arrière-plan"), {ImageAP});
    add(group, tr("Image"), {Image});
    add(group, tr("Fichier Dxf/Dwg d'arrière-plan"), {DxfDwgAP});
    add(group, tr("Cadre repère"), {CadreRepere});
    add(group, tr("Symboles d'arrière-plan"), {SymboleAP});
    add(group, tr("Cartouche"), {Cartouche});
}

// The result is indexed by the value of PaintKind, which the order dialog uses as its code. Every
// entry of boxOfKind_ must be set, as each is dereferenced here: the groups cover 12, 8 and 8
// kinds, 28 in all. A new kind needs a box too.
TTabObjetPresentSch PrintedKinds::ObjetPresent() const
{
    TTabObjetPresentSch present;
    std::ranges::transform(boxOfKind_, present.begin(), &QCheckBox::isChecked);
    return present;
}

// Works on a converted copy, so `stored` keeps the unticked kinds in their places for when they
// are ticked again. Unticking the symbol box removes two kinds, its text and its outline.
PaintOrder PrintedKinds::order(const PrintOrder& stored) const
{
    PaintOrder kinds = printOrder(stored);
    kinds.removeIf(
        [this](PaintKind kind) { return !boxOfKind_.at(std::size_t(kind))->isChecked(); });
    return kinds;
}

void PrintedKinds::applyTo(PaintOptions& painting, const EditorOptions& options) const
{
    painting.order = order(options.Impression.Ordre);
    painting.settings.CarreBroche = squarePinEnds();
}

// The dialog changes the order inside `options` directly. It only displays the ticks, which it
// gets as a copy.
void PrintedKinds::editOrder(QWidget* parent, EditorOptions& options) const
{
    TDlg149ZV(parent, options.Impression.Ordre, ObjetPresent()).exec();
}

} // namespace quimbel
