#pragma once

#include <span>

class QCursor;

namespace quimbel {

/// The pointer's shapes. Most name the kind of object under it, and the part of that object:
/// AN a corner or an end, LI a side, TE the text; CAR is the title block.
enum class Cursor {
    Arrow,
    OK,
    BROCHE,
    BROCHE_NOM,
    BROCHE_NUM,
    CADRE,
    SYMBOLE,
    CHAMP,
    TEXTE,
    MAIN,
    ZONETEXTE,
    ZONENOTE,
    IMAGE,
    IMAGE_ANGLE,
    IMAGE_COTE,
    TABLEAU,
    ZOOM,
    SUIVRE,
    REFCROSS,
    DAT_U_TE,
    DAT_U_AN,
    DAT_U,
    DAT_I_TE,
    DAT_I,
    DAT_FCT_TE,
    DAT_FCT_LI,
    DAT_FCT_AN,
    DAT_FCT,
    DST_RA_LI,
    DST_RA_AN,
    DST_RA,
    DST_RE,
    DST_RE_AN,
    DST_RE_LI,
    DST_LI_AN,
    DST_LI,
    DST_CE,
    DST_CAR_RA_LI,
    DST_CAR_RA_AN,
    DST_CAR_RA,
    DST_CAR_RE,
    DST_CAR_RE_AN,
    DST_CAR_RE_LI,
    DST_CAR_LI_AN,
    DST_CAR_LI,
    DST_CAR_CE,
    CAR_TEXTE,
    CAR_LOGO,
    CAR_LOGO_COTE,
    CAR_LOGO_ANGLE,
    DEPLACER,
    MODIFIER,
    SUPRIMER,
    COPIERMEF0,
    COPIERMEF1,
    BEZIER_CBE,
    BEZIER_EXT,
    BEZIER_PTC,
    /// The system's size arrows: across, up and down, and the two diagonals.
    SizeHor,
    SizeVer,
    SizeBDiag, ///< North-east to south-west.
    SizeFDiag, ///< North-west to south-east.
    firstOwn,  ///< A program numbers the cursors of its own objects from here.
};

/// The cursor of a program's own kind of object, counted from 0.
constexpr Cursor ownCursor(int index)
{
    return Cursor(int(Cursor::firstOwn) + index);
}

/// What the middle of the crosshair says of the part under it.
enum class Grip { Whole, Corner, Side, Text };

/// A crosshair with a badge beside it.
struct CursorLook {
    Cursor cursor;
    const char* badge; ///< The icon of the object or of the tool.
    Grip grip = Grip::Whole;
};

/// Adds the looks of a program's own cursors. Called once at start.
void addCursorLooks(std::span<const CursorLook> looks);

QCursor cursorFor(Cursor cursor);

} // namespace quimbel
