#include "support/cabinet_editor/mokran_test.h"
#include "support/model/every_kind_cabinet.h"
#include "support/widgets/modals.h"

#include <QListWidget>

namespace quimbel::mokran {

using test::expectDialog;
using test::expectMessage;
using test::Ui;

namespace {

void tickFolios(Ui& ui, const TSetFolio& folios)
{
    for (const int folio : folios)
        ui.get<QListWidget>("CLB").item(folio)->setCheckState(Qt::Checked);
    ui.ok();
}

} // namespace

class FolioCommands : public MokranTest {
protected:
    QString folioNames()
    {
        QStringList names;
        for (const TFolio& folio : cabinet().ListFo)
            names << folio.Nom;
        return names.join(',');
    }
};

TEST_F(FolioCommands, DeletingTwoFoliosTakesTheirRailsAndOneUndoGivesThemBack)
{
    TArmoire six = largeCabinet(6);
    for (int folio = 0; folio < six.folioCount(); ++folio)
        six.ListFo[folio].Nom = "F" + QString::number(folio);
    open(std::move(six));
    window().ChangerFolio(3);
    const QString before = savedText();
    const qsizetype rails = cabinet().ListR.size();

    expectDialog({}, [](Ui& ui) { tickFolios(ui, {2, 4}); });
    expectMessage("Les folios suivants vont être supprimés", Answer::Yes);
    run(Cmd::DeleteFolios);
    EXPECT_EQ(folioNames(), "F0,F1,F3,F5");
    EXPECT_EQ(cabinet().ListR.size(), rails * 4 / 6);
    EXPECT_EQ(window().activeFolio(), 0);
    EXPECT_EQ(window().history().undoCount(), 1);

    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(FolioCommands, ATitleBlockTakesTheFreeTextsInOneUndoStep)
{
    TArmoire drawn = everyKindCabinet();
    open(std::move(drawn));
    const QString before = savedText();
    expectMessage("au cartouche de ce folio ?", Answer::Yes);
    expectMessage("contient maintenant");
    run(Cmd::MergeIntoTitleBlock);
    EXPECT_EQ(window().history().undoCount(), 1);
    EXPECT_TRUE(window().history().isModified());
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(FolioCommands, TheBillOfMaterialsSaysItIsNotThereYet)
{
    open();
    expectMessage("Cette fonction n'est actuellement pas implémentée.");
    run(Cmd::BillOfMaterials);
    EXPECT_FALSE(window().history().isModified());
}

} // namespace quimbel::mokran
