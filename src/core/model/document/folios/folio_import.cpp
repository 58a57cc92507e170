/*
 * Brings one folio of another document in, either onto a folio made for it or onto the active one.
 * The target is settled first, then takes the name, number and background symbols asked for, and
 * the objects are copied last by DupliquerUnFolio.
 */
#include "core/model/document/folios/folio_import.h"

#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/folios/folio_copy.h"
#include "core/model/document/folios/folio_management.h"

namespace quimbel {
namespace {

TFolio& insertImportTarget(FolioDocument& document, const TFolio& original,
                           const FolioImport& import)
{
    // The name and number are worked out before the insertion: with 4 folios the name is "Folio
    // 5", wherever the folio goes.
    TFolio& folio =
        InsererUnFolioAvant(document, *import.insertAt,
                            {.Nom = {tr("Folio %1").arg(document.folioCount() + 1)},
                             .Numero = NouveauNumeroFolio(document),
                             .Vierge = import.paper.value_or(TOptionNouveauFolio::Blank{})});
    // Without a paper the folio was made with default blank options, which the source's layout and
    // frame now replace.
    if (!import.paper) {
        folio.CopierMiseEnPage(original);
        folio.CopierCadreRepere(original);
    }
    return folio;
}

} // namespace

ImportedFolio importFolio(FolioDocument& document, const FolioDocument& source,
                          const FolioImport& import)
{
    const TFolio& original = source.folio(import.source);
    const int target = import.insertAt.value_or(document.activeFolio());
    TFolio& folio =
        import.insertAt ? insertImportTarget(document, original, import) : document.folio(target);
    if (import.name)
        folio.Nom = original.Nom;
    if (import.number)
        folio.Numero = original.Numero;
    if (import.backgroundSymbols)
        folio.CopierSymboleSupport(original);
    ActualiserNumeroFolio(document);
    return {target,
            DupliquerUnFolio(document, source, {.source = import.source, .target = target})};
}

} // namespace quimbel
