#pragma once

#include "core/editor/dialogs/object_list/delete_object_dialog.h"
#include "core/editor/dialogs/object_list/object_lister.h"
#include "core/editor/host/edit.h"

#include <vector>

namespace quimbel {

/// What a program lists of its documents in the object list, and which of their objects the list
/// deletes by their number.
class DocumentLister : public ObjectLister {
public:
    using ObjectLister::ObjectLister;
    virtual ~DocumentLister() = default;

    /// `symbols` are those of the folios, in the order in which to list them.
    virtual void list(ListingNode& root, const TSetFolio& folios,
                      const Selection<const TSymbole>& symbols) const = 0;
    /// The kinds in the order of their buttons; each deletion is one undo step.
    virtual std::vector<DeletableKind>
    deletableKinds(const TSetFolio& folios, const Selection<const TSymbole>& symbols) const = 0;

protected:
    /// The branch "Fichier", then the document's own, under `documentTitle`.
    void addFile(ListingNode& root, const QString& documentTitle) const;

    /// `objects` are the listed ones of `list`, in the order of their numbers.
    template <typename Host, typename Document, typename List, typename Objects>
    static DeletableKind deletable(Host& host, const QString& caption, const QString& withArticle,
                                   List Document::*list, const Objects& objects)
    {
        const auto remove = [&host, withArticle, list, objects](int number) {
            Edit<Host> edit(host, tr("Supprimer %1 n° %2").arg(withArticle).arg(number));
            (edit.document().*list).remove(objects.at(number));
            edit.commit();
        };
        return DeletableKind{caption, withArticle, int(objects.size()), remove};
    }
};

} // namespace quimbel
