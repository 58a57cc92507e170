#pragma once

#include "cabinet_editor/tools/picking/cabinet_picker.h"
#include "cabinet_editor/window/cabinet_cursors.h"
#include "cabinet_editor/window/cabinet_modes.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet.h"

// Rails and ducts go through the same tools. What tells them apart is gathered here: their
// words, the list that holds them, whether they carry symbols and what the right button does.

namespace quimbel::mokran {

template <typename Object>
struct RailDuctKind;

template <>
struct RailDuctKind<TRail> {
    static constexpr TMode placingMode = CabinetMode::mRailNew;
    /// The symbols that stand on a rail go with it, unless it is stretched.
    static constexpr bool carriesSymbols = true;
    /// On a level rail, the right button joins its symbols; on an upright one it moves all.
    static constexpr bool rightButtonJoins = true;
    static constexpr Cursor moveCursor = CabinetCursor::RAIL_DEP;
    static constexpr Cursor stretchAlongCursor = CabinetCursor::RAIL_DIMH;
    static constexpr Cursor stretchUprightCursor = CabinetCursor::RAIL_DIMV;
    static constexpr Cursor labelCursor = CabinetCursor::RAIL_CHAMP;

    static const TListRail& list(const TArmoire& cabinet) { return cabinet.ListR; }
    static Hit<TRail> pick(const CabinetPicker& picker) { return picker.ChercherRail(); }
    static Hit<TRail> pickLabel(const CabinetPicker& picker) { return picker.ChercherChampRail(); }

    static QString letter() { return "R"; }
    static QString placingHelp() { return tr("Nouveau rail"); }
    static QString placingOperation() { return tr("Nouveau rail"); }
    static QString moveOperation() { return tr("Déplacer un rail"); }
    static QString onZoneQuestion()
    {
        return tr("Ce rail va être posé sur une zone de réserve.\r\rPoursuivre  ?");
    }
    static QString onZoneWarning()
    {
        return tr("Ce rail va être posé sur une zone de réserve.\r\r"
                  "Utiliser la commande Annuler pour revenir en arrière.");
    }
};

template <>
struct RailDuctKind<TGoulotte> {
    static constexpr TMode placingMode = CabinetMode::mGoulotteNew;
    static constexpr bool carriesSymbols = false;
    static constexpr bool rightButtonJoins = false;
    static constexpr Cursor moveCursor = CabinetCursor::GOUL_DEP;
    static constexpr Cursor stretchAlongCursor = CabinetCursor::GOUL_DIMH;
    static constexpr Cursor stretchUprightCursor = CabinetCursor::GOUL_DIMV;
    static constexpr Cursor labelCursor = CabinetCursor::GOUL_CHAMP;

    static const TListGoulotte& list(const TArmoire& cabinet) { return cabinet.ListG; }
    static Hit<TGoulotte> pick(const CabinetPicker& picker) { return picker.ChercherGoulotte(); }
    static Hit<TGoulotte> pickLabel(const CabinetPicker& picker)
    {
        return picker.ChercherChampGoulotte();
    }

    static QString letter() { return "G"; }
    static QString placingHelp() { return tr("Nouvelle goulotte"); }
    static QString placingOperation() { return tr("Nouvelle goulotte"); }
    static QString moveOperation() { return tr("Déplacer une goulotte"); }
    static QString onZoneQuestion()
    {
        return tr("Cette goulotte va être posée sur une zone de réserve.\r\rPoursuivre  ?");
    }
    static QString onZoneWarning()
    {
        return tr("Cette goulotte va être posée sur une zone de réserve.\r\r"
                  "Utiliser la commande Annuler pour revenir en arrière.");
    }
};

/// Whether the object, as drawn at its folio's scale, overlaps a reserved zone of that folio.
template <typename Object>
bool isOnReservedZone(const TArmoire& cabinet, const Object& object)
{
    const double scale = cabinet.EchelleFolio(object.Folio);
    return cabinet.ListZr.TailleSurZone(object.TailleArmoire(scale), object.Folio);
}

} // namespace quimbel::mokran
