#pragma once

#include "core/editor/host/extension.h"
#include "core/editor/marks/object_set.h"

#include <QTimer>

namespace quimbel {

class EditorHost;

/// The objects that a window draws in the highlight colour until the user clears them.
class Highlights : public Extension {
public:
    explicit Highlights(EditorHost& host);

    void add(const TAvecFolio& object);
    void addAll(const auto& objects)
    {
        for (const TAvecFolio* object : objects)
            add(*object);
    }

    /// Highlights one object for a moment.
    void flash(const TAvecFolio& object);

    bool hasSymbols() const { return !symbols_.empty(); }
    /// Wires, and whatever else is not a symbol.
    bool hasNet() const { return !net_.empty(); }
    bool contains(const TAvecFolio& object) const;

    void clearSymbols();
    void clearNet();

    void paintOverlay(const PaintContext& context) const override;
    void documentChanged() override;
    void documentRestored() override;

private:
    EditorHost& host_;
    ObjectSet symbols_;
    ObjectSet net_;
    ObjectSet flashed_;
    QTimer flashTimer_;
};

/// Clears the colour highlights and the blinking marks.
void MenuEffacerSurbrillance(EditorHost& host);

} // namespace quimbel
