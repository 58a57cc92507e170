#pragma once

namespace quimbel {

class PaintContext;

/// State that a feature keeps with a document's window: highlights, the marks of the rules check,
/// what a tool remembers between uses. See `EditorHost::extension`.
class Extension {
public:
    virtual ~Extension() = default;

    /// Painted over the folio and under the tool's overlay.
    virtual void paintOverlay(const PaintContext&) const {}

    /// After every edit. Pointers to objects that are no longer in their list must go here.
    virtual void documentChanged() {}

    /// After an undo or a rollback, before `documentChanged`.
    virtual void documentRestored() {}

    /// The Escape key was pressed.
    virtual void escape() {}
};

} // namespace quimbel
