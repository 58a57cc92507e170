/*
 * Checks that snapshots bring a cabinet back to exactly what it was before each edit. The large
 * case takes a fingerprint and a snapshot before every step, applies the edit, then restores the
 * snapshots from last to first and compares fingerprints. The small case covers the equipment list
 * and its template path with a full comparison.
 */
#include "core/model/cabinet/cabinet.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/object/undo.h"
#include "support/model/every_kind_cabinet.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

namespace quimbel {

namespace {

constexpr int largeFolioCount = 500;
constexpr int editCount = 20;

// Hashes the text the cabinet is saved as, so a state costs a few bytes to keep. A difference that
// is not written to that text goes unnoticed.
QByteArray fingerprint(const TArmoire& cabinet)
{
    return QCryptographicHash::hash(cabinetText(cabinet).toUtf8(), QCryptographicHash::Sha256);
}

/// One of ten kinds of edit, on a folio that depends on the step.
void edit(TArmoire& cabinet, int step)
{
    // The edits calling front() or back() need a folio that holds such objects. Step 7 puts a new
    // folio at index 0, and no later step of the twenty lands there: step 14, for example, gives
    // 518 % 500 = 18.
    const int folio = (step * 37) % cabinet.folioCount();
    switch (step % 10) {
    case 0:
        cabinet.ListS.onFolio(folio).front()->Deplacer({400, 0});
        break;
    case 1:
        cabinet.ListR.onFolio(folio).front()->Dim.Longueur += 1000;
        break;
    case 2:
        cabinet.folioMK(folio).Echelle.Facteur = 0.25;
        break;
    case 3:
        cabinet.folioMK(folio).InitSupport(TNatureSupport::tsTolePerforee01);
        break;
    case 4:
        cabinet.ListMkli.push_back({"01", "K" + QString::number(step), "A1", "Relais"});
        break;
    case 5:
        cabinet.ListZr.push_back(TZoneReserve(folio)).Init();
        break;
    case 6:
        SupprimerUnFolio(cabinet, folio);
        break;
    case 7:
        InsererUnFolioAvant(cabinet, 0, {});
        break;
    case 8:
        cabinet.ListG.onFolio(folio).front()->Orientation = TOrientationHV::Verti;
        break;
    case 9:
        cabinet.Dive0.Origine = {800, 800};
        cabinet.Dive1 = {.Accro = 50, .PasGrille = 200}; // As a save leaves them.
        cabinet.ListS.onFolio(folio).back()->Champ[1].Text = "Renommé";
        break;
    }
}

} // namespace

TEST(CabinetUndo, TwentyEditsOfALargeCabinetUndoneGiveTheSameBytes)
{
    TArmoire cabinet = largeCabinet(largeFolioCount);
    ASSERT_EQ(cabinet.ListS.size(), 20000);
    ASSERT_EQ(cabinet.ListR.size() + cabinet.ListG.size(), 2000);
    // The cast makes this an expression that builds a temporary; Snapshot(cabinet) alone would
    // declare a new variable named cabinet.
    Snapshot(static_cast<Document&>(cabinet)); // The first one copies everything.

    std::vector<QByteArray> before;
    std::vector<Snapshot> steps;
    for (int step = 0; step < editCount; ++step) {
        before.push_back(fingerprint(cabinet));
        steps.emplace_back(cabinet);
        edit(cabinet, step);
    }

    // Last to first, so each snapshot is restored onto the state its own edit left behind.
    for (int step = editCount - 1; step >= 0; --step) {
        steps[step].restore(cabinet);
        EXPECT_EQ(fingerprint(cabinet), before[step]) << "step " << step;
    }
}

TEST(CabinetUndo, TheEquipmentListAndItsTemplateAreUndone)
{
    TArmoire cabinet = everyKindCabinet();
    const TArmoire original = cabinet;
    const Snapshot snapshot(cabinet);
    cabinet.ListMkli.removeAt(0);
    // The path belongs to the list itself, not to an entry, so restoring the entries alone would
    // not make the cabinets equal.
    cabinet.ListMkli.FichierModeleMKMO = "armoire.mkmo";
    EXPECT_FALSE(snapshot.matches(cabinet));
    snapshot.restore(cabinet);
    EXPECT_TRUE(cabinet == original);
}

} // namespace quimbel
