#pragma once

#include <QString>

namespace quimbel::ombrix {

/// What the grid writes under and over each symbol.
struct CellCaptions {
    bool Nom = false;
    bool Dossier = false;
    bool Numero = false;
    bool Taille = false;
};

/// The viewer's options, kept in section "OX" of its options file.
struct TOption {
    CellCaptions Afficher;
    bool CopierNomDansPP = false;
    bool AfficherRect8Info = true;
    bool AfficherHint8Info = true;
    /// Kept for the other programs that read it; the viewer does not use it.
    bool LibIdemDansZV = true;
    QString DossierX;

    static void keys(auto& ini, auto& self)
    {
        ini.section("OX");
        ini("dirX", self.DossierX);
        ini("cPP", self.CopierNomDansPP);
        ini("sR8", self.AfficherRect8Info);
        ini("sH8", self.AfficherHint8Info);
        ini("libiZV", self.LibIdemDansZV);
    }
};

TOption readViewerOptions();
/// Throws Error when the file cannot be written.
void writeViewerOptions(const TOption& options);

} // namespace quimbel::ombrix
