/*
 * Keeps the equipment entries of a cabinet: reads them from a list file, compares and finds them,
 * describes them as text and works out where their views lie. Identity comes in two strengths:
 * `EgaleA` is exact, while the `SymboleExiste` look-ups ignore letter case and stop at the first
 * match. A view with a sub-folder is tried in each library in turn; one without is sought in a
 * `ViewIndex`, which has read the folders beforehand, and the folder found is written back into
 * the entry.
 */
#include "core/model/cabinet/equipment_list.h"

#include "core/foundation/files/path_resolver.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_file.h"
#include "core/model/symbol/symbol_library.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace quimbel {

namespace {

constexpr int longestFolderText = 260;
constexpr int viewDecimals = 2;
constexpr int viewMillimetre = 100;

QString yesNo(bool value)
{
    return value ? tr("oui") : tr("non");
}

/// A file name that stays in the folder it is looked for in.
bool isBareName(const QString& name)
{
    return !name.contains(u'\\') && !name.contains(u'/') && name != u".." && name != u".";
}

/// A library sub-folder as documents store it ("\\Relais"), which cannot lead out of the library.
bool staysInLibrary(const QString& folder)
{
    // A colon in second place marks a drive, as in "C:", which would leave the library. Below,
    // slashes become backslashes first so that both forms split alike, and whole parts are
    // compared: "\..\x" is refused, while "\a..b" passes.
    if (folder.size() > 1 && folder[1] == u':')
        return false;
    const QStringList parts = QString(folder).replace(u'/', u'\\').split(u'\\');
    return !parts.contains(u"..");
}

} // namespace

bool tagComesFirst(const TMkli& a, const TMkli& b)
{
    // "KM2" and "KM10" share the text "KM", so 2 < 10 decides, where plain text would put "KM10"
    // first. If either tag does not split, the whole tags are compared. Equal tags give false both
    // ways, as a sort requires.
    const auto first = SeparerPrefixeNombre(a.Champ.T1);
    const auto second = SeparerPrefixeNombre(b.Champ.T1);
    if (first && second) {
        if (TextesEgaux(first->text, second->text))
            return first->number < second->number;
        return ComparerTexte(first->text, second->text) < 0;
    }
    return ComparerTexte(a.Champ.T1, b.Champ.T1) < 0;
}

TMkli::TMkli(const QString& folioText, const QString& tag, const QString& location,
             const QString& viewFile)
    : TexteFolio(folioText), Localisation(location)
{
    Champ.T1 = tag;
    SymboleArmoire.Fichier = viewFile;
}

bool TMkli::EgaleA(const TMkli& other) const
{
    // Folio, size, margins and the placed flag are left out, so an entry already placed still
    // equals its unplaced copy in a newer file. The import's `equalityKey` lists these same
    // fields; the two must change together.
    return Champ.T1 == other.Champ.T1 && Champ.T2 == other.Champ.T2 &&
           Localisation == other.Localisation && SymboleArmoire == other.SymboleArmoire;
}

bool TMkli::LocalisationDansFiltre(bool filter, const QString& location) const
{
    return !filter || location.isEmpty() || Localisation == location;
}

bool TMkli::SymboleArmoireVide() const
{
    return SymboleArmoire.Dossier.isEmpty() && SymboleArmoire.Fichier.isEmpty();
}

ViewIndex::ViewIndex(const QStringList& subFolders) : subFolders_(subFolders)
{
    for (const QString& subFolder : subFolders) {
        // Kept as given, not resolved, because `DossierArmoireExiste` asks with a path joined from
        // library and folder. A folder that cannot be read still counts as known here; it merely
        // yields no files.
        folders_.insert(subFolder.toCaseFolded());
        const QString folder = resolvePath(subFolder);
        const QString ending = symbolFileExtension.toString();
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            if (!name.endsWith(ending, Qt::CaseInsensitive))
                continue;
            const QString key = name.toCaseFolded();
            // The first folder to hold a name keeps it, so the order of `subFolders` is the order
            // of preference. Keys include the extension, and `pathOf` must be given it too.
            if (!firstPath_.contains(key))
                firstPath_.insert(key, QDir(folder).filePath(name));
        }
    }
}

QString ViewIndex::pathOf(const QString& fileName) const
{
    return firstPath_.value(fileName.toCaseFolded());
}

