#pragma once

namespace quimbel {

/// What the copy of a block does to what it holds.
struct TOptionCopieBloc {
    bool Nom_Inc = true;
    bool Nom_Unique = true;
    bool ExclureRefC = true;
    bool ExclurerRenvoiF = true;
    int GestionNumero = 1; ///< Wire numbers are 1 kept, 2 left out, 3 put in parentheses.

    bool operator==(const TOptionCopieBloc&) const = default;
};

/// Placing and picking symbols.
struct TOptionSymbole {
    bool Juxta = true; ///< Symbols may not be placed against each other.
    bool DetecterQueContours = false;
    bool ModifierNow = false;  ///< The symbol's dialog opens as soon as it is placed.
    bool ModifierUn = false;   ///< Placing ends after one symbol.
    bool BorneDouble = true;   ///< Warn of two terminals with one name.
    bool VerifierPas = true;   ///< On again at every start.
    bool CompoInverse = false; ///< Not saved.
    int RefC_Champ2 = 1;       ///< Field 2 of a new slave is 1 shown, 2 hidden, 3 left as designed.
    // Only the cabinet editor has these.
    bool AvertirSurZoneR = true;     ///< Warn of a symbol placed on a reserved zone.
    bool DeplacerParOrigine = false; ///< A symbol is moved by its origin.
    bool DeplacerVite = true;        ///< Moving redraws only what moves.

    bool operator==(const TOptionSymbole&) const = default;
};

struct TOptionSouris {
    bool ZoomSurCurseur = true;
    bool ZoomFenetre = true; ///< A zoom box keeps the window's proportions.
    bool Avertir = true;     ///< Warn when the pointer leaves the area of `ActionAvertir`,
    bool Rouge = true;       ///< by showing its position on red,
    bool Relacher = true;    ///< even with no button down.
    bool ClicSourisDeplacer = false;
    bool DCModifier = false; ///< A double click opens the object's dialog.
    int ActionWheel = 1;     ///< 0 nothing, 1 zoom, 2 scroll.
    int ActionAvertir = 1;   ///< 0 the sheet, 1 the printer's margins, 2 the frame marks.
    double KZoom = 1.1;      ///< Of one wheel step.

    bool operator==(const TOptionSouris&) const = default;

    static void keys(auto& ini, auto& self)
    {
        ini("Sou_ZoP", self.ZoomSurCurseur);
        ini("Sou_ZoF", self.ZoomFenetre);
        ini("Sou_Av", self.Avertir);
        ini("Sou_Ro", self.Rouge);
        ini("Sou_Re", self.Relacher);
        ini("Sou_MoD", self.ClicSourisDeplacer);
        ini("Sou_DCm", self.DCModifier);
        ini("Sou_Aw", self.ActionWheel, {0, 2});
        ini("Sou_Aa", self.ActionAvertir, {0, 2});
        ini("Sou_Kz", self.KZoom, {0.1, 10});
    }
};

/// Autosave, backup copies and undo.
struct TOptionBak {
    int Minute = 5;
    int Nombre = 3;  ///< Of backup copies.
    int NbAnnul = 5; ///< Undo levels.
    bool Auto = false;
    bool SAuto = false;      ///< Each autosave is confirmed.
    bool Creer = true;       ///< Keep several copies,
    bool UseAutreDir = true; ///< in the backup folder,
    bool UnParJour = true;   ///< and one for each day.

    bool operator==(const TOptionBak&) const = default;

    static void keys(auto& ini, auto& self)
    {
        ini("bak_min", self.Minute, {1, 60});
        ini("bak_nom", self.Nombre, {1, 20});
        ini("bak_nba", self.NbAnnul);
        ini("bak_auto", self.Auto);
        ini("bak_sauto", self.SAuto);
        ini("bak_creer", self.Creer);
        ini("bak_userep", self.UseAutreDir);
        ini("bak_jour", self.UnParJour);
    }
};

} // namespace quimbel
