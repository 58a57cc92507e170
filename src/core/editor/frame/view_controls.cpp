/*
 * Makes the controls that show and change the active window's snap step, zoom, unit and folio.
 * `followFrame` carries the window's state to a control, at once and on the frame's signals, while
 * a user's choice goes the other way as a call on the active window. The handlers use that window
 * without testing it: `followFrame` disables the control when there is none.
 */
#include "core/editor/frame/view_controls.h"

#include "core/editor/frame/editor_frame.h"
#include "core/editor/view/snap_table.h"
#include "core/editor/window/folio_window.h"
#include "core/foundation/geometry/grid.h"
#include "core/model/document/folio_text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStringListModel>
#include <QToolButton>

namespace quimbel {

namespace {

/// `show` runs now, when another window becomes active, and on that signal of the frame.
void followFrame(QWidget* control, EditorFrame& frame, void (EditorFrame::*signal)(),
                 const std::function<void(EditorWindow*)>& show)
{
    // `show` is captured by copy, as the connections outlive this call. The frame is held by
    // reference and must outlive the control.
    const auto refresh = [=, &frame] {
        control->setEnabled(frame.activeWindow());
        show(frame.activeWindow());
    };
    // With the control as context, the connections end when it is destroyed.
    QObject::connect(&frame, &EditorFrame::activeWindowChanged, control, refresh);
    QObject::connect(&frame, signal, control, refresh);
    refresh();
}

QComboBox* makeBarList(EditorFrame& frame, const QString& name, const QString& hint,
                       const std::function<void(EditorWindow&, int)>& chosen)
{
    auto* list = new QComboBox;
    list->setObjectName(name);
    list->setToolTip(hint);
    list->setFocusPolicy(Qt::NoFocus); // The keys belong to the drawing.
    list->setMaxVisibleItems(25);
    QPalette palette = list->palette(); // Captions that are no item read like any other.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::PlaceholderText, palette.color(QPalette::ButtonText));
    list->setPalette(palette);
    // `activated` comes only from the user, not from `setCurrentIndex`, so a refresh never sends a
    // change back to the window. It also comes when the current item is chosen again.
    QObject::connect(list, &QComboBox::activated, list,
                     [&frame, chosen](int index) { chosen(*frame.activeWindow(), index); });
    return list;
}

QString zoomText(double zoom)
{
    return "x " + ReelEnTexte(zoom < 10 ? 1 : 0, zoom);
}

/// Counting by the frame marks needs a folio that has them.
TUnite nextUnit(TUnite unit, bool hasFrameMarks)
{
    using enum TUnite;
    // With frame marks the cycle is uMm, uCm, uRe, uInch and back to uMm; without them uCm goes
    // straight to uInch.
    if (unit == uCm)
        return hasFrameMarks ? uRe : uInch;
    return unit == uMm ? uCm : unit == uRe ? uInch : uMm;
}

} // namespace

QWidget* makeSnapList(EditorFrame& frame, const SnapTable& snaps)
{
    // The index in the table of each row of the list, where a separator has none.
    std::vector<int> rows;
    // A separator takes a row of its own, which shifts the rows after it. Four steps with a
    // separator before index 2 give the rows 0, 1, -1, 2, 3, so row 3 of the list is step 2.
    for (int index = 0; index < snaps.size(); ++index) {
        if (std::ranges::find(snaps.separators, index) != snaps.separators.end())
            rows.push_back(-1);
        rows.push_back(index);
    }
    QComboBox* list =
        makeBarList(frame, "Accro", tr("Accrochage des objets sur la grille"),
                    [rows](EditorWindow& window, int row) { window.ChangerAccro(rows.at(row)); });
    // One row is added for each element, in the same order, or the handler's `rows.at(row)` would
    // pick another step.
    for (const int index : rows) {
        if (index < 0)
            list->insertSeparator(list->count());
        else
            list->addItem(snaps.at(index).label);
    }
    // The pop-up's width is taken while the size hint still measures the full labels. The two
    // calls after it narrow the closed box to about 8 characters.
    list->view()->setMinimumWidth(list->sizeHint().width());
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(8);

    // With no current item, the list shows a short caption in place of the item's long text.
    followFrame(list, frame, &EditorFrame::viewChanged, [list](EditorWindow* window) {
        // Without a window, a default viewport still gives a caption to show in the disabled list.
        const Viewport view = window ? window->viewport() : Viewport();
        const QString own = window ? window->snapTable().at(view.IndexTabAccro).caption : QString();
        list->setPlaceholderText(own.isEmpty() ? tr("Ac.") + view.snapText() : own);
        list->setCurrentIndex(-1);
    });
    return list;
}

QWidget* makeZoomList(EditorFrame& frame)
{
    QComboBox* list =
        makeBarList(frame, "Zoom", tr("Zoom écran"), [](EditorWindow& window, int row) {
            // The zoom changes first, since `MemoriserVueOld` records the view as it then stands.
            window.ChangerZoom(zoomSteps.at(row), true);
            window.MemoriserVueOld();
        });
    for (const double zoom : zoomSteps)
        list->addItem(zoomText(zoom));

    followFrame(list, frame, &EditorFrame::viewChanged, [list](EditorWindow* window) {
        const double zoom = window ? window->viewport().Zoom : 1;
        // The comparison is exact, so a zoom that is not one of the steps gives index -1, and the
        // placeholder shows it instead.
        const auto listed = std::ranges::find(zoomSteps, zoom);
        list->setPlaceholderText(zoomText(zoom));
        list->setCurrentIndex(listed == zoomSteps.end() ? -1 : int(listed - zoomSteps.begin()));
        // Going from one unlisted zoom to another leaves the index at -1, so the repaint is asked
        // for here.
        list->update();
    });
    return list;
}

QWidget* makeUnitButton(EditorFrame& frame)
{
    auto* button = new QToolButton;
    button->setObjectName("BtnUnite");
    button->setText(tr("Unité"));
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QToolButton::clicked, button, [&frame] {
        EditorWindow& window = *frame.activeWindow();
        window.ChangerUnite(nextUnit(window.Unite(), window.markedFolio() != nullptr));
    });
    // The caption is fixed; only the enabled state follows the frame.
    followFrame(button, frame, &EditorFrame::viewChanged, [](EditorWindow*) {});
    return button;
}

