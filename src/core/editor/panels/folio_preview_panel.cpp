/*
 * Shows one folio of a document, or a message in its place, with optional caption, browsing and
 * zoom. Changes of folio, message, shown parts or view end in `refresh`, which updates the
 * controls, drops the cached picture and asks for a repaint. `paint` rebuilds that picture when
 * its size differs from the surface's, which covers a dropped cache as well as a resize.
 * `sheetRect` places the sheet from zoom and pan, and `setView` uses it to limit the pan. A
 * preview built on a `SheetPainter` has no host and leaves the painting to that function.
 */
#include "core/editor/panels/folio_preview_panel.h"

#include "core/editor/host/editor_host.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/document/folio_text.h"
#include "core/widgets/controls/paint_box.h"
#include "core/widgets/form/form.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace quimbel {
namespace {

constexpr TColor previewDeskColor = TColor::rgb(222, 225, 230);
constexpr int previewSheetMargin = 8;
constexpr double previewZoomStep = 1.25;
// Counted from 1, the whole folio: fifteen steps give about 28.4, and the sixteenth, 35.5, is held
// at 30.
constexpr double closestPreviewZoom = 30;

} // namespace

FolioPreview::FolioPreview(const EditorHost& host, FolioPreviewFeatures features)
    : host_(&host), features_(features), parts_{.Numero = host.options().Afficher.Numero_Texte}
{
    // The controls must exist first: `showFolio` ends in `refresh`, which uses `picture_`.
    build();
    showFolio(host.document(), host.activeFolio());
}

FolioPreview::FolioPreview(SheetPainter painter, FolioPreviewFeatures features)
    : sheetPainter_(std::move(painter)), features_(features)
{
    build();
    refresh();
}

void FolioPreview::build()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const Form form(this);
    picture_ = form.add(new TScrollBoxPaint([this](QPainter& p) { paint(p); }), "ImAp");
    picture_->setMinimumSize(features_.minimumSize);
    picture_->Effacer(previewDeskColor);
    picture_->viewport()->installEventFilter(this);
    if (features_.caption || features_.navigation || features_.zoom)
        addControls(form);
}

FolioPreview::~FolioPreview() = default;

QSize FolioPreview::sizeHint() const
{
    const QSize hint = QWidget::sizeHint();
    return features_.givesWay ? QSize(minimumSizeHint().width(), hint.height()) : hint;
}

void FolioPreview::addControls(const Form& form)
{
    // Narrow, the folio's name would be cut between the buttons: it takes a line of its own.
    const bool ownLine = features_.givesWay && features_.navigation;
    const Form captionLine = ownLine ? form.row() : Form();
    const Form row = form.row();
    // `next` turns a rank and a count into a new rank. It is captured by value because the button
    // calls it after this function has returned.
    const auto addStep = [&](const char* name, const char* icon, const QString& tip, auto next) {
        if (features_.navigation)
            navigation_.push_back(row.iconButton(name, icon, tip, [=, this] { step(next); }));
    };
    addStep("SB1", "go-first", tr("Premier folio"), [](int, int) { return 0; });
    addStep("SB2", "go-previous", tr("Folio précédent"), IndexPrecedent);
    const Form& captionRow = ownLine ? captionLine : row;
    caption_ = captionRow.label().named("LabAp");
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    static_cast<QBoxLayout*>(captionRow.widget()->layout())->setStretchFactor(caption_, 1);
    if (ownLine)
        row.stretch();
    addStep("SB3", "go-next", tr("Folio suivant"), IndexSuivant);
    addStep("SB4", "go-last", tr("Dernier folio"), [](int, int count) { return count - 1; });

    if (features_.zoom) {
        row.iconButton("ZoomOut", "zoom-out", tr("Zoom -"), [this] { zoomBy(-1, {}); });
        row.iconButton("ZoomIn", "zoom-in", tr("Zoom +"), [this] { zoomBy(1, {}); });
        row.iconButton("ZoomFit", "zoom-folio", tr("Folio entier"), [this] { setView(1, {}); });
    }
}

void FolioPreview::showFolio(int folio)
{
    folio_ = folio;
    refresh();
}

void FolioPreview::showFolio(const FolioDocument& document, int folio)
{
    document_ = &document;
    showFolio(folio);
}

void FolioPreview::showFolio(std::unique_ptr<FolioDocument> document, int folio)
{
    // The pointer must not be null. Any former copy is destroyed here, so `document_` must be set
    // to the new one before anything reads it.
    owned_ = std::move(document);
    showFolio(*owned_, folio);
}

void FolioPreview::showMessage(const QString& text)
{
    // Without a document, `refresh` leaves `message_` as it is.
    document_ = nullptr;
    message_ = text;
    refresh();
}

void FolioPreview::refresh()
{
    const bool valid = document_ && document_->FolioValide(folio_);
    if (document_)
        message_ = valid ? QString() : tr("Folio non valide");
    if (caption_)
        caption_->setText(valid && features_.caption ? TexteFolioPublic(*document_, folio_) : "");
    for (QWidget* button : navigation_)
        button->setEnabled(browsedFolios().size() > 1);
    cache_ = {};
    picture_->update();
}

void FolioPreview::setShownParts(TOptionApercuFolio parts)
{
    parts_ = parts;
    refresh();
}

void FolioPreview::setBrowsedFolios(const TSetFolio& folios)
{
    browsed_ = folios;
    refresh();
}

