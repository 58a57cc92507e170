#pragma once

#include "core/editor/host/editor_host.h"
#include "core/editor/tools/editing/target.h"

#include <any>

// The handlers of the information tool and of the format painter, for the shared kinds of object.

namespace quimbel {

struct ObjectInfo {
    Cursor cursor = Cursor::Arrow;
    QString kind;
    QString description;

    QString format; ///< In words: what the format painter copies from it.
    const TVisible* object = nullptr;
    std::any copy;
    /// Gives it the format of the `copy` of an object of its kind, as one undo step.
    std::function<void(const std::any& model)> takeFormat;

    QString text() const { return kind + ": " + description; }

    /// Makes it a model, and a target, of the format painter, in any editor's window.
    template <typename T, typename Host>
    ObjectInfo withFormat(Host& host, const T& target, const QString& words,
                          std::type_identity_t<std::function<void(T&, const T&)>> assign) &&
    {
        format = words;
        object = &target;
        copy = target;
        takeFormat = [&host, &target, assign](const std::any& model) {
            Edit<Host> edit(host, tr("Copier la mise en forme"));
            assign(edit.change(target), std::any_cast<const T&>(model));
            edit.commitIfChanged();
        };
        return std::move(*this);
    }
};

/// "Folio 3", as descriptions name the active folio.
QString activeFolioText(const EditorHost& host);

std::optional<ObjectInfo> pinInfo(const Pick& pick);
std::optional<ObjectInfo> symbolInfo(const Pick& pick);
std::optional<ObjectInfo> textInfo(const Pick& pick);
std::optional<ObjectInfo> titleBlockTextInfo(const Pick& pick);
std::optional<ObjectInfo> textZoneInfo(const Pick& pick);
std::optional<ObjectInfo> drawingInfo(const Pick& pick);
std::optional<ObjectInfo> titleBlockDrawingInfo(const Pick& pick);
std::optional<ObjectInfo> captionedDrawingInfo(const Pick& pick);
std::optional<ObjectInfo> curveInfo(const Pick& pick);
/// A table cell's text counts as a text zone, and its border as a drawing.
std::optional<ObjectInfo> cellTextInfo(const Pick& pick);
std::optional<ObjectInfo> cellBorderInfo(const Pick& pick);

/// As the information tool words them.
std::optional<ObjectInfo> measuredCaptionedDrawingInfo(const Pick& pick);
std::optional<ObjectInfo> textZoneAsTextInfo(const Pick& pick);

} // namespace quimbel
