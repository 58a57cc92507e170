/*
 * Checks the command that copies the visible folio to the clipboard as a picture, in EMF, WMF and
 * image form, and that also writes the two metafiles beside the document when the edit options ask
 * for it. The files take the document's name with another extension, so each case that looks for
 * them sets FileName before opening the schematic.
 */
#include "core/foundation/files/text_file.h"
#include "core/output/pictures/metafile_job.h"
#include "schematic_editor/options/color_roles.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

namespace quimbel::zarvel {
namespace {

using test::expectMessage;
using test::scratchPath;

class CopyFolio : public ZarvelTest {
protected:
    void exportFiles(bool on)
    {
        window().options().Edition.ExportWMF = on;
        window().options().Edition.ExportEMF = on;
    }
};

TEST_F(CopyFolio, PutsTheMetafileOnTheClipboardAndBesideTheDocumentWhenAsked)
{
    TSchema schematic = Sketch(2).on(1).text("Alimentation", {4000, 4000});
    schematic.FileName = scratchPath("armoire.kvs");
    open(std::move(schematic));
    window().ChangerFolio(1);
    exportFiles(false);
    run(Cmd::CopyFolio);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasFormat("image/x-emf"));
    EXPECT_TRUE(copied->hasFormat("image/x-wmf"));
    EXPECT_TRUE(copied->hasImage());
    // With both options off, the clipboard is filled but nothing is written to the disk.
    EXPECT_FALSE(QFileInfo::exists(scratchPath("armoire.wmf")));

    exportFiles(true);
    run(Cmd::CopyFolio);
    EXPECT_GT(QFileInfo(scratchPath("armoire.wmf")).size(), 0);
    EXPECT_GT(QFileInfo(scratchPath("armoire.emf")).size(), 0);
}

TEST_F(CopyFolio, AMetafileHoldsThePageAndItsMarginAndABackgroundOnlyIfAsked)
{
    open(Sketch());
    // A4 landscape, 297 × 210 mm, with 4 mm on each side.
    EXPECT_EQ(metafileSize(schema().folio(0), 0.1), QSize(3050, 2180));
    const auto entities = [&](bool filled) {
        return folioMetafile({&schema(), 0}, window().previewOptions(), filled).model().size();
    };
    // The background adds exactly one entity to the drawing.
    EXPECT_EQ(entities(true), entities(false) + 1);
}

TEST_F(CopyFolio, AForcedBackgroundHasTheExportsOwnColour)
{
    open(Sketch());
    EditorOptions& options = window().options();
    options.Edition.ExportForcerCAP = true;
    options.Couleur[ColorRole::exportBackground] = TColor::fromQColor(QColor(255, 255, 0));
    exportFiles(false);
    run(Cmd::CopyFolio);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    // The pixel lies in the margin near the corner, where only the background can give the colour.
    EXPECT_EQ(copied.pixelColor(1, 1), QColor(255, 255, 0));
}

TEST_F(CopyFolio, AFolderThatCannotBeWrittenIsReportedAndLeftEmpty)
{
    const QString blocker = scratchPath("fichier");
    writeFileAtomically(blocker, "x");
    TSchema schematic = Sketch().text("Alimentation", {4000, 4000});
    // The document's folder is in truth a plain file, so the metafiles cannot be created there.
    schematic.FileName = blocker + "/armoire.kvs";
    open(std::move(schematic));
    exportFiles(true);
    expectMessage("armoire.wmf");
    run(Cmd::CopyFolio);
    EXPECT_FALSE(QFileInfo::exists(blocker + "/armoire.wmf"));
    EXPECT_EQ(QFileInfo(blocker).size(), 1);
}

} // namespace
} // namespace quimbel::zarvel
