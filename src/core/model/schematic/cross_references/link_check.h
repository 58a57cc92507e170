#pragma once

#include <QHash>
#include <QString>

#include <span>
#include <vector>

namespace quimbel {

class FolioDocument;
class TListVRE;
class TSymbole;

enum class LinkFault { SlaveMissing, MasterMissing, OtherMaster, WrongIndex, WrongFolio };

/// A link between a master and a slave that does not agree at both ends.
struct LinkFinding {
    LinkFault fault;
    int entry; ///< Of the tested master; 0 for a slave whose master is gone.
    QString masterLine;
    QString slaveLine;

    /// Two lines parted by a "|".
    QString message() const;
    /// The message on one line, with its code: "Symbole esclave non trouvé [refc01]".
    QString title() const;
};

/// The broken links of a document, found once, by the symbol at which each is reported: a master
/// for those of its entries, a slave for a master that is gone. Lists and trees show them; they
/// never check again.
class LinkFindings {
public:
    explicit LinkFindings(const FolioDocument& document);

    /// In the order of the master's entries.
    std::span<const LinkFinding> of(const TSymbole& symbol) const;
    /// "Symbole maître testé: " or "Symbole esclave testé: ", its place and what it is.
    QString testedText(const TSymbole& symbol) const;
    int size() const { return count_; }

private:
    const FolioDocument& document_;
    QHash<const TSymbole*, std::vector<LinkFinding>> bySymbol_;
    int count_ = 0;
};

/// The cross-reference pass of the rules check: every link must agree at both ends. Writes the
/// findings in the journal, and counts them. With `marks`, each is also marked on its folio, and
/// one that falls on an existing mark is left out.
int LancerVRE_RefC(const FolioDocument& document, TListVRE* marks);

struct LinkRepairCounts {
    int NbPresente = 0;
    int NbCorrige = 0;
    int NbNonCorrige = 0;

    bool operator==(const LinkRepairCounts&) const = default;
};

/// Repairs what that pass finds, but for a slave that names another master, and writes it in the
/// journal.
LinkRepairCounts RefC_Corriger(FolioDocument& document);

/// Erases the cross-reference data of every symbol; counts those that had any link or entry.
int RefC_InitComplet(FolioDocument& document);

} // namespace quimbel
