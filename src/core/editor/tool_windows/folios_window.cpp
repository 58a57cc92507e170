/*
 * Keeps a list of the active document's folios in step with its window, and moves between them by
 * buttons, mouse and keys. Init is the one place that copies the document's state into the title
 * and the list. Selecting a line asks the window to change folio, then runs Init again so that the
 * panel shows where the window really is. Actions use the active window without testing it,
 * relying on Init to disable the panel when there is none.
 */
#include "core/editor/tool_windows/folios_window.h"

#include "core/editor/frame/editor_frame.h"
#include "core/editor/hints/picture_hint.h"
#include "core/editor/tool_windows/row_view.h"
#include "core/editor/window/folio_window.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/text/shown_text.h"
#include "core/model/document/folio_text.h"

#include <QBoxLayout>
#include <QToolButton>

namespace quimbel {

TToolFol::TToolFol(EditorFrame& frame, EditorOptions& options, FolioCommands commands)
    : ToolWindow(frame, options, "ToolFol", tr("Folios"), options.ToolFolVisible),
      commands_(std::move(commands)), list_(new RowView("LBToolFol", tr("Liste des folios")))
{
    addButtons();
    title_ = addTextButton("PanFolActif",
                           [&frame, this] { frame.commands().trigger(commands_.rename); });
    title_->setToolTip(tr("Folio visible"));
    body().addWidget(list_);
    connectList();

    // The title stays bold for one second after the last start of this timer, which fires once.
    TimerTitre.setSingleShot(true);
    TimerTitre.setInterval(std::chrono::seconds(1));
    connect(&TimerTitre, &QTimer::timeout, this, [this] { setTitleBold(false); });
}

void TToolFol::addButtons()
{
    QBoxLayout& row = addButtonRow();
    // Wraps a rule that turns the active index and the folio count into a target index. The window
    // is looked up at each click, not when the button is made, so the button follows the active
    // document. With 5 folios, the last button's rule gives 5 - 1 = 4.
    const auto goTo = [this](int (*target)(int active, int count)) {
        return [this, target] {
            FolioWindow& window = *DocumentActif();
            window.ChangerFolio(target(window.activeFolio(), window.document().folioCount()));
        };
    };
    addButton(row, "SB1", "go-first", tr("Premier folio"), goTo([](int, int) { return 0; }));
    addButton(row, "SB2", "go-previous", tr("Folio précédent"), goTo(IndexPrecedent));
    addButton(row, "SB3", "go-next", tr("Folio suivant"), goTo(IndexSuivant));
    addButton(row, "SB4", "go-last", tr("Dernier Folio"),
              goTo([](int, int count) { return count - 1; }));
    row.addStretch();
    addButton(row, "SB5", "zoom-fit-page", tr("Changer le zoom de tous les folios"),
              [this] { DocumentActif()->ChangerZoomTousFolio(); });
}

void TToolFol::connectList()
{
    // Rows stand in folio order, so the row number serves as the folio index. The window is tested
    // first because it is dereferenced further on.
    list_->pictureHint = [this](const QModelIndex& index, const QRect& area) {
        return DocumentActif() && options().ApercuHint.ToolFol.Visible &&
               showFolioHint(*list_->viewport(), area, *DocumentActif(), index.row());
    };
    connect(list_, &RowView::arrowReleased, this, &TToolFol::goToSelected);
    // A press beside the lines opens the menu. On a line, RowView has already let the tree handle
    // the press, so goToSelected finds the pressed line current; a right press then zooms as well.
    connect(list_, &RowView::buttonPressed, this, [this](const QModelIndex& index, auto button) {
        if (!index.isValid())
            return popUp(commands_.menu);
        goToSelected();
        if (button == Qt::RightButton)
            DocumentActif()->Btn_ZoomFolio();
    });
    list_->ownKeys = {Qt::Key_PageUp, Qt::Key_PageDown};
    connect(list_, &RowView::ownKeyPressed, this, [this](int key) {
        if (key == Qt::Key_PageUp)
            DocumentActif()->ChangerFolioPrecedent();
        else
            DocumentActif()->ChangerFolioSuivant();
    });
}

void TToolFol::Init()
{
    const FolioWindow* window = DocumentActif();
    widget()->setEnabled(window);
    showTexts(window ? folioTexts(window->document()) : QStringList());
    if (!window) {
        title_->setText(tr("Folio"));
        return;
    }

    const FolioDocument& document = window->document();
    QString title = TexteFolio(document, window->activeFolio(), TCodeFormatFolio::f_);
    if (const TFolio* folio = document.FolioActif())
        title += " - " + shownText(folio->Nom);
    // Button text takes a single & as a mnemonic mark, so it is doubled: "A & B" becomes "A && B"
    // and shows as typed.
    title_->setText(title.replace('&', "&&"));
    // Comes after showTexts, since the row must exist before it can be made current.
    list_->setCurrentIndex(list_->model()->index(window->activeFolio(), 0));
}

void TToolFol::showTexts(const QStringList& texts)
{
    // Most changes leave the folios alone, and then the list is the very one shown.
    if (texts == shownTexts_)
        return;
    std::vector<Row> rows;
    rows.reserve(std::size_t(texts.size()));
    // These rows carry no symbol, so RowView matches them by position and rewrites the text of
    // those that changed.
    for (const QString& text : texts)
        rows.push_back({text});
    list_->setRows(rows);
    shownTexts_ = texts;
}

void TToolFol::goToSelected()
{
    FolioWindow& window = *DocumentActif();
    const int selected = list_->currentIndex().row();
    // Choosing the folio already shown changes nothing in the window, so the title turns bold as
    // an answer. Starting the timer again prolongs the second.
    if (selected == window.activeFolio()) {
        setTitleBold(true);
        TimerTitre.start();
    } else if (window.document().FolioValide(selected)) {
        window.ChangerFolio(selected);
    }
    Init(); // The window may have refused.
}

void TToolFol::setTitleBold(bool bold)
{
    QFont font = title_->font();
    font.setBold(bold);
    title_->setFont(font);
}

} // namespace quimbel
