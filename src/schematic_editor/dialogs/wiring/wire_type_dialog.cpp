/*
 * Chooses the type of a wire or cable in one of three modes: modify a segment, define the current
 * types or select a type. The first three constructors delegate to the fourth, which builds the
 * controls. picks_ keeps a separate choice for wires and for cables, so changing the kind does not
 * lose the other one. A change of kind goes through showKind(), which refills the list; a change
 * of type goes through takeChoice(), which updates the pick and then the sample, the details and
 * the preview.
 */
#include "schematic_editor/dialogs/wiring/wire_type_dialog.h"

#include "core/editor/dialogs/drawing/object_preview.h"
#include "core/render/wiring/wire_painter.h"
#include "core/widgets/application/theme.h"
#include "schematic_editor/dialogs/wiring/parallel_wires_page.h"
#include "schematic_editor/dialogs/wiring/wire_sample.h"
#include "schematic_editor/dialogs/wiring/wire_style_dialog.h"
#include "schematic_editor/dialogs/wiring/wire_type_details.h"
#include "schematic_editor/options/color_roles.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

namespace {

/// Of the stepped line that stands in for a segment of the document.
constexpr TTaille steppedSampleBox{-2000, 0, 2000, 4000};

// The verbs are indexed by the mode, so their order must follow that of the enumerators.
QString typeDialogTitle(TDlgActionMode124 mode, TTipeCableFil kind)
{
    const QStringList verbs = {tr("Modifier"), tr("Définir"), tr("Sélectionner")};
    return verbs[int(mode)] + ' ' +
           (kind == TTipeCableFil::cable ? tr("un câble") : tr("un conducteur"));
}

} // namespace

// Only this constructor sets F, which brings in the scope group and a preview of the document's
// own wires. The segment is kept by address and must outlive the dialog.
TDlg124::TDlg124(SchematicHost& host, const TFilBus& segment)
    : TDlg124(host, TDlgActionMode124::am124_Modifier, segment.Tipe, segment, segment, &segment)
{
}

TDlg124::TDlg124(SchematicHost& host, const TCourant& current)
    : TDlg124(host, TDlgActionMode124::am124_Definir, TTipeCableFil::fil, current.Fil,
              current.Cable, nullptr)
{
}

TDlg124::TDlg124(SchematicHost& host, TTipeCableFil kind, const TCaracFil& type)
    : TDlg124(host, TDlgActionMode124::am124_Selectionner, kind, type, type, nullptr)
{
}

// startingPick() reads the predefined types through host_, so host_ has to be declared before
// picks_.
TDlg124::TDlg124(SchematicHost& host, TDlgActionMode124 mode, TTipeCableFil kind,
                 const TCaracFil& wire, const TCaracFil& cable, const TFilBus* segment)
    : FormDialog(host.widget(), "Dlg124", tr("Conducteurs")), host_(host), DlgActionMode(mode),
      ModeCableFil(kind), F(segment), picks_{startingPick(TTipeCableFil::cable, cable),
                                             startingPick(TTipeCableFil::fil, wire)}
{
    setHelpTopic("Dlg124_Conducteurs");
    const bool defining = mode == TDlgActionMode124::am124_Definir;
    const Form columns = (defining ? addPage(tr("Conducteurs"), "zv-wire-types") : form()).row();
    addTypeChoice(columns.column());
    const Form right = columns.column();
    addViews(right);
    addScope(right.group(tr("Appliquer")));

    // Created before the page of parallel wires, which takes a reference to it and writes to the
    // same sample.
    sample_ = form().add(new WireSample(host.options().Couleur[ColorRole::background]), "ImA");
    if (defining) {
        parallel_ = pages()->addPage(new ParallelWiresPage(host.options(), *sample_),
                                     tr("Plusieurs"), "zv-wires");
        // The other page may have put one of its own types in the sample; taking the choice again
        // on a page change restores the single type.
        connect(pages(), &TJppPageControl::currentChanged, this, &TDlg124::takeChoice);
    }
    showKind();
    Control(isCustom_).onChange([this] { takeChoice(); });
    Control(types_).onChange([this] { takeChoice(); });
    connect(types_, &QListWidget::itemDoubleClicked, this, &TDlg124::accept);
}

const T30CaracFil& TDlg124::predefined(TTipeCableFil kind) const
{
    const TOption& options = host_.options();
    return (kind == TTipeCableFil::cable ? options.Cable : options.Fil).CaracEcran;
}

TDlg124::Pick TDlg124::startingPick(TTipeCableFil kind, const TCaracFil& type) const
{
    // The temporary wire serves only for the lookup. Its result counts from 1, so 1 becomes row 0,
    // while 0 or less becomes -1, meaning a custom type.
    const int number = TFilBus({}, {}, 0, type).IndexOptionCaracFil(predefined(kind));
    return {type, type, std::max(number - 1, -1)};
}

