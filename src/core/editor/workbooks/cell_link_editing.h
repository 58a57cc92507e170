#pragma once

#include "core/editor/host/extension.h"
#include "core/model/schematic/links/link_operations.h"

#include <memory>

class QWidget;

namespace quimbel {

class FolioDocument;

/// What the spreadsheet-links dialog changed beyond the object of the dialog that opened it. That
/// dialog writes it inside its own edit on OK, and forgets it on Cancel.
class PendingLinkEdits {
public:
    virtual ~PendingLinkEdits() = default;

    /// Call it before writing the opener's own object, whose version it leaves alone.
    virtual void applyTo(FolioDocument& document) const = 0;
};

/// How the dialog of a symbol, a text, a text zone, a table or a cable definition opens the
/// spreadsheet-links dialog on its object, a copy that it edits:
///
///     CellLinkEditing& links = host.extension<CellLinkEditing>();
///     button.enabled(links.available());
///     ...
///     if (links.run(this, {.Te = {&draft, index}}, pending_))
///         words_.set(draft.Text[0]);
///
/// A document that cannot link to a workbook keeps this one, which offers nothing.
class CellLinkEditing : public Extension {
public:
    /// The document's texts link to a workbook: "Liaison XLS..." is enabled.
    virtual bool available() const { return false; }

    /// Shows the dialog. On OK, the owners' objects are changed in place and the rest waits in
    /// `pending`, which is made or added to; true then.
    virtual bool run(QWidget* parent, const LinkOwners& owners,
                     std::unique_ptr<PendingLinkEdits>& pending);
};

} // namespace quimbel
