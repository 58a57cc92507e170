#pragma once

#include "core/output/sheet.h"
#include "project_printer/options/tessup_options.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QListWidget;

namespace quimbel::tessup {

/// Where a window of that place goes to be whole on the desktop: moved up and left when it
/// passes the right or the bottom, then right and down when it passes the left or the top.
QPoint keptOnDesktop(const QRect& wanted, const QRect& desktop);

/// The picture of the folio under the mouse in a list of folios, 400 pixels on its longer side,
/// in a frameless window beside the pointer. The picture is kept until the folio or the options
/// change; a line without a folio shows the list's plain hint.
class FolioHint : public QWidget {
public:
    using SheetAt = std::function<std::optional<Sheet>(int line)>;

    explicit FolioHint(const TOption& options);

    void watch(QListWidget* list, SheetAt sheetAt);
    /// After a change of the documents or of the options.
    void forget();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Watched {
        QListWidget* list;
        SheetAt sheetAt;
    };

    void hover(const Watched& watched, int line, QPoint global);
    void open();
    const QImage& pictureOf(const Sheet& sheet);

    const TOption& options_;
    std::vector<Watched> watched_;
    const Watched* current_ = nullptr;
    int line_ = -1;
    QPoint pointer_;
    QTimer delay_;
    std::optional<Sheet> cachedSheet_;
    QImage picture_;
};

} // namespace quimbel::tessup
