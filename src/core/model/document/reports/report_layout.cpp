/*
 * Lays a generated report on folios after dealing with the tables of an earlier run, which are
 * found by their nature. `GenererRapportSurFolios` first keeps them, removes them or deletes their
 * folios, then lays out the new tables. When it removes tables alone, it copies the affected lists
 * beforehand and puts them back if the layout fails.
 */
#include "core/model/document/reports/report_layout.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/folios/folio_management.h"

namespace quimbel {
namespace {

/// What removing a generator's tables can change, to be put back when the new ones do not fit.
struct GeneratedObjects {
    explicit GeneratedObjects(const FolioDocument& document)
        : drawings(document.ListDst), texts(document.ListT), tables(document.ListTab)
    {
    }

    // Equal sizes are taken to mean that the removal found nothing to delete.
    bool sameCounts(const FolioDocument& document) const
    {
        return drawings.size() == document.ListDst.size() &&
               texts.size() == document.ListT.size() && tables.size() == document.ListTab.size();
    }

    // Callable only on an expiring object, since it moves the lists out and leaves nothing to
    // restore a second time.
    void restore(FolioDocument& document) &&
    {
        document.ListDst = std::move(drawings);
        document.ListT = std::move(texts);
        document.ListTab = std::move(tables);
    }

    TListDst drawings;
    TListTexte texts;
    TListTab tables;
};

} // namespace

TSetFolio FoliosAvecTableau(const FolioDocument& document, TNatureObjet nature)
{
    TSetFolio folios;
    for (const TTableau& table : document.ListTab) {
        if (table.NatureObjet == nature)
            folios.add(table.Folio);
    }
    return folios;
}

namespace {

// Zero means that no folio held such a table, or that no reference was deleted; an empty result
// means that the deletion did not go through, and it stops the whole report.
std::optional<int> deleteFoliosOfTables(FolioDocument& document, TNatureObjet nature)
{
    const TSetFolio folios = FoliosAvecTableau(document, nature);
    if (folios.empty())
        return 0;
    journal().Titre(tr("Suppression de folios"),
                    (folios.size() > 1 ? tr("Folios concernés") : tr("Folio concerné")) + ": " +
                        TexteSetFolio(document, folios, FolioSetText::Sentence));
    return SupprimerFolios(document, folios);
}

} // namespace

std::optional<ReportOnFolios> GenererRapportSurFolios(FolioDocument& document,
                                                      const TTabString& report,
                                                      const ReportLayoutSettings& settings)
{
    ReportOnFolios done;
    std::optional<GeneratedObjects> earlier;
    if (settings.earlier == EarlierTables::removeWithFolios) {
        const std::optional<int> references =
            deleteFoliosOfTables(document, settings.OTA.NatureObjet);
        if (!references)
            return std::nullopt;
        done.references = *references;
        done.foliosDeleted = true;
    } else if (settings.earlier == EarlierTables::remove) {
        journal().Texte(tr("Suppression des tableaux déjà existants"), clBlack, fsBold);
        // The copy has to be made before `SupprimerTableau` changes the lists.
        earlier.emplace(document);
        SupprimerTableau(document, settings.OTA.NatureObjet);
        if (earlier->sameCounts(document))
            earlier.reset();
    }
    const TCase* modelCell = settings.modelCell ? &*settings.modelCell : nullptr;
    const std::optional<int> folios =
        GenererTableauSurFolio(document, report, settings.OTA, settings.OGF, modelCell);
    if (!folios) {
        // Filled only when tables were removed without their folios; deleted folios are left for
        // the caller's edit to bring back.
        if (earlier)
            std::move(*earlier).restore(document);
        JournalErreurFatale(true, {tr("Génération des tableaux sur les folios: Erreur")});
        return std::nullopt;
    }
    journal().Texte(tr("Génération des tableaux sur les folios: OK"));
    done.folios = *folios;
    return done;
}

} // namespace quimbel
