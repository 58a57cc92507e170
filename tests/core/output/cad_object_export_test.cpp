/*
 * Checks how a schematic becomes a CAD drawing, by exporting small documents in memory and
 * inspecting the entities, blocks, layers and line types that come back. A test builds a TSchema,
 * from the every-kind sample or from a Sketch, points a CadExportJob at it, sets options, and
 * calls cadDrawingOfFolio or cadDrawingOfFolios. The job holds the address of the schematic, so
 * the schematic has to be complete before the export and outlive the job's use. Expected
 * coordinates are the schematic's divided by 1000 with y negated, so {2000, 4000} is expected at
 * (2, -4). The picture test also uses the shared journal and a scratch folder.
 */
#include "core/formats/cad/drawing.h"
#include "core/foundation/journal/journal.h"
#include "core/model/drawing/captioned_drawing.h"
#include "core/model/drawing/contour.h"
#include "core/model/drawing/curve.h"
#include "core/model/drawing/drawing.h"
#include "core/model/folio/frame_marks.h"
#include "core/model/symbol/symbol.h"
#include "core/model/table/table.h"
#include "core/model/wiring/junction.h"
#include "core/output/cad/cad_drawing.h"
#include "core/output/cad/cad_export_job.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_schematic.h"
#include "support/model/sample_symbols.h"
#include "support/model/sketch.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocument>

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace quimbel {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// Turns on grouping for the kinds that the block tests compare; support symbols are not among them
// and have a test of their own. The result keeps the address of `schema`, so passing a temporary
// would leave the job pointing at a dead object.
CadExportJob groupingJob(const TSchema& schema)
{
    CadExportJob job{.document = &schema};
    TCADOption::TGrouper& grouper = job.option.Grouper;
    grouper.Symbole = grouper.RenvoiF = grouper.EntreCable = grouper.Bornier = true;
    grouper.DessinDst = grouper.DessinDat = grouper.DessinDcb = grouper.Tableau = true;
    grouper.CadreRepere = grouper.Cartouche = true;
    return job;
}

// Keeps the order of the blocks and any repeated name, which lets callers detect duplicates by
// comparing the size of this list with that of a set made from it.
QStringList blockNamesOf(const cad::Drawing& drawing)
{
    QStringList names;
    for (const cad::Block& block : drawing.blocks)
        names.append(block.name);
    return names;
}

/// The blocks that `entities` insert, each without the rank that made its name distinct.
QStringList insertedStems(const std::vector<cad::Entity>& entities)
{
    // Two numeric suffixes are needed for a match, so "Dessin Dst_3_1" becomes "Dessin Dst_3"
    // while "Symbole_4" keeps its index. A kind without an index is not reduced either:
    // "Cartouche_1" has one suffix and stays as it is.
    static const QRegularExpression ranked("^(.*_\\d+)_\\d+$");
    QStringList stems;
    for (const cad::Entity& entity : entities) {
        // Looks at the given entities alone and does not follow an insert into its block, so
        // callers can tell what the model holds from what a block holds. The name is copied before
        // the replacement, because QString::replace changes the string it is called on.
        if (const auto* insert = std::get_if<cad::Insert>(&entity.shape))
            stems.append(QString(insert->block).replace(ranked, "\\1"));
    }
    return stems;
}

// The pointer leads into `drawing.blocks` and is valid as long as that drawing lives unchanged.
// The match is exact, so a block whose name received a rank is not found under its plain name, and
// the result is then null.
const cad::Block* blockNamed(const cad::Drawing& drawing, const QString& name)
{
    for (const cad::Block& block : drawing.blocks) {
        if (block.name == name)
            return &block;
    }
    return nullptr;
}

/// The word of the kind and the index in its list of each object of the list on the folio.
void expectIndexed(QStringList& names, const auto& list, const QString& word, int folio)
{
    // The index is the position in the whole list, not among the objects of this folio: if the
    // third object of a list is the first one on its folio, its name still ends in "_2".
    for (const auto* object : list.onFolio(folio))
        names.append(word + '_' + QString::number(list.indexOf(object)));
}

// Counts one alternative of the shape variant at this level only. Strokes inside an inserted block
// are not included; for these, pass the entities of the block.
template <typename Shape>
int countOf(const std::vector<cad::Entity>& entities)
{
    return int(std::ranges::count_if(entities, [](const cad::Entity& entity) {
        return std::holds_alternative<Shape>(entity.shape);
    }));
}

/// Neither an insert nor the attribute definition that each block carries.
bool isDrawnOnPaper(const cad::Entity& entity)
{
    const auto* text = std::get_if<cad::Text>(&entity.shape);
    // A text is judged by its role, so a plain text counts as drawn and an attribute definition
    // does not. Without this test, the definition in a block would add its layer or shape to those
    // of the real strokes.
    return !std::holds_alternative<cad::Insert>(entity.shape) &&
           !(text && text->role == cad::Text::Role::AttributeDefinition);
}

TEST(CadObjectExport, AGroupedObjectIsABlockNamedByItsKindAndItsIndexInItsList)
{
    // The job below stores the address of this object, so it is a named local and not a temporary.
    const TSchema schema = everyKindSchematic();
    const CadExportJob job = groupingJob(schema);
    for (int folio = 0; folio < schema.folioCount(); ++folio) {
        // The frame and the title block occur once per folio and belong to no list, so their names
        // carry no index.
        QStringList expected{"Cadre repère", "Cartouche"};
        expectIndexed(expected, schema.ListDst, "Dessin Dst", folio);
        expectIndexed(expected, schema.ListDat, "Dessin Dat", folio);
        expectIndexed(expected, schema.ListDcb, "Dessin Dcb", folio);
        expectIndexed(expected, schema.ListS, "Symbole", folio);
        expectIndexed(expected, schema.ListR, "Renvoi de folio", folio);
        expectIndexed(expected, schema.ListE, "Entrée de câble", folio);
        expectIndexed(expected, schema.ListB, "Bornier", folio);
        expectIndexed(expected, schema.ListTab, "Tableau", folio);
        // One folio goes into one drawing here, which is why the frame and the title block are
        // expected under their plain names on every pass of the loop.
        const cad::Drawing drawing = cadDrawingOfFolio(job, folio);
        // The drawings that the frame, the title block and the tables hold are blocks inside
        // theirs, and may take the plain names first.
        EXPECT_THAT(insertedStems(drawing.model()), UnorderedElementsAreArray(expected)) << folio;
        // A superset is enough because the drawing also has blocks for the drawings nested in its
        // holders. Their exact number is checked in a later test.
        EXPECT_THAT(blockNamesOf(drawing), testing::IsSupersetOf({"Cadre repère", "Cartouche"}));
    }
}

TEST(CadObjectExport, ABlockNameThatIsTakenOrALayersGetsARank)
{
    // Each folio has its own title block, and a folio reference goes out once per end.
    const TSchema schema = everyKindSchematic();
    CadExportJob job = groupingJob(schema);
    // Three folios in one drawing bring three title blocks: the first takes the plain name, the
    // next two take ranks 1 and 2.
    const QStringList names = blockNamesOf(cadDrawingOfFolios(job, TSetFolio::all(3)));
    EXPECT_THAT(names, testing::IsSupersetOf({"Cartouche", "Cartouche_1", "Cartouche_2"}));
    // The set drops repeated names, so the two sizes agree only if no name occurs twice.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());

    // With a layer for each kind there is a layer called "Cartouche", so even the single title
    // block of one folio has to give way and becomes "Cartouche_1".
    job.option.LayerGestion = TLayerGestion::PerKind;
    EXPECT_THAT(blockNamesOf(cadDrawingOfFolio(job, 0)), testing::Contains("Cartouche_1"))
        << "the layer of the title block is named so";
}

TEST(CadObjectExport, DrawingsHeldByAnObjectThatIsNoBlockAreBlocksOfTheirOwn)
{
    const TSchema schema = everyKindSchematic();
    CadExportJob job{.document = &schema};
    // Only these drawings are grouped at first. Their holders, the frame, the title block and the
    // table, stay loose entities, so the blocks must come from the drawings alone.
    job.option.Grouper.DessinDst = true;
    constexpr int tableFolio = 2;
    const TFolio& folio = schema.folio(tableFolio);
    // Counts the drawings from four sources: the marks of the frame, the title block, the folio
    // itself and the table cells, which bring four each. A table of 6 cells would add 24.
    int held = int(frameMarks(folio).LDst.size()) + int(folio.LCartoucheDst.size()) +
               int(schema.ListDst.onFolio(tableFolio).size());
    for (const TTableau* table : schema.ListTab.onFolio(tableFolio))
        held += 4 * int(table->ListCase.size());
    // Stops the test if the sample holds too few drawings, since comparing counts near zero would
    // prove little.
    ASSERT_GT(held, 4);

    const cad::Drawing drawing = cadDrawingOfFolio(job, tableFolio);
    const QStringList names = blockNamesOf(drawing);
    // The second suffix is optional in the pattern, because drawings of different holders can
    // share an index and then differ by rank alone.
    EXPECT_EQ(names.filter(QRegularExpression("^Dessin Dst_\\d+(_\\d+)?$")).size(), held);
    // The same total without a filter shows that nothing but these drawings has become a block.
    EXPECT_EQ(names.size(), held);
    // Each block is inserted on the layer of drawings, and holds its drawing on its holder's.
    job.option.LayerGestion = TLayerGestion::PerKind;
    const cad::Drawing layered = cadDrawingOfFolio(job, tableFolio);
    for (const cad::Entity& entity : layered.model()) {
        if (std::holds_alternative<cad::Insert>(entity.shape)) {
            // The layer of the insert is that of the kind of the drawing, whoever holds it. The
            // layers of the strokes inside are gathered separately below.
            EXPECT_EQ(entity.layer, "Dessin Dst");
        }
    }
    QSet<QString> holders;
    for (const cad::Block& block : layered.blocks) {
        for (const cad::Entity& entity : block.entities) {
            // Inserts and attribute definitions are passed over so that the set receives the
            // layers of real strokes. The comparison is exact, so a stroke on a layer outside the
            // three holders would fail it too.
            if (isDrawnOnPaper(entity))
                holders.insert(entity.layer);
        }
    }
    EXPECT_EQ(holders, QSet<QString>({"Cadre repère", "Cartouche", "Tableau"}));
    // Layers named by kind would take the names "Cartouche" and "Cadre repère" and force ranks on
    // those blocks. The loop below compares block names with the plain words, so this mode has to
    // be left before the next export.
    job.option.LayerGestion = TLayerGestion::FolioNumber;

    // Now the holders are blocks as well, which moves the inserts of their drawings from the model
    // into the holder's block.
    job.option.Grouper.Tableau = job.option.Grouper.CadreRepere = job.option.Grouper.Cartouche =
        true;
    const cad::Drawing nested = cadDrawingOfFolio(job, tableFolio);
    const QStringList grouped = blockNamesOf(nested);
    // The number of drawing blocks must be the same as before: grouping a holder changes where its
    // drawings are inserted, not how many blocks they make.
    EXPECT_EQ(grouped.filter("Dessin Dst_").size(), held);
    EXPECT_EQ(insertedStems(nested.model()).filter("Dessin Dst_").size(),
              schema.ListDst.onFolio(tableFolio).size())
        << "the others are inserted into the block of their holder";
    // Each block is made once and inserted once, where it belongs.
    QStringList inserted = insertedStems(nested.model());
    for (const cad::Block& block : nested.blocks) {
        const QStringList inside = insertedStems(block.entities);
        // The frame and the title block are matched by their full names, the tables by prefix,
        // because a table carries the index of its place in the list.
        if (block.name == "Cadre repère" || block.name == "Cartouche" ||
            block.name.startsWith("Tableau_")) {
            EXPECT_FALSE(inside.filter("Dessin Dst_").isEmpty()) << qPrintable(block.name);
        }
        inserted += inside;
    }
    // Stems have lost their rank, so the list can repeat a name and only the totals are compared.
    // One insert too many or too few, at either level, makes them differ.
    EXPECT_EQ(inserted.size(), grouped.size());
    EXPECT_EQ(QSet<QString>(grouped.begin(), grouped.end()).size(), grouped.size());
}

TEST(CadObjectExport, AGroupedStripInsertsItsGroupedDrawingsIntoItsBlock)
{
    const TSchema schema = everyKindSchematic();
    const CadExportJob job = groupingJob(schema);
    // Counts the strips that were really compared. The loop skips some, and without the final
    // check a run that skipped them all would pass.
    int strips = 0;
    for (int folio = 0; folio < schema.folioCount(); ++folio) {
        const cad::Drawing drawing = cadDrawingOfFolio(job, folio);
        for (const TBornier* strip : schema.ListB.onFolio(folio)) {
            // A strip keeps its drawings in two lists, and both must end up as inserts in its
            // block.
            const size_t drawings = strip->LDstEnt.size() + strip->LDstBor.size();
            const QString name = "Bornier_" + QString::number(schema.ListB.indexOf(strip));
            const cad::Block* block = blockNamed(drawing, name);
            // A strip without drawings has nothing to compare. A strip whose plain name is not
            // found is passed over too, so a missing block shows only through the count at the
            // end.
            if (!block || drawings == 0)
                continue;
            ++strips;
            // The filter leaves out inserts of other kinds that the block of the strip may hold,
            // and the stems have no rank, so repeated indices are still counted one by one.
            EXPECT_EQ(insertedStems(block->entities).filter("Dessin Dst_").size(), drawings);
        }
    }
    EXPECT_GT(strips, 0);
}

TEST(CadObjectExport, TheTextsOfATerminalStripAreOneLineTexts)
{
    const TSchema schema = everyKindSchematic();
    CadExportJob job{.document = &schema};
    // With a layer for each kind, the layer name tells which entities come from a strip. Grouping
    // is not turned on, so the texts are looked for in the model itself.
    job.option.LayerGestion = TLayerGestion::PerKind;
    QStringList oneLine;
    int multiLine = 0;
    const cad::Drawing drawing = cadDrawingOfFolio(job, 2);
    for (const cad::Entity& entity : drawing.model()) {
        if (entity.layer != "Bornier")
            continue;
        if (const auto* text = std::get_if<cad::Text>(&entity.shape))
            oneLine.append(text->text);
        multiLine += std::holds_alternative<cad::MText>(entity.shape) ? 1 : 0;
    }
    // Multi-line texts are counted rather than collected, because a single one on this layer is
    // already wrong.
    EXPECT_EQ(multiLine, 0);
    // These texts must be present, and others are allowed. The check also keeps the test from
    // passing when the strip exports no text at all.
    EXPECT_THAT(oneLine, testing::IsSupersetOf({"X1", "1", "2", "3"}));
}

TEST(CadObjectExport, EachKindsTextsAreOneLineOrMultiLineTexts)
{
    const TSchema schema = everyKindSchematic();
    CadExportJob job{.document = &schema};
    job.option.LayerGestion = TLayerGestion::PerKind;
    // Holds the texts of one layer, apart by entity type. Sets are enough, since the test asks
    // whether a layer has texts of a type and not how many.
    struct Kinds {
        QSet<QString> oneLine, multiLine;
    };
    std::map<QString, Kinds> byLayer;
    // The texts of all folios are gathered before anything is checked, so a kind has to appear on
    // just one folio of the sample to be covered.
    for (int folio = 0; folio < schema.folioCount(); ++folio) {
        const cad::Drawing drawing = cadDrawingOfFolio(job, folio);
        for (const cad::Entity& entity : drawing.model()) {
            if (const auto* text = std::get_if<cad::Text>(&entity.shape))
                byLayer[entity.layer].oneLine.insert(text->text);
            if (const auto* text = std::get_if<cad::MText>(&entity.shape))
                byLayer[entity.layer].multiLine.insert(text->text);
        }
    }
    for (const QString layer : {"Texte", "Cadre repère", "Cartouche", "Zone de texte", "Bornier"}) {
        // Reading a layer that was not met creates an empty entry. The test that it has texts
        // therefore fails for a misspelt or absent layer, where the emptiness test on the next
        // line alone would pass.
        EXPECT_FALSE(byLayer[layer].oneLine.isEmpty()) << layer.toStdString();
        EXPECT_THAT(byLayer[layer].multiLine, IsEmpty()) << layer.toStdString();
    }
    // The second group is the reverse of the first: these layers must have multi-line texts and no
    // one-line text.
    for (const QString layer : {"Champ", "Broche", "Réf. croisée", "Renvoi de folio", "Dessin Dat",
                                "Câble ( définition )"}) {
        EXPECT_FALSE(byLayer[layer].multiLine.isEmpty()) << layer.toStdString();
        EXPECT_THAT(byLayer[layer].oneLine, IsEmpty()) << layer.toStdString();
    }
}

TEST(CadObjectExport, ATablesCellTextsLieOnTheLayerOfTextZonesAndItsBordersOnItsOwn)
{
    const TSchema schema = everyKindSchematic();
    // Takes the folio from the first table instead of a fixed number; the sample must contain at
    // least one table, since front() on an empty list is undefined.
    const int folio = schema.ListTab.front().Folio;
    CadExportJob job{.document = &schema};
    job.option.LayerGestion = TLayerGestion::PerKind;
    // The frame and the title block are left out so that the drawing is not filled with their
    // entities, and the layers examined below come from the folio's own objects.
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    // The three rounds are: nothing grouped, the table as a block, and the cell drawings as
    // blocks. Grouping moves strokes and texts from the model into blocks, but must not change the
    // layer on which they lie.
    for (const auto& [table, drawings] : {std::pair{false, false}, {true, false}, {false, true}}) {
        job.option.Grouper.Tableau = table;
        job.option.Grouper.DessinDst = drawings;
        const cad::Drawing drawing = cadDrawingOfFolio(job, folio);
        std::map<QString, std::set<size_t>> kinds;
        // Records which shape types occur on each layer, as variant indices. It is run over the
        // model and then over the blocks, so the result is the same wherever the grouping has put
        // the entities.
        const auto take = [&](const std::vector<cad::Entity>& entities) {
            for (const cad::Entity& entity : entities) {
                if (isDrawnOnPaper(entity))
                    kinds[entity.layer].insert(entity.shape.index());
            }
        };
        take(drawing.model());
        for (const cad::Block& block : drawing.blocks)
            take(block.entities);
        // The index is read from a real Text, so the test keeps working if the alternatives of the
        // variant are reordered.
        const size_t text = cad::Shape(cad::Text{}).index();
        // An exact set: the layer must hold one-line texts and no other shape, so a border that
        // strayed onto it would fail here.
        EXPECT_EQ(kinds["Zone de texte"], std::set{text}) << table << drawings;
        EXPECT_FALSE(kinds["Tableau"].empty());
        EXPECT_FALSE(kinds["Tableau"].contains(text)) << "the table has no title";
    }
}

// Gives a coil two things that the export of support symbols must leave out, a curve and a visible
// field. Without them, the checks for their absence would pass on a symbol that never had any.
TSymbole supportSymbol(const QString& name)
{
    TSymbole symbol = sampleCoil(name, {2000, 2000});
    TCourbe curve;
    curve.A1 = {2000, 2000};
    curve.A2 = {3000, 3000};
    curve.Pc1 = {2500, 2000};
    curve.Pc2 = {3000, 2500};
    symbol.LCb.push_back(curve);
    symbol.Champ[1].Visible = true;
    return symbol;
}

TEST(CadObjectExport, SupportSymbolsAreOneBlockOfTheirBodiesAlone)
{
    Sketch sketch(1);
    T3SymboleSupport& supports = sketch->ListFo[0].SymboleSupport;
    // Fills three slots and hides the middle one, so that the export has to go on past a hidden
    // symbol and not stop at it.
    for (int index = 0; index < 3; ++index) {
        supports[index].Symbole = supportSymbol("Fond" + QString::number(index));
        supports[index].Visible = index != 1;
    }
    // Taken from the sketch after the slots are filled. Changes made to the sketch later would not
    // belong to what the job exports.
    const TSchema schema = sketch;
    CadExportJob job{.document = &schema};
    // The symbols must be both included and grouped: the first brings them into the drawing, the
    // second puts them into a block.
    job.option.Inclure.SymboleSupport = job.option.Grouper.SymboleSupport = true;
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    job.option.LayerGestion = TLayerGestion::PerKind;

    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    // Two symbols are visible, yet one block is expected for them together. The assertion also
    // guards front() on the next line against an empty list.
    ASSERT_EQ(drawing.blocks.size(), 1U);
    const cad::Block& block = drawing.blocks.front();
    EXPECT_TRUE(block.name.startsWith("Symboles d'arrière-plan"));
    // The model holds a single entity, so no stroke of the support symbols lies loose beside the
    // insert of their block.
    ASSERT_EQ(drawing.model().size(), 1U);
    EXPECT_EQ(drawing.model().front().layer, "Symboles d'arrière-plan");

    EXPECT_EQ(countOf<cad::Spline>(block.entities), 0) << "curves are left out";
    QStringList texts;
    for (const cad::Entity& entity : block.entities) {
        const auto* text = std::get_if<cad::Text>(&entity.shape);
        // Asking for the plain role keeps the attribute definition of the block out of the list.
        // Multi-line texts are taken as well, so a field exported as either type would show up.
        if (text && text->role == cad::Text::Role::Plain)
            texts.append(text->text);
        if (const auto* text = std::get_if<cad::MText>(&entity.shape))
            texts.append(text->text);
    }
    // Slots 0 and 2 are visible and have two pins each, which gives "A1" and "A2" twice. If the
    // hidden slot 1 were exported, there would be six texts.
    EXPECT_THAT(texts, UnorderedElementsAreArray({"A1", "A2", "A1", "A2"}))
        << "the pins of the visible two; their fields are left out";
}

TEST(CadObjectExport, InAFileOfAllFoliosSupportSymbolsLieOnTheirOwnFoliosLayer)
{
    // The symbol of folio 0 comes first: what it leaves must not carry over to folio 1.
    Sketch sketch(2);
    sketch.on(0).coil("KA1", {4000, 4000});
    sketch->ListFo[1].SymboleSupport[0].Symbole = supportSymbol("Fond");
    sketch->ListFo[1].SymboleSupport[0].Visible = true;
    const TSchema schema = sketch;
    CadExportJob job{.document = &schema};
    // In this mode the layers are named after the folios, counted from 1: index 0 is expected on
    // "01" and index 1 on "02".
    job.option.LayerGestion = TLayerGestion::MultiFolio;
    // Folio 1 has nothing but its support symbol, so without this option its layer would stay
    // empty.
    job.option.Inclure.SymboleSupport = true;
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;

    const cad::Drawing drawing = cadDrawingOfFolios(job, {0, 1});
    std::map<QString, int> perLayer;
    for (const cad::Entity& entity : drawing.model())
        ++perLayer[entity.layer];
    EXPECT_GT(perLayer["01"], 0);
    EXPECT_GT(perLayer["02"], 0) << "folio 1 holds only its support symbol";
    // Reading "01" or "02" above adds a missing entry with a count of 0, but that would already
    // have failed there. Here the size reveals entities on a third layer.
    EXPECT_EQ(perLayer.size(), 2U) << "no layer of its own for what no folio names";
}

TEST(CadObjectExport, AWireFrameWireIsOnePlainLineWhateverItsStyle)
{
    // One wire has a predefined dash and the other a custom one, because in the improved quality a
    // custom dash takes another path and becomes a block.
    const TCaracFil dotted{.Color = clRed, .StyleL = TStyloStyle::pPoint2};
    TCaracFil custom{.Width = 40, .Color = clRed, .StyleL = TStyloStyle::pPointPerso};
    custom.CaracP = {.Largeur1 = 100, .Largeur2 = 300};
    const TSchema schema =
        Sketch(1).wire({1000, 1000}, {9000, 1000}, dotted).wire({1000, 3000}, {9000, 3000}, custom);
    CadExportJob job{.document = &schema};
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    job.option.Qualite = TQualite::qFilaire;

    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    ASSERT_EQ(drawing.model().size(), 2U);
    // The custom dash, too, stays a single line at this quality, so no block may be made for it.
    EXPECT_THAT(drawing.blocks, IsEmpty());
    std::vector<cad::Color> colors;
    for (const cad::Entity& entity : drawing.model()) {
        ASSERT_TRUE(std::holds_alternative<cad::Line>(entity.shape));
        colors.push_back(entity.color);
    }
    // The colour is written as red, green, blue, so clRed must come out as 0xFF0000. Each also
    // passes on an empty list, but the model was asserted to have two entities.
    EXPECT_THAT(colors, Each(cad::Color::of(0xFF0000)));
    const auto& first = std::get<cad::Line>(drawing.model().front().shape);
    // The wire runs from {1000, 1000} to {9000, 1000}: dividing by 1000 and turning y upwards
    // gives (1, -1) and (9, -1).
    EXPECT_EQ(first.from, QPointF(1, -1));
    EXPECT_EQ(first.to, QPointF(9, -1));
}

TEST(CadObjectExport, ACustomDashIsABlockOfItsOwnNamedAfterTheWire)
{
    TCaracFil custom{.Width = 40, .Color = clRed, .StyleL = TStyloStyle::pPointPerso};
    custom.CaracP = {.Largeur1 = 500, .Largeur2 = 500};
    // The same lengths with another style, so any difference in the number of pieces comes from
    // the two colours alone.
    TCaracFil twoColours = custom;
    twoColours.StyleL = TStyloStyle::pPointBiColor;
    const TSchema schema = Sketch(1)
                               .wire({1000, 1000}, {9000, 1000})
                               .wire({1000, 3000}, {9000, 3000}, custom)
                               .wire({1000, 5000}, {9000, 5000}, twoColours);
    CadExportJob job{.document = &schema};
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    job.option.Qualite = TQualite::qAmeliore;
    job.option.LayerGestion = TLayerGestion::PerKind;

    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    // Three wires but two blocks: the solid wire is drawn straight into the model and is the one
    // polyline counted there.
    EXPECT_THAT(blockNamesOf(drawing), UnorderedElementsAreArray({"Conducteur_1", "Conducteur_2"}));
    EXPECT_EQ(countOf<cad::Insert>(drawing.model()), 2);
    EXPECT_EQ(countOf<cad::Polyline>(drawing.model()), 1) << "the solid wire";
    for (const cad::Entity& entity : drawing.model())
        EXPECT_EQ(entity.layer, "Conducteur");
    // Eighty millimetres of dashes of 5 and gaps of 5: eight pieces, in two colours or one.
    const cad::Block* dashed = blockNamed(drawing, "Conducteur_1");
    // Has to hold before the pointer is used. The names were compared with a non-fatal check, so a
    // missing block would otherwise lead to a null dereference.
    ASSERT_NE(dashed, nullptr);
    // The wire is 8000 long and one dash with its gap is 500 + 500, so the pattern fits 8000 /
    // 1000 = 8 times and draws 8 dashes.
    EXPECT_EQ(countOf<cad::Polyline>(dashed->entities), 8);
    // With two colours the gaps are drawn as well, in the second colour, so the same 8 repeats
    // give 16 pieces.
    EXPECT_EQ(countOf<cad::Polyline>(blockNamed(drawing, "Conducteur_2")->entities), 16);
}

TEST(CadObjectExport, AWireFrameJunctionIsACircleSizedByTheOptionsMultiplier)
{
    // One row per style and state of the multiplier. The last row has another style with the
    // multiplier off and must give the same circle as the first.
    struct Case {
        TJonctionTeDroite style;
        bool multiplied;
        double radius;
    };
    // Twice the width of 25 hundredths, doubled only when the multiplier is asked for.
    for (const Case& test : {Case{TJonctionTeDroite::jtdNone, false, 0.05},
                             Case{TJonctionTeDroite::jtdNone, true, 0.1},
                             Case{TJonctionTeDroite::jtd_h2a, false, 0.05}}) {
        TJonction junction({2000, 2000}, 0, 25);
        junction.JTD = test.style;
        const TSchema schema = Sketch(1).add(junction);
        CadExportJob job{.document = &schema};
        job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
        // Set to 2 in every case, so the rows without the multiplier prove that the coefficient
        // alone changes nothing. The radius is 2 x 25 / 1000 = 0.05, and 0.05 x 2 = 0.1 when the
        // multiplier is on.
        job.option.Coefficient.Jonction = 2;
        job.option.JonctionAffichageMultiplier = test.multiplied;
        const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
        ASSERT_EQ(drawing.model().size(), 1U) << int(test.style);
        const auto* circle = std::get_if<cad::Circle>(&drawing.model().front().shape);
        ASSERT_NE(circle, nullptr);
        EXPECT_NEAR(circle->radius, test.radius, 1e-9);
        EXPECT_EQ(circle->centre, QPointF(2, -2));
    }
}

TEST(CadObjectExport, ADimensionOfTheSchematicIsItsTextAlone)
{
    // The dimension and the arrow differ in type but have the same height and the same x for their
    // texts, so one expected position serves for both.
    TDessinDaT dimension(0, TDessinAvecTexte::dat_flCs, {2000, 2000}, {8000, 2000});
    dimension.Text = "60";
    dimension.Police.Haut = 300;
    dimension.PosT = {4000, 1600};
    TDessinDaT arrow(0, TDessinAvecTexte::dat_flV, {2000, 4000}, {8000, 4000});
    arrow.Text = "U";
    arrow.Police.Haut = 300;
    arrow.PosT = {4000, 3600};
    const TSchema schema = Sketch(1).add(dimension).add(arrow);
    CadExportJob job{.document = &schema};
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    // The texts and strokes below are told apart by shape and not by layer, so this setting does
    // not affect how they are counted.
    job.option.LayerGestion = TLayerGestion::PerKind;

    std::vector<QString> texts;
    int strokes = 0;
    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    for (const cad::Entity& entity : drawing.model()) {
        // A text is accepted as either type and its words are collected, but alignment and
        // position are checked for multi-line texts only.
        if (const auto* text = std::get_if<cad::Text>(&entity.shape))
            texts.push_back(text->text);
        else if (const auto* text = std::get_if<cad::MText>(&entity.shape)) {
            texts.push_back(text->text);
            // Both hang from the top-left corner of their text, as the screen shows them.
            EXPECT_EQ(text->hAlign, cad::HAlign::Left) << text->text.toStdString();
            EXPECT_EQ(text->vAlign, cad::VAlign::Top);
            // Both texts are placed at x = 4000, which is 4 in the drawing.
            EXPECT_NEAR(text->position.x(), 4, 1e-9);
        } else
            ++strokes;
    }
    EXPECT_THAT(texts, UnorderedElementsAreArray({"60", "U"}));
    EXPECT_GT(strokes, 0) << "the voltage arrow keeps its shaft and head";

    TDessinDaT bare = dimension;
    // Removing the text takes away the one thing a dimension exports, so the model must be empty.
    // This also shows that the strokes counted above belong to the arrow and not to the dimension.
    bare.Text.clear();
    const TSchema alone = Sketch(1).add(bare);
    // The job and its options are reused with another schematic. `alone` is declared in the same
    // scope, so it is still alive when the export reads it.
    job.document = &alone;
    EXPECT_THAT(cadDrawingOfFolio(job, 0).model(), IsEmpty());
}

TEST(CadObjectExport, ARectanglesDashedBorderIsKeptContinuousInEitherQuality)
{
    TTraitStyle dashed;
    // Sets the style used for the borders of rectangles, StyleR, and not StyleL, which the tests
    // of lines use.
    dashed.StyleR = TPenStyle::psDash;
    const TSchema schema =
        Sketch(1)
            .add(TDessinDsT(0, TDessinSansTexte::dst_rect, {2000, 2000}, {6000, 4000}, dashed))
            .add(TDessinDaT(0, TDessinAvecTexte::dat_fct, {8000, 2000}, {12000, 4000}, dashed));
    CadExportJob job{.document = &schema};
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    // Both qualities must give the same two boxes, so the same checks run for each.
    for (const TQualite quality : {TQualite::qFilaire, TQualite::qAmeliore}) {
        job.option.Qualite = quality;
        const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
        std::vector<QRectF> boxes;
        for (const cad::Entity& entity : drawing.model()) {
            const auto* polyline = std::get_if<cad::Polyline>(&entity.shape);
            ASSERT_NE(polyline, nullptr);
            // An empty name means that the entity asks for no line type of its own, so nothing of
            // the dash reaches the drawing.
            EXPECT_TRUE(entity.lineType.isEmpty()) << entity.lineType.toStdString();
            QPolygonF corners;
            for (const cad::Vertex& vertex : polyline->vertices)
                corners.append(vertex.point);
            // Compares the box around the corners and not the corners themselves, so neither the
            // first corner nor the direction of the outline matters.
            boxes.push_back(corners.boundingRect());
        }
        // With y negated, the edge at 4000 becomes -4 and is the smaller value, so QRectF takes it
        // as its top: {2000, 2000} to {6000, 4000} gives (2, -4) to (6, -2).
        EXPECT_THAT(boxes, UnorderedElementsAreArray({QRectF(QPointF(2, -4), QPointF(6, -2)),
                                                      QRectF(QPointF(8, -4), QPointF(12, -2))}))
            << int(quality);
    }
}

TEST(CadObjectExport, AFilledRoundedRectangleInWireFrameIsItsOutlineAlone)
{
    TTraitStyle filled;
    // The outline is red and the fill blue, so the colour of the single entity tells which of the
    // two was exported.
    filled.ColorT = clRed;
    filled.BrushInt = TBrushStyle::bsSolid;
    filled.ColorInt = clBlue;
    const TSchema schema = Sketch(1).add(
        TDessinDsT(0, TDessinSansTexte::dst_recA, {2000, 2000}, {6000, 4000}, filled));
    CadExportJob job{.document = &schema};
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;

    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    // The quality is left at the default of the job. One entity means that the solid fill has
    // produced nothing beside the outline.
    ASSERT_EQ(drawing.model().size(), 1U);
    const cad::Entity& outline = drawing.model().front();
    EXPECT_EQ(outline.color, cad::Color::of(QColor(Qt::red).rgb()));
    const auto& polyline = std::get<cad::Polyline>(outline.shape);
    EXPECT_TRUE(polyline.closed);
    // A bulge other than 0 makes the segment after the vertex an arc. A plain rectangle has none,
    // so one such vertex shows that the rounding was kept.
    EXPECT_TRUE(std::ranges::any_of(polyline.vertices,
                                    [](const cad::Vertex& vertex) { return vertex.bulge != 0; }));
}

TEST(CadObjectExport, RectanglesAndArrowHeadsAreClosedPolylinesOfTheirCorners)
{
    const TSchema schema =
        Sketch(1)
            .add(TDessinDsT(0, TDessinSansTexte::dst_rect, {2000, 2000}, {6000, 4000}))
            .add(TDessinDaT(0, TDessinAvecTexte::dat_flI, {8000, 2000}, {12000, 2000}));
    CadExportJob job{.document = &schema};
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    for (const TQualite quality : {TQualite::qFilaire, TQualite::qAmeliore}) {
        job.option.Qualite = quality;
        const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
        std::vector<size_t> corners;
        for (const cad::Entity& entity : drawing.model()) {
            // Entities that are not polylines are passed over. Those that are must be closed, and
            // exactly two are expected: the rectangle with 4 corners and the head of the arrow
            // with 3.
            if (const auto* polyline = std::get_if<cad::Polyline>(&entity.shape)) {
                EXPECT_TRUE(polyline->closed);
                corners.push_back(polyline->vertices.size());
            }
        }
        EXPECT_THAT(corners, UnorderedElementsAreArray({4U, 3U})) << int(quality);
    }
}

// Makes a device with a picture whose SVG text is held in the symbol, so the export does not need
// a file at the given path. The path still matters, since its base name goes into the name of the
// PNG. The colour makes two pictures differ while their names and sizes agree.
TSymbole symbolWithPicture(const QString& name, const QString& colour)
{
    TSymbole symbol = sampleDevice(name, {2000, 2000}, {2000, 4000});
    TImageSVG& picture = symbol.ImageSVG;
    picture.Present = true;
    picture.Pos = {3000, 2000};
    picture.L = 2000;
    picture.H = 1000;
    picture.Fichier = "C:\\Plans\\moteur.svg";
    picture.SVG = "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'><rect "
                  "width='20' height='10' fill='" +
                  colour + "'/></svg>";
    return symbol;
}

TEST(CadObjectExport, ASymbolsPictureIsAPngNamedAfterTheSymbolThePictureAndItsSize)
{
    // Same symbol name, same path and same size, but different colours: the two pictures ask for
    // the same file name and must not overwrite each other.
    const TSchema schema =
        Sketch(1).add(symbolWithPicture("KM 1/a", "red")).add(symbolWithPicture("KM 1/a", "blue"));
    const QString folder = test::scratchPath("svg/");
    // Emptied before the export, so the files found afterwards come from this run and leftovers
    // cannot take a name first.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    CadExportJob job{.document = &schema};
    job.option.DossierCible = folder;
    job.option.Image.ModeGestionLien = TCADOption::TLien::NomSeul;
    // The journal is shared by the whole process. Clearing it keeps entries made earlier out of
    // the report that is searched below.
    journal().EffacerTout();

    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    std::vector<QString> links;
    for (const cad::Entity& entity : drawing.model()) {
        if (const auto* image = std::get_if<cad::Image>(&entity.shape)) {
            links.push_back(image->link);
            // The picture starts at {3000, 2000} and is 1000 high, so its lower edge is at 3000
            // and its lower left corner at (3, -3).
            EXPECT_EQ(image->corner, QPointF(3, -3)) << "its lower left corner";
        }
    }
    ASSERT_EQ(links.size(), 2U);
    // The name joins the symbol, the base name of the picture, and its width and height. The slash
    // of "KM 1/a" is dropped because it would separate folders, while the space stays.
    EXPECT_EQ(links[0], "KM 1a_moteur_2000_1000.png");
    // Only the beginning is compared: something must follow the size to keep the names apart, but
    // the test does not fix what it is.
    EXPECT_THAT(links[1].toStdString(), testing::StartsWith("KM 1a_moteur_2000_1000_"))
        << "another picture of that name keeps its own file";
    EXPECT_TRUE(QFileInfo::exists(folder + links[0]));
    EXPECT_TRUE(QFileInfo::exists(folder + links[1]));

    // The lines of the journal contain markup. Passing them through a text document leaves the
    // words a reader sees, so the searches below do not depend on the formatting.
    QTextDocument page;
    page.setHtml(journal().lines().join('\n'));
    const std::string report = page.toPlainText().toStdString();
    // The report shows the name of the symbol with its slash, unlike the file name, and counts
    // folios from 1, so index 0 reads "01".
    EXPECT_THAT(report, testing::HasSubstr("Image SVG: Symbole: Folio 01 - KM 1/a ( "
                                           "C:\\Plans\\moteur.svg )"));
    EXPECT_THAT(report, testing::HasSubstr("Image convertie: KM 1a_moteur_2000_1000.png"));
}

TEST(CadObjectExport, ACurveIsOneSplineWhateverItsStyle)
{
    TDessinCourbe curve(0, {1000, 1000}, {4000, 1000});
    curve.Pc1 = {2000, 0};
    curve.Pc2 = {3000, 2000};
    curve.Style = TStyloStyle::pPoint2;
    TSymbole symbol = sampleDevice("U1", {6000, 2000}, {6000, 4000});
    // The same curve is used twice, once as a drawing on the folio and once inside a symbol, since
    // the two are exported on different layers.
    symbol.LCb.push_back(curve);
    const TSchema schema = Sketch(1).add(curve).add(symbol);
    CadExportJob job{.document = &schema};
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    job.option.Qualite = TQualite::qAmeliore;
    job.option.LayerGestion = TLayerGestion::PerKind;

    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    std::vector<QString> layers;
    for (const cad::Entity& entity : drawing.model()) {
        // One entry is added per spline, so a curve cut into dashes would put its layer in the
        // list more than once and fail the exact comparison.
        if (std::holds_alternative<cad::Spline>(entity.shape))
            layers.push_back(entity.layer);
    }
    EXPECT_THAT(layers, UnorderedElementsAreArray({"Dessin Dcb", "Courbe"}));
}

TEST(CadObjectExport, ADashedStrokeIsOneLineOfItsQualitysLineType)
{
    // `withWidth` says whether the stroke must be a polyline that carries its width. The third row
    // shows that the improved quality alone does not decide it: that style stays without width.
    struct Case {
        TStyloStyle style;
        TQualite quality;
        QString lineType;
        bool withWidth;
    };
    const Case cases[] = {
        {TStyloStyle::pPoint2, TQualite::qAmeliore, "ame_Pointillé long", true},
        {TStyloStyle::pDashDot, TQualite::qAmeliore, "ame_Pointillé axe", true},
        {TStyloStyle::pDot, TQualite::qAmeliore, "ame_Pointillé (largeur 1 pixel)", false},
        {TStyloStyle::pPoint1, TQualite::qFilaire, "fil_Pointillé fin", false},
    };
    for (const Case& test : cases) {
        TTraitStyle looks;
        looks.ColorT = clBlue;
        looks.Width = 40;
        looks.StyleL = test.style;
        const TSchema schema = Sketch(1).add(
            TDessinDsT(0, TDessinSansTexte::dst_lign, {1000, 1000}, {9000, 1000}, looks));
        CadExportJob job{.document = &schema};
        job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
        job.option.Qualite = test.quality;
        const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
        // The stroke must be a single entity: the dashes come from the line type and are not drawn
        // as separate pieces.
        ASSERT_EQ(drawing.model().size(), 1U) << test.lineType.toStdString();
        const cad::Entity& entity = drawing.model().front();
        EXPECT_EQ(entity.lineType, test.lineType);
        EXPECT_EQ(entity.color, cad::Color::of(0x0000FF));
        const auto* polyline = std::get_if<cad::Polyline>(&entity.shape);
        EXPECT_EQ(polyline != nullptr, test.withWidth) << test.lineType.toStdString();
        if (polyline) {
            // The width 40 is scaled like a coordinate, 40 / 1000 = 0.04.
            EXPECT_DOUBLE_EQ(polyline->width, 0.04);
        }
        // An entity refers to its line type by name, so the drawing has to declare that name too,
        // and with dashes, or the stroke would not appear broken.
        const auto declared = std::ranges::find(
            drawing.lineTypes, test.lineType, [](const cad::LineType& type) { return type.name; });
        ASSERT_NE(declared, drawing.lineTypes.end());
        EXPECT_FALSE(declared->dashes.empty());
    }
}

TEST(CadObjectExport, TheDashDotsOfASymbolsOutlineAreWireFrameLinesInEitherQuality)
{
    TSymbole symbol;
    // Two outlines that differ in style and height only. Their order in the list matters, because
    // the strokes are checked by position below.
    TContour axis({2000, 2000}, {8000, 2000});
    axis.Style = TStyloStyle::pDashDot;
    symbol.LCo.push_back(axis);
    TContour dashed({2000, 3000}, {8000, 3000});
    dashed.Style = TStyloStyle::pPoint1;
    symbol.LCo.push_back(dashed);
    const TSchema schema = Sketch(1).add(symbol);
    CadExportJob job{.document = &schema};
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    job.option.Qualite = TQualite::qAmeliore;

    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    std::vector<cad::Entity> strokes;
    // The symbol also exports texts, which are filtered out. copy_if keeps the order of the
    // drawing, so the first stroke is still the dash-dot outline.
    std::ranges::copy_if(drawing.model(), std::back_inserter(strokes), [](const cad::Entity& e) {
        return !std::holds_alternative<cad::Text>(e.shape) &&
               !std::holds_alternative<cad::MText>(e.shape);
    });
    ASSERT_EQ(strokes.size(), 2U) << "its fields aside";
    // The dash-dot outline falls back to the wire-frame line, without width, although the improved
    // quality is asked for. The other outline, a plain dash, follows the requested quality.
    EXPECT_TRUE(std::holds_alternative<cad::Line>(strokes[0].shape));
    EXPECT_EQ(strokes[0].lineType, "fil_Pointillé axe");
    EXPECT_TRUE(std::holds_alternative<cad::Polyline>(strokes[1].shape));
    EXPECT_EQ(strokes[1].lineType, "ame_Pointillé fin");
}

TEST(CadObjectExport, AContinuousOutlineOfASymbolCarriesItsQualitysLineType)
{
    struct Case {
        TQualite quality;
        QString lineType;
        bool withWidth;
    };
    // Unlike the border of a rectangle, which names no line type, the solid outline of a symbol
    // must name the continuous type of its quality.
    const Case cases[] = {
        {TQualite::qFilaire, "fil_Continu", false},
        {TQualite::qAmeliore, "ame_Continu", true},
    };
    TSymbole symbol;
    symbol.LCo.push_back(TContour({2000, 2000}, {8000, 2000}));
    const TSchema schema = Sketch(1).add(symbol);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.lineType.toStdString());
        CadExportJob job{.document = &schema};
        job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
        job.option.Qualite = test.quality;
        const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
        // Looks for the first stroke, since the symbol may export texts before or after it. The
        // assertion that follows has to come before the iterator is used.
        const auto stroke = std::ranges::find_if(drawing.model(), [](const cad::Entity& e) {
            return std::holds_alternative<cad::Line>(e.shape) ||
                   std::holds_alternative<cad::Polyline>(e.shape);
        });
        ASSERT_NE(stroke, drawing.model().end());
        EXPECT_EQ(stroke->lineType, test.lineType);
        EXPECT_EQ(std::holds_alternative<cad::Polyline>(stroke->shape), test.withWidth);
    }
}

