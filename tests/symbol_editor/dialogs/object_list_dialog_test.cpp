/*
 * Checks the outline of a symbol's objects, first as the plain tree of lines that objectTree
 * builds and then in the dialog that shows it, together with the dialog that picks which kinds are
 * detected. The first two tests change a copy of the symbol and open no dialog. The last two
 * register their script before run opens the dialog, and look at the results once it has closed.
 */
#include "object_dialog_test.h"

#include "core/foundation/settings/folder_options.h"
#include "core/model/picture/background_image.h"
#include "symbol_editor/dialogs/objects/object_list_dialog.h"
#include "symbol_editor/dialogs/objects/object_tree.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace quimbel::plenor {

namespace {

// Searches depth first: a line is tested before its children, and its children before the next
// sibling, so the first match in reading order wins. The pointer aims into the vector passed in,
// which must outlive it; null means that no line starts with the text.
const TreeLine* find(const std::vector<TreeLine>& lines, const QString& start)
{
    for (const TreeLine& line : lines) {
        if (line.text.startsWith(start))
            return &line;
        if (const TreeLine* below = find(line.children, start))
            return below;
    }
    return nullptr;
}

} // namespace

using ObjectList = ObjectDialogTest;

TEST_F(ObjectList, ClosedOutlinesListTheirPointsAndAMissingPictureSaysSo)
{
    TSymbole s = symbol();
    s.ImageSVG = {};
    s.LZo[0].LPt = {{0, 0}, {400, 0}, {400, 400}, {0, 400}};
    const std::vector<TreeLine> tree = objectTree(s, "essai.xsy", TImageAP(), false);

    const TreeLine* picture = find(tree, "Image SVG");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->children.back().text, "Pas de code SVG disponible");
    const TreeLine* zone = find(tree, "Contour fermé 0: ");
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->text, "Contour fermé 0: 4 points");
    const TreeLine* corners = find(zone->children, "Liste des points ( 4 )");
    ASSERT_TRUE(corners);
    ASSERT_EQ(corners->children.size(), 4u);
    EXPECT_EQ(corners->children[2].text, "[400,400]");
    EXPECT_FALSE(find(tree, "Pointeur="));
    // The tree is a temporary that dies with this check, so the pointer may be tested here but not
    // kept.
    EXPECT_TRUE(find(objectTree(s, "essai.xsy", TImageAP(), true), "Pointeur="));
}

TEST_F(ObjectList, EachCrossReferenceHoldsItsOwnContacts)
{
    TSymbole s = symbol();
    TRefCroise first;
    first.Contacts.LCt = {TContact{.Borne = "13-14"}, TContact{.Borne = "23-24"}};
    TRefCroise second;
    second.Contacts.LCt = {TContact{.Borne = "31-32"}};
    s.LRe = {first, second};
    const std::vector<TreeLine> tree = objectTree(s, "essai.xsy", TImageAP(), false);
    const TreeLine* links = find(tree, "2 symboles liés");
    ASSERT_TRUE(links);
    // Entries count from 0, so this one is `second`. Had it also taken the contacts of `first`, it
    // would hold more than the two lines expected below.
    const TreeLine* secondEntry = find(links->children, "Réf. croisée 1: ");
    ASSERT_TRUE(secondEntry);
    ASSERT_EQ(secondEntry->children.size(), 1u);
    EXPECT_EQ(secondEntry->children[0].children.size(), 2u); // "Plusieurs=" and one contact.
}

TEST_F(ObjectList, TheDialogZoomsWithinItsLimitsAndSavesTextInUtf16UnderUnicode)
{
    // The option is global, so it is put back once the dialog has closed; the text is saved while
    // it is still on.
    const bool unicode = OptionDossier.International.Unicode;
    OptionDossier.International.Unicode = true;
    const QTemporaryDir folder;
    const QString path = folder.filePath("liste.txt");
    test::expectDialog("Dlg12", [&](test::Ui& ui) {
        auto& tree = ui.get<QTreeWidget>("TV");
        EXPECT_EQ(tree.topLevelItemCount(), 6);
        for (int step = 0; step < 10; ++step)
            ui.click("BtnZp");
        EXPECT_EQ(tree.font().pointSize(), 15);
        for (int step = 0; step < 20; ++step)
            ui.click("BtnZm");
        // There are more clicks than the 13 points between 15 and 2, so the last ones press
        // against the lower limit.
        EXPECT_EQ(tree.font().pointSize(), 2);
        test::expectChooser(path);
        ui.click("BtnTxt");
        ui.click("PanHaut");
        EXPECT_EQ(ui.window<QWidget>().windowTitle(), "Liste des objets avec pointeur");
        ui.cancel();
    });
    run(Cmd::ObjectList);
    OptionDossier.International.Unicode = unicode;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // ff fe is the byte order mark of little-endian UTF-16; the text is read from two bytes
    // further on.
    EXPECT_TRUE(bytes.startsWith("\xff\xfe"));
    EXPECT_TRUE(QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2))
                    .startsWith("Fichier\r\n\tPlenor"));
}

TEST_F(ObjectList, NoDetectedKindIsRefusedAndInvertingTwiceChangesNothing)
{
    test::expectDialog("Dlg25", [](test::Ui& ui) {
        ui.click("BtnRien");
        test::expectMessage("La détection d'aucun objet est illogique !");
        EXPECT_FALSE(ui.ok());
        ui.click("BtnTout").click("BtnInv").click("BtnInv");
        EXPECT_TRUE(ui.isChecked("CB16"));
        ui.check("CB16", false);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::DetectedObjects);
    // CB16 was the one box cleared after all were ticked, so ImageSVG goes off and Contour stays
    // on. Detection belongs to the window, not to the symbol, hence no undo step.
    EXPECT_FALSE(window().detection().ImageSVG);
    EXPECT_TRUE(window().detection().Contour);
    EXPECT_EQ(frame().findChild<QLabel*>("PanD")->text(), "D");
    EXPECT_EQ(window().history().undoCount(), 0);
}

} // namespace quimbel::plenor
