#pragma once

#include "core/editor/host/edit.h"
#include "core/editor/host/extension.h"
#include "core/editor/tools/cursor.h"
#include "core/editor/tools/tool_mode.h"
#include "core/editor/view/viewport.h"

#include <memory>
#include <typeindex>

class QWidget;

namespace quimbel {

struct EditorOptions;
struct MouseHelp;
struct PaintOptions;
class Tool;

/// What tools, commands and dialogs see of any editor's window, whatever its document: the view,
/// the tool, the undo steps and the status bar. `EditorHost` adds the documents made of folios.
class CanvasHost {
public:
    virtual ~CanvasHost() = default;

    virtual EditHistory& history() = 0;
    virtual EditorOptions& options() const = 0;

    /// The parent of dialogs and pop-ups: the drawing surface.
    virtual QWidget* widget() const = 0;

    /// The document was never saved: its name is a title, not a path.
    virtual bool isNewFile() const = 0;

    /// How the window paints its document.
    virtual PaintOptions paintOptions() const = 0;

    virtual const Viewport& viewport() const = 0;

    /// Repaints the document. A commit does it; a drag calls it as it goes.
    virtual void Rafraichir() = 0;
    /// Repaints only what lies over the document. Every event given to a tool does it.
    virtual void updateOverlay() = 0;

    /// False, with a message, outside the zoom's limits.
    virtual bool ChangerZoom(double zoom, bool keepCentre) = 0;
    virtual void ZoomerSurPoint(TPoint centre) = 0;
    virtual void scrollTo(QPoint position) = 0;
    virtual void CadrerRectangle(const TTaille& box, int margin) = 0;
    /// Makes the present view the latest of those that "previous view" walks back through.
    virtual void MemoriserVueOld() = 0;

    /// Moves the point from which the rulers and the status bar count. A document that keeps it
    /// makes that an undo step.
    virtual void ChangerOrigine(TPoint origin) = 0;

    /// Ends the present tool. From one of its handlers, this waits until the handler has returned.
    virtual void setTool(std::unique_ptr<Tool> tool) = 0;
    /// Presses the frame's button of that tool; `mNul` leaves the window with no tool.
    virtual void selectTool(TMode mode) = 0;
    virtual Tool& tool() = 0;

    /// The pop-up of suggested commands, if the options ask for it.
    virtual void AfficherMenuAction() = 0;

    virtual void setCursor(Cursor cursor) = 0;
    virtual void AfficherAideSouris(const MouseHelp& help) = 0;
    virtual void AfficherTexteBarreEtat(const QString& text) = 0;
    /// Beeps, and goes away after a few seconds.
    virtual void AfficherMessageStatut(const QString& text) = 0;

    /// The window's only `T`, made at first use: from the host if it takes one, else by default.
    template <std::derived_from<Extension> T>
    T& extension()
    {
        return extensionOf<T>(*this);
    }

protected:
    /// A derived host redeclares `extension` with this, for extensions made from its own kind.
    template <typename T, typename Host>
    T& extensionOf(Host& host)
    {
        if (Extension* known = findExtension(typeid(T)))
            return static_cast<T&>(*known);
        if constexpr (std::is_constructible_v<T, Host&>)
            return static_cast<T&>(addExtension(typeid(T), std::make_unique<T>(host)));
        else
            return static_cast<T&>(addExtension(typeid(T), std::make_unique<T>()));
    }

    virtual Extension* findExtension(std::type_index type) const = 0;
    virtual Extension& addExtension(std::type_index type, std::unique_ptr<Extension> extension) = 0;
};

} // namespace quimbel
