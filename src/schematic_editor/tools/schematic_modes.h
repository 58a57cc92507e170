#pragma once

#include "core/editor/tools/tool_mode.h"

namespace quimbel::zarvel {

/// The modes of the schematic's own tools, after the shared ones.
struct SchematicMode {
    static constexpr TMode m1FilNew = ownMode(0); ///< One wire, a bend at a time.
    static constexpr TMode mPFilNew = ownMode(1); ///< Several parallel wires at once.
    static constexpr TMode mJonctionNew = ownMode(2);
    static constexpr TMode mNumeroNew = ownMode(3); ///< A wire number, by hand.
    static constexpr TMode mCableNew = ownMode(4);
    static constexpr TMode mDefCableTracerDefinir =
        ownMode(5); ///< Cable definition: draw its line, then define it.
    static constexpr TMode mDefCableDefinirPlacer =
        ownMode(6); ///< Cable definition: define it, then place it.
    static constexpr TMode mEntreCableNew = ownMode(7);
    static constexpr TMode mRenvoiNew = ownMode(8);
    static constexpr TMode mScinderConducteur =
        ownMode(9); ///< Cuts, splits, adjusts and simplifies wires.
};

} // namespace quimbel::zarvel