/// What the symbol exports on the layer, in model space.
std::vector<cad::Entity> symbolExportOn(const TSymbole& symbol, TQualite quality,
                                        const QString& layer)
{
    // Exports the symbol alone on one folio, with a layer for each kind so that the filter can
    // pick one part of it. The entities are copied out, so the result outlives the local schematic
    // and drawing, and it keeps their order, on which callers rely when they expect a fill before
    // its outline.
    const TSchema schema = Sketch(1).add(symbol);
    CadExportJob job{.document = &schema};
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    job.option.Qualite = quality;
    job.option.LayerGestion = TLayerGestion::PerKind;
    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    std::vector<cad::Entity> found;
    std::ranges::copy_if(drawing.model(), std::back_inserter(found),
                         [&](const cad::Entity& e) { return e.layer == layer; });
    return found;
}

// Drops bulges and widths, so it suits straight outlines; two polylines that differ only in an arc
// would compare as equal.
std::vector<QPointF> cornersOf(const cad::Polyline& polyline)
{
    std::vector<QPointF> corners;
    for (const cad::Vertex& vertex : polyline.vertices)
        corners.push_back(vertex.point);
    return corners;
}

TEST(CadObjectExport, AZonesOutlineIsOneClosedPolylineOfItsWireFrameLineType)
{
    struct Case {
        TStyloStyle style;
        TQualite quality;
        QString lineType;
        double width;
    };
    const Case cases[] = {
        {TStyloStyle::pSolid, TQualite::qFilaire, "fil_Continu", 0},
        {TStyloStyle::pPoint1, TQualite::qFilaire, "fil_Pointillé fin", 0},
        {TStyloStyle::pSolid, TQualite::qAmeliore, "fil_Continu", 0.04},
        {TStyloStyle::pPoint2, TQualite::qAmeliore, "fil_Pointillé long", 0.04},
    };
    // Written as the drawing should show them. The zone is built from these same points, so the
    // input and the expected result cannot drift apart.
    const std::vector<QPointF> corners{{2, -2}, {8, -2}, {8, -5}, {2, -5}};
    for (const Case& test : cases) {
        // Two rows share the line type "fil_Continu", so the width is added to the trace to tell
        // them apart when one fails.
        SCOPED_TRACE(test.lineType.toStdString() + (test.width ? " with width" : ""));
        TZoneDessin zone;
        // Goes back from the drawing to the schematic: (8, -5) becomes {8000, 5000}.
        for (const QPointF corner : corners)
            zone.LPt.push_back(TPoint(int(corner.x() * 1000), int(-corner.y() * 1000)));
        zone.Trait = {clBlue, false, test.style, 40};
        // The fill is set in every row, although the wire frame must leave it out. The number of
        // entities below checks just that.
        zone.Interieur = {TBrushStyle::bsSolid, clRed};
        TSymbole symbol;
        symbol.LZo.push_back(zone);

        const std::vector<cad::Entity> found =
            symbolExportOn(symbol, test.quality, TCADOption().LayerName.Symbole.ZoneDessin);
        const bool improved = test.quality == TQualite::qAmeliore;
        ASSERT_EQ(found.size(), improved ? 2U : 1U) << "the fill comes first, when there is one";
        if (improved) {
            EXPECT_TRUE(std::holds_alternative<cad::Hatch>(found.front().shape));
            EXPECT_EQ(found.front().color, cad::Color::of(0xFF0000));
        }
        // The outline is the last entity in both qualities, because the fill, when there is one,
        // comes before it and so lies underneath.
        const cad::Entity& outline = found.back();
        // Even in the improved quality the line type is the wire-frame one; what that quality adds
        // is the width of 40 / 1000 = 0.04.
        EXPECT_EQ(outline.lineType, test.lineType);
        EXPECT_EQ(outline.color, cad::Color::of(0x0000FF));
        const auto& polyline = std::get<cad::Polyline>(outline.shape);
        EXPECT_TRUE(polyline.closed);
        EXPECT_EQ(polyline.kind, cad::Polyline::Kind::Light);
        EXPECT_NEAR(polyline.width, test.width, 1e-9);
        EXPECT_EQ(cornersOf(polyline), corners);
    }
}

