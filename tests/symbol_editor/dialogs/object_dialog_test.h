#pragma once

#include "support/symbol_editor/plenor_test.h"
#include "support/widgets/ui.h"
#include "symbol_editor/dialogs/objects/object_dialogs.h"

namespace quimbel::plenor {

/// A window on the symbol with one object of every kind, and what its file would hold.
class ObjectDialogTest : public PlenorTest {
public:
    using PlenorTest::window;
    void runCommand(Cmd command) { run(command); }

protected:
    ObjectDialogTest() { open(showcaseSymbol()); }

    /// The symbol as it would be saved, read back from that file.
    TSymbole savedSymbol();
    QString savedText();

    bool edit(SymbolObjectKind kind, int index = 0)
    {
        return editSymbolObject(window(), {kind, index});
    }
};

} // namespace quimbel::plenor