void TDlg124::addTypeChoice(const Form& column)
{
    const auto kind = column
                          .radios("kind", {},
                                  {{TTipeCableFil::fil, tr("Conducteur"), "RB_Fil"},
                                   {TTipeCableFil::cable, tr("Câble"), "RB_Cable"}},
                                  Qt::Horizontal)
                          .set(ModeCableFil);
    // There are two buttons, so 1 - index is the one not chosen. It can be used only when
    // defining, which fixes the kind in the other two modes.
    kind->buttonAt(1 - kind->index())
        ->setEnabled(DlgActionMode == TDlgActionMode124::am124_Definir);
    kind.onChange([this, kind] {
        // Must be set first, as showKind() fills the title and the list from it.
        ModeCableFil = kind.value<TTipeCableFil>();
        showKind();
    });

    const Form group = column.group(tr("Type"));
    isPredefined_ = group.radio("RBT1", tr("Prédéfini"));
    types_ = group.list("LB").enabledBy(isPredefined_);
    types_->setIconSize(wireIconSize);
    types_->setMinimumSize(280, 260);
    types_->setPalette(theme::withSoftSelection(types_->palette()));

    const Form custom = group.row();
    isCustom_ = custom.radio("RBT2", tr("Personnalisé"));
    customName_ = custom.label({}, Tone::muted).named("LabDes").enabledBy(isCustom_);
    customName_->setWordWrap(true);
    custom.stretch();
    custom.button("BtnModifier", tr("Modifier"), [this] { editCustomType(); }).enabledBy(isCustom_);
}

void TDlg124::addScope(const Form& group)
{
    wholeNet_ =
        group.check("CBPotentiel", ModeCableFil == TTipeCableFil::cable
                                       ? tr(" Appliquer à tous les câbles de l'équipotentiel")
                                       : tr("A tous les conducteurs de l'équipotentiel"));
    identical_ = group.check("CBIdem", tr("A tous les conducteurs ( identiques ) du schéma"));
    Control(wholeNet_).onChange([this] { preview_->refresh(); });
    // The group is hidden rather than left out, so both check box pointers stay valid without a
    // segment.
    if (!F)
        group.widget()->hide();
}

void TDlg124::addViews(const Form& column)
{
    // Adds an eighth of the longer side all round. A level segment 800 long has no height, but its
    // box becomes 1000 by 200 and so is never flat.
    const auto box = [this](const PaintOptions&) {
        const QRectF extent =
            F ? toRectF(F->A1, F->A2) : toRectF(steppedSampleBox.Min(), steppedSampleBox.Max());
        return extent + (QMarginsF() + std::max(extent.width(), extent.height()) / 8);
    };
    const auto paintScene = [this](const PaintContext& context) { paintPreview(context); };
    preview_ =
        column.group(tr("Aperçu")).add(new ObjectPreview(host_, {box, paintScene}, {.value = 1}));
    details_ = column.group(tr("Détails")).add(new WireTypeDetails);
}

void TDlg124::showKind()
{
    // Read before the list is refilled and the buttons are set, since takeChoice() may rewrite the
    // pick.
    const int index = pick().index;
    setWindowTitle(typeDialogTitle(DlgActionMode, ModeCableFil));
    {
        // Clearing and filling the list changes its current row. Unblocked, these signals would
        // run takeChoice() on a half-filled list and overwrite the pick.
        const QSignalBlocker quiet(types_);
        types_->clear();
        for (const TCaracFil& type : predefined(ModeCableFil)) {
            types_->addItem(new QListWidgetItem(
                wireIcon(*this, type, host_.options().Couleur[ColorRole::background]),
                QString::number(types_->count() + 1) + " - " + type.Designation));
        }
        types_->setCurrentRow(index);
    }
    (index < 0 ? isCustom_ : isPredefined_)->setChecked(true);
    // Called directly because checking a button that is already checked sends no signal, and the
    // views would keep the previous kind.
    takeChoice();
}

// Brings the current pick into line with the controls. `custom` is carried over when a predefined
// type is taken, so returning to the custom button brings it back. Choosing row 2 gives the third
// predefined type and index 2; with no row selected the pick stays as it was.
void TDlg124::takeChoice()
{
    Pick& own = pick();
    if (isCustom_->isChecked())
        own = {own.custom, own.custom, -1};
    else if (const int row = types_->currentRow(); row >= 0)
        own = {predefined(ModeCableFil)[row], own.custom, row};
    customName_->setText(own.custom.Designation);
    sample_->setType(own.type);
    details_->setType(own.type);
    preview_->refresh();
}

void TDlg124::editCustomType()
{
    TDlg158 dialog(this, host_.options(), ModeCableFil, pick().custom);
    if (!dialog.run())
        return;
    // The type in force is still the old one here; takeChoice() copies the new custom type into it
    // and updates the views.
    pick().custom = dialog.CaracEcran();
    takeChoice();
}

void TDlg124::paintPreview(const PaintContext& context) const
{
    if (!F) {
        // The line steps from (2000, 0) to (0, 0), down to (0, 4000) and on to (-2000, 4000).
        const auto [left, top, right, bottom] = steppedSampleBox;
        return paintWireRun(context, {{right, top}, {0, top}, {0, bottom}, {left, bottom}},
                            chosen());
    }
    // The order sets what lies on top: the neighbours first, then the segment over them, then the
    // junctions. The neighbours take the chosen type only while ShowPotentiel() holds, and
    // otherwise keep their own.
    const TSchema& schema = host_.document();
    const Selection<const TFilBus> neighbours = schema.ListF.ChercherFilsVoisins(*F);
    for (const TFilBus* wire : neighbours)
        paintWireRun(context, {wire->A1, wire->A2}, ShowPotentiel() ? chosen() : wire->CaracFil());
    paintWireRun(context, {F->A1, F->A2}, chosen());
    for (const TFilBus* wire : neighbours) {
        for (const TJonction* junction : schema.ListJ.ChercherJonctionSurFil(*wire))
            paint(context, *junction);
    }
}

// parallel_ is null unless the mode is am124_Definir. Only the bundle is written to the options
// here; the single types stay in picks_.
void TDlg124::apply()
{
    if (parallel_)
        host_.options().PFil = parallel_->entered();
}

} // namespace quimbel::zarvel
