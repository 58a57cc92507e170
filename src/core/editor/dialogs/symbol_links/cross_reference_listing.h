#pragma once

#include "core/model/object/folio_set.h"
#include "core/model/object/object_list.h"
#include "core/model/symbol/list/symbol_index.h"
#include "core/model/wiring/wires/folio_point.h"

#include <QSet>

namespace quimbel {

class FolioDocument;
class LinkFindings;
struct LinkFinding;
class ListingNode;
class TSymbole;

/// The tree of the cross-reference list: the masters with their settings, free entries and placed
/// slaves, then the slaves of the folios whose master is gone. It shows the findings of the link
/// check; one symbol shows at most one of them. With `journal`, each shown finding is also a
/// warning of the journal.
class CrossReferenceListing {
public:
    CrossReferenceListing(const FolioDocument& document, const LinkFindings& findings,
                          bool journal);

    void list(ListingNode& root, const Selection<const TSymbole>& masters, const TSetFolio& folios);
    int errorCount() const { return errors_; }

private:
    void addHead(ListingNode& root) const;
    void addMaster(ListingNode& root, int rank, const TSymbole& master);
    void addSettings(ListingNode& node, const TSymbole& master) const;
    void addPlacedEntries(ListingNode& node, const TSymbole& master);
    void addOrphan(ListingNode& root, int rank, const TSymbole& slave);
    /// Counts the finding when it is the first at its symbol, and gives its number.
    std::optional<int> count(const TSymbole& symbol);
    void addFinding(ListingNode& node, const TSymbole& symbol, const LinkFinding& finding);
    QString symbolLine(int rank, const TSymbole& symbol) const;

    const FolioDocument& document_;
    const LinkFindings& findings_;
    ConstSymbolIndex index_;
    bool journal_;
    int errors_ = 0;
    QSet<FolioPoint> reported_; ///< Places of the symbols that showed an error.
};

} // namespace quimbel