QWidget* makeFolioList(EditorFrame& frame)
{
    QComboBox* list =
        makeBarList(frame, "ListeFolio", tr("Folio visible"), [](EditorWindow& window, int row) {
            // The active window may be of a kind without folios, for which the choice does
            // nothing.
            if (auto* shown = qobject_cast<FolioWindow*>(&window))
                shown->ChangerFolio(row);
        });
    auto* folios = new QStringListModel(list);
    list->setModel(folios);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(18);

    const auto showActive = [list](EditorWindow* window) {
        const auto* shown = qobject_cast<FolioWindow*>(window);
        list->setCurrentIndex(shown ? shown->activeFolio() : -1);
    };
    followFrame(list, frame, &EditorFrame::documentChanged, [=](EditorWindow* window) {
        const auto* shown = qobject_cast<FolioWindow*>(window);
        const QStringList texts = shown ? folioTexts(shown->document()) : QStringList();
        // Setting the strings resets the model and loses the current item. It is done only when a
        // text differs, and `showActive` then selects the folio again.
        if (texts != folios->stringList())
            folios->setStringList(texts);
        showActive(window);
    });
    // A change of folio alone only moves the selection and does not rebuild the texts. This is
    // connected second, so when another window becomes active the texts are in place before the
    // index is set.
    followFrame(list, frame, &EditorFrame::activeFolioChanged, showActive);
    return list;
}

} // namespace quimbel
