#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/editor/window/editor_window.h"
#include "core/model/drawing/point_list.h"
#include "core/model/folio/folio_records.h"
#include "core/model/picture/background_image.h"
#include "symbol_editor/commands/pin_repeat.h"
#include "symbol_editor/window/detection.h"
#include "symbol_editor/window/symbol_painting.h"

namespace quimbel::plenor {

struct TOption;

/// How a symbol comes to a window: new, read from its file, or imported from a drawing.
enum class SymbolOrigin { New = 1, File = 2, Imported = 3 };

/// The window of one symbol.
class TChild : public EditorWindow, public SymbolHost {
    Q_OBJECT

public:
    /// `name` is the file for an opened symbol, the title of a new one.
    TChild(TSymbole symbol, const QString& name, SymbolOrigin origin);
    ~TChild() override;

    using SymbolHost::extension;

    const SymbolDocument& document() const override { return *document_; }
    SymbolDocument& documentWithoutUndo() override { return *document_; }
    EditorOptions& options() const override;
    const TOption& plenorOptions() const;
    PaintOptions paintOptions() const override;
    DocumentSaver saver() override;

    /// The window's reference origin, from which positions are shown. Not kept in the file.
    TPoint referenceOrigin() const override { return Origine; }
    void ChangerOrigine(TPoint origin) override;

    /// The kinds of objects that the tools pick.
    const TDetection& detection() const { return detection_; }
    void setDetection(const TDetection& detection) { detection_ = detection; }

    /// Behind the symbol; the options remember it for this file when the window closes.
    TImageAP& backgroundPicture() { return ImageAP; }
    /// Key I: a picture whose file exists is shown or hidden.
    void BasculerImageAP();

    /// The symbol's extent drawn in red until the next repaint.
    void DessinerTaillePourInfo();
    /// The symbol's plain backgrounds highlighted until the next repaint, or a message that it
    /// has none.
    void MontrerFondSymbole();

    /// The options changed: colours, snap steps and rulers.
    void applyOptions();

    /// What key R repeats.
    PinRepeat& pinRepeat() { return pinRepeat_; }

    /// Key h: a pair of guide lines through the point, or none when it had one.
    void BasculerCroix(TPoint point);
    /// Key H: no guide lines.
    void clearGuides();

    /// Key G: 2, 4, 8 then 16 mm, or 50, 100 then 200 mils, and round again.
    void nextGridStep();

protected:
    int initialSnap() const override;
    ViewHistory& viewHistory() override { return views_; }
    void AppliquerVueInitiale() override;
    std::optional<TTaille> drawingExtent() const override;
    void refuseWholeView() override;
    TPoint extent() const override;
    TTaille scrollBounds() const override;
    void paintContents(QPainter& painter) override;
    void paintOverlay(QPainter& painter) override;
    bool keyPressed(const QKeyEvent& key, const PointerEvent& pointer) override;
    bool Fermer() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeReferenceOrigin();
    void restoreBackgroundPicture();
    void rememberBackgroundPicture() const;
    SymbolScene scene() const;
    /// All that the window draws of the symbol, mini drawings included.
    TTaille drawnExtent() const;

    SymbolDocument* const document_; ///< Owned by the base window.
    ViewHistory views_;
    TPoint Origine{400, 400};
    TDetection detection_;
    TImageAP ImageAP;
    TListPoint Croix; ///< The points of the guide lines.
    PinRepeat pinRepeat_;
    bool opened_; ///< Read from a file, or imported: it opens on the whole symbol.
    /// What is drawn over the symbol until the next repaint of the symbol itself.
    struct InfoMarks {
        bool extent = false;
        bool backgrounds = false;
    };
    InfoMarks shown_;
    InfoMarks asked_; ///< Shown from the repaint that follows the asking.
};

} // namespace quimbel::plenor
