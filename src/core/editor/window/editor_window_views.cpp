/*
 * Changes, stores and restores the window's view, and reports its snap and its unit. ChangerZoom()
 * refuses a zoom out of range and marks the view as settled, whereas AppliquerVue() clamps a
 * stored zoom and leaves that mark alone. In the view history, Index counts the steps taken back
 * through Old, and storing a new view sets it to 0.
 */
#include "core/editor/window/editor_window.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"

namespace quimbel {

namespace {
// CadrerRectangle() adds it once to each dimension and centres the box, which leaves at least half
// a millimetre on either side.
constexpr int wholeDrawingMargin = 100;
} // namespace

bool EditorWindow::ChangerZoom(double zoom, bool keepCentre)
{
    // Written as a negated range, so that NaN is refused too.
    if (!(zoom >= minimumZoom && zoom <= maximumZoom)) {
        AfficherMessageStatut(tr("Limite de zoom atteinte"));
        return false;
    }
    settled_ = true;
    // Taken before setZoom(), which changes what lies at the window's centre.
    const TPoint centre = viewport().EcranVersModele(viewport().centre(), halfMillimetre);
    view().setZoom(zoom);
    if (keepCentre)
        ZoomerSurPoint(centre);
    return true;
}

void EditorWindow::CadrerRectangle(const TTaille& box, int margin)
{
    // Subtracting as double keeps corners that are far apart from overflowing an integer.
    const double width = double(box.Xmax) - box.Xmin + margin;
    const double height = double(box.Ymax) - box.Ymin + margin;
    if (width < 1 || height < 1) {
        AfficherMessageStatut(tr("Impossible de centrer le circuit"));
        return;
    }
    const QSize room = viewport().size;
    const double scale = std::min(room.width() / width, room.height() / height);
    // Dividing by the scale at zoom 1, 0.05 pixel per unit, gives the zoom: 1000 pixels for 10000
    // units is 0.1, hence zoom 2.
    ChangerZoom(std::clamp(scale / Viewport().scale(), minimumZoom, maximumZoom), false);
    ZoomerSurPoint(MilieuDeuxPoints(box.Min(), box.Max()));
    MemoriserVueOld();
}

TVue EditorWindow::currentView() const
{
    return {.H = viewport().scroll.x(), .V = viewport().scroll.y(), .Zoom = viewport().Zoom};
}

void EditorWindow::AppliquerVue(const TVue& stored)
{
    // The zoom goes first, because the stored scroll counts pixels of the zoomed model.
    view().setZoom(std::clamp(stored.Zoom, minimumZoom, maximumZoom));
    scrollTo({stored.H, stored.V});
}

void EditorWindow::MemoriserVueAct()
{
    viewHistory().Act = currentView();
}

void EditorWindow::MemoriserVueOld()
{
    ViewHistory& views = viewHistory();
    views.Index = 0;
    views.push(currentView());
}

void EditorWindow::Btn_VuePrecedente()
{
    cancelGesture();
    ViewHistory& views = viewHistory();
    const int oldest = int(views.Old.size());
    // One step back shows Old[0]. With three views kept, a fourth step puts Index back to 3 and
    // leaves the view as it is.
    const int back = ++views.Index;
    if (back == oldest + 1) {
        views.Index = oldest;
        AfficherMessageStatut(tr("Plus de vue précédente"));
        return;
    }
    // An index out of range, as a damaged file may hold, shows the present view again.
    if (back >= 1 && back <= oldest)
        views.Act = views.Old[back - 1];
    AppliquerVue(views.Act);
}

void EditorWindow::Btn_ZoomSchemaEntier()
{
    suggestAfter(TMode::m_VueSchema);
    if (const std::optional<TTaille> box = drawingExtent())
        CadrerRectangle(*box, wholeDrawingMargin);
    else
        refuseWholeView();
}

void EditorWindow::refuseWholeView()
{
    AfficherTexteBarreEtat(tr("Opération impossible: Erreur calcul taille du schéma"));
}

void EditorWindow::ChangerAccro(int index)
{
    view().setSnap(index);
    AfficherAccrochage();
}

void EditorWindow::AfficherAccrochage()
{
    // The unit is that of the snap, not unit_: a step of 200 reads as 2 mm, one of 127 as 50 mils.
    const auto length = [inches = viewport().inInches()](double step) {
        return inches ? ReelEnTexte(3, step / unitsPerMil) + tr(" mil(s)")
                      : ReelEnTexte(3, step / 100) + tr(" mm");
    };
    AfficherTexteBarreEtat(tr("Accrochage: %1   Pas de la grille: %2")
                               .arg(length(viewport().Accro()), length(viewport().PasGrille)));
}

void EditorWindow::ChangerUnite(TUnite unit)
{
    unit_ = unit;
    emit unitChanged();
}

} // namespace quimbel
