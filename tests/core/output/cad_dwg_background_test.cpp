/*
 * Exports a schematic to DWG, loads the result as a folio background, and exports that folio in
 * turn. exportedDwg fills made/ with a DXF and a DWG of one drawing, so the test can hold the two
 * against each other. The DWG then becomes the background of a second, otherwise empty schematic,
 * whose export to out/ must refer to a copy of it.
 */
#include "core/foundation/error.h"
#include "core/model/folio/cad_background.h"
#include "core/output/cad/cad_drawing.h"
#include "core/output/cad_export_fixtures.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_schematic.h"
#include "support/model/sketch.h"

#include <QFileInfo>

#include <gmock/gmock.h>

namespace quimbel {
namespace {

using test::jobOver;
using test::scratchPath;
using test::shapesOf;

/// A DWG file of a folio of ours, or an empty path when the converter is not installed.
QString exportedDwg(const QString& folder)
{
    // The job keeps a pointer to the schematic, so the schematic has to stay alive until the
    // export returns.
    const TSchema schema = everyKindSchematic();
    CadExportJob job = jobOver(schema, folder);
    job.option.FormatAutre.DWG = true;
    const CadExportOutcome outcome = ExportSchema_UnFolio(job, 0, "plan.dxf");
    const QString dwg = folder + "plan.dwg";
    // The export's own list tells whether the DWG was made. The folder must end in a slash, since
    // the path is a plain concatenation.
    return outcome.files.contains(dwg) ? dwg : QString();
}

TEST(CadDwgBackground, ADwgOfOurOwnExportIsABackgroundThatIsExportedAsItsCopy)
{
    const QString dwg = exportedDwg(scratchPath("made/"));
    if (dwg.isEmpty())
        GTEST_SKIP() << "the DWG converter is not installed";

    // It loads as a background, as the DXF that it was made from does.
    std::shared_ptr<const CadBackground> loaded;
    // The variable is declared before the macro because the macro runs its statement in a scope of
    // its own.
    ASSERT_NO_THROW(loaded = loadCadBackground(dwg));
    const auto fromDxf = loadCadBackground(scratchPath("made/plan.dxf"));
    EXPECT_EQ(loaded->drawing.model().size(), fromDxf->drawing.model().size());
    EXPECT_NEAR(loaded->flat.extents.width(), fromDxf->flat.extents.width(), 1e-6);
    EXPECT_NEAR(loaded->flat.extents.height(), fromDxf->flat.extents.height(), 1e-6);
    const auto texts = [](const CadBackground& background) {
        return std::count_if(
            background.flat.figures.begin(), background.flat.figures.end(),
            [](const cad::Figure& figure) { return figure.kind == cad::Figure::Kind::Text; });
    };
    // Without this check, two drawings that had both lost their texts would pass the comparison
    // below with 0 and 0.
    EXPECT_GT(texts(*loaded), 0) << "its texts stay texts";
    EXPECT_EQ(texts(*loaded), texts(*fromDxf));

    TSchema schema = Sketch(1);
    TFolio& folio = schema.folio(0);
    folio.DxfDwgAP = {.Visible = true, .Fichier = dwg, .TypeFichier = TTypeFichierDxfDwg::tfDwg};
    EXPECT_TRUE(visibleCadBackground(folio.DxfDwgAP));

    // A DWG background is copied beside the export, not converted, and referred to there.
    CadExportJob job = jobOver(schema, scratchPath("out/"));
    // The title block could be a block too; without it and the frame, the one block and the one
    // insert counted below can be the background's.
    job.option.Inclure.Cartouche = job.option.Inclure.CadreRepere = false;
    const cad::Drawing drawing = cadDrawingOfFolio(job, 0);
    ASSERT_EQ(drawing.blocks.size(), 1U);
    EXPECT_EQ(drawing.blocks[0].externalPath, scratchPath("out/plan.dwg"));
    EXPECT_EQ(QFileInfo(scratchPath("out/plan.dwg")).size(), QFileInfo(dwg).size());
    EXPECT_EQ(shapesOf<cad::Insert>(drawing).size(), 1U);
}

} // namespace
} // namespace quimbel
