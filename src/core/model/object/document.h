#pragma once

#include "core/foundation/line_format/cut_short.h"

#include <QString>

#include <any>
#include <optional>
#include <vector>

namespace quimbel {

class AnyList;

/// What an editor window holds, as undo sees it: some lists, and a header.
class Document {
public:
    virtual ~Document() = default;

    QString FileName; ///< Not a part of the undoable state.
    /// Where the file that it was read from stops, when that file lacks its end. Saving over that
    /// file asks first.
    std::optional<CutShort> readCutShort;

    /// Every owning list, always in the same order.
    virtual std::vector<AnyList*> lists() = 0;

    /// A copy of all the undoable state that is in no list. The editing time is not part of it.
    virtual std::any header() const = 0;
    virtual void setHeader(const std::any& header) = 0;
    virtual bool hasHeader(const std::any& header) const = 0;

protected:
    Document() = default;
    Document(const Document&) = default;
    Document(Document&&) = default;
    Document& operator=(const Document&) = default;
    Document& operator=(Document&&) = default;
};

} // namespace quimbel
