#pragma once

namespace quimbel {
class SymbolHost;
}

namespace quimbel::plenor {

/// The kinds of objects of a symbol that have a dialog of their own.
enum class SymbolObjectKind {
    Outline,
    Arc,
    Curve,
    ClosedOutline, ///< Of the closed outlines, or of the plain backgrounds: its dialog says which.
    Background,
    MiniDrawing,
    Text,
    SvgImage,
    Pin,
    PinName,
    PinNumber,
    Field,
    CabinetLabel,
};

/// What the modify tool found under the pointer.
struct SymbolObjectHit {
    SymbolObjectKind kind;
    int index = -1; ///< In its list; the number, 1 to 8, of a field.
};

/// Opens the dialog of that object in modify mode; its OK is one undo step. False when the
/// dialog was cancelled, or when that kind has none here.
bool editSymbolObject(SymbolHost& host, const SymbolObjectHit& hit);

} // namespace quimbel::plenor
