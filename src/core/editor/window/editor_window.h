#pragma once

#include "core/editor/host/canvas_host.h"
#include "core/editor/host/edit_history.h"
#include "core/editor/tools/tool.h"
#include "core/editor/tools/view/hand_tool.h"
#include "core/editor/view/canvas_view.h"
#include "core/editor/window/wheel_navigation.h"
#include "core/foundation/text/number_text.h"
#include "core/model/folio/folio_records.h"

#include <QWidget>

#include <memory>
#include <optional>

class QGridLayout;
class QMenu;

namespace quimbel {

class DocumentSaver;
struct PointerPosition;
class Rulers;
class TFolio;

/// The window of one document of any kind: its drawing surface with its rulers, zoom, snap and
/// previous views, its tool, its undo steps and the extensions of its features.
class EditorWindow : public QWidget, protected CanvasClient, public virtual CanvasHost {
    Q_OBJECT

public:
    ~EditorWindow() override;

    CanvasView& view() const { return *view_; }
    EditHistory& editHistory() { return history_; }
    Rulers& rulers() const { return *rulers_; }

    EditHistory& history() override { return history_; }
    QWidget* widget() const override { return view_; }
    bool isNewFile() const override { return newFile_; }

    /// Saves the document, with its backup copies.
    virtual DocumentSaver saver() = 0;
    const QString& fileName() const { return document_->FileName; }
    /// Where the file that the document was read from stops short, if it does.
    const std::optional<CutShort>& readCutShort() const { return document_->readCutShort; }
    /// The document has just been written there, whole.
    void markSavedAs(const QString& path);

    const Viewport& viewport() const override { return view_->view(); }
    void Rafraichir() override { view_->Rafraichir(); }
    void updateOverlay() override { view_->viewport()->update(); }

    bool ChangerZoom(double zoom, bool keepCentre) override;
    void ZoomerSurPoint(TPoint centre) override { view_->centreOn(centre); }
    void scrollTo(QPoint position) override { view_->scrollTo(position); }
    void CadrerRectangle(const TTaille& box, int margin) override;
    void MemoriserVueOld() override;
    /// Keeps the present view where the document's views are kept.
    void MemoriserVueAct();
    void Btn_VuePrecedente();
    void Btn_ZoomSchemaEntier();

    const SnapTable& snapTable() const { return view_->snapTable(); }
    /// As the options change a step of the table.
    void setSnapTable(SnapTable snaps) { view_->setSnapTable(std::move(snaps)); }
    void ChangerAccro(int index);
    void AfficherAccrochage();
    TUnite Unite() const { return unit_; }
    void ChangerUnite(TUnite unit);

    /// The point from which the rulers and the status bar count.
    virtual TPoint referenceOrigin() const = 0;
    /// The folio whose frame marks the rulers may count by; none by default.
    virtual const TFolio* markedFolio() const { return nullptr; }
    /// A point as the status bar and the rulers show it.
    virtual PointerPosition describePointer(TPoint point) const;
    /// What a kind of document adds to the rulers' menu, after the units.
    virtual void addRulerMenuItems(QMenu&) {}
    /// The rulers' lengths are divided by it: a kind of document whose folios have a scale may
    /// have them read real sizes.
    virtual double rulerLengthFactor() const { return 1; }

    Tool& currentTool() { return *tool_; }
    /// From a handler of the present tool, this waits until the handler has returned.
    void replaceTool(std::unique_ptr<Tool> tool);
    void setTool(std::unique_ptr<Tool> tool) override { replaceTool(std::move(tool)); }
    void selectTool(TMode mode) override;
    Tool& tool() override { return *tool_; }

    /// The tool's mode, or what the user did since it was chosen: the pop-up suggests what follows.
    TMode suggestionMode() const { return suggestionMode_; }

    /// Drops the gesture under way, if any, and keeps the tool. From one of the tool's handlers,
    /// this waits until the handler has returned.
    void cancelGesture();

    void ToucheESC();
    void MenuEditionAnnuler();

    void AfficherMenuAction() override;
    void setCursor(Cursor cursor) override;
    void AfficherAideSouris(const MouseHelp& help) override;
    void AfficherTexteBarreEtat(const QString& text) override { emit statusText(text); }
    void AfficherMessageStatut(const QString& text) override { emit statusMessage(text); }

