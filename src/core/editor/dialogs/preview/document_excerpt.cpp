/*
 * Builds reduced copies of a host's document. bareFolios() creates an empty document of the same
 * kind and copies settings, revisions and folios; visibleFolioExcerpt() then adds the objects of
 * the active folio.
 */
#include "core/editor/dialogs/preview/document_excerpt.h"

#include "core/editor/host/document_kind.h"
#include "core/editor/host/editor_host.h"

namespace quimbel {

std::unique_ptr<FolioDocument> bareFolios(const EditorHost& host)
{
    const FolioDocument& document = host.document();
    std::unique_ptr<FolioDocument> copy = host.documentKind().create();
    copy->FileName = document.FileName;
    copy->settings() = document.settings();
    copy->ListRev = document.ListRev;
    copy->RevLe = document.RevLe;
    copy->NewImageAP = document.NewImageAP;
    // Each copy goes in at its source's index, so folio numbers mean the same in both documents.
    for (int folio = 0; folio < document.folioCount(); ++folio)
        copy->folios().insertCopy(folio, document.folio(folio));
    return copy;
}

std::unique_ptr<FolioDocument> visibleFolioExcerpt(const EditorHost& host)
{
    std::unique_ptr<FolioDocument> copy = bareFolios(host);
    const auto sources = host.document().folioLists();
    const auto targets = copy->folioLists();
    // Both documents are of one kind, so their lists pair up by index.
    for (std::size_t kind = 0; kind < sources.size(); ++kind) {
        for (const TAvecFolio* object : sources[kind]->objectsOn(host.activeFolio()))
            targets[kind]->appendCopy(*object);
    }
    return copy;
}

} // namespace quimbel