TEST(CadObjectExport, APinsEndSquareIsAHeavyPolylineOrInTheImprovedQualityItsFill)
{
    TSymbole symbol;
    symbol.Divers.Taille = 8;
    // Hides the name and the number of the pin, so that its layer holds the square and the line
    // and no text.
    symbol.Divers.AfficherNomBroche = symbol.Divers.AfficherNumeroBroche = false;
    symbol.LBr.push_back(samplePin("1", {4000, 4000}, TSens::haut));
    // Half a side of 8 x 100 / 8 around the pin's point.
    const std::vector<QPointF> corners{{3.9, -3.9}, {4.1, -3.9}, {4.1, -4.1}, {3.9, -4.1}};
    // Compares corner by corner in the given order, with a tolerance, since values such as 3.9
    // have no exact binary form. The sizes are compared as well, so a missing corner fails.
    const auto near = [](const std::vector<QPointF>& found, const std::vector<QPointF>& wanted) {
        return found.size() == wanted.size() &&
               std::ranges::equal(found, wanted, [](QPointF a, QPointF b) {
                   return QLineF(a, b).length() < 1e-9;
               });
    };

    const std::vector<cad::Entity> plain =
        symbolExportOn(symbol, TQualite::qFilaire, TCADOption().LayerName.Symbole.Broche);
    ASSERT_EQ(plain.size(), 2U) << "the square, then the pin's line";
    const auto& square = std::get<cad::Polyline>(plain[0].shape);
    // The square is a heavy polyline, where the outline of a zone is a light one, and it has
    // neither a width nor a line type.
    EXPECT_EQ(square.kind, cad::Polyline::Kind::Heavy);
    EXPECT_TRUE(square.closed);
    EXPECT_EQ(square.width, 0);
    EXPECT_TRUE(near(cornersOf(square), corners));
    EXPECT_TRUE(plain[0].lineType.isEmpty());
    EXPECT_TRUE(std::holds_alternative<cad::Line>(plain[1].shape));

    const std::vector<cad::Entity> improved =
        symbolExportOn(symbol, TQualite::qAmeliore, TCADOption().LayerName.Symbole.Broche);
    ASSERT_EQ(improved.size(), 2U) << "the filled square, then the pin's line";
    const auto& fill = std::get<cad::Hatch>(improved[0].shape);
    // The fill must have no hatch lines and a single boundary, which is then compared through its
    // box, so the first corner and the direction are left open.
    EXPECT_TRUE(fill.lines.empty());
    ASSERT_EQ(fill.loops.size(), 1U);
    QPolygonF filled;
    for (const cad::Vertex& vertex : fill.loops.front())
        filled << vertex.point;
    const QRectF box = filled.boundingRect();
    EXPECT_NEAR(box.left(), 3.9, 1e-9);
    // The top of a QRectF is its smaller y, which is the lower edge in the drawing: -4.1. Half a
    // side is 0.1, so both sides are 0.2.
    EXPECT_NEAR(box.top(), -4.1, 1e-9);
    EXPECT_NEAR(box.width(), 0.2, 1e-9);
    EXPECT_NEAR(box.height(), 0.2, 1e-9);
    const auto* line = std::get_if<cad::Polyline>(&improved[1].shape);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->closed);
}

