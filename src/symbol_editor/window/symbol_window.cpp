/*
 * Runs a symbol's window: it owns the document through its base class, sets up the view, and
 * repaints after edits. Painting has two stages: paintContents draws the symbol, and paintOverlay
 * adds what lies above it, including highlights asked for just once. State that belongs to the
 * window, such as the reference origin, the guides and the background picture, is kept outside the
 * document. Editing the options calls for applyOptions, which rebuilds the snap table.
 */
#include "symbol_editor/window/symbol_window.h"

#include "core/editor/files/document_saver.h"
#include "core/editor/host/edit_history.h"
#include "core/editor/host/extension.h"
#include "core/editor/view/paint_settings_of.h"
#include "core/foundation/geometry/arithmetic.h"
#include "core/foundation/geometry/grid.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/line_format/line_writer.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/symbol/symbol_file.h"
#include "core/render/paint_options.h"
#include "symbol_editor/files/save_checks.h"
#include "symbol_editor/keys/symbol_keys.h"
#include "symbol_editor/options/options.h"
#include "symbol_editor/window/symbol_painting.h"
#include "symbol_editor/window/symbol_snaps.h"

#include <QKeyEvent>
#include <QPainter>

#include <utility>

namespace quimbel::plenor {

namespace {

/// 3567 mm each way.
constexpr int drawableExtent = 356700;
// Shared between the two sides of each axis, so half of it, 50 units, goes on each.
constexpr int extentMargin = 100;
constexpr double usualGridStep = 400;

} // namespace

// An origin other than File makes the base treat the document as new, while `opened_` is false
// only for New. A third kind of origin can thus be new as a file and yet be shown whole, like an
// opened one. `document_` is only a typed pointer to the document that the base owns.
TChild::TChild(TSymbole symbol, const QString& name, SymbolOrigin origin)
    : EditorWindow(std::make_unique<SymbolDocument>(std::move(symbol)),
                   origin != SymbolOrigin::File, OptionSymbole, symbolSnapTable(OptionSymbole)),
      document_(&static_cast<SymbolDocument&>(ownedDocument())),
      opened_(origin != SymbolOrigin::New)
{
    // Set before restoreBackgroundPicture, which compares this name with the remembered one.
    document_->FileName = name;
    // What the tools and hit tests keep of the symbol must follow every edit and undo.
    connect(&editHistory(), &EditHistory::documentRestored, this,
            [this] { tellExtensions(&Extension::documentRestored); });
    connect(&editHistory(), &EditHistory::documentChanged, this, [this] {
        tellExtensions(&Extension::documentChanged);
        Rafraichir();
    });
    // Sends the view's events through eventFilter below.
    view().installEventFilter(this);
    if (opened_)
        placeReferenceOrigin();
    restoreBackgroundPicture();
    start();
    applyOptions();
}

TChild::~TChild()
{
    // Done here because the window is still a complete TChild; after this body its members are
    // destroyed, and only then does the base destructor run.
    dropHostUsers();
}

bool TChild::Fermer()
{
    // The base can turn the closing down; the picture is remembered only once it has gone through.
    if (!EditorWindow::Fermer())
        return false;
    rememberBackgroundPicture();
    return true;
}

void TChild::restoreBackgroundPicture()
{
    const TImageAPMemo& memo = plenorOptions().ImageAP;
    // The remembered picture belongs to one file, matched by name without regard to case. A new
    // file or an empty name never matches, so a new symbol does not take over another one's
    // picture.
    const bool ours = !isNewFile() && !memo.FileName.isEmpty() &&
                      memo.FileName.compare(document().FileName, Qt::CaseInsensitive) == 0;
    // The stored line is checked before it is parsed; if it does not pass, the picture is just
    // hidden.
    if (ours && TImageAP::ParametreValide(memo.Parametre))
        ImageAP = fromLine<TImageAP>(memo.Parametre);
    else
        ImageAP.Visible = false;
}

void TChild::rememberBackgroundPicture() const
{
    // The last window closed decides which file gets its picture back.
    OptionSymbole.ImageAP = {.FileName = document().FileName, .Parametre = toLine(ImageAP)};
}

void TChild::BasculerImageAP()
{
    if (!ImageAP.FichierExiste())
        return;
    ImageAP.Visible = !ImageAP.Visible;
    Rafraichir();
}

EditorOptions& TChild::options() const
{
    return OptionSymbole;
}

const TOption& TChild::plenorOptions() const
{
    return OptionSymbole;
}

void TChild::applyOptions()
{
    // The table comes first, as the same index may now stand for another step: with index 11
    // active, a changed first personal step takes effect through the ChangerAccro call. The index
    // still fits, because the table has 13 entries whatever the options are.
    setSnapTable(symbolSnapTable(OptionSymbole));
    ChangerAccro(viewport().IndexTabAccro);
    Rafraichir();
}

void TChild::placeReferenceOrigin()
{
    const TTaille extent = symbol().CalculerTaille(false);
    // The extent's minimum corner serves only if the option asks for it and the symbol has
    // something besides pins to measure. Otherwise the origin is 4 mm from the model's corner on
    // both axes.
    Origine =
        OptionSymbole.OrigineHG && !symbol().IsVide_Taille(false) ? extent.Min() : TPoint{400, 400};
}

void TChild::ChangerOrigine(TPoint origin)
{
    // The reference origin belongs to the window, not the file: no undo step.
    Origine = origin;
    Rafraichir();
}

PaintOptions TChild::paintOptions() const
{
    return {
        .settings = paintSettingsOf(options()), .screenItems = true, .leftOut = liftedObjects()};
}

int TChild::initialSnap() const
{
    return OptionSymbole.Demarre.Accro;
}

void TChild::AppliquerVueInitiale()
{
    if (opened_) {
        Btn_ZoomSchemaEntier();
    } else {
        // A negative setting becomes a huge number in this unsigned cast, so it ends on the last
        // zoom step, as does one that is too large.
        const std::size_t zoom = std::size_t(OptionSymbole.Demarre.Zoom);
        ChangerZoom(zoomSteps.at(std::min(zoom, zoomSteps.size() - 1)), true);
        // A new symbol's fields lie just right of the model's corner: the view starts there.
        scrollTo({0, 0});
        // Fills the view history with the starting view, so that no entry is left without one.
        // This has to follow the zoom and the scrolling.
        views_.Act = currentView();
        views_.Old.fill(views_.Act);
    }
    settle(false);
}

TTaille TChild::drawnExtent() const
{
    TTaille extent = symbol().CalculerTaille();
    for (const TMiniDessin& drawing : symbol().LMd)
        extent = UnionTailles(extent, drawing.CalculerTaille());
    return extent;
}

std::optional<TTaille> TChild::drawingExtent() const
{
    // Mini drawings are tested apart, so a symbol made of nothing else still has an extent.
    if (symbol().IsVide_Taille(true) && symbol().LMd.empty())
        return std::nullopt;
    const TTaille extent = drawnExtent();
    constexpr int half = extentMargin / 2;
    return TTaille{extent.Xmin - half, extent.Ymin - half, extent.Xmax + half, extent.Ymax + half};
}

TTaille TChild::scrollBounds() const
{
    // Library symbols are drawn around their origin at (0, 0): what lies before it must be
    // reachable, and with a window's room around it the whole view can centre it.
    const TTaille drawable{0, 0, drawableExtent, drawableExtent};
    const std::optional<TTaille> drawing = drawingExtent();
    if (!drawing)
        return drawable;
    const QSize room = viewport().size;
    // The window's size in model units: 800 pixels at scale 0.1 are 8000 units. A drawing whose
    // extent starts at -550 then lets the view scroll to -8550, while the far bound stays at the
    // drawable size unless the drawing reaches beyond it.
    const TPoint roomInModel{roundToInt(room.width() / viewport().scale()),
                             roundToInt(room.height() / viewport().scale())};
    return UnionTailles(
        drawable, TailleDeuxPoints(drawing->Min() - roomInModel, drawing->Max() + roomInModel));
}

void TChild::refuseWholeView()
{
    AfficherMessageStatut(tr("Impossible de centrer le circuit"));
}

TPoint TChild::extent() const
{
    return {drawableExtent, drawableExtent};
}

void TChild::paintContents(QPainter& painter)
{
    // Takes the requests and clears them in one step. A highlight therefore lasts for the overlays
    // painted over this picture and is gone at the next painting of the contents.
    shown_ = std::exchange(asked_, {});
    paintSymbolWindow(painter, scene());
}

SymbolScene TChild::scene() const
{
    return {.symbol = symbol(),
            .view = viewport(),
            .options = plenorOptions(),
            .painting = paintOptions(),
            .referenceOrigin = Origine,
            .guides = Croix,
            .backgroundPicture = &ImageAP};
}

void TChild::paintOverlay(QPainter& painter)
{
    // Reads `shown_`, not `asked_`: a request counts only once paintContents has taken it over.
    if (shown_.extent)
        paintSymbolExtent(painter, viewport(), symbol());
    if (shown_.backgrounds)
        paintBackgroundHighlight(painter, scene());
    if (plenorOptions().Afficher_CadreAbr)
        paintDesignatorPanel(painter, symbol());
    // The base paints after the highlights and the panel, so its own overlay lies on top of them.
    EditorWindow::paintOverlay(painter);
}

void TChild::BasculerCroix(TPoint point)
{
    // The search gives the index of a guide at this point, if there is one: a second call on the
    // same point takes the guide away again.
    if (const auto known = Croix.PointExiste(point))
        Croix.erase(Croix.begin() + *known);
    else
        Croix.push_back(point);
    Rafraichir();
}

void TChild::clearGuides()
{
    Croix.clear();
    Rafraichir();
}

bool TChild::eventFilter(QObject* watched, QEvent* event)
{
    // Alt+F presses "Copier un bloc" rather than opening "&Fichier".
    if (event->type() == QEvent::ShortcutOverride &&
        isToolButtonKey(static_cast<const QKeyEvent&>(*event))) {
        // In Qt, accepting a ShortcutOverride makes the key arrive as an ordinary key press
        // instead of setting off a shortcut.
        event->accept();
        return true;
    }
    return EditorWindow::eventFilter(watched, event);
}

void TChild::DessinerTaillePourInfo()
{
    Rafraichir();
    // Good for one painting of the contents, which hands it over to the overlay.
    asked_.extent = true;
    updateOverlay();
}

void TChild::MontrerFondSymbole()
{
    // Without this message the highlight would paint nothing and the command would seem dead.
    if (symbol().LFs.empty()) {
        AfficherMessage(tr("Ce symbole ne comporte pas de fond."), MessageKind::Information);
        return;
    }
    Rafraichir();
    asked_.backgrounds = true;
    updateOverlay();
}

DocumentSaver TChild::saver()
{
    // Cleans, prepares and writes the symbol inside one edit, in that order: zero-length outlines
    // are gone before the file is written, so file and document agree. The user hears of removed
    // outlines last, after the writing. Both this function and the check below capture the window,
    // so the saver must not outlive it.
    const auto write = [this](const QString& path) {
        SymbolEdit save(*this, tr("Enregistrer"));
        TSymbole& written = save.document().symbol();
        const int removed = removeZeroLengthOutlines(written);
        prepareForWriting(written, path);
        writeSymbolFile(written, path);
        save.amendIfChanged();
        if (removed > 0)
            reportRemovedOutlines(removed);
    };
    return {*this,
            {.extension = ".xsy",
             .saveFilter = tr("Fichier symbole XSY|*.xsy"),
             .folder = OptionDossier.ZV_RepSym1,
             .mayWrite =
                 [this] {
                     // Evaluated when the saver asks, so it sees the symbol, unit and check
                     // options of that moment.
                     return passesSaveChecks(symbol(), viewport().inInches(),
                                             plenorOptions().Verif);
                 },
             .write = write},
            false};
}

bool TChild::keyPressed(const QKeyEvent& key, const PointerEvent& pointer)
{
    // The base has the first say; the symbol's own keys are tried only when it leaves the key
    // unused.
    return EditorWindow::keyPressed(key, pointer) || runSymbolKey(*this, key, pointer);
}

void TChild::nextGridStep()
{
    // Each step leads to the next and the last back to the first: 2, 4, 8 and 16 mm, then 2 again.
    // The keys are whole numbers, which a double holds exactly, so the lookup by equality works. A
    // metric step outside the cycle, such as 300, goes to 400.
    static const std::map<double, double> metric = {
        {200, 400}, {400, 800}, {800, 1600}, {1600, 200}};
    static const std::map<double, double> mils = {{127, 254}, {254, 508}, {508, 127}};
    const auto& steps = viewport().inInches() ? mils : metric;
    const auto next = steps.find(viewport().PasGrille);
    view().setGridStep(next != steps.end() ? next->second : usualGridStep);
    AfficherAccrochage();
    Rafraichir();
}

} // namespace quimbel::plenor
