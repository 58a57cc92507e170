/*
 * Keeps one symbol, Sc, in step with the controls of a form, and places, saves or lends copies of
 * it. A change in a control runs Apercu(), which rebuilds Sc through ConstruireSymbole(), gives it
 * to the preview and, once asked for, shows a copy over the folio. PN_ModifierAvec cuts this path:
 * when it is set, Sc was reworked by a page or by the symbol editor, and the controls no longer
 * overwrite it until discardChanges(). Placing goes through an Edit that is committed only when
 * the symbol was really added.
 */
#include "core/editor/dialogs/symbol/definition/symbol_definition_dialog.h"

#include "core/editor/host/edit.h"
#include "core/editor/marks/highlights.h"
#include "core/editor/panels/symbol_preview.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/drawing/drawing.h"
#include "core/model/schematic/symbols/symbol_placement.h"
#include "core/model/symbol/list/symbol_naming.h"
#include "core/model/symbol/symbol_file.h"
#include "core/render/symbol/symbol_painter.h"
#include "core/widgets/dialog/file_chooser.h"

#include <algorithm>

namespace quimbel {

namespace {

using Shape = SymbolOutline::Shape;

// In hundredths of a millimetre, so 16 mm from each side.
constexpr TPoint topLeftPlace{1600, 1600};
/// Beside the tabs, which keep their width on a small screen; it grows with the window.
constexpr QSize definitionPreviewSize{260, 360};

/// The symbol being defined, shown over the folio.
struct LiveSymbol : Extension {
    // Empty when nothing is to be shown, as before "Aperçu direct" and after the dialog is gone.
    std::optional<TSymbole> symbol;

