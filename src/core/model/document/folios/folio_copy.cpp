/*
 * Copies the objects of folios within a document or from another one. Symbols go their own way
 * because of the links between them, while the other lists are walked in pairs, target beside
 * source. The single copy, the copy onto several folios and the appending of a whole document
 * share these helpers and refresh the objects' positions once the copying is over.
 */
#include "core/model/document/folios/folio_copy.h"

#include "core/foundation/error.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/symbol/list/symbol_copies.h"
#include "core/model/symbol/operations/links.h"

namespace quimbel {

namespace {

QStringList copySymbolsOfFolio(FolioDocument& document, const FolioDocument& source,
                               const FolioCopy& copy)
{
    QStringList leftOut;
    // The copies are gathered apart and get their new folio there, which leaves the originals
    // alone. It also ends the walk over the source's symbols before any is added, as both lists
    // are the same one when a folio is copied within its document.
    TListSym taken;
    for (const TSymbole* symbol : source.ListS.onFolio(copy.source)) {
        if (symbol->IsNiMaitreNiEsclave() || RefCroiseSurFolio(*symbol)) {
            taken.push_back(*symbol);
        } else {
            leftOut << TexteInfo_Symbole(source, *symbol, 0) + "( " +
                           TexteLiaisonMaitreEsclave(symbol->RefCroise.Nature) + " )";
        }
    }
    taken.ChangerTousDeFolio(copy.target);
    Dupliquer(taken, document.ListS, false);
    return leftOut;
}

/// Calls `action` with each list of the document but the symbols', and its like in the source.
void forEachPlainList(FolioDocument& document, const FolioDocument& source, const auto& action)
{
    const auto targets = document.folioLists();
    const auto sources = source.folioLists();
    for (std::size_t kind = 0; kind < targets.size(); ++kind) {
        // Lists are paired by their place in folioLists, so both documents must give their kinds
        // in the same order. A source with fewer lists makes at() throw.
        if (targets[kind] != &document.ListS)
            action(*targets[kind], *sources.at(kind));
    }
}

QStringList copyFolioObjects(FolioDocument& document, const FolioDocument& source,
                             const FolioCopy& copy)
{
    TFolio& target = document.folio(copy.target);
    QStringList leftOut;
    // A merge step copies no symbol here, and takes the background symbols only when asked.
    if (copy.mode == TModeDuplication::mdDuplicationFolio)
        leftOut = copySymbolsOfFolio(document, source, copy);
    else if (copy.InclureSymboleSupport)
        target.CopierSymboleSupport(source.folio(copy.source));

    forEachPlainList(document, source, [&](AnyFolioList& list, const AnyFolioList& originals) {
        for (const TAvecFolio* object : originals.objectsOn(copy.source))
            document.copyToFolio(list, *object, copy);
    });
    return leftOut;
}

} // namespace

QStringList DupliquerUnFolio(FolioDocument& document, const FolioDocument& source,
                             const FolioCopy& copy)
{
    const QStringList leftOut = copyFolioObjects(document, source, copy);
    if (copy.mode == TModeDuplication::mdDuplicationFolio)
        ActualiserPositionObjet(document);
    return leftOut;
}

QStringList DupliquerUnFolio(FolioDocument& document, const FolioCopy& copy)
{
    return copy.source == copy.target ? QStringList() : DupliquerUnFolio(document, document, copy);
}

void DupliquerTout(FolioDocument& document, int source, const TSetFolio& targets,
                   bool ExclurerRenvoiF)
{
    for (const int target : targets) {
        // Copying a folio onto itself would double its objects. The helper is called directly so
        // that positions are refreshed once, after the last target.
        if (target != source) {
            copyFolioObjects(
                document, document,
                {.source = source, .target = target, .ExclurerRenvoiF = ExclurerRenvoiF});
        }
    }
    ActualiserPositionObjet(document);
}

void AjouterSchemaComplet(FolioDocument& document, const FolioDocument& source)
{
    const int shift = document.folioCount();
    const int added = source.folioCount();
    // Checked before the first insertion, so that a refusal leaves the document as it was.
    if (shift + added > maxFolioCount)
        throw Error(folioLimitText());

    for (int folio = 0; folio < added; ++folio)
        document.folios().insertCopy(shift + folio, source.folio(folio));
    // The shift is the number of folios before the insertion: with 5 already there, folio 2 of the
    // source becomes folio 7, and its objects must follow by the same amount.
    RefC_AjouterSchema(source.ListS, document.ListS, shift);
    forEachPlainList(document, source, [&](AnyFolioList& list, const AnyFolioList& originals) {
        for (const TAvecFolio* object : originals.objects())
            list.appendCopy(*object).remapFolios([&](int folio) { return folio + shift; });
    });
    ActualiserNumeroFolio(document);
    ActualiserPositionObjet(document);
}

} // namespace quimbel
