#pragma once

namespace quimbel {
class SymbolHost;
class TArc;
class TMiniDessin;
class TTexte;
} // namespace quimbel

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
/// dialog was cancelled, or when that kind has none here: the pin's dialog is not yet one of
/// the symbol editor's.
bool editSymbolObject(SymbolHost& host, const SymbolObjectHit& hit);

/// The level menu's "Modifier l'arc de cercle...": the arc's angles and radius; OK is one step.
bool modifyArcShape(SymbolHost& host, int index);

/// Before a mini drawing is placed: its kind and height, from `drawing` and into it on OK.
bool askMiniDrawing(SymbolHost& host, TMiniDessin& drawing);

/// Before a text is placed: its words and font, from `text` and into it on OK.
bool askText(SymbolHost& host, TTexte& text);

/// Before an arc is placed: its angles, radius and looks, from `arc` and into it on OK.
bool askArc(SymbolHost& host, TArc& arc);

} // namespace quimbel::plenor
