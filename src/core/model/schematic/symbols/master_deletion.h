#pragma once

namespace quimbel {

class FolioDocument;
class TSymbole;

/// What the user is deleting.
enum class TActionDlg134 {
    SupSym,
    SupFolio,
    SupFolio_SansDlg134, ///< Without any question: the slaves stay, and lose their links.
    SupBloc,
};

/// What becomes of the slaves of a deleted master.
enum class SlaveFate { Undecided, Deleted, Unlinked };

/// The last answer. It lasts for the program's life, and is what the next question starts from.
struct OptionsSuppressionMaitre {
    SlaveFate ActionChoisie = SlaveFate::Undecided;
    bool InscrireJournal = false;
    bool RenommerLies = false;        ///< The slaves that stay become "Ex - name".
    bool PremiereDemande = true;      ///< The deletion in progress has not asked yet.
    bool MemoriserChoix = false;      ///< The answer holds for the rest of that deletion.
    bool SuppressionMultiple = false; ///< That deletion may take several masters.
};

/// Asks about the slaves of a master: with a dialog in a program, from a script in a test.
class MasterDeletionQuestion {
public:
    virtual ~MasterDeletionQuestion() = default;

    /// Leaves the answer in `options`; false cancels the whole deletion.
    virtual bool ask(const FolioDocument& document, const TSymbole& master, TActionDlg134 action,
                     OptionsSuppressionMaitre& options) = 0;
};

/// Returns the previous one. With none, a deletion that has to ask is cancelled.
MasterDeletionQuestion* installMasterDeletionQuestion(MasterDeletionQuestion* question);

} // namespace quimbel