TEST(CadObjectExport, PinsAndMiniDrawingsHaveTheirOwnWidthsPriorityPinsTwice)
{
    TSymbole symbol;
    symbol.Divers.AfficherNomBroche = symbol.Divers.AfficherNumeroBroche = false;
    symbol.LBr.push_back(samplePin("1", {4000, 4000}, TSens::haut));
    symbol.LBr.push_back(samplePin("2", {6000, 4000}, TSens::haut));
    // The second pin differs from the first in this type and its position, so the doubled width
    // can come from nothing else.
    symbol.LBr.back().TypeP = TTypeBrocheP::prPrioritaire;
    TMiniDessin mini;
    mini.Dessin = TMicroDessin::mdTriangle1;
    mini.Pos = {8000, 4000};
    mini.Taille = {1000, 1000};
    symbol.LMd.push_back(mini);
    const TSchema schema = Sketch(1).add(symbol);
    CadExportJob job{.document = &schema};
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    // The end squares are left out because they lie on the same layer as the lines of the pins,
    // whose widths are compared one by one.
    job.option.Inclure.CarreBroche = false;
    job.option.Qualite = TQualite::qAmeliore;
    job.option.LayerGestion = TLayerGestion::PerKind;
    job.option.Coefficient.Width = 2;
    // Which the files do not obey.
    job.painting.NePasEpaissirBrochePrioritaire = true;

    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    std::map<QString, std::vector<double>> widths;
    for (const cad::Entity& entity : drawing.model()) {
        if (const auto* polyline = std::get_if<cad::Polyline>(&entity.shape))
            widths[entity.layer].push_back(polyline->width);
    }
    const TLayerName::TSymbole& layers = job.option.LayerName.Symbole;
    // 20 and 40 hundredths, doubled.
    EXPECT_THAT(widths[layers.Broche], testing::ElementsAre(testing::DoubleNear(0.04, 1e-9),
                                                            testing::DoubleNear(0.08, 1e-9)));
    // Each accepts an empty list, so it is first made sure that the small drawing has strokes with
    // a width at all.
    EXPECT_THAT(widths[layers.MiniDessin], testing::Not(IsEmpty()));
    EXPECT_THAT(widths[layers.MiniDessin], Each(testing::DoubleNear(0.04, 1e-9)));
}

