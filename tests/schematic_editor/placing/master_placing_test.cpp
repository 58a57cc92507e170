#include "library_test.h"
#include "schematic_editor/tools/placing/symbol_placing.h"

#include <QImage>

namespace quimbel::zarvel {

/// The master that the symbol editor's cross-reference dialog leaves when both contacts of the
/// library are chosen together, the open one twice, shown as a table.
TSymbole masterAsTheSymbolEditorMakesIt()
{
    TSymbole coil = sampleCoil("K");
    coil.RefCroise.Nature = TNatRefCroise::nMaitre;
    coil.RefCroise.Affichage = TAffRefCroise::aTableau;
    const std::pair<const char*, TPosRefCroise> contacts[] = {{"contact nc", TPosRefCroise::pNC},
                                                              {"contact no", TPosRefCroise::pNO},
                                                              {"contact no", TPosRefCroise::pNO}};
    for (const auto& [name, rest] : contacts) {
        TRefCroise& entry = coil.LRe.emplace_back();
        entry.Fichier = {"Contacts NO NF", name};
        entry.Libre = true;
        entry.Esclave.TypNoNc = rest;
    }
    return coil;
}

class MasterPlacing : public LibraryTest {
protected:
    MasterPlacing() { store("Bobines/bobine maitre", masterAsTheSymbolEditorMakesIt(), "K"); }

    /// As the cross-reference window does: a click on the master opens its linked symbols, and
    /// OK starts placing the first that is still free.
    void placeNextSlave(TPoint point)
    {
        test::expectDialog("Dlg133", [](test::Ui& linked) { EXPECT_TRUE(linked.ok()); });
        toolWindow(Cmd::ShowCrossReferences, "ToolRef").clickCell("LBToolRef", 0);
        click(point);
    }

    /// The ink of the window's folio inside a box of the model.
    int inkWithin(TPoint from, TPoint to)
    {
        const QImage picture = window().view().grab().toImage();
        const QRect box = QRectF(window().viewport().ModeleVersEcran(from),
                                 window().viewport().ModeleVersEcran(to))
                              .toAlignedRect()
                              .normalized() &
                          picture.rect();
        const QRgb paper = picture.pixel(box.topLeft() - QPoint(2, 2));
        int ink = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x)
                ink += picture.pixel(x, y) != paper;
        }
        return ink;
    }
};

TEST_F(MasterPlacing, ItsSlavesPlacedFromItsListFillItsTableWithTheirPlaces)
{
    open();
    const TPoint masterAt{6000, 6000};
    PlacerNewSymbole(window(), libraryFile("Bobines/bobine maitre"));
    click(masterAt);
    key(Qt::Key_Escape);
    ASSERT_EQ(schema().ListS.size(), 1);
    ASSERT_TRUE(schema().ListS[0].IsMaitre());
    const TPoint tableAt = schema().ListS[0].RefCroise.Tableau.Pos;
    const int emptyTable = inkWithin(tableAt, tableAt + TPoint{2400, 2400});

    const TPoint slavesAt[] = {{14000, 6000}, {18000, 6000}, {22000, 6000}};
    for (const TPoint slaveAt : slavesAt)
        placeNextSlave(slaveAt);

    const TSymbole& master = schema().ListS[0];
    ASSERT_EQ(master.NbRefCroisePlace(), 3);
    for (int index = 0; index < 3; ++index) {
        const TRefCroise& entry = master.LRe[index];
        const TSymbole* slave = schema().ListS.SymboleID(entry.Esclave.ID);
        ASSERT_NE(slave, nullptr);
        EXPECT_EQ(slave->RefCroise.Maitre.ID, master.RefCroise.ID);
        EXPECT_EQ(slave->Origine, slavesAt[index]) << "in the order of the master's entries";
        // The folio's own column letters, under the frame's marks.
        EXPECT_EQ(entry.Esclave.Position,
                  "( 01 - " + schema().folio(0).PositionH(slavesAt[index]) + " )");
    }
    EXPECT_GT(inkWithin(tableAt, tableAt + TPoint{2400, 2400}), emptyTable)
        << "the table writes where its slaves are";
    photograph("zarvel_master_from_symbol_editor");
}

} // namespace quimbel::zarvel
