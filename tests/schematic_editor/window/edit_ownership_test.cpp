/*
 * Checks, where NDEBUG is not defined, that an edit opened on one schematic throws
 * std::logic_error when asked to change an object, a member of an object or a list of another open
 * schematic, while the same requests on its own document go through and are committed.
 */
#include "support/schematic_editor/zarvel_test.h"

#include <stdexcept>

namespace quimbel::zarvel {
namespace {

#ifndef NDEBUG

using EditOwnership = ZarvelTest;

TEST_F(EditOwnership, AnEditRefusesTheObjectsOfAnotherDocumentAndTakesItsOwn)
{
    SchematicHost& other = open(Sketch().wire({2000, 8000}, {12000, 8000}));
    const TFilBus& foreign = other.document().ListF.front();
    SchematicHost& host = open(Sketch().wire({2000, 4000}, {12000, 4000}).junction({6000, 4000}));
    const TFilBus& own = host.document().ListF.front();
    {
        Edit edit(host, "Déplacer");
        EXPECT_THROW(edit.change(foreign), std::logic_error);
        EXPECT_THROW(edit.change(foreign.A2), std::logic_error) << "a member of a foreign object";
        EXPECT_THROW(edit.change(other.document().ListJ), std::logic_error) << "a foreign list";
        // change() takes the const object read from the document and returns it writable.
        edit.change(own).A2 = {14000, 4000};
        edit.change(host.document().ListJ.front().Pos) = {7000, 4000};
        // The junction is moved before its list is cleared, as front() needs a list that is not
        // empty.
        edit.change(host.document().ListJ).clear();
        edit.commit();
    }
    EXPECT_EQ(host.document().ListF.front().A2, (TPoint{14000, 4000}));
    EXPECT_TRUE(host.document().ListJ.empty());
    EXPECT_EQ(other.document().ListF.front().A2, (TPoint{12000, 8000}));
    EXPECT_FALSE(other.history().isModified());
}

#endif

} // namespace
} // namespace quimbel::zarvel