    /// It has agreed to close, and only waits to be destroyed.
    bool isClosed() const { return closed_; }

signals:
    void closed();
    void saved();
    void toolChanged();
    /// Asks the frame to press the button of a tool.
    void toolRequested(quimbel::TMode mode);
    void statusText(const QString& text);
    void statusMessage(const QString& text);
    void escaped();
    void unitChanged();
    void pointerAt(quimbel::TPoint point);
    void actionMenuRequested();
    /// Asks the frame to run the command of that number.
    void commandRequested(int tag);

protected:
    /// The window owns its document, which so outlives the undo steps and the tool that point
    /// into it, whatever a derived window destroys first.
    EditorWindow(std::unique_ptr<Document> document, bool newFile, const EditorOptions& options,
                 SnapTable snaps);

    /// Ends the construction, once the document and the options can be asked for.
    void start();

    /// For the derived window's typed view of it.
    Document& ownedDocument() const { return *document_; }

    /// The view lies in the cell (1, 1), which leaves room for rulers.
    QGridLayout& grid() const { return *grid_; }

    void suggestAfter(TMode mode) { suggestionMode_ = mode; }
    QSet<const TVisible*> liftedObjects() const { return tool_->lifted(); }

    virtual std::unique_ptr<Tool> makeIdleTool();

    /// The index, in the window's snap table, at which the document opens.
    virtual int initialSnap() const = 0;

    /// Where the present view and the previous ones are kept.
    virtual ViewHistory& viewHistory() = 0;
    /// Until the user acts, this follows the window's size.
    virtual void AppliquerVueInitiale() = 0;
    /// The bounding box of what the document shows, if anything.
    virtual std::optional<TTaille> drawingExtent() const = 0;
    /// Tells that there is nothing to frame in the whole view.
    virtual void refuseWholeView();
    TVue currentView() const;
    void AppliquerVue(const TVue& stored);
    /// The user has acted on the view: the first view no longer follows the window's size.
    void settle(bool settled = true) { settled_ = settled; }
    /// The snapped point under the pointer has changed.
    virtual void pointerTravelled() {}

    /// May ask the user, and save. False keeps the window open.
    virtual bool Fermer();
    void closeEvent(QCloseEvent* event) override;

    /// Destroys the tool and the extensions, which may still ask the host: the destructor of the
    /// most derived window must call it.
    void dropHostUsers();

    Extension* findExtension(std::type_index type) const override;
    Extension& addExtension(std::type_index type, std::unique_ptr<Extension> extension) override;
    void tellExtensions(void (Extension::*news)());

    void paintOverlay(QPainter& painter) override;
    void pointerPressed(const PointerEvent& event) override;
    void pointerMoved(const PointerEvent& event) override;
    void pointerReleased(const PointerEvent& event) override;
    void pointerDoubleClicked(const PointerEvent& event) override;
    void pointerLeft() override;
    void wheelTurned(const PointerEvent& event, double notches) override;
    bool keyPressed(const QKeyEvent& key, const PointerEvent& pointer) override;

private:
    /// Destroys the tool while all that it may use is still there.
    void dropTool();
    void dispatch(const std::function<void(Tool&)>& handler);
    void installPendingTool();
    void showFileName();

    std::unique_ptr<Document> document_;
    EditHistory history_;
    QGridLayout* grid_;
    CanvasView* view_;
    Rulers* rulers_;
    std::unique_ptr<Tool> tool_;
    std::unique_ptr<Tool> pendingTool_;
    SnapTable startingSnaps_; ///< Until the view can be refreshed.
    std::vector<std::pair<std::type_index, std::unique_ptr<Extension>>> extensions_;
    std::optional<HandTool> pan_; ///< While the middle button drags, over any other tool.
    WheelNavigation wheel_;
    TUnite unit_ = TUnite::uMm;
    TPoint lastPointer_;
    TMode suggestionMode_ = TMode::mNul;
    bool newFile_;
    bool settled_ = false;
    bool inHandler_ = false;
    bool cancelAfterHandler_ = false;
    bool closed_ = false;
    bool hostUsersDropped_ = false;
};

} // namespace quimbel