TEST(CadObjectExport, EachSideOfAMiniDrawingIsAStrokeOfItsOwn)
{
    TMiniDessin triangle;
    triangle.Dessin = TMicroDessin::mdTriangle1;
    triangle.Pos = {8000, 4000};
    triangle.Taille = {1000, 1000};
    TSymbole symbol;
    symbol.LMd.push_back(triangle);
    const QString layer = TCADOption().LayerName.Symbole.MiniDessin;

    const std::vector<cad::Entity> plain = symbolExportOn(symbol, TQualite::qFilaire, layer);
    // Has to hold before the first stroke is read: it is taken from the front of the list and
    // expected to be a line.
    ASSERT_EQ(countOf<cad::Line>(plain), 3);
    const auto& first = std::get<cad::Line>(plain.front().shape);
    // The triangle starts at its position, {8000, 4000}, and its first side runs to the middle of
    // the opposite edge: x = 8000 + 1000 and y = 4000 + 500, so (9, -4.5).
    EXPECT_EQ(first.from, QPointF(8, -4));
    EXPECT_EQ(first.to, QPointF(9, -4.5));
    const std::vector<cad::Entity> improved = symbolExportOn(symbol, TQualite::qAmeliore, layer);
    ASSERT_EQ(improved.size(), 3U);
    // Three polylines of two points each, and not one closed triangle, so the sides stay separate
    // strokes when they have a width.
    for (const cad::Entity& side : improved)
        EXPECT_EQ(std::get<cad::Polyline>(side.shape).vertices.size(), 2U);
}

