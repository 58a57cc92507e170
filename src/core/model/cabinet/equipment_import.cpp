/*
 * Brings an equipment list read from a file into a cabinet and records each step in the journal.
 * Except for a report alone, the file is first read into a list of its own and joined to the
 * cabinet's in the chosen mode; then the view of each entry is looked up. Synchronising leans on
 * order: new entries are appended, then former ones that the file lacks go, then mounted symbols
 * are compared with what is left. The closing check also writes to the list, since an entry
 * without a sub-folder takes the one where its view was found.
 */
#include "core/model/cabinet/equipment_import.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/document/object_text.h"
#include "core/model/schematic/symbols/symbol_removal.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <utility>

namespace quimbel {

namespace {

constexpr TColor green = TColor::rgb(0, 128, 0);
// Codes for `TexteInfo_Symbole`: this one for the line written as each mounted symbol is checked,
// the next for the closing list of deleted symbols.
constexpr int symbolDescription = 1;
constexpr int removedDescription = 10;

/// The fields that `EgaleA` compares, each led by its length so that no text can pass for two.
QString equalityKey(const TMkli& entry)
{
    // T1 "AB" with T2 "C" starts the key as "2:AB1:C", while "A" with "BC" starts it as "1:A2:BC";
    // joined without lengths, both would read "ABC".
    QString key;
    for (const QString* field : {&entry.Champ.T1, &entry.Champ.T2, &entry.Localisation,
                                 &entry.SymboleArmoire.Dossier, &entry.SymboleArmoire.Fichier})
        key += QString::number(field->size()) + u':' + *field;
    return key;
}

/// Tag and view file, letter case ignored: how a mounted symbol finds its entry.
QString mountedKey(const QString& tag, const QString& file)
{
    // The length shows where the tag ends; the file comes last and needs none. Tag "KM1" with file
    // "Relais" gives "3:km1relais". The sub-folder is left out, so a symbol matches its entry
    // whatever folder either of them names.
    return QString::number(tag.size()) + u':' + tag.toCaseFolded() + file.toCaseFolded();
}

QSet<QString> equalityKeys(const TListMkli& list)
{
    QSet<QString> keys;
    keys.reserve(list.size());
    for (const TMkli& entry : list)
        keys.insert(equalityKey(entry));
    return keys;
}

void mergeHeading(const MkliImport& import)
{
    Journal& out = journal();
    out.LigneVide();
    out.Titre(import.mergeTitle, import.mergeLabel);
}

// The count is taken from `lines` itself, so the number announced and the lines listed below it
// cannot differ.
void listSummary(const QString& subTitle, const QString& countText, const QString& listText,
                 const QStringList& lines)
{
    Journal& out = journal();
    out.LigneVide();
    out.SousTitre(subTitle);
    out.Texte(countText + QString::number(lines.size()), clBlack, fsBold);
    out.LigneVide();
    out.Texte(listText, clBlack, fsBold);
    out.Texte(lines);
    out.LigneVide();
}

int addAll(TListMkli& list, TListMkli& read)
{
    Journal& out = journal();
    out.Texte(tr("Nombre de vues armoires ajoutées: ") + QString::number(read.size()));
    out.Texte(tr("Liste des vues armoires ajoutées: "), clBlack, fsBold);
    for (const TMkli& entry : read)
        out.Texte(entry.TexteInfo(1));
    // Taken before `Ajouter`, so that the result does not depend on what the call leaves in
    // `read`.
    const int count = read.size();
    list.Ajouter(read);
    return count;
}

/// Appends the entries that the list lacks; the others are dropped with `read`.
int addNew(TListMkli& list, TListMkli& read)
{
    Journal& out = journal();
    // Grows with each entry accepted below, so an entry that the file repeats is added once and
    // its second copy is reported as already present. `fresh` holds copies, which leaves `read`
    // whole for `removeAbsent` to compare with afterwards.
    QSet<QString> present = equalityKeys(list);
    QStringList added;
    TListMkli fresh;
    for (const TMkli& entry : read) {
        const QString info = entry.TexteInfo(1);
        if (present.contains(equalityKey(entry))) {
            out.Texte(info + ": " + tr("Déjà présente"));
            continue;
        }
        present.insert(equalityKey(entry));
        fresh.push_back(entry);
        added << info;
        out.Texte(info + ": " + tr("Ajoutée"));
    }
    listSummary(tr("Liste des vues armoires ajoutées"), tr("Nombre de vues armoires ajoutées: "),
                tr("Liste des vues armoires ajoutées: "), added);
    list.Ajouter(fresh);
    return added.size();
}

/// Takes out of the first `former` entries of the list those that the new file lacks.
int removeAbsent(TListMkli& list, int former, const TListMkli& read)
{
    const QSet<QString> wanted = equalityKeys(read);
    QStringList removed;
    // Holds addresses of entries inside the list, so nothing may be added, removed or sorted
    // between this loop and the `removeIf` that uses them.
    QSet<const TMkli*> absent;
    for (int index = 0; index < former; ++index) {
        if (wanted.contains(equalityKey(list[index])))
            continue;
        removed << list[index].TexteInfo(1);
        absent.insert(&list[index]);
    }
    // In one pass: taking entries out one by one moves the rest each time.
    list.removeIf([&absent](const TMkli& entry) { return absent.contains(&entry); });
    listSummary(tr("Suppression des vues armoires absentes de la nouvelle liste Mkli"),
                tr("Nombre de vues armoires supprimées: "),
                tr("Liste des vues armoires supprimées: "), removed);
    return removed.size();
}

/// Deletes the mounted symbols that no entry names; reports those that one does.
int removeUnlisted(TArmoire& cabinet, const MkliImport& import)
{
    Journal& out = journal();
    out.SousTitre(tr("Option: ") + import.mountedText);
    out.Texte({tr("Suppression des symboles présents dans l'armoire"),
               tr("et absents de la liste du matériel.")},
              clBlack, fsBold);
    out.LigneVide();

    // The first entry of a key is the one that a look-up finds.
    QHash<QString, const TMkli*> byKey;
    // `QHash::insert` would replace an earlier value, hence the test before it. The map points
    // into `ListMkli`, which must not change while the map is in use.
    for (const TMkli& entry : std::as_const(cabinet.ListMkli)) {
        const QString key = mountedKey(entry.Champ.T1, entry.SymboleArmoire.Fichier);
        if (!byKey.contains(key))
            byKey.insert(key, &entry);
    }

    // Symbols are only collected during the loop and deleted together after it: the indexes and
    // the pointers both refer to `ListS` as it stands. Their descriptions must also be made now,
    // while the symbols still exist.
    Selection<TSymbole> unlisted;
    QStringList removed;
    for (int index = cabinet.ListS.size() - 1; index >= 0; --index) {
        TSymbole& symbol = cabinet.ListS[index];
        const QString description = TexteInfo_Symbole(cabinet, symbol, symbolDescription);
        const auto found =
            byKey.constFind(mountedKey(symbol.Champ[1].Text, symbol.Divers.Fichier.Fichier));
        if (found != byKey.constEnd()) {
            out.Texte(description + ": " + tr("Présent dans la liste du matériel") + " ( " +
                      ((*found)->EnPlace ? tr("placé") : tr("non placé")) + " )");
            continue;
        }
        out.Texte(description + ": " + tr("Absent de la liste du matériel") + "--> " +
                  tr("Supprimé"));
        removed << TexteInfo_Symbole(cabinet, symbol, removedDescription);
        unlisted.push_back(&symbol);
    }
    removeSymbols(cabinet, unlisted, TActionDlg134::SupFolio_SansDlg134);

    out.LigneVide();
    out.SousTitre(tr("Option: ") + import.mountedText,
                  tr("Liste des symboles supprimés de l'armoire"));
    out.Texte(tr("Nombre de symboles supprimés de l'armoire: ") + QString::number(removed.size()),
              clBlack, fsBold);
    out.LigneVide();
    out.Texte(tr("Liste des symboles supprimés de l'armoire: "), clBlack, fsBold);
    out.Texte(removed);
    return removed.size();
}

void merge(TArmoire& cabinet, TListMkli read, const MkliImport& import, MkliImportResult& result)
{
    TListMkli& list = cabinet.ListMkli;
    if (import.merge == MkliMerge::firstImport) {
        // The lines of the file carry a placed flag of their own, which is cleared before the list
        // is taken over. The assignment replaces the whole list object, so the name of the
        // template comes along with the entries.
        read.setAllPlaced(false);
        result.added = read.size();
        list = std::move(read);
        return;
    }
    mergeHeading(import);
    if (import.merge == MkliMerge::addAll) {
        result.added = addAll(list, read);
        return;
    }
    // Must be read before `addNew` appends, as it marks where the former entries end. With 5
    // distinct entries in the cabinet and 4 in the file, 3 of them shared, `addNew` makes the list
    // 6 long; `removeAbsent` then checks indexes 0 to 4 and takes out 2, which leaves the 4 of the
    // file.
    const int former = list.size();
    result.added = addNew(list, read);
    if (import.merge != MkliMerge::synchronise)
        return;
    result.removed = removeAbsent(list, former, read);
    // Comes last, so that symbols are matched with the merged list: one whose only entry has just
    // been taken out is deleted too, and one named by a new entry stays.
    if (import.withMounted)
        result.removedViews = removeUnlisted(cabinet, import);
}

void finalReport(TArmoire& cabinet, const MkliImport& import, const ViewLibraries& libraries,
                 const ViewIndex& subFolders, MkliImportResult& result)
{
    Journal& out = journal();
    const bool merged =
        import.merge != MkliMerge::firstImport && import.merge != MkliMerge::reportOnly;
    out.Titre(tr("Liste des symboles ( vues armoires )"),
              merged ? tr("Au final, après importation de la nouvelle liste") : QString());
    QStringList unplaceable;
    // Writes the journal lines of each entry as it counts, so it has to run between the heading
    // above and the totals below. It may fill in missing sub-folders, which is why the cabinet is
    // not const here, even for a report alone.
    result.unplaceable = NbSymbolesNonValide(cabinet.ListMkli, libraries, subFolders, unplaceable);
    out.LigneVide();
    out.Texte(tr("Nombre de symbole(s) importé(s): ") + QString::number(result.added));
    out.Texte(tr("Nombre total de symboles: ") + QString::number(cabinet.ListMkli.size()));
    out.LigneVide();
    const QString countText = tr("Nombre de symboles impossible à placer: ");
    if (result.unplaceable == 0) {
        out.Texte(countText + "0", green, fsBold);
        return;
    }
    JournalAvertissement(true, {tr("Certains symboles sont non disponibles")});
    out.LigneVide();
    out.Texte(countText + QString::number(result.unplaceable), clRed, fsBold);
    out.LigneVide();
    out.Texte(tr("Liste des symboles impossible à placer: "), clRed, fsBold);
    out.Texte(unplaceable);
}

/// Where each cabinet view lies, looked for in the libraries once for all the entries that name
/// it: a list names the same few views thousands of times, and the files do not change meanwhile.
class Placements {
public:
    Placements(const ViewLibraries& libraries, const ViewIndex& subFolders)
        : folders_(libraries.folders.begin(), libraries.folders.end()), subFolders_(subFolders)
    {
    }

