/*
 * Keeps one public text per folio, at the folio's index, and rewrites only what may have changed.
 * A call to follow takes the changes noted by the folio list, fits the number of texts to the
 * folios, then writes either every text or just the changed ones.
 */
#include "core/model/document/folio_text_cache.h"

#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"

#include <typeinfo>
#include <utility>

namespace quimbel {

const QStringList& FolioTextCache::follow(const FolioDocument& document)
{
    const TListFolio& folios = document.folios();
    const std::vector<int> changed = folios.takeFollowerChanges();
    const int count = folios.size();
    if (texts_.size() != count)
        texts_.resize(count);

    // A position or the way folios are numbered is a part of every text.
    const TGestionNumeroFolio numbering = document.settings().GestionNumeroFolio;
    // No numbering is stored before the first call, so that call writes every text. The list of
    // changes is not needed in this branch.
    if (numbering != numbering_) {
        numbering_ = numbering;
        for (int folio = 0; folio < count; ++folio)
            write(document, folio);
    } else {
        for (const int folio : changed)
            write(document, folio);
    }
#ifndef NDEBUG
    expectFollowed(document);
#endif
    return texts_;
}

void FolioTextCache::write(const FolioDocument& document, int folio)
{
    QString text = TexteFolioPublic(document, folio);
    // An unchanged text leaves the list shared.
    if (text != std::as_const(texts_)[folio])
        texts_[folio] = std::move(text);
}

#ifndef NDEBUG
void FolioTextCache::expectFollowed(const FolioDocument& document) const
{
    for (int folio = 0; folio < texts_.size(); ++folio) {
        if (texts_[folio] != TexteFolioPublic(document, folio))
            throwUnseenChange(typeid(TFolio), folio, "folio texts");
    }
}
#endif

} // namespace quimbel
