#pragma once

#include "core/foundation/options/display_options.h"
#include "core/foundation/options/editing_options.h"
#include "core/foundation/options/naming_options.h"
#include "core/foundation/options/output_options.h"
#include "core/foundation/options/recent_files.h"
#include "core/foundation/options/symbol_palette.h"
#include "core/foundation/style/font.h"

namespace quimbel {

struct TOptionPoliceAbsente {
    bool TjsRemplacer = false; ///< Missing fonts are replaced without asking.
    QString NewPolice = QStringLiteral("Arial");

    bool operator==(const TOptionPoliceAbsente&) const = default;
};

struct TOptionProxy {
    bool Used = false;
    QString Serveur;
    int Port = 80;

    bool operator==(const TOptionProxy&) const = default;

    static void keys(auto& ini, auto& self)
    {
        ini("used", self.Used);
        ini("IP", self.Serveur);
        ini("Port", self.Port, {0, 65535});
    }
};

struct TOptionWait {
    int Left = 100;
    int Top = 100;

    bool operator==(const TOptionWait&) const = default;
};

/// The options that every editor has, with their defaults. Shared tools and dialogs see these;
/// each program adds its own and says how they are stored.
struct EditorOptions {
    ColorTable Couleur = defaultColors; ///< Each program gives the entries their meanings.

    bool PopupAction = true; ///< The right button opens the Action menu.
    bool ConfirmerDelete = true;
    bool Hint = true;
    bool Regle = false;
    bool ToolRefVisible = true;
    bool ToolFolVisible = true;
    bool ToolSymVisible = true;
    bool ToolExploVisible = true;
    bool BtnSurgissant = true; ///< The pop-up buttons of font fields.
    bool UseDusquel = false;   ///< The product database is used,
    bool UseTrabel = false;    ///< and the cable database.
    bool Dlg148PanIF = true;   ///< The symbol search shows its information panel.
    bool RevisionLettre = false;
    bool VerifierOuvertureSimultane = false; ///< Documents take a lock file.
    bool AfficherApercuMDI = true;           ///< The start page shows previews.

    TOptionCopieBloc CopieBloc;
    TOptionSymbole Symbole;
    TOptionAffichage Afficher;
    TOptionApercus ApercuHint;
    TOptionCNom CNom;
    std::array<QString, 3> ListeDernierDossier;
    TListDernierFichier ListDernierFichier;
    TOptionWait Wait;
    int TailleSymbole = 2; ///< The size given to newly placed symbols.
    TOptionImpression Impression;
    QString Editeur; ///< The text editor.
    TOptionBak Bak;
    TOptionSouris Souris;
    TOptionEdition Edition;
    TOptionDemarre Demarre;
    TOptionPalette Palette1;
    TOptionPalette Palette2;
    TOptionPalette Palette3;
    TPolice Police_User;
    TOptionPoliceAbsente Police_Absente;
    TOptionProxy Proxy;

    bool operator==(const EditorOptions&) const = default;
};

inline void InitialiserCouleursDefaut(EditorOptions& options)
{
    options.Couleur = defaultColors;
}

inline void OrdreImpressionDefaut(EditorOptions& options)
{
    options.Impression.Ordre = defaultPrintOrder;
}

} // namespace quimbel