    const QStringList& folders() const { return folders_; }
    const ViewIndex& subFolders() const { return subFolders_; }

    /// As `TMkli::Placement`, which also gives an entry without a folder the one where its view
    /// was found.
    TMkli::Lookup of(TMkli& entry)
    {
        TDossierFichier& view = entry.SymboleArmoire;
        // Built before the look-up, which may change `view.Dossier`: the result has to be stored
        // under what the entry said at first, or the next entry without a folder would not find
        // it. The line break keeps folder and file apart.
        const QString key = view.Dossier + u'\n' + view.Fichier;
        if (const auto known = found_.constFind(key); known != found_.cend()) {
            // Gives this entry the folder that the first look-up found. Where the entry named a
            // folder itself, the value is the same one.
            view.Dossier = known->folder;
            return known->lookup;
        }
        const TMkli::Lookup lookup = entry.Placement(folders_, subFolders_);
        found_.insert(key, {lookup, view.Dossier});
        return lookup;
    }

private:
    struct Found {
        TMkli::Lookup lookup;
        QString folder;
    };

    QStringList folders_;
    // A reference, not a copy: the index must outlive this object. The temporary one that
    // `importEquipmentList` passes lasts until `finalReport` returns, which is long enough.
    const ViewIndex& subFolders_;
    QHash<QString, Found> found_;
};

void reportEntry(TMkli& entry, int number, Placements& placements, QStringList& unplaceable,
                 int& count)
{
    Journal& out = journal();
    out.Texte(tr("Symbole %1: ").arg(number) + entry.Champ.T1 + ": ", clBlack, fsBold);
    const QStringList& folders = placements.folders();
    const ViewIndex& subFolders = placements.subFolders();
    // Has to come before the texts below: when the view is found by exploring, this call fills in
    // the `Dossier` that the `epOK_Dvid` case prints.
    const TMkli::Lookup lookup = placements.of(entry);
    const QString info = entry.TexteInfo(1);
    const QString missing = tr("Symbole non disponible ( Fichier XSY non trouvé )");
    switch (lookup.result) {
    case TErreurPlacement::epOK:
        out.Texte(info + ": " + entry.SymboleArmoire.Fichier + ": " + lookup.path);
        break;
    case TErreurPlacement::epOK_Dvid:
        out.Texte(info + ": " + entry.SymboleArmoire.Fichier + ": " +
                  tr("Dossier vide, mais symbole trouvé après exploration") + ": ");
        out.Texte(entry.SymboleArmoire.Dossier);
        break;
    case TErreurPlacement::epKO: {
        ++count;
        out.Texte(info + ": " + missing);
        const QString notInLibrary = tr("Dossier introuvable dans la librairie");
        // Tells a missing file from a missing folder. Either way the entry counts once and adds
        // one line to `unplaceable`; the count and the lines go up together in the other failing
        // cases as well.
        if (entry.DossierArmoireExiste(folders, subFolders)) {
            out.Texte(entry.SymboleArmoire.Dossier + ": " + tr("Dossier existant"));
            unplaceable << info + ": " + missing;
        } else {
            out.Texte(entry.SymboleArmoire.Dossier + ": " + notInLibrary);
            unplaceable << info + ": " + entry.SymboleArmoire.Dossier + ": " + notInLibrary;
        }
        break;
    }
    case TErreurPlacement::epKO_DvidI: {
        ++count;
        const QString text = info + ": " + entry.SymboleArmoire.Fichier + ": " +
                             tr("Dossier vide & Symbole non trouvé après exploration") + ".";
        out.Texte(text, clRed);
        unplaceable << text;
        break;
    }
    case TErreurPlacement::epKO_DFvide:
    case TErreurPlacement::epKO_Fvide:
        // Without a view file, a valid size is enough: an entry with `Taille` "45x80" is announced
        // as a rectangle to be generated and is not counted as unplaceable. Only when the size is
        // empty or invalid too does it join the count.
        if (entry.TailleValide()) {
            out.Texte(info + ": " + missing, clRed, fsBold);
            out.Texte("   " + tr("mais sera généré automatiquement: Rectangle de taille: ") +
                          entry.Taille + " mm",
                      journalWarningColor);
            break;
        }
        ++count;
        out.Texte(entry.TexteInfo(3) + ": " + tr("Symbole impossible à placer") + ": ", clRed,
                  fsBold);
        out.Texte({" - " + tr("Symbole non renseigné ( Pas de vue armoire définie )"),
                   " - " + tr("Symbole non dimensionné ( Taille vide ou non valide )")},
                  clRed);
        unplaceable << info + ": " + tr("Vue armoire non définie, et taille vide ou non valide");
        break;
    }
    out.LigneVide();
}

} // namespace

int NbSymbolesNonValide(TListMkli& list, const ViewLibraries& libraries,
                        const ViewIndex& subFolders, QStringList& unplaceable)
{
    int count = 0;
    // Made anew for each call, so look-ups are remembered within one check and not from one check
    // to the next. `unplaceable` is appended to and not emptied first, and the entries are
    // numbered from 1 in the journal.
    Placements placements(libraries, subFolders);
    for (int index = 0; index < list.size(); ++index)
        reportEntry(list[index], index + 1, placements, unplaceable, count);
    return count;
}

MkliImportResult importEquipmentList(TArmoire& cabinet, const QString& path,
                                     const MkliImport& import, const ViewLibraries& libraries)
{
    // Filled apart from the cabinet, so an error thrown while reading leaves before `merge` has
    // touched anything. For a report alone it stays empty, and `path` only appears in the heading.
    TListMkli read;
    if (import.merge != MkliMerge::reportOnly)
        read.LireFichier(path);

    const QStringList subFolders = viewSubFolders(libraries);
    reportSubFolders(libraries, subFolders);
    Journal& out = journal();
    out.Titre(tr("Fichier Liste du matériel"), path);
    out.LigneVide();

    MkliImportResult result;
    if (import.merge != MkliMerge::reportOnly)
        merge(cabinet, std::move(read), import, result);
    // The library is read once, however many entries look in it.
    finalReport(cabinet, import, libraries, ViewIndex(subFolders), result);
    return result;
}

void reportTransferTemplate(TSourceMkmo source, bool templateOption, const QString& templatePath)
{
    Journal& out = journal();
    out.Titre(tr("Liste du matériel"), tr("Utilisation d'un modèle d'armoire MKMO"));
    switch (source) {
    case TSourceMkmo::tswNone:
    case TSourceMkmo::tswDepuisZV_OK:
        out.Texte(tr("Modèle Mkmo défini dans Zarvel"));
        break;
    case TSourceMkmo::tswOptionMK:
        out.Texte(tr("Option : Mkli / Transfert depuis Zarvel / Utiliser un modèle"));
        break;
    case TSourceMkmo::tswDepuisZV_Erreur:
        out.Texte(tr("Modèle Mkmo [ Introuvable ] défini dans Zarvel"));
        break;
    }
    // `templatePath` is looked at only when the option is set or the source is `tswDepuisZV_OK`;
    // otherwise the record ends here with a blank folio. A path that passes this test but names no
    // existing file ends in the warning below.
    if (!templateOption && source != TSourceMkmo::tswDepuisZV_OK) {
        out.Texte(tr("Pas de modèle défini, utilisation d'un folio vierge"));
        return;
    }
    if (QFileInfo::exists(templatePath)) {
        out.Texte(tr("Utilisation du modèle: ") + templatePath);
        return;
    }
    JournalAvertissement(true, {templatePath, tr("Ce modèle est introuvable."),
                                tr("Un folio vierge est donc utilisé.")});
}

} // namespace quimbel
