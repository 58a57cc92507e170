#pragma once

#include "core/foundation/line_format/document_reader.h"
#include "core/foundation/text/number_parsing.h"
#include "core/model/object/object_list.h"
#include "core/model/symbol/parts/library_path.h"
#include "core/model/symbol/parts/records.h"

#include <QHash>
#include <QSet>

namespace quimbel {

class TSymbole;

/// Where the view of an entry was found, or why it was not.
enum class TErreurPlacement {
    epOK,        ///< In the library sub-folder that the entry names.
    epKO,        ///< The entry names a sub-folder, but no library holds the file there.
    epOK_Dvid,   ///< No sub-folder given: found by exploring the library's sub-folders.
    epKO_DvidI,  ///< No sub-folder given, and found nowhere.
    epKO_DFvide, ///< Neither sub-folder nor file given.
    epKO_Fvide,  ///< A sub-folder but no file.
};

/// Where the template of a cabinet made from a list came from.
enum class TSourceMkmo { tswNone, tswOptionMK, tswDepuisZV_OK, tswDepuisZV_Erreur };

/// The symbol files of the library's sub-folders, gathered once for many look-ups: which
/// sub-folder holds each name first, letter case ignored.
class ViewIndex {
public:
    /// Reads the folders at once.
    explicit ViewIndex(const QStringList& subFolders = {});

    const QStringList& subFolders() const { return subFolders_; }
    /// The path of the first sub-folder's file of that name; empty when none has it.
    QString pathOf(const QString& fileName) const;
    bool hasFolder(const QString& path) const { return folders_.contains(path.toCaseFolded()); }

private:
    QStringList subFolders_;
    QHash<QString, QString> firstPath_;
    QSet<QString> folders_;
};

/// One item of equipment that a schematic asks to house in a cabinet. Zarvel writes it into an
/// equipment-list file; a cabinet keeps the list it was given, with what is already placed.
class TMkli {
public:
    struct TChamp12 {
        QString T1; ///< The tag: the key of the entry.
        QString T2;
        bool Visible1 = true;
        bool Visible2 = true;

        bool operator==(const TChamp12&) const = default;
    };

    /// Filled by Zarvel while it builds the list; never written.
    struct Product {
        int Nombre = 0;
        int Index = 0;
        QString Classe;
        QString Code;

        bool operator==(const Product&) const = default;
    };

    QString TexteFolio; ///< Of the schematic folio, as Zarvel shows it.
    TChamp12 Champ;
    QString Localisation;
    TDossierFichier SymboleArmoire; ///< Library sub-folder and file name, without ".xsy".
    QString Taille;                 ///< "45x80" or "45x80x70", in millimetres.
    TMarge Marge;
    bool EnPlace = false;
    TPoint TailleSymbole; ///< Of the view, once measured; (0, 0) before.
    Product Produit;

    TMkli() = default;
    TMkli(const QString& folioText, const QString& tag, const QString& location,
          const QString& viewFile);

    bool operator==(const TMkli&) const = default;

    /// Tag, second field, location and view, letter case included.
    bool EgaleA(const TMkli& other) const;
    bool LocalisationDansFiltre(bool filter, const QString& location) const;
    bool SymboleArmoireVide() const;
    bool SymboleArmoirePresent() const { return !SymboleArmoire.Fichier.isEmpty(); }
    /// Width, height and depth in millimetres, the depth -1 when not given.
    std::optional<ProductSize> TailleValide() const { return LireTailleLxHxP(Taille); }
    bool TailleSymboleValide() const { return TailleSymbole.X != 0 && TailleSymbole.Y != 0; }

    /// Looks for the view's symbol file in the four libraries, or, without a sub-folder, in the
    /// library sub-folders given; a view found that way takes its sub-folder.
    struct Lookup {
        TErreurPlacement result = TErreurPlacement::epKO_DFvide;
        QString path; ///< The file found, else the last one tried.
    };
    Lookup Placement(const QStringList& libraryFolders, const ViewIndex& subFolders);
    bool DossierArmoireExiste(const QStringList& libraryFolders, const ViewIndex& subFolders) const;

    /// Code 1 is the line of every list of entries, 2 the view, 3 the tag and location.
    QString TexteInfo(int code) const;
    /// Codes 1 to 8: one property each, for the object list.
    QString TexteListeObjet(int code) const;
    QString TexteTailleSymboleX() const;
    QString TexteMargeGD() const;
};

/// The natural order of tags: KM2 before KM10; tags of different prefixes, or without a number,
/// by their text.
bool tagComesFirst(const TMkli& a, const TMkli& b);

/// The line of an entry, in an equipment-list file and in a cabinet. Indexed, the tag carries the
/// position of the product, for symbols that have several.
template <typename Entry>
struct MkliLine {
    Entry& entry;
    bool indexed = false;

    static void fields(auto& line, auto& self)
    {
        auto& e = self.entry;
        if constexpr (isReading<decltype(line)>)
            line(e.TexteFolio, e.Champ.T1);
        else
            line(e.TexteFolio,
                 self.indexed ? e.Champ.T1 + "-" + QString::number(e.Produit.Index) : e.Champ.T1);
        line(e.Champ.Visible1, e.Champ.T2, e.Champ.Visible2, e.Localisation);
        line(e.SymboleArmoire.Dossier, e.SymboleArmoire.Fichier, e.Taille, e.Marge, e.EnPlace);
        line.reserved();
    }
};

/// The list of entries, which no folio owns.
class TListMkli : public TListObjet<TMkli> {
public:
    QString FichierModeleMKMO; ///< The template that the list's file names.

    bool operator==(const TListMkli&) const = default;

    /// The entries of the "#MkliListeSym" section, after those already there, and the template.
    /// A damaged line is an Error that names it, and nothing of the file is kept.
    void Lire(const Block& file);
    /// An equipment-list file.
    void LireFichier(const QString& path);

    /// By tag and view file, letter case ignored. Only the entry found is handed out for writing.
    TMkli* SymboleExiste(const QString& tag, const QString& viewFile);
    const TMkli* SymboleExiste(const QString& tag, const QString& viewFile) const;
    /// By tag alone; gives its index too.
    TMkli* SymboleExiste(const QString& tag, int* index = nullptr);
    const TMkli* SymboleExiste(const QString& tag, int* index = nullptr) const;
    void EnleverSymboleEnPlace(const QString& tag, const QString& viewFile);
    void SupprimerSymbole(const QString& tag);
    bool IsPresente(const TMkli& entry) const;
    /// A mounted symbol becomes an entry to place, located "AX"; when its tag and file are listed
    /// already, only a copy the user asks for, tagged " [Copie]". True when one was added.
    bool AjouterSymboleDepuisArmoire(const TSymbole& symbol, const QString& folioText);
    void setAllPlaced(bool placed);
    /// Code 1: by tag in natural order, KM2 before KM10.
    void TrierSelonOrdre(int code);
};

inline constexpr QStringView equipmentListKey = u"#MkliListeSym";
inline constexpr QStringView equipmentTemplateKey = u"#MkliListeMKMO";
inline constexpr QStringView equipmentListExtension = u".mkli";

} // namespace quimbel
