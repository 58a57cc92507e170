#pragma once

#include "core/model/symbol/symbol.h"

#include <QMimeData>

#include <functional>

class QWidget;

namespace quimbel {

class FolioDocument;
class FolioWindow;

enum class TObjetZV { zvNone, zvSymbole, zvBloc, zvImage };

/// Where a dragged item comes from, which some documents name differently.
enum class DragOrigin { other, symbolChooser, symbolsWindow, explorer };

/// What is dragged from a library or a list onto a folio.
struct DraggedItem {
    TObjetZV Objet = TObjetZV::zvNone;
    TSymbole Symbole;
    QString Fichier;                        ///< Of a block or a picture.
    const FolioDocument* onlyFor = nullptr; ///< Other documents refuse it.
    DragOrigin origin = DragOrigin::other;
    /// Inside the placing's undo step: what the source notes once the item is placed.
    std::function<void(FolioDocument&)> placed;
};

/// Carries the item itself: such a drag never leaves the program.
class ItemMimeData : public QMimeData {
public:
    explicit ItemMimeData(DraggedItem dragged);

    const DraggedItem item;
};

/// Returns when the drag has ended.
void dragItem(QWidget& source, DraggedItem item);

/// Starts the tool that places an item.
using DropToolStarter = std::function<void(const DraggedItem&)>;

/// While an item is dragged over the window its tool follows the pointer; the drop is one click
/// of that tool.
void acceptDrops(FolioWindow& window, DropToolStarter startTool);

} // namespace quimbel
