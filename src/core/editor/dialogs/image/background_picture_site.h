#pragma once

#include "core/foundation/geometry/point.h"

#include <QString>

class QWidget;

namespace quimbel {

class TImageAP;

/// Where the background picture dialog finds the picture that it changes: a document's, or a
/// window's own. The window shows every change at once.
class BackgroundPictureSite {
public:
    virtual ~BackgroundPictureSite() = default;

    virtual QWidget* widget() const = 0;
    /// The picture as the window shows it.
    virtual TImageAP& picture() = 0;
    /// The document's file, beside which new pictures are looked for.
    virtual QString documentPath() const = 0;
    /// Where a newly chosen picture is placed.
    virtual TPoint origin() const = 0;
    virtual void refresh() = 0;

    /// OK: the changes stay.
    virtual void keep() = 0;
    /// Cancel: the picture is as it was before the dialog.
    virtual void discard() = 0;
};

} // namespace quimbel
