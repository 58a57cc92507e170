/*
 * Checks two rules about what a schematic's file holds. Changing a stored setting from a key or a
 * tool must mark the document as modified and be taken back by one undo. A save that fails must
 * leave the document, its modified state and its history untouched, even though a save that
 * succeeds tidies the wires. savedText() serves as the measure of the stored content throughout.
 */
#include "support/schematic_editor/zarvel_test.h"

#include <QAction>

namespace quimbel::zarvel {
namespace {

using test::expectMessage;
using test::scratchPath;

using StoredChanges = ZarvelTest;

/// A document with a background picture that exists, and a wire.
TSchema sketchWithBackground()
{
    // The picture is really written to disk, so that the document refers to a file that exists,
    // and it starts visible so that the i key has something to hide.
    TSchema schematic = Sketch().wire({2000, 8000}, {12000, 8000});
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    schematic.NewImageAP.Fichier = scratchPath("fond.png");
    EXPECT_TRUE(picture.save(schematic.NewImageAP.Fichier));
    schematic.NewImageAP.FichierValide = true;
    schematic.NewImageAP.Visible = true;
    return schematic;
}

enum class Change { originTool, originKey, backgroundKey };

TEST_F(StoredChanges, WhatTheFileKeepsChangesOnlyAsAnUndoStep)
{
    // Each change gets a newly opened document, so its history holds no step from the case before.
    for (const Change change : {Change::originTool, Change::originKey, Change::backgroundKey}) {
        SCOPED_TRACE(int(change));
        SchematicHost& host = open(sketchWithBackground());
        const QString before = savedText();
        switch (change) {
        case Change::originTool:
            run(Cmd::Origin);
            click({6000, 6000});
            EXPECT_EQ(schema().settings().Origine, (TPoint{6000, 6000}));
            break;
        case Change::originKey:
            moveTo({4000, 6000});
            type("o");
            EXPECT_EQ(schema().settings().Origine, (TPoint{4000, 6000}));
            break;
        case Change::backgroundKey:
            type("i");
            EXPECT_FALSE(schema().NewImageAP.Visible);
            break;
        }
        EXPECT_TRUE(host.history().isModified());
        EXPECT_TRUE(host.history().canUndo());
        key(Qt::Key_Escape);
        run(Cmd::Undo);
        EXPECT_EQ(savedText(), before);
    }
}

TEST_F(StoredChanges, ASaveThatFailsLeavesTheDocumentAsItWas)
{
    // The second wire starts and ends at (4000, 4000). It has no length, and a successful save
    // removes it.
    TSchema schematic = Sketch().wire({2000, 8000}, {12000, 8000}).wire({4000, 4000}, {4000, 4000});
    schematic.FileName = scratchPath("plan.kvs");
    ASSERT_TRUE(QDir().mkpath(schematic.FileName)); // No file can be written in its place.
    SchematicHost& host = open(schematic);
    {
        // A committed edit gives the document one undo step and something to save.
        Edit edit(host, "Titre");
        edit.document().Dive0.Titre = "Pompe";
        edit.commit();
    }
    const QString before = savedText();

    expectMessage("plan.kvs");
    run(Cmd::Save);
    // Both wires are still there: the one without length must not be removed when nothing was
    // written.
    EXPECT_EQ(schema().ListF.size(), 2);
    EXPECT_EQ(savedText(), before);
    EXPECT_TRUE(host.history().isModified());
    EXPECT_EQ(host.history().undoCount(), 1);

    // With the folder out of the way the same path can be written, and the same command now
    // succeeds.
    ASSERT_TRUE(QDir(schematic.FileName).removeRecursively());
    run(Cmd::Save);
    EXPECT_EQ(schema().ListF.size(), 1);
    EXPECT_FALSE(host.history().isModified());
    // Removing the wire while saving adds no undo step; the one counted is the title's.
    EXPECT_EQ(host.history().undoCount(), 1);
}

} // namespace
} // namespace quimbel::zarvel
