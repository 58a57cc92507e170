#pragma once

#include "core/editor/host/edit_history.h"

namespace quimbel {

/// The one way to change a document:
///
///     Edit edit(host, tr("Nouvelle jonction"));
///     edit.document().ListJ.push_back(junction);
///     edit.commit();
///
/// Leaving the scope without a commit, by a return or an exception, undoes the change. A drag
/// keeps its edit in a `std::optional` of the tool, so that ending the tool puts things back.
template <typename Host>
class Edit : public EditScope {
public:
    Edit(Host& host, QString operation)
        : EditScope(host.history(), std::move(operation)), host_(host)
    {
    }

    /// Of the host's own kind: a TSchema for a SchematicHost.
    auto& document() const { return host_.documentWithoutUndo(); }

private:
    Host& host_;
};

} // namespace quimbel
