#pragma once

#include "core/editor/tool_windows/explorer/explorer_search.h"

#include <QStackedWidget>

class QLabel;
class QToolButton;

namespace quimbel {

class BlockPreview;
struct EditorOptions;
class SymbolGallery;
class SymbolPreview;
class TScrollBoxPaint;

/// The explorer's box: a symbol, a gallery of them, a block, a picture, or else a message.
class ExplorerPreview : public QStackedWidget {
    Q_OBJECT

public:
    ExplorerPreview(const EditorOptions& options, const BlockFiles& blocks);

    void showFile(const QString& path);
    void showGallery(const QStringList& paths);

    void AfficherDossierVide(const QString& folder);
    void AfficherInviteSelection();
    void AfficherAucunResultat(const QString& text, const QString& folder);

    /// Empty while no single file shows.
    QString shownFile() const { return shownFile_; }
    SymbolGallery& gallery() const { return *gallery_; }
    void zoomBy(int steps);
    void ChangerCouleur();

signals:
    /// The cross of a single symbol was clicked.
    void galleryRequested();
    void dragStarted(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPage(QWidget* page, const QString& file = {});
    void showBlock(const QString& path);
    void showPicture(const QString& path);
    void showMessage(const QString& title, const QStringList& lines, bool alarming);
    void AfficherApercuIndisponible(const QStringList& lines);

    const EditorOptions& options_;
    const BlockFiles& blocks_;
    QLabel* message_;
    SymbolPreview* symbol_;
    SymbolGallery* gallery_;
    BlockPreview* block_;
    TScrollBoxPaint* picture_;
    QToolButton* close_;
    QString shownFile_;
    QString pressedFile_;
    QPoint pressedAt_;
};

} // namespace quimbel
