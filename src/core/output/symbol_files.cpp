#include "core/output/symbol_files.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/text/translate.h"
#include "core/model/symbol/symbol_file.h"
#include "core/model/symbol/symbol_list.h"

namespace quimbel {
namespace {

QString symbolFileName(const TSymbole& symbol, SymbolFileName naming, int rank)
{
    const QString& stem = naming == SymbolFileName::sourceFile
                              ? symbol.Divers.Fichier.Fichier
                              : symbol.Champ[naming == SymbolFileName::value ? 2 : 1].Text;
    return (stem.isEmpty() ? QString::number(rank) : stem) + ".xsy";
}

} // namespace

int writeSymbolFiles(const TListSym& symbols, const QString& folder, SymbolFileName naming)
{
    Progress progress(tr("Sauvegarde des symboles"), symbols.size());
    int rank = 0;
    int refused = 0;
    for (const TSymbole& symbol : symbols) {
        const QString name = symbolFileName(symbol, naming, rank++);
        const QString head = symbol.Nom() + "--> ";
        if (QString reason; NomFichierValide(name, &reason)) {
            EcrireFichierDepuisSymbole(symbol, folder + name);
            journal().Texte_ActionSurFichier(head, folder + name);
        } else {
            journal().Texte(head + name + ": " + tr("Nom de fichier non valide") + ": " + reason,
                            clRed, fsBold);
            ++refused;
        }
        progress.Inc();
    }
    return refused;
}

} // namespace quimbel
