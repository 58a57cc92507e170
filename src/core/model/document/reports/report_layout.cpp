#include "core/model/document/reports/report_layout.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"

namespace quimbel {
namespace {

/// What removing a generator's tables can change, to be put back when the new ones do not fit.
struct GeneratedObjects {
    explicit GeneratedObjects(const FolioDocument& document)
        : drawings(document.ListDst), texts(document.ListT), tables(document.ListTab)
    {
    }

    bool sameCounts(const FolioDocument& document) const
    {
        return drawings.size() == document.ListDst.size() &&
               texts.size() == document.ListT.size() && tables.size() == document.ListTab.size();
    }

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

std::optional<int> GenererRapportSurFolios(FolioDocument& document, const TTabString& report,
                                           const ReportLayoutSettings& settings)
{
    std::optional<GeneratedObjects> earlier;
    if (settings.SupprimerPresent) {
        journal().Texte(tr("Suppression des tableaux déjà existants"), clBlack, fsBold);
        earlier.emplace(document);
        SupprimerTableau(document, settings.OTA.NatureObjet);
        if (earlier->sameCounts(document))
            earlier.reset();
    }
    const TCase* modelCell = settings.modelCell ? &*settings.modelCell : nullptr;
    const std::optional<int> folios =
        GenererTableauSurFolio(document, report, settings.OTA, settings.OGF, modelCell);
    if (!folios) {
        if (earlier)
            std::move(*earlier).restore(document);
        JournalErreurFatale(true, {tr("Génération des tableaux sur les folios: Erreur")});
        return std::nullopt;
    }
    journal().Texte(tr("Génération des tableaux sur les folios: OK"));
    return folios;
}

} // namespace quimbel
