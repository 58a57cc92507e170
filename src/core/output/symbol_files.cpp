/*
 * Writes symbols one by one into a folder: a stem is chosen for the symbol, checked as a file
 * name, made distinct and only then written. Each symbol ends in the journal and in one of two
 * counters, so written plus refused equals the symbols gone through.
 */
#include "core/output/symbol_files.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/text/translate.h"
#include "core/model/symbol/symbol_file.h"
#include "core/model/symbol/symbol_list.h"
#include "core/output/distinct_paths.h"

namespace quimbel {
namespace {

constexpr auto symbolExtension = ".xsy";

// An empty text falls back on the symbol's place in the list, counted from 0, so a third symbol
// without a value is named "2".
QString symbolFileStem(const TSymbole& symbol, SymbolFileName naming, int rank)
{
    const QString& stem = naming == SymbolFileName::sourceFile
                              ? symbol.Divers.Fichier.Fichier
                              : symbol.Champ[naming == SymbolFileName::value ? 2 : 1].Text;
    return stem.isEmpty() ? QString::number(rank) : stem;
}

} // namespace

SymbolFilesWritten writeSymbolFiles(const TListSym& symbols, const QString& folder,
                                    SymbolFileName naming)
{
    Progress progress(tr("Sauvegarde des symboles"), symbols.size());
    DistinctPaths paths(folder);
    SymbolFilesWritten outcome;
    int rank = 0;
    for (const TSymbole& symbol : symbols) {
        // The rank advances for refused symbols too, which keeps it equal to the place in the
        // list.
        const QString stem = symbolFileStem(symbol, naming, rank++);
        const QString name = stem + symbolExtension;
        const QString head = symbol.Nom() + "--> ";
        if (QString reason; NomFichierValide(name, &reason)) {
            const QString path = paths.next(stem, symbolExtension);
            EcrireFichierDepuisSymbole(symbol, path);
            journal().Texte_ActionSurFichier(head, path);
            ++outcome.written;
        } else {
            journal().Texte(head + name + ": " + tr("Nom de fichier non valide") + ": " + reason,
                            clRed, fsBold);
            ++outcome.refused;
        }
        progress.Inc();
    }
    return outcome;
}

} // namespace quimbel
