/*
 * Edits one outline, arc or Bezier curve of a symbol in a copy. The constructor copies the line
 * out of the symbol, builds the groups of controls, lets the remembered state fill them, then
 * writes the line's own values over that. From then on edited() turns the controls back into a
 * line, both for the preview and for apply(), so what is previewed is what gets stored. scopes()
 * reads the tick boxes that say which other objects receive the same looks. The symbol itself is
 * touched in apply() alone, which stores the line before spreading its looks.
 */
#include "symbol_editor/dialogs/objects/outline_dialog.h"
#include "symbol_editor/dialogs/objects/preview_grid.h"

#include "core/editor/dialogs/drawing/object_preview.h"
#include "core/foundation/style/style_text.h"
#include "core/model/symbol/symbol.h"
#include "core/render/drawing/outline_painter.h"
#include "symbol_editor/dialogs/objects/style_choices.h"

#include <QCheckBox>

namespace quimbel::plenor {

namespace {

// Entries are in millimetres while the model holds hundredths of one: the bounds 0.05 and 10 stand
// for widths of 5 and 1000, and the default 0.25 for 25.
const NumberOptions lineWidthEntry{
    .min = 0.05, .max = 10, .step = 0.1, .decimals = 2, .unit = "mm", .defaultValue = 0.25};
const NumberOptions arrowEntry{.min = 0.1, .max = 100, .step = 0.1, .decimals = 2, .unit = "mm"};

QString lineTitle(LineKind kind)
{
    switch (kind) {
    case LineKind::Outline:
        return tr("Modifier un contour");
    case LineKind::Arc:
        return tr("Modifier un arc");
    case LineKind::Curve:
        return tr("Modifier une courbe de Bezier");
    }
    return {};
}

// Returns a copy, so later edits leave the symbol alone. The index must exist in the list that
// belongs to the kind. The last return gives a default outline and is reached only by a value
// outside the three kinds.
std::variant<TContour, TArc, TCourbe> lineOf(const TSymbole& symbol, LineKind kind, int index)
{
    switch (kind) {
    case LineKind::Outline:
        return symbol.LCo.at(index);
    case LineKind::Arc:
        return symbol.LAr.at(index);
    case LineKind::Curve:
        return symbol.LCb.at(index);
    }
    return {};
}

// An outline may run in either direction, so its two ends are sorted into a smallest and a largest
// corner: ends (500, 100) and (200, 300) give (200, 100) to (500, 300). This overload wins over
// the generic one below for TContour; arcs and curves work out their own extent.
TTaille extentOf(const TContour& outline)
{
    return {std::min(outline.A1.X, outline.A2.X), std::min(outline.A1.Y, outline.A2.Y),
            std::max(outline.A1.X, outline.A2.X), std::max(outline.A1.Y, outline.A2.Y)};
}

TTaille extentOf(const auto& line)
{
    return line.CalculerTaille();
}

} // namespace

// The order of calls matters. The groups come first because the later steps use their controls,
// and showObject() comes after rememberState() so that the line's own values win. The refresh
// handler uses preview_, which addPreview() has set by then.
TDlg09::TDlg09(SymbolHost& host, LineKind kind, int index)
    : BasicDialog(host, "Dlg09", lineTitle(kind)), kind_(kind), index_(index),
      original_(lineOf(host.symbol(), kind, index))
{
    setHelpTopic("Dlg09_ModifierContour");
    const Form columns = form().row();
    const Form controls = columns.column();
    addWidthGroup(controls);
    addStyleGroup(controls);
    addExtremityGroup(controls);
    addColourGroup(controls);
    addPreview(columns);
    rememberState();
    showObject();
    onAnyChange(this, [this] { preview_->refresh(); });
}

void TDlg09::addWidthGroup(const Form& column)
{
    const Form group = column.group(tr("Epaisseur"));
    width_ = group.number("SN1", tr("Epaisseur"), lineWidthEntry);
    const Form boxes = group.grid(2);
    widthTo_.symbol = boxes.check("CBw1", tr("Au symbole entier"));
    widthTo_.outlines = boxes.check("CBw2", tr("A tous les contours"));
    widthTo_.arcs = boxes.check("CBw3", tr("A tous les arcs"));
    widthTo_.curves = boxes.check("CBw3a", tr("A toute les courbes de Bezier"));
    widthTo_.closedOutlines = boxes.check("CBw4", tr("A tous les contours fermés"));
    widthTo_.adjacentOutlines = boxes.check("CBw2a", tr("Adjacents"));
    widthTo_.adjacentCurves = boxes.check("CBw3b", tr("Adjacentes"));
    // The boxes that do not suit the kind are hidden, not left out: scopes() and the tick buttons
    // go through the pointers without a null test.
    widthTo_.adjacentOutlines->setVisible(kind_ == LineKind::Outline);
    widthTo_.adjacentCurves->setVisible(kind_ == LineKind::Curve);
    // Ticking the whole symbol ticks these four as well. The two boxes for adjacent lines stay as
    // they are.
    widen(widthTo_.symbol,
          {widthTo_.outlines, widthTo_.arcs, widthTo_.curves, widthTo_.closedOutlines});

    // The number names the pair of buttons, here BitBtn6 and BitBtn7. The style group takes 4 and
    // 5 and the colour group 8 and 9, so a new pair needs numbers outside 4 to 9.
    addTickButtons(group, 6,
                   {widthTo_.symbol, widthTo_.outlines, widthTo_.adjacentOutlines, widthTo_.arcs,
                    widthTo_.curves, widthTo_.adjacentCurves, widthTo_.closedOutlines});
}

void TDlg09::addStyleGroup(const Form& column)
{
    const Form group = column.group(tr("Style"));
    stylePanel_ = group.widget();
    style_ = group.combo("CoB1", {});
    // For an arc, style_ chooses the look of the interior and arcLineStyle_ that of the line. For
    // the other kinds style_ chooses the line's look and arcLineStyle_ is not created, so code
    // that reads it must first know that it deals with an arc.
    if (kind_ == LineKind::Arc) {
        arcLineStyle_ = group.combo("CBoArcTrait", tr("Trait"), lineStyleChoices(true));
        style_->addItems(arcStyleChoices());
    } else {
        style_->addItems(lineStyleChoices(false));
    }
    const QString toAll = kind_ == LineKind::Arc ? tr("Appliquer à tous les arcs")
                                                 : tr("Appliquer à tous les contours");
    styleTo_.all = group.check("CBs", toAll);
    styleTo_.adjacentOutlines = group.check("CBS1", tr("Adjacents"));
    styleTo_.arcLines = group.check("CBArcTrait", tr("A tous les arcs"));
    styleTo_.adjacentOutlines->setVisible(kind_ == LineKind::Outline);
    styleTo_.arcLines->setVisible(kind_ == LineKind::Arc);

    addTickButtons(group, 4, {styleTo_.all, styleTo_.arcLines, styleTo_.adjacentOutlines});
}

void TDlg09::addExtremityGroup(const Form& column)
{
    const Form group = column.group(tr("Extrémités"));
    extremityPanel_ = group.widget();
    // The place of a choice is its value: showObject() and edited() cast between the index and
    // TCourbeTypeExtremite, so this order has to follow that enumeration.
    const Choices ends = {tr("Aucune"), tr("Flèche ( vide )"), tr("Flèche ( pleine )")};
    const Form first = group.row();
    end1_ = first.combo("CBextrem1", tr("A1"), ends);
    size1_ = first.number("SnExtrem1", tr("Taille"), arrowEntry);
    const Form second = group.row();
    end2_ = second.combo("CBExtrem2", tr("A2"), ends);
    size2_ = second.number("SnExtrem2", tr("Taille"), arrowEntry);
}

void TDlg09::addColourGroup(const Form& column)
{
    const Form group = column.group(tr("Couleur"));
    const Form panels = group.row();
    lineColour_ = panels.color("ColorPanelTr", tr("Contour"));
    fillColour_ = panels.color("ColorPanelInt", tr("Intérieur"));
    const Form boxes = group.grid(2);
    colourTo_.symbol = boxes.check("CBc1", tr("Au symbole entier"));
    colourTo_.outlines = boxes.check("CB_Co", tr("A tous les contours"));
    colourTo_.arcs = boxes.check("CB_Ar", tr("A tous les arcs"));
    colourTo_.curves = boxes.check("CB_Bz", tr("A toute les courbes de Bezier"));
    colourTo_.closedOutlines = boxes.check("CB_Zo", tr("A tous les contours fermés"));
    colourTo_.table = boxes.check("CB_TabRef", tr("Au tableau des Ref. croisées"));
    colourTo_.texts = boxes.check("CB_Te", tr("A tout les textes du symbole"));
    colourTo_.adjacentOutlines = boxes.check("CB_Co1", tr("Adjacents"));
    colourTo_.adjacentCurves = boxes.check("CB_Bz1", tr("Adjacentes"));
    colourTo_.adjacentOutlines->setVisible(kind_ == LineKind::Outline);
    colourTo_.adjacentCurves->setVisible(kind_ == LineKind::Curve);
    widen(colourTo_.symbol, {colourTo_.outlines, colourTo_.arcs, colourTo_.closedOutlines,
                             colourTo_.table, colourTo_.texts});

    addTickButtons(group, 8,
                   {colourTo_.symbol, colourTo_.outlines, colourTo_.adjacentOutlines,
                    colourTo_.arcs, colourTo_.curves, colourTo_.adjacentCurves,
                    colourTo_.closedOutlines, colourTo_.table, colourTo_.texts});
}

// Both callbacks call edited() again whenever they run, so the preview needs no copy of the line
// to be kept up to date. The frame follows the line's current extent, and std::visit picks the
// right extent and paint function for its type.
void TDlg09::addPreview(const Form& column)
{
    const auto box = [this](const PaintOptions&) {
        const TTaille extent =
            std::visit([](const auto& line) { return extentOf(line); }, edited());
        return toRectF(extent.Min(), extent.Max());
    };
    const auto draw = [this](const PaintContext& context) {
        std::visit([&context](const auto& line) { paint(context, line); }, edited());
    };
    preview_ =
        column.add(new ObjectPreview(host(), {box, draw, previewGridOf(host())}, {.value = 0.9}));
}

/// "Aucun" and "Tous", named by the button numbers from `first`.
void TDlg09::addTickButtons(const Form& group, int first, std::vector<QCheckBox*> boxes)
{
    // The pointers are captured by value because the buttons call this long after addTickButtons()
    // has returned. Hidden boxes get ticked too, which does no harm since scopes() leaves them
    // out.
    const auto tickAll = [boxes](bool ticked) {
        for (QCheckBox* box : boxes)
            box->setChecked(ticked);
    };
    const Form buttons = group.row();
    buttons.stretch();
    buttons.button(QString("BitBtn%1").arg(first), tr("Aucun"), [tickAll] { tickAll(false); });
    buttons.button(QString("BitBtn%1").arg(first + 1), tr("Tous"), [tickAll] { tickAll(true); });
}

// Works one way and at the moment of ticking: the other boxes can be unticked afterwards one by
// one, and the wide box then stays ticked.
void TDlg09::widen(QCheckBox* box, std::initializer_list<QCheckBox*> with)
{
    // The list's elements live no longer than the call, so they are copied into a vector that the
    // connection can keep.
    const std::vector<QCheckBox*> others(with);
    connect(box, &QCheckBox::toggled, this, [others](bool ticked) {
        if (!ticked)
            return;
        for (QCheckBox* other : others)
            other->setChecked(true);
    });
}

/// After the remembered state, so that only the scope boxes carry over from one use to the next.
void TDlg09::showObject()
{
    extremityPanel_->setVisible(kind_ == LineKind::Curve);
    fillColour_->setVisible(kind_ == LineKind::Arc);
    if (const auto* outline = std::get_if<TContour>(&original_)) {
        width_.set(outline->Width / 100.0);
        const int style = int(outline->Style);
        // A style beyond the choices offered selects nothing (-1) instead of a wrong entry.
        // edited() then sees the negative index and keeps the outline's original style, so
        // pressing OK does not change it.
        style_->setCurrentIndex(style < style_->count() ? style : -1);
        lineColour_.set(outline->Color);
    } else if (const auto* arc = std::get_if<TArc>(&original_)) {
        width_.set(arc->Trait.Width / 100.0);
        // Style values serve directly as indexes here and are cast back in edited(), so the order
        // of both lists of choices has to match the enumerations.
        style_->setCurrentIndex(int(arc->Interieur.Style));
        arcLineStyle_->setCurrentIndex(int(arc->Trait.Style));
        lineColour_.set(arc->Trait.Color);
        fillColour_.set(arc->Interieur.Color);
        styleTo_.adjacentOutlines->setChecked(false);
    } else if (const auto* curve = std::get_if<TCourbe>(&original_)) {
        // A curve offers no choice of style, so the whole group disappears, and its scope boxes
        // with it.
        stylePanel_->setVisible(false);
        width_.set(curve->Width / 100.0);
        lineColour_.set(curve->Color);
        end1_->setCurrentIndex(int(curve->Extrem1.Tipe));
        end2_->setCurrentIndex(int(curve->Extrem2.Tipe));
        size1_.set(curve->Extrem1.Dim / 100.0);
        size2_.set(curve->Extrem2.Dim / 100.0);
    }
}

// Builds the line from the controls on each call and changes no member. The branch follows the
// type held by original_, which is fixed at construction and agrees with kind_.
TDlg09::Line TDlg09::edited() const
{
    // Starting from the original keeps what no control shows, such as the end points of an
    // outline.
    Line line = original_;
    const int width = width_->hundredths();
    const TColor colour = lineColour_.value<TColor>();
    if (auto* outline = std::get_if<TContour>(&line)) {
        outline->Width = width;
        if (style_->currentIndex() >= 0)
            outline->Style = TStyloStyle(style_->currentIndex());
        outline->Color = colour;
    } else if (auto* arc = std::get_if<TArc>(&line)) {
        arc->Trait.Width = width;
        arc->Trait.Style = TStyloStyle(arcLineStyle_->currentIndex());
        arc->Trait.Color = colour;
        arc->Interieur.Style = TArcStyle(style_->currentIndex());
        arc->Interieur.Color = fillColour_.value<TColor>();
    } else if (auto* curve = std::get_if<TCourbe>(&line)) {
        // A curve is always drawn solid.
        curve->Width = width;
        curve->Style = TStyloStyle::pSolid;
        curve->Color = colour;
        // Sizes go back to hundredths of a millimetre, the reverse of the division by 100 in
        // showObject(): a shown 2.50 is stored as 250.
        curve->Extrem1 = {TCourbeTypeExtremite(end1_->currentIndex()), size1_->hundredths()};
        curve->Extrem2 = {TCourbeTypeExtremite(end2_->currentIndex()), size2_->hundredths()};
    }
    return line;
}

LineScopes TDlg09::scopes() const
{
    // A box that this kind of object does not show may still be ticked from an earlier use.
    const auto ticked = [this](const QCheckBox* box) {
        // isVisibleTo() asks whether the box would show if the dialog did, so the answer is the
        // same before the dialog opens and after it closes. isVisible() would be false for every
        // box at those times.
        return box->isVisibleTo(this) && box->isChecked();
    };
    return {.width = {.symbol = ticked(widthTo_.symbol),
                      .outlines = ticked(widthTo_.outlines),
                      .arcs = ticked(widthTo_.arcs),
                      .curves = ticked(widthTo_.curves),
                      .closedOutlines = ticked(widthTo_.closedOutlines),
                      .adjacentOutlines = ticked(widthTo_.adjacentOutlines),
                      .adjacentCurves = ticked(widthTo_.adjacentCurves)},
            .style = {.all = kind_ != LineKind::Curve && ticked(styleTo_.all),
                      .adjacentOutlines = ticked(styleTo_.adjacentOutlines),
                      .arcLines = ticked(styleTo_.arcLines)},
            .colour = {.symbol = ticked(colourTo_.symbol),
                       .outlines = ticked(colourTo_.outlines),
                       .arcs = ticked(colourTo_.arcs),
                       .curves = ticked(colourTo_.curves),
                       .closedOutlines = ticked(colourTo_.closedOutlines),
                       .table = ticked(colourTo_.table),
                       .texts = ticked(colourTo_.texts),
                       .adjacentOutlines = ticked(colourTo_.adjacentOutlines),
                       .adjacentCurves = ticked(colourTo_.adjacentCurves)}};
}

// The arrow sizes are hidden for outlines and arcs, so a bad value there must not block OK. For a
// curve, the second size is checked once the first has passed.
bool TDlg09::validate()
{
    if (kind_ != LineKind::Curve)
        return true;
    return size1_->ValeurValide(true) && size2_->ValeurValide(true);
}

// The index is the one given at construction, so the list must not have been reordered since.
void TDlg09::apply(DocumentEdit& edit)
{
    TSymbole& symbol = edit.document().symbol();
    const Line line = edited();
    if (const auto* outline = std::get_if<TContour>(&line))
        symbol.LCo.at(index_) = *outline;
    else if (const auto* arc = std::get_if<TArc>(&line))
        symbol.LAr.at(index_) = *arc;
    else if (const auto* curve = std::get_if<TCourbe>(&line))
        symbol.LCb.at(index_) = *curve;
    // Comes after the line is stored: the call receives no looks of its own, so the new width,
    // style and colour can reach it only through the symbol, at kind_ and index_.
    applyLineScopes(symbol, kind_, index_, scopes());
}

} // namespace quimbel::plenor
