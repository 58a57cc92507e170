/*
 * Deletes symbols in two passes, so that a cancelled question leaves the document untouched. The
 * first pass finds each chosen master that would leave slaves behind and records an answer for it.
 * The second carries out those answers, frees the entries held by the chosen symbols, notifies the
 * document and only then empties the list. Both passes share a set of doomed symbols, which starts
 * as the selection and grows when slaves are to be deleted with their master.
 */
#include "core/model/schematic/symbols/symbol_removal.h"

#include "core/model/document/folio_document.h"
#include "core/model/schematic/cross_references/linking.h"
#include "core/model/symbol/list/symbol_links.h"

#include <utility>

namespace quimbel {

namespace {

MasterDeletionQuestion* installedDeletionQuestion = nullptr;
// Shared by all deletions, so a dialog finds the previous choices in it.
OptionsSuppressionMaitre lastDeletionAnswer;

class SymbolRemoval {
public:
    SymbolRemoval(FolioDocument& document, const Selection<TSymbole>& symbols, TActionDlg134 action)
        : document_(document), chosen_(symbols), action_(action), index_(document.ListS),
          doomed_(symbols.begin(), symbols.end())
    {
    }

    /// Settles the fate of all the slaves, and changes nothing. False when the user cancels.
    bool decide()
    {
        // Forces a question for the first master even if MemoriserChoix is still set from an
        // earlier deletion.
        lastDeletionAnswer.PremiereDemande = true;
        lastDeletionAnswer.SuppressionMultiple = action_ != TActionDlg134::SupSym;
        for (TSymbole* master : chosen_) {
            if (!leavesSlaves(*master))
                continue;
            // Kept by value for this master, because the next question may overwrite the shared
            // answer.
            const auto answer = answerFor(*master);
            if (!answer)
                return false;
            decisions_.emplace_back(master, *answer);
        }
        return true;
    }

    int apply()
    {
        // The decisions come first: they may add slaves to doomed_, which the loops below read.
        for (const auto& [master, answer] : decisions_) {
            if (answer.ActionChoisie == SlaveFate::Deleted)
                SupprimerEsclave(*master, answer.InscrireJournal);
            else
                LibererEsclave_Tous(
                    document_, index_, *master,
                    {.Informer = answer.InscrireJournal, .Renommer = answer.RenommerLies});
        }
        // Only the chosen symbols free an entry in their master. Slaves added by a decision lose
        // their master in the same removal.
        for (const TSymbole* symbol : chosen_)
            InformerLeMaitre(index_, *symbol, true);
        // The document is told while the symbols are still in the list, since the set holds their
        // addresses.
        for (const TSymbole& symbol : document_.ListS) {
            if (doomed_.contains(&symbol))
                document_.symbolRemoved(symbol);
        }
        return document_.ListS.removeIf(
            [this](const TSymbole& symbol) { return doomed_.contains(&symbol); });
    }

private:
    bool leavesSlaves(const TSymbole& master) const
    {
        // Slaves that are themselves selected do not count, so deleting a master along with all
        // its slaves asks nothing.
        return std::ranges::any_of(ChercherEsclave(index_, master), [this](const TSymbole* slave) {
            return !doomed_.contains(slave);
        });
    }

    std::optional<OptionsSuppressionMaitre> answerFor(const TSymbole& master) const
    {
        if (action_ == TActionDlg134::SupFolio_SansDlg134)
            return OptionsSuppressionMaitre{.ActionChoisie = SlaveFate::Unlinked};

        OptionsSuppressionMaitre& answer = lastDeletionAnswer;
        // With three masters to settle, an answer memorised at the first is asked for once;
        // without MemoriserChoix, three times.
        if (answer.PremiereDemande || !answer.MemoriserChoix) {
            // A missing question, a refusal and an undecided answer all give an empty result,
            // which makes decide() cancel everything.
            if (!installedDeletionQuestion ||
                !installedDeletionQuestion->ask(document_, master, action_, answer) ||
                answer.ActionChoisie == SlaveFate::Undecided)
                return {};
            answer.PremiereDemande = false;
        }
        return answer;
    }

    void SupprimerEsclave(const TSymbole& master, bool report)
    {
        if (report)
            reportSlaveDeletion(document_, index_, master);
        for (const TSymbole* slave : ChercherEsclave(index_, master))
            doomed_.insert(slave);
    }

    FolioDocument& document_;
    const Selection<TSymbole>& chosen_;
    TActionDlg134 action_;
    SymbolIndex index_;
    std::unordered_set<const TSymbole*> doomed_;
    std::vector<std::pair<TSymbole*, OptionsSuppressionMaitre>> decisions_;
};

} // namespace

MasterDeletionQuestion* installMasterDeletionQuestion(MasterDeletionQuestion* question)
{
    return std::exchange(installedDeletionQuestion, question);
}

std::optional<int> removeSymbols(FolioDocument& document, const Selection<TSymbole>& symbols,
                                 TActionDlg134 action)
{
    SymbolRemoval removal(document, symbols, action);
    // An empty result means cancelled, whereas 0 means that there was nothing to delete.
    return removal.decide() ? std::optional(removal.apply()) : std::nullopt;
}

bool RemoveSymbole(FolioDocument& document, TSymbole& symbol, TActionDlg134 action)
{
    return removeSymbols(document, {&symbol}, action).has_value();
}

std::optional<int> EffacerFolio(FolioDocument& document, const TSetFolio& folios,
                                TActionDlg134 action)
{
    return removeSymbols(document, document.ListS.GarderSelonFolio(folios), action);
}

} // namespace quimbel
