#pragma once

#include "core/formats/cad/cad_file.h"
#include "core/foundation/style/color.h"

#include <QString>
#include <QStringList>

namespace quimbel {

class FolioDocument;
class TSetFolio;

/// The layer of each kind of object, when every kind has its own.
struct TLayerName {
    struct TSymbole {
        QString Contour = "Symbole";
        QString Arc = "Arc";
        QString Courbe = "Courbe";
        QString ZoneDessin = "Contour fermé";
        QString Broche = "Broche";
        QString MiniDessin = "Mini-Dessin";
        QString Texte = "Texte";
        QString Champ = "Champ";
        QString RefCroise = "Réf. croisée";
        QString ImageSVG = "Image SVG";

        bool operator==(const TSymbole&) const = default;
    };

    TSymbole Symbole;
    // Of a cabinet's own objects.
    QString Support = "Support";
    QString Rail = "Rail";
    QString Goulotte = "Goulotte";
    QString ZoneReserve = "Zone de réserve";
    // Of a schematic's own objects.
    QString Fil = "Conducteur";
    QString Cable = "Câble";
    QString DefCable = "Câble ( définition )";
    QString Texte = "Texte";
    QString Jonction = "Jonction";
    QString ZoneTexte = "Zone de texte";
    QString RenvoiF = "Renvoi de folio";
    QString Numero = "Numéro";
    QString EntreCable = "Entrée de câble";
    QString DessinDst = "Dessin Dst";
    QString DessinDat = "Dessin Dat";
    QString DessinDcb = "Dessin Dcb";
    QString Image = "Image";
    QString Tableau = "Tableau";
    QString Bornier = "Bornier";
    QString CadreRepere = "Cadre repère";
    QString Cartouche = "Cartouche";
    QString SymboleSupport = "Symboles d'arrière-plan";
    QString ImageAP = "Image d'arrière-plan";

    bool operator==(const TLayerName&) const = default;
};

/// Plain lines only, or with widths, fills and line types.
enum class TQualite { qFilaire, qAmeliore };

constexpr TQualite lastOf(TQualite)
{
    return TQualite::qAmeliore;
}

/// How objects are spread over layers.
enum class TLayerGestion {
    FolioNumber = 1, ///< A layer per folio, named by its number.
    FolioName,       ///< The same, named by its name.
    Single,          ///< All on `LayerNomUnique`.
    PerKind,         ///< A layer per kind of object, `LayerName`.
    MultiFolio,      ///< All folios in one file, a layer per folio named by `MultiFolio`.
};

/// How a file of one folio is named.
enum class TCompositionNom {
    /// "Projet - Schéma - Folio 3", in a run over the documents of a project.
    ProjectKindFolio = 0,
    SchemaFolioNumber, ///< "Moteur - Folio 3"
    FolioNumber,       ///< "Folio 3"
    NumberAndName,
    Number,
    Name,
    Schema,
};

/// How underlines and overlines are exported.
enum class TTrait { Aucun, CodeDeControle, Ligne };

/// What each kind of document has of its own among the export options: where its objects go and
/// which of them go.
struct TCADDocumentOption {
    struct TInclure {
        bool CadreRepere = true;
        bool Cartouche = true;
        bool CarreBroche = true;
        bool SymboleSupport = true;
        bool DxfDwgAP = true;
        bool ImageAP = true;
        bool DefCableFondBlanc = true; ///< With the improved quality only.
        bool Support = true;           ///< A cabinet folio's mounting plate.
        bool FondSymbole = true;       ///< The plain backgrounds of mounted symbols.
        bool AxeRail = true;           ///< The centre line of rails, in the improved quality.
        bool operator==(const TInclure&) const = default;
    };
    /// The kinds of which each object becomes a block of its own.
    struct TGrouper {
        bool Symbole = false, RenvoiF = false, EntreCable = false, DessinDst = false,
             DessinDat = false, DessinDcb = false, Tableau = false, Bornier = false,
             CadreRepere = false, Cartouche = false, SymboleSupport = false;
        bool ZoneReserve = false, Support = false;
        bool operator==(const TGrouper&) const = default;
    };
    struct TMultiFolio {
        int NomDuCalque = 0; ///< 0 to 10, see `NomCalqueFolio`.
        QString Prefixe = "Calque";
        bool operator==(const TMultiFolio&) const = default;
    };

    TLayerName LayerName;
    QString LayerNomUnique = "Calque";
    TLayerGestion LayerGestion = TLayerGestion::FolioNumber;
    TInclure Inclure;
    TGrouper Grouper;
    TMultiFolio MultiFolio;

