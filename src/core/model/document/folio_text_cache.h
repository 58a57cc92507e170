#pragma once

#include "core/model/folio/folio_numbering.h"

#include <QStringList>

#include <optional>

namespace quimbel {

class FolioDocument;

/// The public text of every folio of one document, kept from one question to the next so that
/// only the folios changed since are written again. It is the follower of the document's folios:
/// it looks only at those that the list handed out for writing since, or that moved.
///
/// Debug builds check every other text at each look, and throw when one changed unseen.
class FolioTextCache {
public:
    /// Brings the texts up to date with the document. The list stays shared with what an
    /// earlier call gave while no text changed, so that comparing it with that costs nothing.
    const QStringList& follow(const FolioDocument& document);

private:
    void write(const FolioDocument& document, int folio);
#ifndef NDEBUG
    void expectFollowed(const FolioDocument& document) const;
#endif

    QStringList texts_;
    std::optional<TGestionNumeroFolio> numbering_; ///< What the texts were written for.
};

} // namespace quimbel