    void paintOverlay(const PaintContext& context) const override
    {
        if (symbol)
            paint(context.withInk(Ink::Highlight), *symbol);
    }
};

} // namespace

// Does not lay the form out: during this constructor, virtual calls would not reach the pages and
// hooks of the derived editor. Its own constructor calls build() for that reason.
SymbolDefinitionDialog::SymbolDefinitionDialog(EditorHost& host, const TDessinDsT* drawing,
                                               SymbolDefinitionSetup setup)
    : FormDialog(host.widget(), setup.name, tr("Définir & Placer un symbole")), host_(host),
      DstInitial(drawing), setup_(std::move(setup))
{
    setHelpTopic(setup_.helpTopic);
}

// The live symbol belongs to an extension of the host, which outlasts the dialog, so it would stay
// drawn over the folio if it were not removed here.
SymbolDefinitionDialog::~SymbolDefinitionDialog()
{
    host_.extension<LiveSymbol>().symbol.reset();
    host_.updateOverlay();
}

void SymbolDefinitionDialog::build()
{
    const Form both = form().row();
    TJppPageControl* tabs = both.tabs();
    addShapePage(tabs->page(tr("Forme")));
    addOwnPages(*tabs);
    addAdvancedPage(tabs->page(tr("Avancé")));
    addPreview(both.column());
    addButton("BtnJournal", tr("Journal"), [] { journal().Afficher(); });

    // The order matters from here on. The remembered state comes first, so that the shape and size
    // of the initial drawing prevail over it; the name is then worked out against the symbols of
    // the document. Changes are watched only after that, so these settings do not each cause a
    // rebuild, and one Apercu() shows the result.
    rememberState({.placement = setup_.remembersPlacement});
    takeInitialDrawing();
    name_.set(GetNewDesignator_Str(host_.document().ListS, name_->text()));
    onAnyChange(this, [this] { Apercu(); });
    Apercu();
}

bool SymbolDefinitionDialog::replacesDrawing() const
{
    return replace_->isChecked();
}

SymbolOutline::Shape SymbolDefinitionDialog::shape() const
{
    return shape_.value(SymbolOutline().shape);
}

void SymbolDefinitionDialog::symbolChanged(bool byHand)
{
    // Only ever raises the flag: a later call with false does not give the symbol back to the
    // controls.
    PN_ModifierAvec |= byHand;
    Apercu();
}

void SymbolDefinitionDialog::addShapePage(const Form& page)
{
    const Form shape = page.group(setup_.shapeGroup);
    shape_ = shape.radios("Forme", {},
                          {{Shape::Rectangle, tr("Rectangle"), "RBRect"},
                           {Shape::Rounded, tr("Rectangle arrondi"), "RBRectA"},
                           {Shape::Circle, tr("Cercle"), "RBCercle"}},
                          Qt::Horizontal);
    shape_.set(Shape::Rounded);
    const Form size = shape.row();
    const auto widthCaption = size.label(tr("Dim. X:"));
    width_ = size.millimetres("SNX", {}, {.min = 1, .max = 10000, .value = 17.5, .decimals = 2});
    height_ = size.millimetres("SNY", tr("Dim. Y"), {.min = 1, .max = 10000, .value = 80});
    size.stretch();
    // A circle has a single dimension, so the width serves as its diameter and the height is
    // hidden.
    shape_.onChange([this, widthCaption] {
        const bool circle = shape_.value<Shape>() == Shape::Circle;
        widthCaption->setText(circle ? tr("Diamètre:") : tr("Dim. X:"));
        height_->setVisible(!circle);
    });

    const Form fields = page.group(tr("Champs"));
    const Form name = fields.row(tr("Nom"));
    name_ = name.text("EditN", {}, {.value = "S1"});
    nameShown_ = name.check("CB1", tr("Visible"), true);
    const Form value = fields.row(tr("Valeur"));
    value_ = value.text("EditV", {}, {.value = tr("Valeur")});
    valueShown_ = value.check("CB2", tr("Visible"));
    abbreviation_ = fields.text("Edit3", tr("Abréviation"), {.value = "Q", .width = 6});

    const Form outline = page.group(tr("Contour"));
    sameLine_ = outline.check("CBTrait", tr("Reprendre le trait du dessin initial"));
    // Without an initial drawing there is no line to take over, so the group is disabled.
    outline.box().enabled(DstInitial != nullptr);
    addShapeExtras(page);
}

void SymbolDefinitionDialog::addAdvancedPage(const Form& page)
{
    const Form file = page.group(setup_.fileGroup).row();
    file.button("BitBtn4", tr("Sauver le symbole"), [this] { saveAsFile(); });
    file.stretch();

    const Form editor = page.group(tr("Modifier le symbole"));
    const Form steps = editor.row();
    steps.button("BtnXS0", tr("1 - Exécuter Plenor"), [this] { startSymbolEditor(); });
    accept_ = steps.button("BtnXS1", tr("2 - Accepter les modifications"),
                           [this] { acceptEditedSymbol(); });
    // Enabled by startSymbolEditor() once a symbol has been lent; until then there is nothing to
    // take back.
    accept_.enabled(false);
    steps.stretch();
    const Form undo = setup_.undoGroupApart ? page.group(tr("Annulation")).row() : editor.row();
    undo.button("BitBtn5", tr("Annuler les modifications"), [this] { discardChanges(); });
    undo.stretch();

    addPlacingGroup(page);
}

void SymbolDefinitionDialog::addPlacingGroup(const Form& page)
{
    const Form position = page.group(setup_.placeGroup);
    // This button is not kept in a member: PositionPlacement() takes the top left whenever neither
    // of the other two is checked.
    position.radio("RBP1", tr("En haut à gauche"));
    atCentre_ = position.radio("RBP2", tr("Au centre du folio"));
    const Form fixed = position.row();
    atPoint_ = fixed.radio("RBP3", tr("Fixe XY"));
    x_ = fixed.millimetres("SNPX", tr("X"), {.min = 0, .max = 1000, .value = 1});
    y_ = fixed.millimetres("SNPY", tr("Y"), {.min = 0, .max = 1000, .value = 1});
    x_.enabledBy(atPoint_);
    y_.enabledBy(atPoint_);
    fixed.stretch();
    position.note(tr("( Par rapport au cadre repère du folio )"));
    const Form place = position.row();
    place.button(setup_.placeButton, tr("Placer"), [this] { placeCopy(); });
    place.stretch();
}

void SymbolDefinitionDialog::addPreview(const Form& column)
{
    preview_ = column.add(new SymbolPreview(host_.previewOptions()), "SBP");
    preview_->setMinimumSize(definitionPreviewSize);
    preview_->setPreferredSize(definitionPreviewSize);
    preview_->setLook({.grid = TModeGrille::mPoint});
    preview_->setZoom({.value = 0.8, .step = 0.2});
    preview_->setOverlay([this](const PaintContext& context) { paintPreviewOverlay(context); });
    const Form zoom = column.row();
    zoom.iconButton("BtnZm", "zoom-out", tr("Zoom -"), [this] { preview_->zoomBy(-1); });
    zoom.iconButton("BtnZp", "zoom-in", tr("Zoom +"), [this] { preview_->zoomBy(1); });
    zoom.stretch();
    zoom.label(tr("Grille : 4 mm"));
    const Form live = column.row();
    live.button("BitBtn11", tr("Aperçu direct"), [this] {
        // Stays set for the life of the dialog, so from the first click each later change also
        // updates the symbol over the folio.
        shownOnFolio_ = true;
        Apercu();
    });
    refresh_ = live.check("CBRefresh", tr("Rafraichir l'écran"));
    replace_ = column.check("CBTrRS", tr("Transformer le dessin initial en symbole"));
}

void SymbolDefinitionDialog::takeInitialDrawing()
{
    // Set after the remembered state, so a tick from an earlier session cannot ask to replace a
    // drawing that does not exist.
    replace_.set(DstInitial != nullptr)->setVisible(DstInitial != nullptr);
    if (!DstInitial)
        return;
    // The type is tested first because a plain rectangle has its own; among the others,
    // IsRectangle() tells the rounded rectangle, and whatever is left counts as a circle.
    if (DstInitial->Tipe == TDessinSansTexte::dst_rect)
        shape_.set(Shape::Rectangle);
    else
        shape_.set(DstInitial->IsRectangle() ? Shape::Rounded : Shape::Circle);
    const TTaille box = DstInitial->CalculerTaille();
    if (setup_.keepSizeOfEmptyDrawing && box.width() == 0 && box.height() == 0)
        return;
    // Rounds down to whole millimetres, but never below one: 1750 gives 17 * 100 = 1700, and 40
    // gives 0, raised to 1, hence 100. A drawing flat in one direction thus still gives a usable
    // size.
    const auto wholeMillimetres = [](int length) { return std::max(length / 100, 1) * 100; };
    width_.set(wholeMillimetres(box.width()));
    height_.set(wholeMillimetres(box.height()));
}

// Does nothing once the symbol was reworked elsewhere, so neither the shape nor the name, value
// and abbreviation controls are applied to it. Otherwise it updates Sc in place, without starting
// from an empty symbol.
void SymbolDefinitionDialog::ConstruireSymbole()
{
    if (PN_ModifierAvec)
        return;
    const SymbolOutline usual;
    const SymbolOutline outline{shape_.value(usual.shape), width_.value(usual.width),
                                height_.value(usual.height), fillsOutline()};
    // The line of the initial drawing is passed on only when the box is ticked and the drawing
    // exists and is not an arc; null stands for the other cases.
    drawOutline(Sc, outline,
                sameLine_->isChecked() && DstInitial && !DstInitial->IsArc() ? DstInitial
                                                                             : nullptr);
    Sc.Champ[1].Text = name_->text();
    Sc.Champ[1].Visible = nameShown_->isChecked();
    Sc.Champ[2].Text = value_->text();
    Sc.Champ[2].Visible = valueShown_->isChecked();
    Sc.Divers.Designator = abbreviation_->text();
    // Last, so that the derived editor finds the outline and fields in place and has the final
    // word on them.
    completeSymbol(Sc);
}

void SymbolDefinitionDialog::Apercu()
{
    ConstruireSymbole();
    preview_->setSymbol(Sc);
    if (!shownOnFolio_)
        return;
    // A copy already moved to its destination, so the overlay shows where "Placer" would put it;
    // Sc itself does not move.
    host_.extension<LiveSymbol>().symbol = copyToPlace();
    if (refresh_->isChecked())
        host_.Rafraichir();
    host_.updateOverlay();
}

TPoint SymbolDefinitionDialog::PositionPlacement() const
{
    if (atCentre_->isChecked())
        return host_.document().folio(host_.activeFolio()).Centre();
    return atPoint_->isChecked() ? TPoint{x_.value<int>(), y_.value<int>()} : topLeftPlace;
}

TSymbole SymbolDefinitionDialog::copyToPlace() const
{
    TSymbole copy = Sc;
    copy.setFolio(host_.activeFolio());
    // Must precede Positionner(), so that the copy is placed with its centre as origin.
    // placeCopy() later compares these origins to find a symbol at the same spot.
    copy.Origine = copy.Centre();
    copy.Positionner(PositionPlacement());
    return copy;
}

// Sc is not rebuilt here, as Apercu() keeps it current on each change. Two questions may stop the
// placing: one when this dialog has already placed a copy, the other when a symbol of the same
// folio has exactly the same origin. An overlap with different origins is not noticed.
void SymbolDefinitionDialog::placeCopy()
{
    if (!validateFields())
        return;
    if (copyPlaced_ &&
        !confirm(tr("Une copie du symbole a déjà été placée.\r\rEn placer une nouvelle ?")))
        return;
    const TSymbole copy = copyToPlace();
    const auto isThere = [&](const TSymbole& other) { return other.Origine == copy.Origine; };
    if (host_.document().ListS.firstOnFolio(copy.Folio, isThere) &&
        !confirm(tr("Un symbole est déjà présent à cette position.\r\r"
                    "Placer une copie par-dessus ?")))
        return;
    Edit edit(host_, windowTitle());
    const TSymbole* placed = AddNewSymbole(edit.document(), copy);
    // Leaves before commit(), so a symbol that could not be added makes no step, and copyPlaced_
    // stays as it was.
    if (!placed)
        return;
    edit.commit();
    host_.extension<Highlights>().add(*placed);
    copyPlaced_ = true;
}

void SymbolDefinitionDialog::saveAsFile()
{
    const FileRequest request{.filter = tr("Fichier symbole XSY|*.xsy"),
                              .folder = OptionDossier.ZV_RepSym1,
                              .fileName = Sc.Divers.Fichier.Fichier,
                              .defaultSuffix = "xsy"};
    if (const auto path = chooseFileToSave(this, request))
        EcrireFichierDepuisSymbole(Sc, *path);
}

void SymbolDefinitionDialog::startSymbolEditor()
{
    // A copy is shifted and lent, so Sc keeps its place while the symbol editor works.
    TSymbole lent = Sc;
    lent.DeplacerSelonTaille();
    accept_.enabled(session_.lend(lent));
}

void SymbolDefinitionDialog::acceptEditedSymbol()
{
    // Nothing taken back leaves the symbol and the flag as they were.
    std::optional<TSymbole> edited = session_.takeBack();
    if (!edited)
        return;
    Sc = std::move(*edited);
    // Before Apercu(), which would otherwise rebuild the symbol from the controls and lose the
    // edited one.
    PN_ModifierAvec = true;
    Apercu();
}

void SymbolDefinitionDialog::discardChanges()
{
    if (!confirm(tr("Toutes les modifications réalisées dans Plenor\ret ce dialogue vont donc "
                    "être définitivement perdues.\r\rPoursuivre  ?")))
        return;
    // The flag must be cleared for Apercu() to rebuild from the controls, and Sc emptied because
    // that rebuild only overwrites parts of it: anything else the symbol editor had added would
    // remain.
    PN_ModifierAvec = false;
    Sc = TSymbole();
    Apercu();
}

bool SymbolDefinitionDialog::validate()
{
    // Brings Sc up to date before its name is compared with those of the document.
    ConstruireSymbole();
    const FolioDocument& document = host_.document();
    for (const TSymbole& other : document.ListS) {
        // setup_.names decides about case: "s1" and "S1" clash only when it is
        // Qt::CaseInsensitive. The first symbol of that name settles the answer, so the user is
        // asked once at most.
        if (other.Nom().compare(Sc.Nom(), setup_.names) == 0) {
            return confirm(tr("%1: IL existe déjà un symbole de ce nom: \r\rFolio: %2\r"
                              "Position: %3\r\rPoursuivre  ?")
                               .arg(Sc.Nom(), TexteFolioPublic(document, other.Folio),
                                    PositionSymbole(document, other, 3)));
        }
    }
    return true;
}

void replaceDrawingBySymbol(EditorHost& host, TSymbole symbol, const TDessinDsT& drawing,
                            const QString& operation)
{
    // The outline is preferred to the whole symbol, so that texts around the shape do not shift
    // the centring; without an outline, the whole size serves.
    const TTaille box = symbol.CalculerTaille_Contour().value_or(symbol.CalculerTaille());
    symbol.setFolio(host.activeFolio());
    // Brings the middle of the box onto the centre of the drawing. With a centre at (5000, 3000)
    // and a box of 2000 by 1000 whose minimum is (1000, 1000), the move is (3000, 1500), which
    // takes the box's middle from (2000, 1500) to (5000, 3000).
    symbol.Deplacer(drawing.Centre() - box.Min() - TPoint{box.width() / 2, box.height() / 2});
    Edit edit(host, operation);
    if (!AddNewSymbole(edit.document(), symbol))
        return;
    // Removed by address, so drawing must be the document's own object and not a copy. It goes
    // only after the symbol was added, and the same commit covers both, so a failure leaves the
    // drawing in place.
    edit.document().ListDst.remove(&drawing);
    edit.commit();
}

} // namespace quimbel
