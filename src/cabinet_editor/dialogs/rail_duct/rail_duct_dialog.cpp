/*
 * Edits the sides, style, type and label of a rail or a duct, with a live preview. `TDlgRG` builds
 * and reads the controls common to both, while `RailDuctDialog` holds a typed copy and reaches
 * what differs through the `Kind` specialisations. `result` rebuilds the object from that copy and
 * the controls; the preview, its bounding box and `apply` go through it, so the preview follows
 * what OK would store. While modifying, `apply` writes the result into the cabinet in one edit;
 * while placing it writes nothing.
 */
#include "cabinet_editor/dialogs/rail_duct/rail_duct_dialog.h"

#include "core/editor/dialogs/drawing/object_preview.h"
#include "core/editor/host/edit.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet.h"
#include "core/render/cabinet/duct_painter.h"
#include "core/render/cabinet/rail_painter.h"

namespace quimbel::mokran {
namespace {

// Lengths are stored in hundredths of a millimetre, so a side of 3550 is 35.5 mm.
constexpr int unitsPerMillimetre = 100;
// In millimetres, like the entries. The largest side becomes 10,000,000 stored units, well within
// a 32-bit int.
constexpr int largestSide = 100000;
constexpr int shortestLength = 10;
constexpr int brushStyleCount = 8;

QStringList brushStyleNames()
{
    QStringList names;
    // The names follow the numeric values from 0 to 7, so row n of the list stands for the style
    // of value n.
    for (int style = 0; style < brushStyleCount; ++style)
        names << TexteBrushStyle(TBrushStyle(style));
    return names;
}

QStringList railTypeNames()
{
    using enum TTypeRail;
    // `Kind` casts a row of this list to `TTypeRail` and back, so the order must stay that of the
    // enumeration's values.
    return {TexteTypeRail(trSimple), TexteTypeRail(trInoxBlanc), TexteTypeRail(trInoxJaune)};
}

QStringList ductTypeNames()
{
    using enum TTypeGoulotte;
    return {TexteTypeGoulotte(tgSimple), TexteTypeGoulotte(tgLina25BB),
            TexteTypeGoulotte(tgLina25GB)};
}

/// A side in whole millimetres, as the entry shows it.
int wholeMillimetres(int length)
{
    return length / unitsPerMillimetre;
}

/// A side left as it was shown keeps its hundredths, which the whole-millimetre entry cannot hold.
int readSide(const Control<TSaisieNombre>& field, int shown)
{
    const std::optional<double> entered = field->number();
    // With 3550 stored, the entry shows 35. An entry of 35, or one without a number, returns 3550;
    // 36 returns 3600.
    if (!entered || roundToInt(*entered) == wholeMillimetres(shown))
        return shown;
    return roundToInt(*entered) * unitsPerMillimetre;
}

const TArmoire& cabinetOf(const EditorHost& host)
{
    // Throws `std::bad_cast` if the host's document is not a cabinet.
    return dynamic_cast<const TArmoire&>(host.document());
}

// Has no general definition, so a dialog on a third kind of object does not compile until a
// specialisation supplies the same five functions.
template <typename Object>
struct Kind;

template <>
struct Kind<TGoulotte> {
    static RailDuctWords words()
    {
        return {"Dlg103",
                tr("Définir et placer une goulotte"),
                tr("Modifier une goulotte"),
                "G",
                ductTypeNames(),
                "Dlg103_PlacerGoulotte"};
    }
    static int count(const TArmoire& cabinet) { return int(cabinet.ListG.size()); }
    static int type(const TGoulotte& duct) { return int(duct.TypeGoulotte); }
    static void setType(TGoulotte& duct, int type) { duct.TypeGoulotte = TTypeGoulotte(type); }
    static void paint(const PaintContext& context, const TGoulotte& duct)
    {
        DessinerGoulotte(context, duct);
    }
};

template <>
struct Kind<TRail> {
    static RailDuctWords words()
    {
        return {"Dlg113",
                tr("Définir et placer un rail"),
                tr("Modifier un rail"),
                "R",
                railTypeNames(),
                "Dlg113_PlacerRail"};
    }
    static int count(const TArmoire& cabinet) { return int(cabinet.ListR.size()); }
    static int type(const TRail& rail) { return int(rail.TypeRail); }
    static void setType(TRail& rail, int type) { rail.TypeRail = TTypeRail(type); }
    static void paint(const PaintContext& context, const TRail& rail)
    {
        DessinerRail(context, rail, RailAxis::Shown);
    }
};

} // namespace

TDlgRG::TDlgRG(EditorHost& host, const RailDuctWords& words, const TCustomRG& object, int type,
               int count, TDlgActionMode mode)
    : FormDialog(host.widget(), words.form,
                 mode == TDlgActionMode::aPlacer ? words.defineTitle : words.modifyTitle),
      host_(host), mode_(mode), shown_(object.Dim)
{
    setHelpTopic(words.helpTopic);
    const Form columns = form().row();
    const Form controls = columns.column();
    addShapeGroup(controls);
    addLookGroup(controls);
    addLabelGroup(controls);
    type_ = controls.group(tr("Type")).combo("CBDessin", {}, words.types).set(type);

    // Filled before `onAnyChange` is connected below, so setting the starting values does not
    // refresh the preview.
    orientation_.set(object.Orientation);
    height_.set(wholeMillimetres(object.Dim.Hauteur));
    length_.set(wholeMillimetres(object.Dim.Longueur));
    depth_.set(wholeMillimetres(object.Dim.Epaisseur));
    lineColor_.set(object.Style.ColorT);
    fillColor_.set(object.Style.ColorInt);
    lineWidth_.set(object.Style.Width);
    fill_.set(object.Style.BrushInt);
    labelShown_.set(object.Champ.Visible);

    const Form side = columns.column();
    preview_ =
        side.add(new ObjectPreview(host_,
                                   {[this](const PaintOptions&) {
                                        // Computed again from the controls at each call, so the
                                        // frame follows the sides as they are edited.
                                        const TTaille box = subjectBox();
                                        return toRectF(box.Min(), box.Max());
                                    },
                                    [this](const PaintContext& context) { paintSubject(context); }},
                                   {.value = 0.8}));
    size_ = side.label({}, Tone::heading).named("PanTaille");

    TPolice font = object.Champ.Police;
    QString label = object.Champ.Text;
    // A new object takes the next number: with 4 ducts in the cabinet, the label is G followed by
    // 5 as `TexteDeuxChiffres` writes it, in the remembered font. An object being modified keeps
    // its own label and font.
    if (isPlacing()) {
        rememberState();
        label = words.letter + TexteDeuxChiffres(count + 1);
        font = state().LirePoliceOuDefaut(TPolice{});
    }
    labelText_.set(label);
    labelFont_.set(font);
    onAnyChange(this, [this] { refreshPreview(); });
    refreshPreview();
}

void TDlgRG::addShapeGroup(const Form& column)
{
    const Form group = column.group(tr("Dimensions"));
    orientation_ = group.radios("Orientation", {},
                                {{TOrientationHV::Hori, tr("Horizontale"), "RBH"},
                                 {TOrientationHV::Verti, tr("Verticale"), "RBV"}},
                                Qt::Horizontal);
    const auto side = [&group](const QString& name, const QString& caption, int min,
                               int defaultValue) {
        return group.number(name, caption,
                            {.min = double(min),
                             .max = largestSide,
                             .unit = "mm",
                             .defaultValue = double(defaultValue)});
    };
    height_ = side("SNH", tr("Hauteur"), 0, 3500);
    length_ = side("SNL", tr("Longueur"), shortestLength, 10000);
    depth_ = side("SNE", tr("Epaisseur"), 0, 1000);
}

void TDlgRG::addLookGroup(const Form& column)
{
    const Form group = column.group(tr("Style"));
    const Form colours = group.row();
    lineColor_ = colours.color("ColorPanel1", tr("Trait"));
    fillColor_ = colours.color("ColorPanel2", tr("Intérieur"));
    lineWidth_ = group.millimetres(
        "SN1", tr("Epaisseur"),
        {.min = 0.01, .max = 20, .step = 0.1, .decimals = 5, .defaultValue = 0.5});
    fill_ = group.combo("CBM", tr("Motif"), brushStyleNames());
}

void TDlgRG::addLabelGroup(const Form& column)
{
    const Form group = column.group(tr("Nom"));
    const Form row = group.row();
    labelShown_ = row.check("CBNom", tr("Visible"));
    labelText_ = row.text("Edit1", {});
    labelFont_ = group.font("SP1", {});
    labelFont_->context.TexteEx = tr("Nom");
    labelFont_->setToolTip(tr("Roulette = Taille -/+"));
    // The font entry is of use only with a visible label. The call after the connection sets the
    // starting state, which no change would announce.
    const auto showFont = [this] { labelFont_->setVisible(labelShown_->isChecked()); };
    labelShown_.onChange(showFont);
    showFont();
}

void TDlgRG::readInto(TCustomRG& object) const
{
    object.Orientation = orientation_.value(object.Orientation);
    // `shown_` holds the sides of the object given to the constructor, so `object` must be a copy
    // of that one; otherwise its unedited sides would be replaced by those of another.
    object.Dim = {readSide(height_, shown_.Hauteur), readSide(length_, shown_.Longueur),
                  readSide(depth_, shown_.Epaisseur)};
    object.Style.ColorT = lineColor_.value(object.Style.ColorT);
    object.Style.ColorInt = fillColor_.value(object.Style.ColorInt);
    object.Style.Width = lineWidth_.value(object.Style.Width);
    object.Style.BrushInt = fill_.value(object.Style.BrushInt);
    object.Champ.Visible = labelShown_->isChecked();
    object.Champ.Text = labelText_->text();
    object.Champ.Police = labelFont_->Police();
}

int TDlgRG::typeIndex() const
{
    // A combo box with no selection has index -1, which would be cast to a type that does not
    // exist.
    return std::max(0, type_->currentIndex());
}

void TDlgRG::refreshPreview()
{
    if (!preview_)
        return;
    showSize();
    preview_->refresh();
}

void TDlgRG::showSize()
{
    const auto millimetres = [](int length) {
        return ReelEnTexte(0, double(length) / unitsPerMillimetre) + ' ' + tr("mm");
    };
    // Goes through `readSide` like the result, so the hundredths of an untouched side are kept
    // here too. The depth is not shown.
    size_.set(millimetres(readSide(length_, shown_.Longueur)) + " x " +
              millimetres(readSide(height_, shown_.Hauteur)));
}

void TDlgRG::saveState(DialogState& kept)
{
    // Modifying an object leaves the remembered state as it is, so the font proposed for the next
    // placing does not come from a modification.
    if (!isPlacing())
        return;
    FormDialog::saveState(kept);
    kept.EcrirePoliceCle(labelFont_->Police());
}

// The base is built first, which lets the initialiser of `inCabinet_` call `isPlacing`. The
// pointer is used again in `apply`, so the cabinet's object must outlive the dialog.
template <typename Object>
RailDuctDialog<Object>::RailDuctDialog(EditorHost& host, const Object& object, TDlgActionMode mode)
    : TDlgRG(host, Kind<Object>::words(), object, Kind<Object>::type(object),
             Kind<Object>::count(cabinetOf(host)), mode),
      initial_(object), inCabinet_(isPlacing() ? nullptr : &object)
{
}

// Starts from the initial copy, so what has no control, such as the folio, is carried over
// unchanged.
template <typename Object>
Object RailDuctDialog<Object>::result() const
{
    Object object = initial_;
    readInto(object);
    Kind<Object>::setType(object, typeIndex());
    return object;
}

template <typename Object>
void RailDuctDialog<Object>::paintSubject(const PaintContext& context) const
{
    // At its real size: the folio's scale is not the preview's business.
    PaintContext realSize = context;
    realSize.folioScale = 1;
    Object shown = result();
    shown.Folio = context.folio;
    Kind<Object>::paint(realSize, shown);
}

template <typename Object>
TTaille RailDuctDialog<Object>::subjectBox() const
{
    return result().CalculerTaille();
}

template <typename Object>
void RailDuctDialog<Object>::apply()
{
    if (!inCabinet_)
        return;
    Edit edit(host_, windowTitle());
    // The whole result replaces the cabinet's object, inside an edit named after the window title.
    edit.change(*inCabinet_) = result();
    edit.commitIfChanged();
}

// The member templates are defined in this source file, so other sources can link only to the two
// kinds instantiated here.
template class RailDuctDialog<TGoulotte>;
template class RailDuctDialog<TRail>;

void ModifierRail(EditorHost& host, const TRail& rail)
{
    TDlg113(host, rail, TDlgActionMode::aModifier).run();
}

void ModifierGoulotte(EditorHost& host, const TGoulotte& duct)
{
    TDlg103(host, duct, TDlgActionMode::aModifier).run();
}

} // namespace quimbel::mokran
