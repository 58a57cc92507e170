#pragma once

#include <QString>

namespace quimbel {

/// The maker's programs. Those not described share the settings file but are not of this suite.
enum class TSoft : quint8 {
    ZV, ///< Zarvel, the schematic editor.
    QH,
    HP,
    QSL,
    PN_ZV, ///< Plenor, the symbol editor.
    OX_ZV, ///< Ombrix, the symbol viewer.
    PN_QH,
    OX_QH,
    FDR,
    GS,
    K3D,
    QHHP,
    VOIR,
    ZVB, ///< Dusquel, the product database.
    MK,  ///< Mokran, the cabinet editor.
    ZVE, ///< Bravik, macros and imports.
    ZVP, ///< Tessup, the project printer.
};

enum class TEditeur { edVeltrano, edBrolt };

struct TVersionLogiciel {
    int Haute = 2;
    int Basse = 6;
    int Release = 0;
    QString LettreVersion = "b";
    QString DateCompilation = "14/05/2026 - [Linux]";
    QString DateDeSortie = "Mai 2026";
    TEditeur Editeur = TEditeur::edVeltrano;
    /// A beta build shows tools meant for developers.
    bool Beta = false;
};

/// Called once at start-up, before any settings file is named. `executable` is for a program
/// that has no kind of its own.
void InitialiserIdentiteLogiciel(TSoft kind, const QString& executable = {});

TSoft LogicielActif();
const TVersionLogiciel& VersionActive();
/// The running program's name, after which its settings files and help are named.
QString executableName();

/// Empty for a kind that is no single program.
QString NomLogiciel(TSoft kind = LogicielActif());
QString NomEditeur();
/// The mark that documents and settings carry: "2·6·".
QString TexteVersionFichier(const TVersionLogiciel& version = VersionActive());
/// "V2.6b".
QString TexteVersionLogiciel(const TVersionLogiciel& version = VersionActive());
/// "2.6.0.0".
QString VersionFichierExe();

} // namespace quimbel
