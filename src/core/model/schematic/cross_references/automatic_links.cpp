/*
 * Links symbols of the same name as masters and slaves, and reports each step in the journal.
 * `RefCAuto_Realiser` picks the masters, groups the possible slaves by name, then hands each
 * master with its group to one `AutomaticLinker`. The linker keeps its symbol index and identifier
 * pool for the whole run, so each link is made with the earlier ones taken into account. The
 * journal calls must come between `beginJournalReport` and `endJournalReport`.
 */
#include "core/model/schematic/cross_references/automatic_links.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/position_text.h"
#include "core/model/symbol/list/symbol_links.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/operations/links.h"

#include <QHash>

namespace quimbel {

namespace {

// Grouping once spares a scan of the symbols for each master. Future masters are left out, so none
// is proposed as the slave of another. Names must match exactly, letter case included.
QHash<QString, Selection<TSymbole>> possibleSlavesByName(TListSym& symbols, const TSetFolio& folios)
{
    QHash<QString, Selection<TSymbole>> byName;
    for (TSymbole* symbol : symbols.GarderSelonFolio(folios)) {
        if (!IsFuturMaitre(*symbol))
            byName[symbol->Nom()].push_back(symbol);
    }
    return byName;
}

class AutomaticLinker {
public:
    AutomaticLinker(FolioDocument& document, int RefC_Champ2)
        : document_(document), positionField_(RefC_Champ2), index_(document.ListS),
          identifiers_(document.ListS)
    {
    }

    void reportScope(const TSetFolio& folios, bool slavesOnTheseFolios) const
    {
        journal().Titre(tr("Folio(s) concerné(s): %1").arg(folios.size()));
        for (const int folio : folios) {
            // The set may hold folios that the document lacks, and `folio` is asked only for valid
            // ones.
            if (document_.FolioValide(folio))
                journal().Texte(document_.folio(folio).TextePublic_sansGNF());
        }
        journal().SousTitre(tr("Option"));
        journal().Texte(tr("Ne lier que les symboles esclaves de ces folios: %1")
                            .arg(TexteBooleen(slavesOnTheseFolios)),
                        clBlack, fsBold);
        journal().LigneVide();
    }

    void reportMasters(const Selection<TSymbole>& masters) const
    {
        journal().Titre(tr("Nombre de futur maîtres trouvés: %1").arg(masters.size()));
        for (const TSymbole* master : masters)
            journal().Texte(masterLine(*master), clBlack, master->IsMaitre() ? fsBold : 0);
    }

    /// Gives the number of new slaves.
    int link(TSymbole& master, const Selection<TSymbole>& candidates)
    {
        // Both values are read before the loop, as linking can change the master; they describe it
        // as it was found.
        const QString line = masterLine(master);
        const bool wasLinked = master.IsMaitreOrEsclave();
        journal().LigneVide();
        journal().Texte(line, clBlack, fsBold);
        reportState(master);
        journal().Texte(tr("Nombre de futur esclaves trouvés: %1").arg(candidates.size()));

        int added = 0;
        for (TSymbole* candidate : candidates)
            added += linkCandidate(master, *candidate) ? 1 : 0;

        journal().Texte(tr("Bilan"));
        journal().Texte(QString("  - " + line + ": " +
                                (wasLinked ? tr("Pas de modification") : tr("Devient maître"))));
        journal().Texte(tr("  - Nombre de nouveaux esclaves: %1").arg(added));
        // Sorting waits until the loop has ended, when `index_` also holds the new slaves.
        TrierRefCroiseDuSymbole(index_, master);
        return added;
    }

private:
    QString symbolLine(const TSymbole& symbol) const
    {
        return TexteInfo_sansGNF(symbol, 5) + " [" + PositionSymbole(document_, symbol, 1) + ']';
    }

    QString masterLine(const TSymbole& master) const
    {
        return symbolLine(master) + (master.IsMaitre() ? ": " + tr("Déjà maître") : QString());
    }

    static void reportState(const TSymbole& master)
    {
        if (!master.IsMaitre()) {
            journal().Texte(tr("( Ce symbole n'est pas encore maître )"));
            return;
        }
        journal().Texte(tr("( Ce symbole est déjà maître )"));
        journal().Texte(tr("Nombre d'esclave déjà placés: %1").arg(master.NbRefCroisePlace()));
    }

    bool linkCandidate(TSymbole& master, TSymbole& candidate)
    {
        QString line = symbolLine(candidate) + ": ";
        // The candidate's state is noted before `DefinirLiaison`, which can change it. A candidate
        // that is already linked is still passed on, and the result decides what is reported.
        if (candidate.IsMaitreOrEsclave())
            line += (candidate.IsEsclave() ? tr("Déjà esclave") : tr("Déjà maître")) + ": ";

        const bool linked =
            DefinirLiaison(document_, master, candidate, positionField_, identifiers_);
        // The index was built before this link existed, so a new slave is added for the sorting
        // that follows. A refused candidate leaves it as it was.
        if (linked)
            index_.add(candidate);
        journal().Texte(
            QString(line + (linked ? tr("Devient esclave") : tr("Pas de modification"))));
        return linked;
    }

    FolioDocument& document_;
    int positionField_;
    // Built from the document's symbols at construction, then kept current by `linkCandidate`.
    SymbolIndex index_;
    IdentifierPool identifiers_;
};

} // namespace

// Symbols that are already masters are not excluded, so a later run can add slaves to them.
Selection<TSymbole> RefCAuto_ChercherMaitre(TListSym& symbols, const TSetFolio& folios)
{
    return symbols.select([&](const TSymbole& symbol) {
        return folios.contains(symbol.Folio) && IsFuturMaitre(symbol);
    });
}

Selection<TSymbole> RefCAuto_ChercherEsclave(TListSym& symbols, const TSymbole& master,
                                             const TSetFolio& folios)
{
    // Groups all the symbols again at each call, which suits a single question;
    // `RefCAuto_Realiser` keeps one grouping for its whole loop. A name without candidates gives
    // an empty selection.
    return possibleSlavesByName(symbols, folios).value(master.Nom());
}

int RefCAuto_Realiser(FolioDocument& document, const TSetFolio& folios, bool UseSetFolioEsclave,
                      int RefC_Champ2)
{
    const Selection<TSymbole> masters = RefCAuto_ChercherMaitre(document.ListS, folios);
    // With a master "K1" on folio 1 and another "K1" symbol on folio 4, a run on folio 1 finds
    // that symbol only when `UseSetFolioEsclave` is false. Both selections hold pointers to the
    // document's symbols, so none may be deleted before the loop ends.
    const auto candidates = possibleSlavesByName(
        document.ListS, UseSetFolioEsclave ? folios : TSetFolio::all(document.folioCount()));
    AutomaticLinker linker(document, RefC_Champ2);

    beginJournalReport(document.FileName, tr("Mise en place automatique des références croisées"));
    linker.reportScope(folios, UseSetFolioEsclave);
    linker.reportMasters(masters);
    journal().Titre(tr("Références croisées placées automatiquement"));
    int added = 0;
    // A master without candidates still gets its entry in the report and adds 0. Masters of the
    // same name are offered the same candidates, in turn.
    for (TSymbole* master : masters)
        added += linker.link(*master, candidates.value(master->Nom()));
    endJournalReport();
    return added;
}

} // namespace quimbel
