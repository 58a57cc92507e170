/*
 * Turns keys and typed characters into changes of folio, zoom, scroll position, grid, crosshair
 * and origin in a FolioWindow. runNavigationKey works on key codes and hands those with Ctrl to
 * runControlKey, while runViewCharacter works on characters, where capitals and small letters can
 * differ. Both return false for a key they have no use for. Showing the background image changes
 * the document, so it goes through an Edit.
 */
#include "core/editor/keys/navigation_keys.h"

#include "core/editor/keys/crosshair.h"
#include "core/editor/keys/typed_folio_number.h"
#include "core/editor/tools/view/origin_tool.h"
#include "core/editor/window/folio_window.h"
#include "core/foundation/geometry/grid.h"
#include "core/foundation/options/editor_options.h"

#include <QKeyEvent>

namespace quimbel {

namespace {

// True means that the key is used up. With Alt that holds for every key, including those that do
// nothing here.
bool runControlKey(FolioWindow& window, const QKeyEvent& key)
{
    // With Alt too, only the commands' own shortcuts act, and they never reach here.
    if (key.modifiers() & Qt::AltModifier)
        return true;
    // The arrows come before the keypad test because ordinary arrow keys need not carry
    // KeypadModifier.
    if (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right) {
        key.key() == Qt::Key_Left ? window.ChangerFolioPrecedent() : window.ChangerFolioSuivant();
        return true;
    }
    if (!(key.modifiers() & Qt::KeypadModifier))
        return false;

    const double factor = window.options().Souris.KZoom;
    switch (key.key()) {
    case Qt::Key_Asterisk:
        window.Btn_ZoomFolio();
        break;
    case Qt::Key_Slash:
        window.Btn_ZoomSchemaEntier();
        break;
    case Qt::Key_Plus:
        window.ChangerZoom(window.viewport().Zoom * factor, false);
        break;
    case Qt::Key_Minus:
        window.ChangerZoom(window.viewport().Zoom / factor, false);
        break;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        window.ChangerZoomTousFolio();
        break;
    default:
        return false;
    }
    return true;
}

void stepZoom(FolioWindow& window, bool closer, TPoint pointer)
{
    const double present = window.viewport().Zoom;
    const std::optional<double> zoom = closer ? ZoomSuivant(present) : ZoomPrecedent(present);
    // An empty result means that there is no further zoom in that direction; the view then stays
    // as it is and the status bar says so.
    if (!zoom) {
        window.AfficherMessageStatut(closer ? tr("Pas de zoom supérieur")
                                            : tr("Pas de zoom inférieur"));
        return;
    }
    // The view is centred on the pointer only after ChangerZoom has returned true and if the
    // option asks for it.
    if (window.ChangerZoom(*zoom, true) && window.options().Souris.ZoomSurCurseur)
        window.ZoomerSurPoint(pointer);
}

/// Millimetre steps and inch steps each go round among themselves.
double nextGridStep(double step)
{
    constexpr double usualStep = 400;
    constexpr std::pair<double, double> successors[] = {{400, 800}, {800, 1600}, {1600, 200},
                                                        {254, 508}, {508, 127},  {127, 254}};
    // The step 200 has no row of its own: it falls through to usualStep, which closes the round
    // 400, 800, 1600, 200, 400. The inch round 254, 508, 127 closes within the table. Any step
    // that is not listed also restarts at 400. Comparing doubles with == works because these whole
    // numbers are held exactly.
    for (const auto& [from, to] : successors) {
        if (step == from)
            return to;
    }
    return usualStep;
}

void BasculerGrille(FolioWindow& window, bool step)
{
    if (step)
        window.view().setGridStep(nextGridStep(window.viewport().PasGrille));
    else
        window.options().Afficher.Grille.Ligne = !window.options().Afficher.Grille.Ligne;
    window.AfficherAccrochage();
    window.Rafraichir();
}

void toggleBackgroundImage(FolioWindow& window)
{
    if (!window.document().NewImageAP.FichierExiste())
        return;
    // Whether it shows is saved with the document.
    Edit<EditorHost> edit(window, tr("Afficher l'image d'arrière-plan"));
    TImageAP& image = edit.document().NewImageAP;
    image.Visible = !image.Visible;
    edit.commit();
}

} // namespace

bool runNavigationKey(FolioWindow& window, const QKeyEvent& key)
{
    // Ctrl is tested first, so that Ctrl+Left changes the folio instead of scrolling by one line.
    if (key.modifiers() & Qt::ControlModifier)
        return runControlKey(window, key);

    switch (key.key()) {
    case Qt::Key_PageUp:
        window.ChangerFolioPrecedent();
        break;
    case Qt::Key_PageDown:
        window.ChangerFolioSuivant();
        break;
    case Qt::Key_Home:
        window.ChangerFolio(0);
        break;
    case Qt::Key_End:
        // Folios count from 0, so in a document of five the last one is 4.
        window.ChangerFolio(window.document().folioCount() - 1);
        break;
    case Qt::Key_Left:
        window.view().scrollByLines(-1, 0);
        break;
    case Qt::Key_Right:
        window.view().scrollByLines(1, 0);
        break;
    case Qt::Key_Up:
        window.view().scrollByLines(0, -1);
        break;
    case Qt::Key_Down:
        window.view().scrollByLines(0, 1);
        break;
    default:
        return false;
    }
    return true;
}

bool runViewCharacter(FolioWindow& window, QChar character, const PointerEvent& pointer)
{
    // A digit does not change the folio at once: TChgtFolio gathers the digits and acts when its
    // timer runs out.
    if (character >= u'0' && character <= u'9') {
        window.extension<TChgtFolio>().add(character);
        return true;
    }

    // Zooming and centring use this half-millimetre point, whereas the origin and the crosshair
    // use the position in pointer.snapped.
    const TPoint point = pointer.snappedTo(halfMillimetre);
    switch (character.toUpper().unicode()) {
    case ' ':
        window.Rafraichir();
        break;
    case '*':
        window.Btn_ZoomSchemaEntier();
        break;
    case '/':
        window.Btn_ZoomFolio();
        break;
    case '+':
        stepZoom(window, true, point);
        break;
    case '-':
        stepZoom(window, false, point);
        break;
    case '.':
        window.ChangerZoomTousFolio();
        break;
    case 'E':
        window.ZoomerSurPoint(point);
        break;
    case 'G':
        // A capital G goes to the next grid step, and a small one shows or hides the grid lines.
        BasculerGrille(window, character.isUpper());
        break;
    case 'I':
        toggleBackgroundImage(window);
        break;
    case 'O':
        window.ChangerOrigine(pointer.snapped);
        break;
    case 'H':
        // A capital H removes all the guide lines, while a small one marks or unmarks a single
        // point.
        if (character.isUpper())
            window.extension<Crosshair>().clear();
        else
            window.extension<Crosshair>().BasculerCroix(pointer.snapped);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace quimbel
