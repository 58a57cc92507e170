#pragma once

#include "core/editor/host/editor_host.h"
#include "core/editor/tools/view/hand_tool.h"
#include "core/editor/window/editor_window.h"
#include "core/editor/window/wheel_navigation.h"
#include "core/foundation/text/number_text.h"

#include <QBasicTimer>

namespace quimbel {

class DocumentSaver;
class Rulers;

/// The window of a document made of folios, which it shows one at a time.
class FolioWindow : public EditorWindow, public virtual EditorHost {
    Q_OBJECT

public:
    ~FolioWindow() override;

    EditHistory& history() override { return editHistory(); }
    QWidget* widget() const override { return &view(); }
    bool isNewFile() const override { return newFile_; }
    TTraitStyle& currentLineStyle() override { return lineStyle_; }

    virtual DocumentSaver saver() = 0;
    /// The document has just been written there.
    void markSavedAs(const QString& path);

    Rulers& rulers() const { return *rulers_; }

    const Viewport& viewport() const override { return view().view(); }
    void Rafraichir() override { view().Rafraichir(); }
    void updateOverlay() override { view().viewport()->update(); }

    void ChangerFolio(int folio) override;
    void ChangerFolioSuivant();
    void ChangerFolioPrecedent();

    bool ChangerZoom(double zoom, bool keepCentre) override;
    void ZoomerSurPoint(TPoint centre) override { view().centreOn(centre); }
    void scrollTo(QPoint position) override { view().scrollTo(position); }
    void CadrerRectangle(const TTaille& box, int margin) override;
    void MemoriserVueOld() override;
    /// Stores the view in the active folio, where the file keeps it.
    void MemoriserVueAct();
    void Btn_VuePrecedente();
    void Btn_ZoomFolio();
    void Btn_ZoomSchemaEntier();
    void ChangerZoomTousFolio();

    void ChangerAccro(int index);
    void AfficherAccrochage();
    TUnite Unite() const { return unit_; }
    void ChangerUnite(TUnite unit);

    void setTool(std::unique_ptr<Tool> tool) override { replaceTool(std::move(tool)); }
    void selectTool(TMode mode) override;
    Tool& tool() override { return currentTool(); }

    void AfficherMenuAction() override;
    void setCursor(Cursor cursor) override;
    void AfficherAideSouris(const MouseHelp& help) override { emit statusText(help.text()); }
    void AfficherTexteBarreEtat(const QString& text) override { emit statusText(text); }
    void AfficherMessageStatut(const QString& text) override { emit statusMessage(text); }

signals:
    void saved();
    void activeFolioChanged();
    void unitChanged();
    void pointerAt(quimbel::TPoint point);
    void actionMenuRequested();
    /// Asks the frame to run the command of that number.
    void commandRequested(int tag);

protected:
    FolioWindow(std::unique_ptr<FolioDocument> document, bool newFile,
                const EditorOptions& options);

    /// Ends the construction, once the document and the options can be asked for.
    void start();

    bool Fermer() override;

    /// The bounding box of what lies on the active folio, if anything does.
    virtual std::optional<TTaille> drawingExtent() const = 0;

    /// Runs a one-letter command. False when the character is none.
    virtual bool characterTyped(QChar character, const PointerEvent& pointer);

    /// Destroys the tool and the extensions, which may still ask the host: the destructor of the
    /// most derived window must call it.
    void dropHostUsers();

    std::unique_ptr<Tool> makeIdleTool() override;
    Extension* findExtension(std::type_index type) const override;
    Extension& addExtension(std::type_index type, std::unique_ptr<Extension> extension) override;

    TPoint extent() const override;
    void paintContents(QPainter& painter) override;
    void paintOverlay(QPainter& painter) override;
    void pointerPressed(const PointerEvent& event) override;
    void pointerMoved(const PointerEvent& event) override;
    void pointerReleased(const PointerEvent& event) override;
    void pointerDoubleClicked(const PointerEvent& event) override;
    void wheelTurned(const PointerEvent& event, double notches) override;
    bool keyPressed(const QKeyEvent& key, const PointerEvent& pointer) override;
    void timerEvent(QTimerEvent* event) override;

private:
    TFolio& shownFolio() { return documentWithoutUndo().folio(activeFolio()); }
    TVue currentView() const;
    void AppliquerVue(const TVue& stored);
    void AppliquerVueInitiale();
    void followDocument();
    void showFileName();
    void tellExtensions(void (Extension::*news)());

    std::vector<std::pair<std::type_index, std::unique_ptr<Extension>>> extensions_;
    std::optional<HandTool> pan_; ///< While the middle button drags, over any other tool.
    WheelNavigation wheel_;
    Rulers* rulers_;
    QBasicTimer editingClock_;
    TTraitStyle lineStyle_;
    TUnite unit_ = TUnite::uMm;
    TPoint lastPointer_;
    int shownFolio_ = 0;
    bool newFile_;
    bool settled_ = false; ///< Until the user acts, the first view follows the window's size.
    bool hostUsersDropped_ = false;
};

} // namespace quimbel
