/*
 * Edits the mounting plate of the visible folio in a copy, plate_, and gives the result to the
 * folios chosen on the last page. Every change in the dialog runs AdapterNature(), which stores
 * the fields into plate_, enables the entries that suit the plate's nature and redraws the picture
 * from that same copy. On OK, validate() checks the folios and sizes, then apply() writes the
 * plate into the cabinet within one edit.
 */
#include "cabinet_editor/dialogs/plate/plate_dialog.h"

#include "core/editor/panels/folio_scope.h"
#include "core/editor/panels/symbol_preview.h"
#include "core/render/cabinet/plate_painter.h"

#include <QPainter>

namespace quimbel::mokran {

namespace {

using enum TNatureSupport;

constexpr int pictureMargin = 8;
constexpr double pictureFill = 0.9;
constexpr QSize pictureSize(220, 220);

// The plate's sides ask for at least 1 mm, while hole sizes and spacings may be 0.
NumberOptions lengthRange(double min)
{
    return {.min = min, .max = 10000, .decimals = 2, .unit = "mm"};
}

/// The named kind of a family, as the dialog offers them.
TNatureSupport offeredNature(TNatureSupport nature)
{
    // Relies on the order of the enumerators and tests from the highest down: a value above
    // tsTolePerforee01 but below tsTelequick01 becomes tsTolePerforee01. What comes before
    // tsTolePleine01 becomes tsAucun.
    if (nature >= tsTelequick01)
        return tsTelequick01;
    if (nature >= tsTolePerforee01)
        return tsTolePerforee01;
    return nature >= tsTolePleine01 ? tsTolePleine01 : tsAucun;
}

} // namespace

TDlg126::TDlg126(CabinetHost& host)
    : CabinetDialog(host, "Dlg126", tr("Support")),
      plate_(host.document().folioMK(host.activeFolio()).Support)
{
    setHelpTopic("Dlg126_Support");
    // The radio buttons offer four natures only, and the rest of the dialog compares with those
    // exact values, so a variant is reduced to its family first.
    plate_.Nature = offeredNature(plate_.Nature);
    addDimensionPage(addPage(tr("Dimension")));
    addPositionPage(addPage(tr("Position")));
    scope_ = addPage(tr("Folio"))
                 .group(tr("Folio concerné"))
                 .add(new FolioScope(host, *this, {.key = {}}));
    // Connected and run once after the pages are built, because AdapterNature() uses controls from
    // both the dimension and the position pages. The direct call sets the initial state, before
    // any change has been made.
    onAnyChange(this, [this] { AdapterNature(); });
    AdapterNature();
}

void TDlg126::addDimensionPage(const Form& page)
{
    const Form top = page.row();
    const Form nature = top.group(tr("Nature du support"));
    nature
        .radios("RB", {},
                {{tsAucun, tr("Aucun"), "RB1"},
                 {tsTolePleine01, tr("Tôle pleine"), "RB2"},
                 {tsTolePerforee01, tr("Tôle perforée"), "RB3"},
                 {tsTelequick01, tr("Grille Téléquick"), "RB4"}})
        .bind(plate_.Nature);
    rows_ = nature
                .combo("CB4", {},
                       {{TSousNatureSupport::tsn00, tr("Trous alignés")},
                        {TSousNatureSupport::tsn01, tr("Trous en quinconce")}})
                .bind(plate_.SousNature);
    picture_ =
        top.add(new TScrollBoxPaint([this](QPainter& painter) { paintPlate(painter); }), "Panel2");
    picture_->setPreferredSize(pictureSize);
    picture_->setMinimumSize(pictureSize);

    const Form sizes = page.group(tr("Dimensions"), 2);
    // The order X, Y, Xu, Yu is relied on elsewhere: AdapterNature() enables entries 2 and 3 and
    // gives out the tips by index, and validate() compares 2 with 0 and 3 with 1.
    sizes_ = {sizes.millimetres("SNX", tr("X"), lengthRange(1)).bind(plate_.Dim.X),
              sizes.millimetres("SNY", tr("Y"), lengthRange(1)).bind(plate_.Dim.Y),
              sizes.millimetres("SNXu", tr("Xu"), lengthRange(1)).bind(plate_.Dim.Xu),
              sizes.millimetres("SNYu", tr("Yu"), lengthRange(1)).bind(plate_.Dim.Yu)};
    sizeGroup_ = sizes.box();
    addHoles(page.group(tr("Autres")));
    defaults_ = page.row().button("BtnDef", tr("Défaut"), [this] { BtnDefClick(); });
}

void TDlg126::addHoles(const Form& group)
{
    // holes_ goes in pairs, horizontal then vertical: 0 and 1 for the hole size, 2 and 3 for the
    // spacing, 4 and 5 for the missing holes in the corners. The first two are lengths that may
    // have decimals, the last two are counts from 0 to 100.
    TSupport::Holes& holes = plate_.DimSpecial;
    const NumberOptions counts{.min = 0, .max = 100};
    // A label and two entries to a row, in columns.
    const Form table = group.grid(3);
    holeLabels_[0] = table.label().named("LabA1");
    holes_[0] = table.millimetres("SNA1x", {}, lengthRange(0)).bind(holes.TailleTrou.X);
    holes_[1] = table.millimetres("SNA1y", {}, lengthRange(0)).bind(holes.TailleTrou.Y);
    holeLabels_[1] = table.label().named("LabA2");
    holes_[2] = table.millimetres("SNA2x", {}, lengthRange(0)).bind(holes.EspaceTrou.X);
    holes_[3] = table.millimetres("SNA2y", {}, lengthRange(0)).bind(holes.EspaceTrou.Y);
    holeLabels_[2] = table.label(tr("Nb de trous absents")).named("LabA3");
    holes_[4] = table.number("SNA3x", {}, counts).bind(holes.nbTrouAbsent.X);
    holes_[5] = table.number("SNA3y", {}, counts).bind(holes.nbTrouAbsent.Y);
    holes_[4]->setToolTip(tr("Nombre de trous absents, dans les angles, horizontal"));
    holes_[5]->setToolTip(tr("Nombre de trous absents, dans les angles, vertical"));
    holeGroup_ = group.box();
}

void TDlg126::addPositionPage(const Form& page)
{
    const TFolioMK& folio = cabinet().folioMK(host().activeFolio());
    const Form place = page.group(tr("Position"));
    place.note(tr("( Par rapport au cadre repère du folio )"));
    place
        .radios("RBP", {},
                {{TSituationSupport::ssHautGauche, tr("En haut à gauche"), "RBP1"},
                 {TSituationSupport::ssCentre, tr("Au centre du folio"), "RBP2"},
                 {TSituationSupport::ssFixeXY, tr("Fixe XY"), "RBP3"}})
        .bind(plate_.Position.Situation);
    const Form fixed = place.indented();
    // The page size is kept in hundredths of a millimetre, so a page of 29700 allows a position up
    // to 297 mm. The limits come from the folio visible when the dialog opens.
    fixed.millimetres("SNPX", tr("X"), {.max = folio.DimPage.X / 100.0, .unit = "mm"})
        .bind(plate_.Position.X);
    fixed.millimetres("SNPY", tr("Y"), {.max = folio.DimPage.Y / 100.0, .unit = "mm"})
        .bind(plate_.Position.Y);
    fixedPlace_ = fixed;

    const Form colour = page.group(tr("Couleur"));
    colour.color("ColorPanel", tr("Couleur")).bind(plate_.Color);
    colour_ = colour.box();
    page.group(tr("Orientation"))
        .radios("RBO", {},
                {{TOrientationHV::Hori, tr("Horizontale"), "RBOH"},
                 {TOrientationHV::Verti, tr("Verticale"), "RBOV"}})
        .bind(plate_.Orientation)
        ->button(TOrientationHV::Verti)
        ->setEnabled(false);
}

void TDlg126::AdapterNature()
{
    // Stored first, so that everything below, the picture included, follows what the fields show
    // now and not the previous state.
    store();
    const TNatureSupport nature = plate_.Nature;
    const bool grid = nature == tsTelequick01;
    const bool perforated = nature == tsTolePerforee01;
    defaults_->setEnabled(nature != tsAucun);
    rows_->setEnabled(grid);
    colour_->setEnabled(nature != tsAucun);
    sizeGroup_->setEnabled(nature != tsAucun);
    sizes_[2]->setEnabled(grid || perforated);
    sizes_[3]->setEnabled(grid || perforated);
    holeGroup_->setEnabled(grid || perforated);
    // A perforated sheet has round holes: entry 0 is then their diameter and the second size has
    // no use. Only the grid has a width and a height, and the labels and tips change to match.
    holes_[1]->setEnabled(grid);
    holeLabels_[0]->setText(grid ? tr("Taille des trous") : tr("Diamètre"));
    holeLabels_[1]->setText(grid ? tr("Espace entre les trous") : tr("Entraxe des trous"));
    const QString sizeTips[] = {tr("Largeur du support"), tr("Hauteur du support"),
                                tr("Largeur de la zone perforée"),
                                tr("Hauteur de la zone perforée")};
    for (int index = 0; index < 4; ++index)
        sizes_[index]->setToolTip(sizeTips[index]);
    holes_[0]->setToolTip(grid ? tr("Largeur des trous") : tr("Diamètre des trous"));
    holes_[1]->setToolTip(grid ? tr("Hauteur des trous") : QString());
    holes_[2]->setToolTip(grid ? tr("Espace horizontal entre les trous")
                               : tr("Espace entre les trous: ") + tr("X"));
    holes_[3]->setToolTip(grid ? tr("Espace vertical entre les trous")
                               : tr("Espace entre les trous: ") + tr("Y"));
    fixedPlace_->setEnabled(plate_.Position.Situation == TSituationSupport::ssFixeXY);
    picture_->update();
}

void TDlg126::paintPlate(QPainter& painter) const
{
    painter.fillRect(picture_->area(), Qt::white);
    if (plate_.Nature == tsAucun) {
        painter.drawText(picture_->area(), Qt::AlignCenter, tr("[ Aucun ] "));
        return;
    }
    // The plate is drawn through a scratch folio, since the painter takes a whole folio. Its
    // position is reset, then the corner it still gets is subtracted: a corner at (40, 30) gives a
    // shift of (-40, -30), which brings the plate to (0, 0), where extent begins.
    TFolioMK folio;
    folio.Support = plate_;
    folio.Support.Position = {};
    const TPoint corner = plateCorner(folio, 1);
    // An area of 220 by 220 less 8 on each side leaves 204 by 204 for the plate.
    const QRectF area = QRectF(picture_->area())
                            .adjusted(pictureMargin, pictureMargin, -pictureMargin, -pictureMargin);
    const TTaille extent{0, 0, plate_.Dim.X, plate_.Dim.Y};
    PaintContext context(painter, fitInPreview(extent, area, pictureFill), host().previewOptions());
    DessinerSupportFolioMK(context, folio, TPoint{} - corner);
}

void TDlg126::BtnDefClick()
{
    // load() refills all the fields from plate_, so the current entries are stored first. Only the
    // two sets of dimensions are then replaced: colour, position and hole arrangement stay as
    // entered.
    store();
    if (!confirm(tr("Initialiser l'ensemble des dimensions du support ?\r\rPoursuivre  ?")))
        return;
    // The dialog's copy only: OK gives it to the folios, Cancel forgets it.
    TSupport defaults;
    defaults.InitSupport(plate_.Nature);
    plate_.Dim = defaults.Dim;
    plate_.DimSpecial = defaults.DimSpecial;
    load();
    AdapterNature();
}

bool TDlg126::validate()
{
    if (!scope_->validate(tr("Folio")))
        return false;
    // plate_.Nature is up to date here because AdapterNature() stores the fields at each change.
    // The comparison of the useful area with the plate is made for the grid alone.
    if (plate_.Nature != tsTelequick01)
        return true;
    const auto length = [](const Control<TSaisieNombre>& entry) { return entry->ValeurR(); };
    // Equal lengths pass: with X at 400, an Xu of 400 is accepted and 450 is refused, with the
    // entry concerned handed to refuse().
    if (length(sizes_[2]) > length(sizes_[0]))
        return refuse(tr("Dimensions impossibles: Xu ne peut dépasser X."), sizes_[2]);
    if (length(sizes_[3]) > length(sizes_[1]))
        return refuse(tr("Dimensions impossibles: Yu ne peut dépasser Y."), sizes_[3]);
    return true;
}

void TDlg126::apply(DocumentEdit& edit)
{
    edit.rename(tr("Modifier le support"));
    TArmoire& cabinet = edit.document();
    // A second copy, so that clearing the hole arrangement for the document leaves the dialog's
    // own plate_ alone. The staggered arrangement has a meaning for the grid only; a sheet is
    // written with tsn00 even if tsn01 was picked before the nature was changed.
    TSupport plate = plate_;
    if (plate.Nature != tsTelequick01)
        plate.SousNature = TSousNatureSupport::tsn00;
    // Only the chosen folios: the visible one too is left alone when it is not among them.
    for (const int folio : scope_->folios()) {
        // Numbers that are not valid folios of the cabinet are passed over in silence; the others
        // are still changed.
        if (cabinet.FolioValide(folio))
            cabinet.folioMK(folio).Support = plate;
    }
}

} // namespace quimbel::mokran
