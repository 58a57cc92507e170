#include "core/editor/window/folio_window.h"

#include "core/foundation/geometry/grid.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/options/editor_options.h"

namespace quimbel {

namespace {

enum StartZoom { FixedStartZoom = 1, WholeFolioStartZoom = 3 };

constexpr int wholeFolioMargin = 800;
constexpr int wholeDrawingMargin = 100;

} // namespace

void FolioWindow::ChangerFolio(int folio)
{
    if (tool().isBusy()) {
        AfficherMessageStatut(tr("Terminer l'action en cours"));
    } else if (!document().FolioValide(folio)) {
        AfficherMessage(QString::number(qint64{folio} + 1) + ": " + tr("Ce folio n'existe pas."));
    } else {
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

bool FolioWindow::ChangerZoom(double zoom, bool keepCentre)
{
    if (!(zoom >= minimumZoom && zoom <= maximumZoom)) {
        AfficherMessageStatut(tr("Limite de zoom atteinte"));
        return false;
    }
    settled_ = true;
    const TPoint centre = viewport().EcranVersModele(viewport().centre(), halfMillimetre);
    view().setZoom(zoom);
    if (keepCentre)
        ZoomerSurPoint(centre);
    return true;
}

void FolioWindow::CadrerRectangle(const TTaille& box, int margin)
{
    const double width = double(box.Xmax) - box.Xmin + margin;
    const double height = double(box.Ymax) - box.Ymin + margin;
    if (width < 1 || height < 1) {
        AfficherMessageStatut(tr("Impossible de centrer le circuit"));
        return;
    }
    const QSize room = viewport().size;
    const double scale = std::min(room.width() / width, room.height() / height);
    ChangerZoom(std::clamp(scale / Viewport().scale(), minimumZoom, maximumZoom), false);
    ZoomerSurPoint(MilieuDeuxPoints(box.Min(), box.Max()));
    MemoriserVueOld();
}

TVue FolioWindow::currentView() const
{
    return {.H = viewport().scroll.x(), .V = viewport().scroll.y(), .Zoom = viewport().Zoom};
}

void FolioWindow::AppliquerVue(const TVue& stored)
{
    view().setZoom(std::clamp(stored.Zoom, minimumZoom, maximumZoom));
    scrollTo({stored.H, stored.V});
}

void FolioWindow::AppliquerVueInitiale()
{
    const auto& start = options().Demarre;
    if (start.ModeZoom == WholeFolioStartZoom) {
        CadrerRectangle(shownFolio().pageBox(), wholeFolioMargin);
        settled_ = false;
    } else if (start.ModeZoom == FixedStartZoom) {
        AppliquerVue({.H = 0, .V = 0, .Zoom = zoomSteps.at(start.Zoom)});
    } else {
        AppliquerVue(shownFolio().Vue.Act);
        return;
    }
    for (int folio = 0; folio < document().folioCount(); ++folio) {
        auto& views = documentWithoutUndo().folio(folio).Vue;
        views.Act = currentView();
        views.Old.fill(views.Act);
    }
}

void FolioWindow::MemoriserVueAct()
{
    shownFolio().Vue.Act = currentView();
}

void FolioWindow::MemoriserVueOld()
{
    shownFolio().Vue.Index = 0;
    shownFolio().DecalerVue(currentView());
}

void FolioWindow::Btn_VuePrecedente()
{
    cancelGesture();
    auto& views = shownFolio().Vue;
    if (views.Index < 0 || views.Index >= int(views.Old.size())) {
        AfficherMessageStatut(tr("Plus de vue précédente"));
        return;
    }
    views.Act = views.Old[views.Index++];
    AppliquerVue(views.Act);
}

void FolioWindow::Btn_ZoomFolio()
{
    CadrerRectangle(shownFolio().pageBox(), wholeFolioMargin);
    suggestAfter(TMode::m_VueFolio);
}

void FolioWindow::Btn_ZoomSchemaEntier()
{
    suggestAfter(TMode::m_VueSchema);
    if (const std::optional<TTaille> box = drawingExtent())
        CadrerRectangle(*box, wholeDrawingMargin);
    else
        AfficherTexteBarreEtat(tr("Opération impossible: Erreur calcul taille du schéma"));
}

void FolioWindow::ChangerZoomTousFolio()
{
    for (int folio = 0; folio < document().folioCount(); ++folio)
        documentWithoutUndo().folio(folio).Vue.Act.Zoom = viewport().Zoom;
}

void FolioWindow::ChangerAccro(int index)
{
    view().setSnap(index);
    AfficherAccrochage();
}

void FolioWindow::AfficherAccrochage()
{
    const auto length = [inches = viewport().inInches()](double step) {
        return inches ? ReelEnTexte(3, step / unitsPerMil) + tr(" mil(s)")
                      : ReelEnTexte(3, step / 100) + tr(" mm");
    };
    AfficherTexteBarreEtat(tr("Accrochage: %1   Pas de la grille: %2")
                               .arg(length(viewport().Accro()), length(viewport().PasGrille)));
}

void FolioWindow::ChangerUnite(TUnite unit)
{
    unit_ = unit;
    emit unitChanged();
}

} // namespace quimbel
