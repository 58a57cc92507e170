#pragma once

#include "core/foundation/options/editor_options.h"
#include "core/model/drawing/captioned_drawing.h"
#include "core/render/cabinet/cabinet_print_order.h"

namespace quimbel::mokran {

/// The two snap steps of the user's own, the last two of the snap list, in model units.
struct TAGPerso {
    double Accro1 = 5;
    double Accro2 = 1;

    bool operator==(const TAGPerso&) const = default;
};

/// Where a new cabinet made from a received equipment list starts.
struct TOptionTransfert {
    bool UseModele = false;
    QString Modele; ///< A cabinet template.

    bool operator==(const TOptionTransfert&) const = default;
};

/// How equipment lists that the schematic editor hands over are opened.
struct TOptionMkli {
    /// The cabinet views of the list's symbols are looked for in symbol folders 1 to 4.
    bool D1 = true;
    bool D2 = true;
    bool D3 = true;
    bool D4 = true;
    bool Champ12ZV = true; ///< Fields keep the visibility that the schematic gave them.
    TOptionTransfert Transfert;

    bool operator==(const TOptionMkli&) const = default;
};

/// The number of kinds of object on a cabinet folio that the print order ranks.
inline constexpr int cabinetPrintKinds = cabinetPrintKindCount;

/// All of the cabinet editor's options. A new one holds the defaults that do not depend on the
/// machine; `OptionsDefaut()` adds the rest.
///
/// Shared names stand for the cabinet's: `Hint` is "hint", the export switches of the clipboard
/// are in `Edition`, the first 27 entries of `Impression.Ordre` rank the cabinet's kinds.
struct TOption : EditorOptions {
    TOption();

    bool ExportSupport = true;        ///< Exports show the mounting plate,
    bool ExportSymboleSupport = true; ///< and the background symbols.
    bool ToolListeVisible = true;     ///< The equipment-list tool window.
    bool RGAvertirSurZoneR = true;    ///< Warn of a rail or a duct placed on a reserved zone.
    bool FERappelerEtChoisir = true;  ///< On opening, recall the folio scale and offer a choice.
    TAGPerso AGPerso;
    TOptionMkli Mkli;
    TOptionCotation Cotation;
    QString DossierMKOPT; ///< The folder offered for option sets.

    bool operator==(const TOption&) const = default;
};

/// The options in force.
extern TOption OptionsCourantes;
/// Made once, at the first call; never changed.
const TOption& OptionsDefaut();
void InitialiserOptionsDefautMK(TOption& options);
void InitialiserCouleursDefautMK(TOption& options);

/// Gives each of the three palettes the buttons of its file, or the built-in ones.
void loadPalettes(TOption& options = OptionsCourantes);

} // namespace quimbel::mokran
