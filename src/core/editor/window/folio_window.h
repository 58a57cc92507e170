#pragma once

#include "core/editor/host/editor_host.h"
#include "core/editor/window/editor_window.h"

#include <QBasicTimer>

namespace quimbel {

class DocumentSaver;
struct DocumentFormat;

/// The window of a document made of folios, which it shows one at a time.
class FolioWindow : public EditorWindow, public virtual EditorHost {
    Q_OBJECT

public:
    TTraitStyle& currentLineStyle() override { return lineStyle_; }

    /// Saves with what a document of folios adds to `format`: its snap, its text zones' format
    /// and its pictures.
    DocumentSaver folioSaver(DocumentFormat format, bool isModel);

    void ChangerFolio(int folio) override;
    void ChangerFolioSuivant();
    void ChangerFolioPrecedent();

    void Btn_ZoomFolio();
    void ChangerZoomTousFolio();

    TPoint referenceOrigin() const override { return document().settings().Origine; }
    const TFolio* markedFolio() const override { return &document().folio(activeFolio()); }
    PointerPosition describePointer(TPoint point) const override;
    /// What the status bar says of the folio shown.
    virtual QString visibleFolioText() const;

signals:
    void activeFolioChanged();

protected:
    FolioWindow(std::unique_ptr<FolioDocument> document, bool newFile, const EditorOptions& options,
                SnapTable snaps);

    /// Ends the construction, once the document and the options can be asked for.
    void start();

    bool Fermer() override;

    /// The document's own snap, if the options say so and the table has it.
    int initialSnap() const override;

    /// Runs a one-letter command. False when the character is none.
    virtual bool characterTyped(QChar character, const PointerEvent& pointer);

    ViewHistory& viewHistory() override { return shownFolio().Vue; }
    void AppliquerVueInitiale() override;
    void pointerTravelled() override;

    TPoint extent() const override;
    void paintContents(QPainter& painter) override;
    bool keyPressed(const QKeyEvent& key, const PointerEvent& pointer) override;
    void timerEvent(QTimerEvent* event) override;

private:
    TFolio& shownFolio() { return documentWithoutUndo().folio(activeFolio()); }
    void followDocument();

    QBasicTimer editingClock_;
    TTraitStyle lineStyle_;
    int shownFolio_ = 0;
};

} // namespace quimbel