TEST(CadObjectExport, TheHeadOfACurvesArrowIsAClosedTriangleFilledFirst)
{
    TCourbe curve;
    // The four points lie on one level, so the curve is straight and the head points along x. Its
    // tip can then be checked by x alone.
    curve.A1 = {2000, 2000};
    curve.Pc1 = {3000, 2000};
    curve.Pc2 = {4000, 2000};
    curve.A2 = {5000, 2000};
    curve.Width = 40;
    curve.Extrem1.Tipe = TCourbeTypeExtremite::beFleche02;
    TSymbole symbol;
    symbol.LCb.push_back(curve);
    const QString layer = TCADOption().LayerName.Symbole.Courbe;
    for (const TQualite quality : {TQualite::qFilaire, TQualite::qAmeliore}) {
        SCOPED_TRACE(int(quality));
        const std::vector<cad::Entity> found = symbolExportOn(symbol, quality, layer);
        const bool improved = quality == TQualite::qAmeliore;
        // Two entities in wire frame, the curve and the head; the improved quality puts the fill
        // between them. The assertion also guards the access by position below.
        ASSERT_EQ(found.size(), improved ? 3U : 2U) << "the curve, the fill, the head";
        EXPECT_TRUE(std::holds_alternative<cad::Spline>(found.front().shape));
        EXPECT_EQ(std::holds_alternative<cad::Hatch>(found[1].shape), improved);
        const auto& head = std::get<cad::Polyline>(found.back().shape);
        EXPECT_TRUE(head.closed);
        ASSERT_EQ(head.vertices.size(), 3U);
        EXPECT_NEAR(head.vertices[0].point.x(), 2, 1e-9) << "its tip on the curve's end";
        // The head takes the width of the curve in the improved quality only, 40 / 1000 = 0.04,
        // and has none in wire frame.
        EXPECT_NEAR(head.width, improved ? 0.04 : 0, 1e-9);
        EXPECT_TRUE(found.back().lineType.isEmpty());
    }
}