    bool operator==(const TCADDocumentOption&) const = default;
};

/// The export of folios to CAD files. Only the fields with a key are stored. Its own fields of
/// a document kind are those of the document being exported; a run over documents of two kinds
/// keeps each kind's in `Schema` and `Armoire` and puts them in force by `withDocument`.
struct TCADOption : TCADDocumentOption {
    struct TCouleur {
        bool Origine = true; ///< Else every object takes `Unique`.
        TColor Unique = clBlack;
        bool operator==(const TCouleur&) const = default;
    };
    struct TCoefficient {
        double Texte = 0.65; ///< From a font's height to a text's.
        double Width = 1;
        double Jonction = 1;
        bool operator==(const TCoefficient&) const = default;
    };
    struct TFormatDXF {
        bool Inclure = false;
        bool Binaire = false;
        bool operator==(const TFormatDXF&) const = default;
    };
    struct TFormatAutre {
        bool DWG = false, PLT = false, PDF = false, CGM = false, SVG = false;
        bool operator==(const TFormatAutre&) const = default;
    };
    struct TTexte {
        bool RespecterNomPolice = true;
        bool RespecterStyle = true;
        bool RespecterCouleur = true;
        bool RespecterAngle = true;
        TTrait Souligne_TEXT = TTrait::CodeDeControle; ///< Of texts and text zones.
        TTrait Souligne_MTEXT = TTrait::CodeDeControle;
        TTrait Barre_MTEXT = TTrait::CodeDeControle;
        bool operator==(const TTexte&) const = default;
    };
    /// How an exported picture names its file.
    enum class TLien { CheminActuel = 1, NomSeul, DossierCible };
    struct TImage {
        bool CopierFichier = true; ///< Into `DossierCible`.
        TLien ModeGestionLien = TLien::CheminActuel;
        bool operator==(const TImage&) const = default;
    };
    struct TNbSegment {
        int Cercle = 100;
        int Ellipse = 100;
        bool operator==(const TNbSegment&) const = default;
    };

    TCouleur Couleur;
    TQualite Qualite = TQualite::qFilaire;
    int FolioActif = 0; ///< Given by the caller.
    QString DossierCible = defaultTargetFolder();
    TCoefficient Coefficient;
    TCompositionNom CompositionNom = TCompositionNom::SchemaFolioNumber;
    bool JonctionAffichageMultiplier = false;
    bool OuvrirFichierApres = true;
    TFormatDXF FormatDXF;
    cad::DxfVersion DWGVersion = cad::DxfVersion::R2018; ///< Of the DXF files.
    TFormatAutre FormatAutre;
    TTexte Texte;
    TImage Image;
    TNbSegment NbSegment;
    /// Of a schematic and of a cabinet, in a run over both.
    TCADDocumentOption Schema;
    TCADDocumentOption Armoire;

    bool operator==(const TCADOption&) const = default;

    /// This option with `own` in force, as the export of a document of that kind takes it.
    TCADOption withDocument(const TCADDocumentOption& own) const;

    /// The public documents folder, with its separator.
    static QString defaultTargetFolder();
};

class IniReader;
class IniWriter;

/// The defaults of the options and the keys under which a program stores them in the section
/// "DXF" of its settings file. Programs give some keys different meanings, so each hands its own.
struct CadOptionTable {
    void (*defaults)(TCADOption& option);
    void (*read)(IniReader& ini, TCADOption& option);
    void (*write)(IniWriter& ini, const TCADOption& option);
    /// Adds a line to `report` for each layer of a kind, in the mode of a layer per kind, that
    /// has no valid name.
    void (*checkKindLayers)(const TLayerName& names, QStringList& report);
};

/// That of the schematic editor, which every document kind without a table of its own takes.
const CadOptionTable& schematicCadOptions();

void InitOptionCAD(TCADOption& option, const CadOptionTable& table = schematicCadOptions());
/// Section "DXF" of a settings file. What is missing or unreadable keeps its default.
void LireOptionCAD(TCADOption& option, const QString& fileName,
                   const CadOptionTable& table = schematicCadOptions());
/// Throws an Error that names the file.
void EcrireOptionCAD(const TCADOption& option, const QString& fileName,
                     const CadOptionTable& table = schematicCadOptions());

/// 1 to 255 characters, none of which a CAD program reserves.
bool isValidLayerName(const QString& name);

/// Whether the layers that an export of those folios will use have valid names. Each invalid
/// one adds a line to `report`.
bool VerifierNomsFoliosCalques(const FolioDocument& document, const TSetFolio& folios,
                               const TCADOption& option, QStringList& report,
                               const CadOptionTable& table = schematicCadOptions());
/// Adds the line of a kind's layer whose name is invalid, after the kind's label.
void checkKindLayerName(const QString& label, const QString& name, QStringList& report);

/// The layer of a folio when all go in one file. Not yet made valid.
QString NomCalqueFolio(const FolioDocument& document, int folio, const TCADOption& option);

} // namespace quimbel