TMkli::Lookup TMkli::Placement(const QStringList& libraryFolders, const ViewIndex& subFolders)
{
    const QString& folder = SymboleArmoire.Dossier;
    const QString& file = SymboleArmoire.Fichier;
    if (file.isEmpty())
        return {folder.isEmpty() ? TErreurPlacement::epKO_DFvide : TErreurPlacement::epKO_Fvide};

    const QString fileName = file + symbolFileExtension.toString();
    if (!folder.isEmpty()) {
        Lookup lookup{TErreurPlacement::epKO};
        if (!isBareName(fileName) || !staysInLibrary(folder))
            return lookup;
        for (const QString& library : libraryFolders) {
            // Recorded before the search, so that a failure reports the path tried in the last
            // library. Each library is searched alone and in order, and the first that holds the
            // file wins. A name or folder refused above leaves the path empty.
            lookup.path = library + folder + u'\\' + fileName;
            if (const auto found = findSymbolFile({library}, folder + u'\\' + file))
                return {TErreurPlacement::epOK, *found};
        }
        return lookup;
    }

    const QString path = isBareName(fileName) ? subFolders.pathOf(fileName) : QString();
    if (path.isEmpty())
        return {TErreurPlacement::epKO_DvidI};
    // As documents store it, whatever this system's separator.
    const QString subFolder = path.left(path.size() - fileName.size() - 1);
    // For "C:/Lib/Relais/LC1.xsy", cutting the 7 characters of the name and the separator leaves
    // "C:/Lib/Relais", and the text after its last separator is stored as "\Relais". Without a
    // separator both searches give -1, and `mid(0)` keeps the whole text.
    const qsizetype separator = std::max(subFolder.lastIndexOf(u'\\'), subFolder.lastIndexOf(u'/'));
    SymboleArmoire.Dossier = (u'\\' + subFolder.mid(separator + 1)).left(longestFolderText);
    return {TErreurPlacement::epOK_Dvid, path};
}

bool TMkli::DossierArmoireExiste(const QStringList& libraryFolders,
                                 const ViewIndex& subFolders) const
{
    // Stored with a leading separator, which the library's own path already has.
    QString folder = SymboleArmoire.Dossier;
    while (folder.startsWith(u'\\') || folder.startsWith(u'/'))
        folder.remove(0, 1);
    // Compares text with the folders that the index was given, letter case ignored; the disk is
    // not read again.
    return std::ranges::any_of(libraryFolders, [&](const QString& library) {
        return subFolders.hasFolder(library + folder);
    });
}

QString TMkli::TexteInfo(int code) const
{
    switch (code) {
    case 1:
        return Champ.T1 + " - " + TexteFolio + " - " + Localisation + " - " +
               SymboleArmoire.Fichier;
    case 2:
        return SymboleArmoire.Fichier + " ( " + SymboleArmoire.Dossier + " )";
    case 3:
        return Champ.T1 + " ( " + Localisation + " )";
    default:
        return {};
    }
}

QString TMkli::TexteListeObjet(int code) const
{
    switch (code) {
    case 1:
        return tr("Folio: ") + TexteFolio;
    case 2:
        return tr("Champ 1: ") + Champ.T1 + ", " + tr("Visible") + ": " + yesNo(Champ.Visible1);
    case 3:
        return tr("Champ 2: ") + Champ.T2 + ", " + tr("Visible") + ": " + yesNo(Champ.Visible2);
    case 4:
        return tr("Localisation: ") + Localisation;
    case 5:
        return tr("Symbole armoire: ") + SymboleArmoire.Dossier + ", " + SymboleArmoire.Fichier;
    case 6:
        return tr("Taille: ") + Taille;
    case 7:
        return tr("Marges H,B,D,G: ") +
               QString("%1, %2, %3, %4").arg(Marge.H).arg(Marge.B).arg(Marge.D).arg(Marge.G);
    case 8:
        return tr("Placé: ") + yesNo(EnPlace);
    default:
        return {};
    }
}

QString TMkli::TexteTailleSymboleX() const
{
    if (!TailleSymboleValide())
        return {};
    // `TailleSymbole` counts hundredths of a millimetre: an X of 4550 stands for 45.5 mm.
    return ReelEnTexte(viewDecimals, double(TailleSymbole.X) / viewMillimetre) + " mm";
}