TEST(CadObjectExport, InTheImprovedQualityStrokesArePolylinesWithWidths)
{
    TTraitStyle looks;
    looks.Width = 40;
    const TSchema schema =
        Sketch(1)
            .wire({1000, 1000}, {9000, 1000}, {.Width = 40})
            .add(TDessinDsT(0, TDessinSansTexte::dst_cerc, {2000, 3000}, {4000, 5000}, looks));
    CadExportJob job{.document = &schema};
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    job.option.Qualite = TQualite::qAmeliore;
    job.option.Coefficient.Width = 2;

    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    ASSERT_EQ(drawing.model().size(), 2U);
    for (const cad::Entity& entity : drawing.model()) {
        // The thickness is carried by the polyline itself, so the line weight stays with the layer
        // and is not applied a second time.
        EXPECT_EQ(entity.lineWeight, cad::weightByLayer);
        const auto* polyline = std::get_if<cad::Polyline>(&entity.shape);
        ASSERT_NE(polyline, nullptr);
        EXPECT_NEAR(polyline->width, 0.08, 1e-9) << "40 hundredths, doubled";
    }
    // Drawings come before wires.
    const auto& circle = std::get<cad::Polyline>(drawing.model().front().shape);
    EXPECT_TRUE(circle.closed);
    // A full circle as a polyline: two opposite points joined by two arcs. A bulge of 1 is a half
    // circle, so the distance between the points is the diameter, 2.
    ASSERT_EQ(circle.vertices.size(), 2U);
    EXPECT_EQ(circle.vertices[0].bulge, 1);
    EXPECT_EQ(circle.vertices[1].bulge, 1);
    EXPECT_NEAR(QLineF(circle.vertices[0].point, circle.vertices[1].point).length(), 2, 1e-9);
}

TEST(CadObjectExport, ACustomDashOfNoLengthEnds)
{
    TCaracFil custom{.Width = 40, .Color = clRed, .StyleL = TStyloStyle::pPointBiColor};
    // With both lengths 0, a loop that moves forward by the dash and the gap would stay in place
    // and never reach the end of the wire.
    custom.CaracP = {.Largeur1 = 0, .Largeur2 = 0, .Color1 = clRed, .Color2 = clGreen};
    const TSchema schema = Sketch(1).wire({1000, 1000}, {9000, 1000}, custom);
    CadExportJob job{.document = &schema};
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    job.option.Qualite = TQualite::qAmeliore;

    // The main check is that this call returns at all; a dash that did not advance would keep the
    // test here.
    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    ASSERT_EQ(drawing.blocks.size(), 1U);
    const int pieces = countOf<cad::Polyline>(drawing.blocks.front().entities);
    // The wire must still be drawn, but in a limited number of pieces. The upper bound is loose:
    // steps of a single unit over a length of 8000 would stay below it.
    EXPECT_GT(pieces, 0);
    EXPECT_LT(pieces, 10'000);
}

} // namespace
} // namespace quimbel