std::vector<int> FolioPreview::browsedFolios() const
{
    if (!document_)
        return {};
    const TSetFolio folios = browsed_.empty() ? document_->folios().SetFolioTous() : browsed_;
    return {folios.begin(), folios.end()};
}

// With folios 2, 5 and 9 browsed, folio 6 gets rank 2, that of 9; folio 12 would get rank 3 and is
// held to 2. The search needs the set to run in ascending order. An empty list would make `at`
// throw, but `refresh` enables the buttons only for two folios or more.
void FolioPreview::step(int (*next)(int rank, int count))
{
    const std::vector<int> folios = browsedFolios();
    const int count = int(folios.size());
    const int rank = int(std::ranges::lower_bound(folios, folio_) - folios.begin());
    showFolio(folios.at(next(std::min(rank, count - 1), count)));
    emit folioChanged(folio_);
}

void FolioPreview::setView(double zoom, QPointF pan)
{
    zoom_ = zoom;
    // Half of what overhangs the surface; `zoom_` is set before, since `sheetRect` reads it. A
    // sheet of 1000 x 700 on a surface of 600 x 800 can move 200 either way across, and stays
    // centred in height.
    const QSize slack = (sheetRect().size() - picture_->area().size()).expandedTo({0, 0}) / 2;
    const auto within = [](double value, double limit) { return std::clamp(value, -limit, limit); };
    pan_ = {within(pan.x(), slack.width()), within(pan.y(), slack.height())};
    refresh();
}

/// The anchor, counted from the centre of the surface, stays where it is.
void FolioPreview::zoomBy(int steps, QPointF anchor)
{
    const double zoom =
        std::clamp(zoom_ * std::pow(previewZoomStep, steps), 1.0, closestPreviewZoom);
    // From zoom 1 to 1.25, with no pan and the anchor 100 to the right, the pan becomes 100 - 125
    // = -25: the point under the anchor is now 125 from the sheet's centre. `setView` may then
    // limit the pan.
    setView(zoom, anchor + (pan_ - anchor) * zoom / zoom_);
}

QRect FolioPreview::sheetRect() const
{
    // An empty rectangle tells `paint` to write the message instead, and gives `setView` no slack.
    if (!message_.isEmpty() || !document_ || !document_->FolioValide(folio_))
        return {};
    const QRectF room = picture_->area().marginsRemoved(QMargins() + previewSheetMargin);
    QRectF sheet = pageRect(document_->folio(folio_));
    sheet.setSize(sheet.size().scaled(room.size() * zoom_, Qt::KeepAspectRatio));
    sheet.moveCenter(room.center() + pan_);
    return sheet.toRect();
}

void FolioPreview::paint(QPainter& painter)
{
    if (sheetPainter_) {
        paintOwnSheet(painter);
        return;
    }
    const QRect sheet = sheetRect();
    if (sheet.isEmpty()) {
        painter.drawText(picture_->area(), Qt::AlignCenter | Qt::TextWordWrap,
                         QString(message_).replace('\r', '\n'));
        return;
    }
    const QSize pixels = picture_->area().size() * devicePixelRatioF();
    // The cache is counted in device pixels: a surface of 600 x 400 at a ratio of 1.5 needs 900 x
    // 600.
    if (cache_.size() != pixels) {
        cache_ = QPixmap(pixels);
        cache_.setDevicePixelRatio(devicePixelRatioF());
        cache_.fill(previewDeskColor.toQColor());
        // Opened after the ratio is set, so that it draws in the widget's coordinates.
        QPainter cached(&cache_);
        paintFolioPreview(cached, sheet, *document_, folio_, host_->previewOptions(), parts_);
    }
    painter.drawPixmap(0, 0, cache_);
}

void FolioPreview::paintOwnSheet(QPainter& painter)
{
    const QRect area = picture_->area();
    if (!message_.isEmpty() || !document_) {
        painter.fillRect(area, clSilver.toQColor());
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap,
                         QString(message_).replace('\r', '\n'));
        return;
    }
    const QSize pixels = area.size() * devicePixelRatioF();
    if (cache_.size() != pixels) {
        cache_ = QPixmap(pixels);
        cache_.setDevicePixelRatio(devicePixelRatioF());
        // A new pixmap has undefined contents and no background is filled in here, so
        // `sheetPainter_` must cover the whole area.
        QPainter cached(&cache_);
        sheetPainter_(cached, QRect(QPoint(), area.size()), Sheet{document_, folio_});
    }
    painter.drawPixmap(0, 0, cache_);
}

bool FolioPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Pressed at x = 300 with a pan of 20, this holds 280; a move to 310 then gives a pan of
        // 30.
        grabbed_ = mouse->position() - pan_;
        if (mouse->button() == Qt::LeftButton)
            emit clicked();
    } else if (event->type() == QEvent::MouseMove && zoom_ > 1) {
        if (const auto* mouse = static_cast<QMouseEvent*>(event); mouse->buttons())
            setView(zoom_, mouse->position() - grabbed_);
    } else if (event->type() == QEvent::Wheel && features_.zoom) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (const int turn = wheel->angleDelta().y())
            zoomBy(turn > 0 ? 1 : -1, wheel->position() - picture_->area().center());
        // Consumed, so that the surface does not scroll as well, even when the wheel turned
        // sideways and no zoom followed.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quimbel
