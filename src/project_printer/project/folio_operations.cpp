/*
 * Applies title-block changes and numbering to the open documents, following the merged order.
 * Each operation hands an action to one shared walk, which skips entries whose document is closed
 * or whose folio is gone, and tallies the changes by nature. The documents are changed directly,
 * while the project's lists are only read.
 */
#include "project_printer/project/folio_operations.h"

#include "core/foundation/text/number_text.h"
#include "core/model/document/field_text.h"
#include "core/model/document/folio_document.h"

namespace quimbel::tessup {
namespace {

constexpr int numberField = 0;
constexpr int countField = 3;
constexpr int widestDigits = 3;

void count(ChangedFolios& changed, TNatureFolio nature)
{
    ++(nature == TNatureFolio::nfSchema ? changed.schema : changed.armoire);
}

/// Calls `act(document, folio)` for each entry of the merged order whose folio exists.
ChangedFolios eachMergedFolio(const TFusion& project, const OpenDocuments& documents, auto&& act)
{
    ChangedFolios changed;
    int place = 0;
    for (const auto& entry : project.LFusion) {
        // Counted before the skip, so a missing folio still uses up its number: if the second
        // entry is skipped, the third is still given 3.
        ++place;
        FolioDocument* document = documents.of(entry->Folio.Nature);
        if (!document || !document->FolioValide(entry->Index))
            continue;
        if (act(*document, entry->Index, place))
            count(changed, entry->Folio.Nature);
    }
    return changed;
}

/// Sets the fields `first`, `first + 1` and `first + 2` of one folio to the number on one, two
/// and three digits.
void setFields(FolioDocument& document, int folio, int first, int number)
{
    const auto set = [&](TTexte& text) {
        // With `first` 3, codes 3, 4 and 5 give 1, 2 and 3 digits. With `first` 0, code 3 would
        // give 4 and is left alone, which keeps the two groups of fields apart.
        const int digits = text.IndexChamp - first + 1;
        if (digits >= 1 && digits <= widestDigits)
            text.Text[0] = TexteNumeroFormat(number, digits);
    };
    for (TTexte* text : document.ListT.onFolio(folio))
        set(*text);
    // The title block holds its texts apart from the document's list, so both are gone through.
    for (TTexte& text : document.folio(folio).LCartoucheTex)
        set(text);
}

} // namespace

ChangedFolios EffacerCartouches(const TFusion& project, const OpenDocuments& documents)
{
    return eachMergedFolio(project, documents, [](FolioDocument& document, int folio, int) {
        document.folio(folio).EffacerCartouche();
        return true;
    });
}

ChangedFolios CopierCartouche(const TFusion& project, const OpenDocuments& documents, int source)
{
    if (!documents.schema || !documents.schema->FolioValide(source))
        return {};
    // A copy, since the source may stand in the order and must keep its own block.
    const std::unique_ptr<TFolio> model = documents.schema->folios().copyOf(source);
    return eachMergedFolio(project, documents, [&](FolioDocument& document, int folio, int) {
        // The document is compared as well, because a cabinet folio may have the same index as the
        // source.
        if (&document == documents.schema && folio == source)
            return true;
        TFolio& target = document.folio(folio);
        target.EffacerCartouche();
        target.CopierCartouche_Un(*model);
        return true;
    });
}

ChangedFolios numberInMergedOrder(const TFusion& project, const OpenDocuments& documents,
                                  FieldNumbering numbering)
{
    // Done before the numbering, so that the numbers are written last, and done even when no
    // numbering is asked for.
    for (FolioDocument* document : {documents.schema, documents.armoire}) {
        if (document)
            ActualiserTexteChamp(*document);
    }
    if (!numbering.numero && !numbering.nombre)
        return {};
    // Skipped entries are included, so the total agrees with the places given out by the walk.
    const int total = project.LFusion.size();
    return eachMergedFolio(project, documents, [&](FolioDocument& document, int folio, int place) {
        if (numbering.numero)
            setFields(document, folio, numberField, place);
        if (numbering.nombre)
            setFields(document, folio, countField, total);
        return true;
    });
}

} // namespace quimbel::tessup
