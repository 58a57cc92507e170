#pragma once

#include "core/model/object/folio_set.h"
#include "core/output/sheet.h"
#include "core/render/folio/folio_preview.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

namespace quimbel {

class EditorHost;
class Form;
class TScrollBoxPaint;

struct FolioPreviewFeatures {
    bool caption = true;     ///< The folio's name, "LabAp", under the picture.
    bool navigation = false; ///< First, previous, next and last: "SB1" to "SB4".
    bool zoom = false;       ///< By the wheel and by buttons; a drag then moves the sheet.
    QSize minimumSize = {340, 250};
    /// Asks for no more than its minimum width, and so gives way to the pages beside it on a
    /// small screen; it still takes the room that the window has to spare. With navigation, the
    /// folio's name then takes a line of its own.
    bool givesWay = false;
};

/// Lays out and paints one sheet over the whole surface, for a program that shows its page
/// in a way of its own. What it paints is kept like the plain sheet.
using SheetPainter = std::function<void(QPainter& painter, const QRect& area, const Sheet& sheet)>;

/// One folio of any document, as the window would paint it. Only that folio is ever drawn, and
/// only again after `showFolio`, `refresh` or a change of view.
class FolioPreview : public QWidget {
    Q_OBJECT

public:
    /// Starts on the visible folio of the window, whose display options it keeps for any document.
    explicit FolioPreview(const EditorHost& host, FolioPreviewFeatures features = {});
    /// Outside any editor: it shows nothing until it is given a sheet, painted by `painter`.
    FolioPreview(SheetPainter painter, FolioPreviewFeatures features);
    ~FolioPreview() override;

    QSize sizeHint() const override;

    /// Of the present document. One that does not exist reads "Folio non valide".
    void showFolio(int folio);
    /// The document must last until another one, or a message, is shown.
    void showFolio(const FolioDocument& document, int folio);
    /// Keeps the copy on which a change was tried.
    void showFolio(std::unique_ptr<FolioDocument> document, int folio);
    void showSheet(const Sheet& sheet) { showFolio(*sheet.document, sheet.index); }
    /// In place of any document.
    void showMessage(const QString& text);
    /// After the document has changed.
    void refresh();

    int folio() const { return folio_; }
    QString message() const { return message_; }

    void setShownParts(TOptionApercuFolio parts);
    /// The navigation keeps to these folios; to all of them when the set is empty.
    void setBrowsedFolios(const TSetFolio& folios);
    /// The surface, named "ImAp".
    TScrollBoxPaint* picture() const { return picture_; }

signals:
    /// By the navigation buttons.
    void folioChanged(int folio);
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void addControls(const Form& form);
    std::vector<int> browsedFolios() const;
    void step(int (*next)(int rank, int count));
    void setView(double zoom, QPointF pan);
    void zoomBy(int steps, QPointF anchor);
    QRect sheetRect() const;
    void paint(QPainter& painter);
    void paintOwnSheet(QPainter& painter);

    const EditorHost* host_ = nullptr;
    SheetPainter sheetPainter_;
    FolioPreviewFeatures features_;
    const FolioDocument* document_ = nullptr;
    std::unique_ptr<FolioDocument> owned_;
    int folio_ = 0;
    QString message_;
    TOptionApercuFolio parts_;
    TSetFolio browsed_;

    double zoom_ = 1;
    QPointF pan_; ///< From the centre of the surface to that of the sheet.
    QPointF grabbed_;
    QPixmap cache_;

    TScrollBoxPaint* picture_;
    QLabel* caption_ = nullptr;
    std::vector<QWidget*> navigation_;
};

} // namespace quimbel
