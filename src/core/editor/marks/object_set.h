#pragma once

#include "core/model/object/object_list.h"

#include <QSet>

namespace quimbel {

class FolioDocument;
class TAvecFolio;

/// Objects of a document, remembered across edits. It only compares addresses, so an object that
/// was freed meanwhile is never touched.
class ObjectSet {
public:
    void add(const TAvecFolio& object) { addresses_.insert(&object); }
    void remove(const TAvecFolio& object) { addresses_.remove(&object); }
    void clear() { addresses_.clear(); }
    bool contains(const TAvecFolio* object) const { return addresses_.contains(object); }
    bool empty() const { return addresses_.isEmpty(); }

    /// Those of the set that lie on a folio.
    Selection<const TAvecFolio> on(const FolioDocument& document, int folio) const;

    /// Forgets those that left the document, before their addresses are given to others.
    void keepThoseOf(const FolioDocument& document);

private:
    QSet<const TAvecFolio*> addresses_;
};

} // namespace quimbel