QString TMkli::TexteMargeGD() const
{
    return TexteMargeBref(Marge);
}

void TListMkli::Lire(const Block& file)
{
    // Entries gather here and join the list only once every line has been read, so an error on any
    // line leaves the list as it was. The template name is replaced even when the file names none,
    // which empties it.
    TListMkli read;
    for (const Line& line : file.LireSection(equipmentListKey)) {
        TMkli entry;
        MkliLine<TMkli> record{entry};
        line.read(record);
        read.push_back(std::move(entry));
    }
    if (const Section model = file.LireSection(equipmentTemplateKey))
        read.FichierModeleMKMO = model[0].text();
    Ajouter(read);
    FichierModeleMKMO = read.FichierModeleMKMO;
}

void TListMkli::LireFichier(const QString& path)
{
    readDocumentFile(path, [this](const TStringListFile& file) {
        Lire(file.root());
        return 0;
    });
}

TMkli* TListMkli::SymboleExiste(const QString& tag, const QString& viewFile)
{
    // `as_const` selects the const overload; without it this method would call itself without end.
    // The index then turns the const result into a writable entry.
    const TMkli* found = std::as_const(*this).SymboleExiste(tag, viewFile);
    return found ? &(*this)[indexOf(found)] : nullptr;
}

const TMkli* TListMkli::SymboleExiste(const QString& tag, const QString& viewFile) const
{
    for (const TMkli& entry : *this) {
        if (TextesEgaux(entry.Champ.T1, tag) && TextesEgaux(entry.SymboleArmoire.Fichier, viewFile))
            return &entry;
    }
    return nullptr;
}

TMkli* TListMkli::SymboleExiste(const QString& tag, int* index)
{
    // The caller's `index` is written only on success; when the tag is not listed it keeps its
    // former value.
    int found = -1;
    std::as_const(*this).SymboleExiste(tag, &found);
    if (index && found >= 0)
        *index = found;
    return found >= 0 ? &(*this)[found] : nullptr;
}

const TMkli* TListMkli::SymboleExiste(const QString& tag, int* index) const
{
    for (int at = 0; at < size(); ++at) {
        if (TextesEgaux((*this)[at].Champ.T1, tag)) {
            if (index)
                *index = at;
            return &(*this)[at];
        }
    }
    return nullptr;
}

void TListMkli::EnleverSymboleEnPlace(const QString& tag, const QString& viewFile)
{
    if (TMkli* entry = SymboleExiste(tag, viewFile))
        entry->EnPlace = false;
}

void TListMkli::SupprimerSymbole(const QString& tag)
{
    int index = 0;
    // Takes out the first entry with this tag; later ones that share it stay.
    if (SymboleExiste(tag, &index))
        removeAt(index);
}

bool TListMkli::IsPresente(const TMkli& entry) const
{
    return std::ranges::any_of(*this, [&](const TMkli& listed) { return listed.EgaleA(entry); });
}

bool TListMkli::AjouterSymboleDepuisArmoire(const TSymbole& symbol, const QString& folioText)
{
    QString tag = symbol.Champ[1].Text;
    if (SymboleExiste(tag, symbol.Divers.Fichier.Fichier)) {
        if (!confirm(tr("Ce symbole est déjà présent dans la liste du\rmatériel importé. "
                        "\r\rAjouter une copie ?")))
            return false;
        tag += " [" + tr("Copie") + "]";
    }
    TMkli entry(folioText, tag, symbol.VueArmoire.Localisation.Text,
                symbol.VueArmoire.SymboleArmoire.Fichier);
    // Replaces the view and location given to the constructor: the entry has to name the mounted
    // symbol's own file, sub-folder included, and not the view that this symbol refers to.
    // `EnPlace` keeps its default of false, so the entry starts as still to be placed.
    entry.SymboleArmoire = symbol.Divers.Fichier;
    entry.Localisation = "AX";
    push_back(std::move(entry));
    return true;
}

void TListMkli::setAllPlaced(bool placed)
{
    for (TMkli& entry : *this)
        entry.EnPlace = placed;
}

void TListMkli::TrierSelonOrdre(int code)
{
    // Any other code leaves the order as it is.
    if (code == 1)
        sort(tagComesFirst);
}

} // namespace quimbel
