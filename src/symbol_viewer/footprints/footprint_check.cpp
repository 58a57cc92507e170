/*
 * Compares the footprints named in symbol files with those found on disk, and writes the result to
 * the journal. A census of the folders comes first and gives the list of names; a set made from it
 * then answers for each symbol. The whole run writes to the one shared journal, so the report is
 * begun before the census and ended after the last symbol. Names are put in capitals on both
 * sides, which makes the comparison ignore case.
 */
#include "symbol_viewer/footprints/footprint_check.h"

#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/symbol_libraries.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font.h"
#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_file.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>

namespace quimbel::ombrix {

namespace {

const QString separator = " -->  ";
constexpr int footprintField = 3;
constexpr int surfaceMountField = 4;
const QString surfaceMountMark = "[CMS] ";

QString tr(const char* text)
{
    return QCoreApplication::translate("FootprintCheck", text);
}

QStringList subFolders(const QStringList& folders)
{
    QStringList found;
    // An empty entry adds nothing here but keeps its number in the census: with D2 empty, the
    // third folder is still D3.
    for (const QString& folder : folders)
        if (!folder.isEmpty())
            AjouterSousDossiers(found, folder);
    return found;
}

/// Writes the census of the footprints and returns their names.
QStringList listFootprints(const QStringList& folders)
{
    journal().Titre(tr("Recensement des empreintes disponibles"));
    journal().SousTitre(tr("Sous dossiers Empreinte"),
                        tr("Configuré dans Haptil / Options / Dossiers"));
    for (int number = 1; number <= folders.size(); ++number)
        journal().Texte(tr("Dossier D%1 : ").arg(number) + folders[number - 1]);
    journal().SousTitre(tr("Liste des sous dossiers disponibles"),
                        tr("( dans les dossiers D1, D2 & D3 )"));
    const QStringList folderList = subFolders(folders);
    journal().Texte(QString::number(folderList.size()) + tr(" dossiers trouvés:"));
    QStringList names;
    for (const QString& folder : folderList) {
        const QStringList inFolder = footprintNames(folder);
        // Duplicates are kept: a name found in two folders counts twice in the total and appears
        // twice in the returned list.
        names << inFolder;
        journal().Texte(folder + separator + QString::number(inFolder.size()) + tr(" empreintes"));
    }
    journal().LigneVide();
    journal().Texte(tr("-->  Nombre total d'empreintes :") + QString::number(names.size()), clBlue,
                    fsBold);
    journal().LigneVide();
    if (folderList.isEmpty() || names.isEmpty())
        JournalErreurFatale(false, {tr("Aucune empreinte disponible")});
    return names;
}

// Writes one line for one field. An empty field counts as correct, since the symbol then names no
// footprint; a name missing from `available` is reported as an error. `available` must hold
// capitals, as only the symbol's side is converted here: "so8" is looked up as "SO8".
void checkField(const QString& name, const QString& footprint, const QString& mark,
                const QSet<QString>& available)
{
    if (footprint.isEmpty()) {
        journal().Texte(mark + name + separator + tr("(vide)") + separator + tr("OK"));
    } else if (available.contains(footprint.toUpper())) {
        journal().Texte(mark + name + separator + footprint + separator + tr("OK"));
    } else {
        JournalErreurImportante(
            true, {mark + name + separator + footprint + separator + tr("Introuvable")});
    }
}

} // namespace

QStringList footprintNames(const QString& folder)
{
    QStringList names;
    // The search goes down through all levels below the folder, and the path is then cut to the
    // bare file name, so the result no longer tells which sub-folder a footprint came from.
    QDirIterator files(folder, {"*.cps"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        names << SansExtension(fileNameOf(files.next())).toUpper();
    return names;
}

QStringList VerifierEmpreintes(const FootprintCheck& check)
{
    const QString operation = tr("Vérification des empreintes affectées aux symboles");
    // Must come before `listFootprints`, which already writes its census to the journal.
    beginJournalReport({}, operation);
    const QStringList names = listFootprints(check.footprintFolders);
    // One look-up per symbol, whatever the number of footprints.
    const QSet<QString> available(names.begin(), names.end());

    journal().Titre(operation);
    journal().SousTitre(tr("Dossier [racine] Symbole: ") + check.symbolRoot,
                        tr("Dossier des symboles à vérifier: ") + check.symbolFolder);
    for (const QString& path : check.symbols) {
        // A file that has gone since the list was made is passed over without a line in the
        // journal.
        if (!QFileInfo::exists(path))
            continue;
        // The error is caught for each symbol, so one unreadable file is reported and the check
        // goes on with the next.
        try {
            const TSymbole symbol = readSymbolFile(path);
            const QString name = NomFichierSansExtension(path);
            // The empty mark leaves this line without a prefix; the one for the surface-mounted
            // part gets "[CMS] ", which tells the two lines of the same symbol apart.
            checkField(name, symbol.Champ[footprintField].Text, {}, available);
            if (check.withSurfaceMount)
                checkField(name, symbol.Champ[surfaceMountField].Text, surfaceMountMark, available);
        } catch (const Error& error) {
            JournalErreurImportante(true, {error.message()});
        }
    }
    // The summary needs the results of all the symbols, so it follows the loop, and the report is
    // ended after it.
    JournalBilan();
    journal().TerminerFin(true);
    return names;
}

} // namespace quimbel::ombrix
