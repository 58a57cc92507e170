/*
 * Builds one fixed schematic by drawing its three folios in turn on a shared Sketch, each drawing
 * function first selecting its own folio with on(). The folios are tied by names: the coil and its
 * contacts share KM1, and the strip repeats the names of the terminals in the power circuit.
 * Linking waits until the symbols are all there. The title blocks and the revision then go into
 * the resulting copy, and positions are brought up to date last.
 */
#include "support/model/every_kind_schematic.h"

#include "core/model/cable/cable_cores.h"
#include "core/model/cable/cable_placement.h"
#include "core/model/document/position_text.h"
#include "core/model/document/tables/generated_tables.h"
#include "core/model/table/string_table.h"
#include "core/model/terminal_strip/editing/strip_editing.h"
#include "core/model/terminal_strip/layout/strip_layout.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <QImage>
#include <QPainter>

namespace quimbel {

namespace {

TPolice sampleFont(int height, int style = 0)
{
    TPolice font;
    font.Haut = height;
    font.Style = style;
    return font;
}

TCaracFil colouredWire(TColor colour)
{
    TCaracFil type;
    type.Color = colour;
    return type;
}

// Appends to the folio's lists without clearing them, so a second call on the same folio would
// double its rules and texts. Heights derive from `top`: labels sit at 18950 and values at 19450,
// inside the strip from 18800 to 20400.
void addTitleBlock(TFolio& folio)
{
    constexpr int top = 18800;
    constexpr int bottom = 20400;
    const auto rule = [&](TPoint from, TPoint to) {
        folio.LCartoucheDst.push_back({folio.Ordre, TDessinSansTexte::dst_lign, from, to});
    };
    // Each call gives two texts: a small label, then a bold value that also carries the label and
    // a field index. Values with an index start empty, while the project name is literal text
    // marked plainText.
    const auto write = [&](int x, const QString& label, const QString& shown, int field) {
        folio.LCartoucheTex.push_back(
            {folio.Ordre, {x, top + 150}, label, {}, alignLeft, sampleFont(250)});
        folio.LCartoucheTex
            .push_back(
                {folio.Ordre, {x, top + 650}, shown, label, alignLeft, sampleFont(500, fsBold)})
            .IndexChamp = field;
    };
    rule({1400, top}, {29100, top});
    for (const int x : {12000, 20000, 26000})
        rule({x, top}, {x, bottom});
    write(1800, "Projet", "Démarreur de pompe", TTexte::plainText);
    write(12400, "Titre", {}, 6);
    write(20400, "Dessiné par", {}, 35);
    write(26400, "Folio", {}, 1);
    folio.InfoRevision.DessinerPar = "A. Martin";
}

void drawPower(Sketch& sketch)
{
    sketch.on(0).named("Puissance");
    // Each phase shifts 800 down and 2800 right, so phase 1 runs at y 3600 and drops at x 8800.
    // Down the column, each part starts where the last one ends: a symbol spans 1600 between its
    // pins, so the contact at 6400 ends at 8000 and the terminal at 9600 ends at 11200.
    for (int phase = 0; phase < 3; ++phase) {
        const int y = 2800 + 800 * phase;
        const int x = 6000 + 2800 * phase;
        const QString rank = QString::number(phase + 1);
        // The first phase alone reaches x 24000, because the folio reference below leaves from
        // there.
        sketch.wire({3200, y}, {phase == 0 ? 24000 : 16000, y}).number("L" + rank, {3600, y});
        sketch.junction({x, y}).wire({x, y}, {x, 6400}).contact("KM1", {x, 6400});
        sketch.wire({x, 8000}, {x, 9600}).terminal("X1." + rank, {x, 9600});
        sketch.wire({x, 11200}, {x, 15200}).entry("U" + rank, {x, 15200}, {x, 16000});
    }
    for (TEntreCable& entry : sketch->ListE) {
        entry.Police = sampleFont(300);
        entry.PosTexte = entry.A1 + TPoint{200, 0};
    }
    sketch.bus({4800, 16000}, {16000, 16000}).reference({24000, 2800}, 1, {4000, 2800});

    // The sketch stores a copy, so the cores must go into the stored definition, which is the last
    // of its list. Its line at y 13200 crosses the phase wires at x 6000, 8800 and 11600, and each
    // crossing gets a core.
    TDefCable& cable = sketch.cable("W1", {4800, 13200}, {12800, 13200}, "1-2-3")->ListDCa.back();
    for (int core = 0; core < 3; ++core)
        cable.LBrinC.push_back({{6000 + 2800 * core, 13200}, QString::number(core + 1)});
    InitPlacementApresPose(cable);

    TDessinDaT motor(0, TDessinAvecTexte::dat_fct, {16000, 14800}, {20800, 17200});
    motor.Text = "Pompe 4 kW";
    motor.PositionnerTexteInitial(false);
    sketch.add(motor);

    TDessinCourbe arrow(0, {24000, 12000}, {20800, 15200});
    arrow.Width = 20;
    arrow.Extrem2.Tipe = TCourbeTypeExtremite::beFleche02;
    arrow.PlacerPointControle();
    sketch.add(arrow).text("Local technique", {22800, 11200});
}

// Draws a self-holding circuit: S0 feeds S1 and, beside it, the KM1 contact, and both branches
// rejoin at y 10400. The coil below them is not drawn here but by everyKindSchematic(), before
// this runs.
void drawControl(Sketch& sketch)
{
    const TCaracFil red = colouredWire(clRed);
    sketch.on(1).named("Commande");
    sketch.wires({{4000, 2800}, {8000, 2800}, {8000, 4400}}, red);
    sketch.contact("S0", {8000, 4400}, TPosRefCroise::pNC).wire({8000, 6000}, {8000, 8000}, red);
    sketch.junction({8000, 7200}).wires({{8000, 7200}, {12000, 7200}, {12000, 8000}}, red);
    sketch.contact("S1", {8000, 8000}).contact("KM1", {12000, 8000});
    sketch.wire({8000, 9600}, {8000, 12000}, red).junction({8000, 10400});
    sketch.wires({{12000, 9600}, {12000, 10400}, {8000, 10400}}, red);
    // Starts at y 13600, the lower pin of the coil whose upper pin is at 12000.
    sketch.wires({{8000, 13600}, {8000, 14400}, {4000, 14400}}, colouredWire(clBlue));
    sketch.number("1", {9600, 7200}).number("2", {9600, 10400}).number("N", {4400, 14400});

    TZoneTexte zone;
    zone.Pos = {18000, 4400};
    zone.Line = {"Marche par S1, arrêt par S0.", "KM1 se maintient par son contact."};
    TZoneNote note;
    note.Pos = {18000, 8000};
    note.Line = {"Confirmer la tension de la bobine."};
    sketch.rectangle({17600, 4000}, {25600, 5600}).add(zone).add(note);
}

// Writes a picture under a fixed name, so a second call in the same scratch folder replaces the
// first file. The schematic needs the path, not the image.
QString drawnPictureFile()
{
    QImage picture(160, 160, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 200, 0));
    painter.drawPolygon(QPolygon({{80, 14}, {152, 144}, {8, 144}}));
    painter.drawPolyline(QPolygon({{86, 58}, {68, 98}, {92, 92}, {76, 128}}));
    // Painting ends before the save, so that the file holds the finished image.
    painter.end();
    const QString path = test::scratchPath("danger.png");
    picture.save(path);
    return path;
}

void drawTerminalFolio(Sketch& sketch)
{
    sketch.on(2).named("Bornier");
    TBornier strip;
    strip.Nom.Text[0] = "X1";
    // These names match the terminals "X1.1" to "X1.3" that drawPower() places.
    for (const QString number : {"1", "2", "3"})
        AddBorneSimple(strip, number, "X1." + number, {});
    // Generated before add(), which stores a copy: a later change to `strip` would not reach the
    // schematic.
    Generer(strip, {4000, 6000}, 2, {}, true, true);
    TLogoQH picture(2400, 2400, drawnPictureFile(), 2);
    picture.Pos = {24800, 2800};
    sketch.add(strip).add(picture);

    TTabString report;
    report.NbColonne = 2;
    report.TitreCol[1] = "Repère";
    report.TitreCol[2] = "Désignation";
    report.Largeur[1] = 3000;
    report.Largeur[2] = 9000;
    // The first pair fixes the element type, which lets the second be a bare brace list.
    for (const auto& [name, use] : {std::pair{"KM1", "Contacteur"}, {"S1", "Bouton de marche"}}) {
        TLigne& row = report.Ligne.emplace_back();
        row.Cell[1] = name;
        row.Cell[2] = use;
    }
    TOptionTableau looks;
    looks.Ligne.Height = 700;
    looks.NatureObjet = TNatureObjet::noZV_Nomenclature;
    TOptionGenererFolio placement;
    placement.Visible.Visible = placement.Position.Origine = true;

    TSchema& schema = sketch.schema();
    // The call below takes no folio or point, so both are set in the schematic beforehand. Dive0
    // is then reset as a whole, which keeps these working values out of the result but also drops
    // anything else set in it.
    schema.Dive0.FActif = 2;
    schema.Dive0.Origine = {14000, 12000};
    GenererTableauSurFolio(schema, report, looks, placement);
    schema.Dive0 = {};
}

} // namespace

TSchema everyKindSchematic()
{
    Sketch sketch(3);
    // The coil comes before drawPower(), because link() makes the first KM1 the master. It then
    // gets four slaves: three power contacts and the holding contact. Drawn later, it would itself
    // become the slave of a contact.
    sketch.on(1).coil("KM1", {8000, 12000});
    drawPower(sketch);
    drawControl(sketch);
    drawTerminalFolio(sketch);
    // This copies the sketch's schematic, so what follows changes the copy only.
    TSchema schema = sketch.link("KM1");
    schema.ListRev.push_back({"04/05/2026", "A. Martin", "Création"});
    for (TFolio& folio : schema.ListFo)
        addTitleBlock(folio);
    ActualiserPositionObjet(schema);
    return schema;
}

} // namespace quimbel
