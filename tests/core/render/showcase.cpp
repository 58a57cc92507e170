/*
 * Builds sample sheets by filling the object lists of a schematic with fixed coordinates.
 * showcase() takes a blank sheet through one helper after another: after the title block, each
 * helper fills a band of its own, from the drawings at height 2000 down to the references at
 * 17000. Loop counters are cast to enum values to run through the forms, so the loop bounds have
 * to follow those enums. busySheet() repeats one small cell of symbol, wires, junction and number
 * instead.
 */
#include "showcase.h"

#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <QPainter>

namespace quimbel {
namespace {

TTexte label(TPoint position, const QString& text, int angle = 0, int align = alignLeft)
{
    return {0, position, text, text, align, {.Angle = angle, .Color = clNavy}};
}

void addWire(TSchema& sheet, TPoint from, TPoint to, TStyloStyle style = TStyloStyle::pSolid)
{
    // The list's push_back returns the stored element. Keep the reference: on a copy, the settings
    // below would never reach the sheet.
    TFilBus& wire = sheet.ListF.push_back({from, to, 0});
    wire.Width = 20;
    wire.Color = clGreen;
    wire.StyleL = style;
    wire.CaracP = {100, 300, clGreen, clOrange};
}

void addTitleBlock(TFolio& folio)
{
    const TPoint corner = folio.PosOrigineCadreBD();
    // Everything in the block is measured from this point, 12000 to the left of the frame's corner
    // and 1400 above it, so the block follows the frame.
    const TPoint start = corner - TPoint{12000, 1400};
    folio.LCartoucheDst.push_back({0, TDessinSansTexte::dst_rect, start, corner});
    folio.LCartoucheTex.push_back(label(start + TPoint{200, 500}, "Démarrage direct"));
    // When the painter knows the document, field 6 shows the schematic's name, so "Commande"
    // replaces the stored "Nom".
    folio.LCartoucheTex.push_back(label(start + TPoint{6000, 500}, "Nom")).IndexChamp = 6;

    QImage picture(300, 100, QImage::Format_RGB32);
    QLinearGradient shade(0, 0, 300, 0);
    shade.setStops({{0, Qt::darkBlue}, {1, Qt::cyan}});
    // The painter is a temporary that dies at the end of this statement, so it has let go of the
    // picture before the picture is saved. The file must exist before the sheet is painted, since
    // the logo is stored as a path.
    QPainter(&picture).fillRect(picture.rect(), shade);
    picture.save(test::scratchPath("logo.png"));
    folio.LCartoucheLog.push_back({2400, 800, test::scratchPath("logo.png"), 0}).Pos =
        start + TPoint{9300, 300};
}

void addDrawings(TSchema& sheet)
{
    // Eight columns 1600 apart hold shapes 1300 wide, in three rows 1300 apart and 1000 high,
    // which leaves gaps of 300 both ways. Pen styles repeat after four columns, while line and
    // brush styles take all eight values.
    for (int index = 0; index < 8; ++index) {
        const TPoint at{2000 + index * 1600, 2000};
        const TTraitStyle style{
            clBlue, 30, TStyloStyle(index), TPenStyle(index % 4), TBrushStyle(index), clTeal};
        for (const auto& [row, kind] : {std::pair{0, TDessinSansTexte::dst_rect},
                                        {1, TDessinSansTexte::dst_recA},
                                        {2, TDessinSansTexte::dst_cerc}})
            sheet.ListDst.push_back(
                {0, kind, at + TPoint{0, row * 1300}, at + TPoint{1300, row * 1300 + 1000}, style});
        addWire(sheet, {15200, 2000 + index * 400}, {19200, 2000 + index * 400},
                TStyloStyle(index));
    }
    for (int kind = 0; kind < 5; ++kind) {
        // The second corner lies 1000 above the first, so these boxes are given from bottom left
        // to top right.
        const TPoint at{20000 + kind * 1700, 3200};
        TDessinDaT& drawing = sheet.ListDat.push_back(
            {0, TDessinAvecTexte(kind), at, at + TPoint{1200, -1000}, {.ColorT = clPurple}});
        drawing.Text = "U1";
        drawing.PositionnerTexteInitial(true);
    }
    TDessinCourbe& curve = sheet.ListDcb.push_back({0, {20000, 4800}, {24000, 4800}});
    curve.PlacerPointControle();
    curve.Width = 30;
    curve.Extrem1.Tipe = TCourbeTypeExtremite::beFleche01;
    curve.Extrem2.Tipe = TCourbeTypeExtremite::beFleche02;
    // Unlike the logo, this file is not written by the helper, so the sheet also holds a picture
    // whose file is normally missing.
    sheet.ListLo.push_back({2400, 1000, "C:\\photos\\absente.png", 0}).Pos = {25000, 4200};
}

void addTexts(TSchema& sheet)
{
    sheet.ListT.push_back(label({2000, 6200}, "#2,5 mm<E>2"));
    sheet.ListT.push_back(label({4000, 6200}, "#U<I>max"));
    // Script marks also work in upright texts, which is why one of the marked samples stands at 90
    // degrees.
    sheet.ListT.push_back(label({5400, 7200}, "#I<I>n", 90));
    sheet.ListT.push_back(label({6000, 7200}, "Oblique", 45));
    sheet.ListT.push_back(label({7500, 6200}, "Encadré")).Attribut.Valeur =
        TAttributTexte::atInvisible_E;
    sheet.ListT.push_back(label({7500, 6800}, "Grisé")).Attribut.Valeur =
        TAttributTexte::atInvisible_G;
    sheet.ListT.push_back(label({9200, 6200}, "Gras souligné")).Police.Style = fsBold | fsUnderline;
    sheet.ListT.push_back(label({9200, 6800}, "Italique barré")).Police.Style =
        fsItalic | fsStrikeOut;

    TZoneTexte& zone = sheet.ListZt.push_back(TZoneTexte(0));
    zone.Pos = {14000, 6200};
    zone.AlignH = alignCentre;
    zone.Line = {"Zone de texte", "sur deux lignes"};
    TZoneNote& note = sheet.ListZn.push_back(TZoneNote(0));
    note.Pos = {16500, 6200};
    note.Note = {{7, true}, {"Calibre du disjoncteur", true}};
}

TSymbole logicSymbol()
{
    TSymbole symbol = sampleDevice("U1", {0, 400}, {9200, 400});
    // The sample device comes with pins of its own, which make room for the eight below.
    symbol.LBr.clear();
    for (int index = 0; index < 10; ++index) {
        TMiniDessin& mini = symbol.LMd.emplace_back();
        mini.Dessin = TMicroDessin(index);
        mini.Pos = {700 + index * 750, 250};
        mini.Taille = {300, 300};
        mini.Text = "&";
    }
    // Pins 0 to 3 stand above and 4 to 7 below, with X running on from 1200 to 7500. Taking the
    // kind modulo 4 shows each of the four kinds once on either side.
    for (int index = 0; index < 8; ++index) {
        const bool below = index >= 4;
        TBroche pin = samplePin(QString::number(index), {1200 + index * 900, below ? 1100 : -300},
                                below ? TSens::bas : TSens::haut);
        pin.Genre = TGenreBroche(index % 4);
        pin.TypeF = below ? TTypeBrocheF::sortie : TTypeBrocheF::entree;
        symbol.LBr.push_back(pin);
    }
    for (int style = 0; style < 9; ++style)
        symbol.LAr.emplace_back(TPoint{600 + style * 1000, 2200}, 450, 30, 300, 20,
                                TArcStyle(style));
    symbol.Champ[1].Pos = {-200, -300};
    // The parts are laid out near the symbol's own zero and moved together at the end. A part
    // added after this call would stay behind.
    symbol.Deplacer({19200, 8400});
    return symbol;
}

void addSymbols(TSchema& sheet)
{
    for (int form = 0; form < 3; ++form) {
        TSymbole& coil = sheet.ListS.push_back(sampleCoil("KM1", {3000 + form * 3200, 8000}));
        coil.RefCroise.Nature = TNatRefCroise::nMaitre;
        coil.RefCroise.Affichage = TAffRefCroise(form);
        // Raises the table above its default place, clear of the coil.
        coil.RefCroise.Tableau.Pos.Y -= 1200;
        // Two open contacts and one closed one give the two columns of a table different lengths.
        for (const auto rest : {TPosRefCroise::pNO, TPosRefCroise::pNC, TPosRefCroise::pNO})
            coil.LRe.emplace_back().Esclave = {.Position = "( 02 - C )", .TypNoNc = rest};
    }
    sheet.ListS.push_back(sampleContact("KM1", {12400, 8000}));
    sheet.ListS.push_back(sampleContact("KA2", {14400, 8000}, 0, TPosRefCroise::pNC));
    sheet.ListS.push_back(sampleTerminal("X1.5", {16400, 8000}));
    sheet.ListS.push_back(logicSymbol());
}

void addJunctionsAndEntries(TSchema& sheet)
{
    for (int shape = 0; shape <= 16; ++shape) {
        const TPoint at{2400 + shape * 1200, 12200};
        const TPoint branches[] = {{0, 400}, {0, -400}, {-400, 0}, {400, 0}};
        // Shapes 1 to 16 go in fours with branches down, up, left and right; shape 0 shares the
        // first. Shape 6, for example, gives 5 / 4 = 1, the branch up.
        const TPoint branch = branches[std::max(shape - 1, 0) / 4];
        // Swapping X and Y turns the branch by a quarter, so the through wire always crosses it: a
        // branch of (0, 400) gives a run of (400, 0).
        const TPoint run{branch.Y, branch.X};
        addWire(sheet, at - run, at + run);
        addWire(sheet, at, at + branch);
        sheet.ListJ.push_back({at, 0, 20}).JTD = TJonctionTeDroite(shape);
    }
    for (int form = 0; form < 12; ++form) {
        const TPoint at{2400 + form * 2000, 14200};
        for (const TPoint way : {TPoint{0, -900}, TPoint{900, 0}}) {
            // Each form is shown once upwards and once to the right. The entry is stored by value
            // at the end, so its form, direction and text place must be settled on the local
            // object first.
            TEntreCable entry(at, at + way, 0, "L1", 300);
            entry.Forme = TFormeEntreCable(form);
            entry.DeterminerSens();
            entry.Ajuster();
            entry.PositionnerTexte();
            sheet.ListE.push_back(entry);
        }
    }
}

void addReferencesAndNumbers(TSchema& sheet)
{
    const TPoint ways[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
    // The first four references have level texts and the last four upright ones, each over the
    // same four directions.
    for (int index = 0; index < 8; ++index) {
        const TSens side = TSens(index % 4);
        const TPoint way{ways[index % 4].X * 400, ways[index % 4].Y * 400};
        const TPoint at{3200 + index * 3300, 17000};
        TRenvoiFolio reference;
        reference.Police = {.Haut = 250, .Angle = index < 4 ? 0 : 90, .Color = clRed};
        reference.TypeRF = TTypeRenvoiFolio::trfTA_SansCadre;
        reference.R[1] = {at + way, false, "2-B", side, 20, {.Text = {"KM1"}, .Cadre = {}}};
        reference.R[2] = reference.R[1];
        reference.R[2].Pos = at - way;
        // For the second end the painter itself mirrors left and right, but takes up and down as
        // given. Only a vertical pair therefore needs the opposite side here.
        if (way.X == 0)
            reference.R[2].Sens = side == TSens::haut ? TSens::bas : TSens::haut;
        sheet.ListR.push_back(reference);
        addWire(sheet, at - way, at + way);
        // The number stands beside the wire: for a vertical wire its side is value 2 or 3 and its
        // text is turned to 90 degrees, for a level one its side is 0 or 1.
        sheet.ListN.push_back({at, 0, "12", way.X == 0 ? TSens(index % 2 + 2) : TSens(index % 2),
                               TPolice{.Haut = 200, .Angle = way.X == 0 ? 90 : 0, .Color = clNavy},
                               alignCentre});
    }
}

} // namespace

TSchema blankSheet()
{
    // Tests that read field 6 from this sheet expect this very name.
    return Sketch().named("Commande");
}

TSchema showcase()
{
    TSchema sheet = blankSheet();
    addTitleBlock(sheet.folio(0));
    addDrawings(sheet);
    addTexts(sheet);
    addSymbols(sheet);
    addJunctionsAndEntries(sheet);
    addReferencesAndNumbers(sheet);
    return sheet;
}

TSchema busySheet()
{
    TSchema sheet = blankSheet();
    addTitleBlock(sheet.folio(0));
    for (int index = 0; index < 40; ++index) {
        // Ten cells to a row, four rows. Index 23 falls in column 3 of row 2, at (10600, 11200).
        const TPoint top{2800 + index % 10 * 2600, 3200 + index / 10 * 4000};
        const TPoint above = top - TPoint{0, 1200};
        const TPoint foot = top + TPoint{0, samplePinSpan};
        const QString name = QString("KM%1").arg(index);
        sheet.ListS.push_back(index % 2 ? sampleCoil(name, top) : sampleContact(name, top));
        addWire(sheet, above, top);
        addWire(sheet, foot, foot + TPoint{0, 1200});
        // The wire is as long as the step between columns, so it ends where the next cell's begins
        // and each row hangs on one continuous line.
        addWire(sheet, above, above + TPoint{2600, 0});
        sheet.ListJ.push_back({above, 0, 20});
        sheet.ListN.push_back({above + TPoint{1200, 0}, 0, QString::number(index)});
    }
    return sheet;
}

} // namespace quimbel
