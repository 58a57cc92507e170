/*
 * Moves between folios and sets the views that they store. The stored views belong to the document
 * but are written through documentWithoutUndo().
 */
#include "core/editor/window/folio_window.h"

#include "core/foundation/geometry/grid.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/options/editor_options.h"

namespace quimbel {

namespace {

enum StartZoom { FixedStartZoom = 1, WholeFolioStartZoom = 3 };

constexpr int wholeFolioMargin = 800;

} // namespace

void FolioWindow::ChangerFolio(int folio)
{
    if (tool().isBusy()) {
        AfficherMessageStatut(tr("Terminer l'action en cours"));
    } else if (!document().FolioValide(folio)) {
        // Folios are counted from 0 but named from 1, so index 4 is reported as 5. The 64-bit sum
        // keeps the largest int from overflowing.
        AfficherMessage(QString::number(qint64{folio} + 1) + ": " + tr("Ce folio n'existe pas."));
    } else {
        // Must precede setActiveFolio: viewHistory() resolves to the active folio, so later the
        // old view would land in the new folio's history.
        MemoriserVueAct();
        documentWithoutUndo().setActiveFolio(folio);
        shownFolio_ = folio;
        AppliquerVue(shownFolio().Vue.Act);
    }
    emit activeFolioChanged(); // After a refusal too: the frame's folio list must step back.
}

void FolioWindow::ChangerFolioSuivant()
{
    ChangerFolio(IndexSuivant(activeFolio(), document().folioCount()));
}

void FolioWindow::ChangerFolioPrecedent()
{
    ChangerFolio(IndexPrecedent(activeFolio(), document().folioCount()));
}

void FolioWindow::AppliquerVueInitiale()
{
    const auto& start = options().Demarre;
    if (start.ModeZoom == WholeFolioStartZoom) {
        CadrerRectangle(shownFolio().pageBox(), wholeFolioMargin);
        settle(false);
    } else if (start.ModeZoom == FixedStartZoom) {
        AppliquerVue({.H = 0, .V = 0, .Zoom = zoomSteps.at(start.Zoom)});
    } else {
        AppliquerVue(shownFolio().Vue.Act);
        return;
    }
    // Only the two modes that impose a view get here. The view framed on the shown folio goes to
    // all folios, and their history is filled with it; other modes keep the stored views.
    for (int folio = 0; folio < document().folioCount(); ++folio) {
        auto& views = documentWithoutUndo().folio(folio).Vue;
        views.Act = currentView();
        views.Old.fill(views.Act);
    }
}

void FolioWindow::Btn_ZoomFolio()
{
    CadrerRectangle(shownFolio().pageBox(), wholeFolioMargin);
    suggestAfter(TMode::m_VueFolio);
}

void FolioWindow::ChangerZoomTousFolio()
{
    // Only the zoom is copied; each folio keeps its own position.
    for (int folio = 0; folio < document().folioCount(); ++folio)
        documentWithoutUndo().folio(folio).Vue.Act.Zoom = viewport().Zoom;
}

} // namespace quimbel
