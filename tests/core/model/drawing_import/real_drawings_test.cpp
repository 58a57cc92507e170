/*
 * Converts each DXF drawing of an installed library, layout by layout, and accepts a refusal only
 * when the reader gives a reason. Each file gets a schematic of its own, in which one folio is
 * appended for each layout.
 */
#include "core/formats/cad/cad_file.h"
#include "core/formats/cad/drawing.h"
#include "core/foundation/error.h"
#include "core/model/drawing_import/drawing_importer.h"
#include "core/model/drawing_import/imported_folio.h"
#include "core/model/schematic/schematic.h"

#include <gtest/gtest.h>

#include <QDirIterator>

namespace quimbel {
namespace {

/// The drawings of a free CAD program's library, which the packages of the project install.
constexpr auto libraryFolder = "/usr/share/librecad";

TEST(RealDrawings, EveryLibraryDrawingConvertsOrSaysWhyNot)
{
    QDirIterator files(libraryFolder, {"*.dxf"}, QDir::Files, QDirIterator::Subdirectories);
    int converted = 0;
    int refused = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        cad::Drawing drawing;
        // Only an Error with a message counts as a refusal; another kind of exception fails the
        // test.
        try {
            drawing = cad::readDrawing(path);
        } catch (const Error& error) {
            EXPECT_FALSE(error.message().isEmpty()) << path.toStdString();
            ++refused;
            continue;
        }
        TSchema schematic;
        DrawingImportSettings settings;
        settings.CoefD = 100;
        for (int layout = 0; layout < int(drawing.layouts.size()); ++layout) {
            // The count before the import is the index of the next free folio, so it has to be
            // read before appendImportedFolio adds that folio.
            const int folio = schematic.folioCount();
            DrawingImporter(drawing, settings, schematic, folio).importLayout(layout);
            appendImportedFolio(schematic, folio, {}, path);
        }
        EXPECT_EQ(schematic.folioCount(), int(drawing.layouts.size())) << path.toStdString();
        ++converted;
    }
    // Without this check a missing folder would pass, as the loop would have nothing to visit.
    EXPECT_GT(converted, 1000) << "librecad-data is among the packages to install";
    RecordProperty("refused", refused);
}

} // namespace
} // namespace quimbel
