#pragma once

namespace quimbel {

class FolioDocument;
class TListVRE;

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
