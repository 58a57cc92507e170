/*
 * Builds the import tab and keeps its schematic preview in step with the drawing, layout, layers,
 * entity kinds and options chosen. The constructor lays out panels and toolbars, then connects the
 * callbacks of the pages and tool windows. Most of these lead to `ActualiserApercuKVS`, which
 * discards the schematic and converts the drawing again. Toolbar actions are found by object name
 * among the children of the preview, so the preview has to exist before the bars are filled. Panel
 * widths are applied at the first show and handed back to the settings by `keepState`.
 */
#include "macro_importer/import/import_tab.h"

#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folios/folio_geometry.h"
#include "core/model/drawing_import/conversion_run.h"
#include "core/model/drawing_import/drawing_importer.h"
#include "macro_importer/import/conversion_page.h"
#include "macro_importer/import/drawing_files_page.h"
#include "macro_importer/import/drawing_view.h"
#include "macro_importer/import/entity_selection_window.h"
#include "macro_importer/import/preview_tools.h"
#include "macro_importer/import/schematic_preview.h"
#include "macro_importer/import/table_tools.h"
#include "macro_importer/import/table_window.h"
#include "macro_importer/options/bravik_options.h"
#include "macro_importer/window/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFileInfo>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace quimbel::bravik {
namespace {

constexpr int leftWidth = 330;

} // namespace

// The order matters: the tool windows and pages come first, then the preview, then the toolbar
// buttons, and last the callbacks that use them all.
ImportTab::ImportTab(TForm1& window, const Form& page)
    : QObject(page.widget()), window_(window), settings_(window.settings())
{
    // The folder is given a closing slash before the files page receives it: "/plans" becomes
    // "/plans/", and an empty folder becomes "/".
    if (settings_.DossierCAD.isEmpty() || !settings_.DossierCAD.endsWith('/'))
        settings_.DossierCAD += '/';
    // The window is the Qt parent and deletes this tool window; the tab only keeps a plain pointer
    // to it.
    selection_ = new TToolSel(&window);
    selection_->move(Option().PosToolSel);
    if (Option().VisToolSel)
        selection_->show();
    tableWindow_ = new TToolTab(&window);
    tableWindow_->move(Option().PosToolTab);
    tableWindow_->changed = [this](bool rows, int count) { resizeTable(rows, count); };

    const Form bars = page.row();
    // The bars are created here to stand above the splitter, but stay empty until `preview_`
    // exists, because `addButton` makes it the parent of the actions.
    auto* toolsBar = bars.add(new QToolBar(tr("Outils")), "BarOutils").get();
    auto* tableBar = bars.add(new QToolBar(tr("Tableau à extraire")), "BarTableau").get();
    auto* optimisationBar = bars.add(new QToolBar(tr("Optimation KVS")), "BarOptimation").get();
    bars.stretch();
    splitter_ = new QSplitter(Qt::Horizontal);
    auto* splitter = splitter_;
    splitter->setObjectName("SplImport");
    page.add(splitter);
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The filter catches the splitter's first show, when the kept widths can be applied to its
    // real size.
    splitter->installEventFilter(this);

    auto* left = new QWidget;
    left->setMinimumWidth(leftWidth);
    splitter->addWidget(left);
    buildLeft(Form(left));

    drawingPanel_ = new QWidget;
    auto* drawingLayout = new QVBoxLayout(drawingPanel_);
    drawingLayout->setContentsMargins(0, 0, 0, 0);
    auto* drawingTitle = new QLabel(tr("Aperçu DXF/DWG"));
    drawingTitle->setObjectName("PanFichierDXF");
    drawingTitle->setAlignment(Qt::AlignCenter);
    drawingLayout->addWidget(drawingTitle);
    drawingView_ = new DrawingView;
    drawingView_->pressed = [this] { return drawingPressed(); };
    drawingLayout->addWidget(drawingView_, 1);
    // The order of the `addWidget` calls gives the splitter indexes used for widths and stretch: 0
    // for the left pages, 1 for the drawing, 2 for the schematic preview, 3 for the message shown
    // when both are hidden.
    splitter->addWidget(drawingPanel_);

    preview_ = new SchematicPreview;
    splitter->addWidget(preview_);
    // The drawing keeps its width; the schematic preview takes what the window gains.
    splitter->setStretchFactor(1, 0);
    splitter->setStretchFactor(2, 1);
    emptyViews_ = new QLabel(tr("Aucun aperçu visible: Utiliser les boutons DXF ou KVS"));
    emptyViews_->setObjectName("PanVide");
    emptyViews_->setAlignment(Qt::AlignCenter);
    splitter->addWidget(emptyViews_);
    emptyViews_->hide();

    dimensions_ = page.label().get();
    dimensions_->setObjectName("LabDimFolioKVS");
    connect(preview_, &SchematicPreview::dimensionsChanged, dimensions_, &QLabel::setText);
    preview_->showInfo({tr("Utilisation de la souris: "), tr("Bouton gauche = Zoomer une zone"),
                        tr("Bouton droit = Se déplacer ( Aperçu DXF/DWG )"), QString(),
                        tr("Autre: Sur le titre"), tr("Clic gauche = Agrandir / Réduire l'aperçu"),
                        tr("Clic droit = Grille : Point / Ligne")});
    // Goes through the toolbar actions rather than calling the slots, so the buttons' checked
    // state follows a click on the title. The actions are looked up at the click, since they do
    // not exist yet at this point.
    preview_->titleClicked = [this](bool leftButton) {
        action(leftButton ? "800" : "810")->trigger();
    };
    // The starting tool has to be the one whose button `buildToolsBar` checks, "201", because
    // checking that button does not call `chooseTool`.
    preview_->setTool(std::make_unique<ZoomZoneTool>(*preview_));
    preview_->table().ModifierCouleur(Option().Couleur[tableColourEntry]);
    preview_->setPrintableArea(Option().Afficher_Marge, window_.previewMargins());
    // An action group is exclusive by default, so choosing a tool in one bar releases the tool
    // chosen in the other.
    auto* tools = new QActionGroup(preview_);
    buildToolsBar(toolsBar, tools);
    buildTableBar(tableBar, tools);
    buildOptimisationBar(optimisationBar);

    // Connected after the bars are built: the handler ends in `ActualiserApercuKVS`, which uses
    // the "BtnAnnuler" action without testing for null.
    files_->viewChanged = [this, drawingTitle] {
        drawingTitle->setText(QFileInfo(files_->selectedPath()).fileName());
        preview_->changeZoom(1);
        ActualiserApercuKVS();
    };
    files_->loadFailed = [this](const QString& message) {
        preview_->showInfo({tr("Erreur: "), message});
    };
    selection_->changed = [this] { ActualiserApercuKVS(); };
}

// Defined here and not in the header, where `DrawingFilesPage` and `ConversionPage` are only
// declared: `unique_ptr` needs the complete types to delete them.
ImportTab::~ImportTab() = default;

void ImportTab::buildLeft(const Form& left)
{
    TJppPageControl* pages = left.tabs("JPPImport");
    files_ = std::make_unique<DrawingFilesPage>(pages->page(tr("Fichiers DXF / DWG")),
                                                settings_.DossierCAD);
    const Form parameters = pages->page(tr("Paramètres"));
    parameters.button("BtnSelection", tr("Sélectionner"), [this] { selection_->showOnScreen(); })
        ->setToolTip(tr("Sélection des entités DXF/DWG"));
    conversion_ = std::make_unique<ConversionPage>(parameters);
    parameters.button("BtnOptions2", tr("Options"), [this] { window_.showOptions(); });
    // The name is filled in before `changed` is set, so this cannot start a conversion while the
    // tab is still being built.
    conversion_->setFileName(settings_.SchemaCAD);
    conversion_->changed = [this] { ActualiserApercuKVS(); };
    conversion_->automaticFactor = [this] { BtnDAutoClick(); };
    const Form run = left.row();
    run.stretch();
    run.button("BtnConvertir", tr("Convertir"), [this] { BtnConvertirClick(); });
}

// Gives null for an unknown name, and the callers here use the result directly: a name passed in
// must match one given to `addButton`.
QAction* ImportTab::action(const QString& name) const
{
    return preview_->findChild<QAction*>(name);
}

// Each choice makes a new tool and hands its ownership to the preview, so nothing of the former
// tool is carried over. A name not listed leaves the current tool in place.
void ImportTab::chooseTool(const QString& name)
{
    if (name == "201")
        preview_->setTool(std::make_unique<ZoomZoneTool>(*preview_));
    else if (name == "205")
        preview_->setTool(std::make_unique<PanTool>(*preview_));
    else if (name == "903")
        preview_->setTool(std::make_unique<TableFrameTool>(
            *preview_, [this](const TDessinDsT& frame) { completeTable(frame); }));
    else if (name == "904")
        preview_->setTool(std::make_unique<TableModifyTool>(*preview_));
}

// Connects to `triggered`, which fires on a click or on `trigger()` but not on `setChecked`. The
// bars can therefore set their starting states without running a slot. A checkable action passes
// its new state to a slot that takes a bool.
template <class Slot>
QAction* ImportTab::addButton(QToolBar* bar, const QString& name, const QString& icon,
                              const QString& text, Slot&& triggered, bool checkable)
{
    QAction* action = bar->addAction(QIcon::fromTheme(icon), text);
    action->setObjectName(name);
    // Makes the action reachable through `action()`, which searches the children of the preview;
    // the toolbar still displays it.
    action->setParent(preview_);
    action->setToolTip(text);
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, std::forward<Slot>(triggered));
    return action;
}

void ImportTab::addToolButton(QToolBar* bar, QActionGroup* tools, const QString& name,
                              const QString& icon, const QString& text)
{
    // The name is captured by value, since the reference is gone long before the button is
    // pressed.
    tools->addAction(addButton(
        bar, name, icon, text, [this, name] { chooseTool(name); }, true));
}

void ImportTab::buildToolsBar(QToolBar* bar, QActionGroup* tools)
{
    addButton(bar, "100", "zoom-fit-best", tr("Aperçu du fichier entier"),
              [this] { drawingView_->fitWhole(); });
    addToolButton(bar, tools, "205", "transform-move", tr("Se déplacer dans le schéma"));
    addToolButton(bar, tools, "201", "zoom-in", tr("Zoomer sur une zone"));
    action("201")->setChecked(true);
    bar->addSeparator();
    // Both views start checked, which agrees with the panels being visible after construction;
    // `DisposerApercus` is not called for it.
    addButton(
        bar, "800", "view-preview", tr("Aperçu DXF/DWG visible"), [this] { DisposerApercus(); },
        true)
        ->setChecked(true);
    addButton(
        bar, "801", "view-preview", tr("Aperçu KVS visible"), [this] { DisposerApercus(); }, true)
        ->setChecked(true);
    addButton(
        bar, "810", "view-grid", tr("Afficher la grille ( Aperçu KVS )"),
        [this](bool lines) { preview_->setGridLines(lines); }, true);
    addButton(bar, "820", "zoom-fit-page", tr("Vue du folio entier"),
              [this] { preview_->wholeFolio(); });
    addButton(bar, "BtnSauverApercu", "document-save-as", tr("Sauver l'aperçu KVS sous..."),
              [this] { savePreview(); })
        ->setToolTip(tr("Sauver l'aperçu sous..."));
}

void ImportTab::buildTableBar(QToolBar* bar, QActionGroup* tools)
{
    bar->addWidget(new QLabel(tr("Tableau à extraire") + " "));
    addToolButton(bar, tools, "903", "draw-rectangle", tr("Tracer le tableau à extraire"));
    addToolButton(bar, tools, "904", "transform-scale", tr("Modifier le tableau à extraire"));
    addButton(bar, "905", "x-office-spreadsheet", tr("Extraire le tableau tracé"),
              [this] { extractTable(); });
    addButton(
        bar, "906", "view-hidden", tr("Cacher le tableau"),
        [this](bool hidden) { preview_->setTableHidden(hidden); }, true);
}

void ImportTab::buildOptimisationBar(QToolBar* bar)
{
    bar->addWidget(new QLabel(tr("Optimation KVS") + " "));
    addButton(bar, "BtnOptimiser", "run-build", tr("Optimiser"), [this] { optimise(); });
    // Disabled until a merge has finished. `optimise` enables it, while an undo or a new
    // conversion disables it again.
    addButton(bar, "BtnAnnuler", "edit-undo", tr("Annuler"), [this] {
        undoOptimisation();
    })->setEnabled(false);
    // Only raises a flag. The click arrives while `mergeStrokes` runs because its callback
    // processes events, then returns this flag.
    addButton(bar, "BtnStopper", "process-stop", tr("Stopper"), [this] {
        stopOptimisation_ = true;
    })->setEnabled(false);
    optimisationResult_ = new QLabel(tr("Optimisation ( du nombre de traits )"));
    optimisationResult_->setObjectName("PanOpti");
    bar->addWidget(optimisationResult_);
}

void ImportTab::DisposerApercus()
{
    const bool drawing = action("800")->isChecked();
    const bool schematic = action("801")->isChecked();
    drawingPanel_->setVisible(drawing);
    preview_->setVisible(schematic);
    // The message takes the place of the views only when both are hidden, so the splitter is not
    // left blank.
    emptyViews_->setVisible(!drawing && !schematic);
}

// Returns false if a field cannot be read. With `warn` the error comes in a message box; without
// it the text goes into the preview, so that a refresh does not interrupt the user with a dialog.
bool ImportTab::readOptions(ConversionOptions& options, bool warn)
{
    if (const auto error = conversion_->read(options)) {
        if (warn)
            AfficherMessage(*error);
        else
            preview_->showInfo({tr("Erreur: ") + *error});
        return false;
    }
    return true;
}

// Starts from an empty schematic each time and leaves early, after a refresh, when there is
// nothing to convert: no kind checked, no drawing, no layer checked or an empty layout. Strokes
// merged by `optimise` are lost here, as the schematic is made again from the drawing.
void ImportTab::ActualiserApercuKVS()
{
    TSchema& schematic = preview_->schematic();
    // `schematic` is a reference into the preview, so this empties what the preview holds rather
    // than a local copy.
    schematic = TSchema();
    previewBuilt_ = true;
    // The kept strokes belong to the schematic just discarded; putting them back into the new one
    // would mix two drawings.
    undoLines_.clear();
    action("BtnAnnuler")->setEnabled(false);
    preview_->hideWarning();
    const EntityKinds kinds = selection_->LireSelection();
    const cad::Drawing* drawing = files_->drawing();
    drawingView_->show(drawing, files_->layout(),
                       files_->hasLayers() ? files_->checkedLayers() : QStringList());
    if (kinds.none()) {
        preview_->showInfo({tr("Aperçu non disponible"), tr("( Aucune entité sélectionnée )")});
        preview_->refresh();
        return;
    }
    // Hidden before the options are read, because `readOptions` may put its own error text there
    // and that text has to stay.
    preview_->hideInfo();
    ConversionOptions options;
    readOptions(options, false);
    options.import.selection = kinds;
    if (!drawing) {
        preview_->refresh();
        return;
    }
    if (files_->hasLayers()) {
        // A drawing with layers but none checked stops here with a message. For a file without
        // layers, `options.import.layers` keeps its default.
        const QStringList layers = files_->checkedLayers();
        if (layers.isEmpty()) {
            preview_->showInfo({tr("Il faut sélectionner au minimum un calque.")});
            preview_->refresh();
            return;
        }
        options.import.layers = LayerChoice(layers);
    }

    const int layout = files_->layout();
    const QString layoutName = drawing->layouts[layout].name;
    const bool several = drawing->layouts.size() > 1;
    preview_->title().setText(several ? tr("Aperçu KVS ( ") + layoutName + " )" : tr("Aperçu KVS"));
    try {
        DrawingImporter importer(*drawing, options.import, schematic, 0);
        // The counts are shown before the test for an empty layout, so the selection window is up
        // to date even when the preview stops at the warning.
        selection_->showCounts(importer.importLayout(layout));
        if (folioExtent(schematic, 0).isNone()) {
            preview_->showWarning(tr("Attention : Présentation (layout) vide: ") + layoutName);
            preview_->refresh();
            return;
        }
        const ImportedFolio made = appendImportedFolio(
            schematic, 0, options.format, QFileInfo(files_->selectedPath()).fileName());
        if (made.tooSmall)
            preview_->showWarning(tr("Attention : Folio trop petit"));
    } catch (const Error& error) {
        // An import that fails midway may have filled part of the schematic; it is emptied so that
        // no partial drawing is shown.
        schematic = TSchema();
        preview_->showInfo({tr("Erreur: ") + error.message()});
    }
    // Applied after the import and to the whole lists, `ListDst` for the outlines and `ListT` for
    // the texts. After a failed import both lists are those of an empty schematic.
    if (options.blackOutlines)
        schematic.ListDst.ModifierCouleur(clBlack);
    if (options.blackTexts)
        schematic.ListT.ModifierCouleur(clBlack);
    preview_->refresh();
}

// Asked by the drawing view when it is pressed. False refuses the press while the table frame tool
// is active, because the frame is traced on the schematic preview.
bool ImportTab::drawingPressed()
{
    const Tool* tool = preview_->tool();
    if (tool && tool->mode() == TMode::mNewDst_rect) {
        AfficherMessage(tr("Le tableau à extraire se trace sur l'apercu KVS."));
        return false;
    }
    return true;
}

bool ImportTab::eventFilter(QObject* watched, QEvent* event)
{
    // The splitter gets a show event each time the tab comes back; the flag keeps later ones from
    // undoing widths the user has dragged since. The event is still passed on to the base class.
    if (watched == splitter_ && event->type() == QEvent::Show && !widthsRestored_) {
        widthsRestored_ = true;
        restorePanelWidths();
    }
    return QObject::eventFilter(watched, event);
}

void ImportTab::restorePanelWidths()
{
    QList<int> widths = splitter_->sizes();
    // Two handles, for the three panels visible at this time; the fourth widget is hidden.
    const int handles = 2 * splitter_->handleWidth();
    widths[0] = settings_.Spl1;
    widths[1] = settings_.Spl2;
    // The splitter shares out any difference by weight: the preview's share makes the sum right.
    widths[2] = std::max(1, splitter_->width() - settings_.Spl1 - settings_.Spl2 - handles);
    splitter_->setSizes(widths);
}

// Copies the live state into the settings and options; the window does the writing afterwards, so
// this has to run before it.
void ImportTab::keepState()
{
    settings_.SchemaCAD = conversion_->fileName();
    keepPanelWidths();
    Option().PosToolTab = tableWindow_->pos();
    Option().PosToolSel = selection_->pos();
    Option().VisToolSel = selection_->isVisible();
}

// The width of the schematic preview is not kept, since `restorePanelWidths` works it out from
// what the other two leave.
void ImportTab::keepPanelWidths()
{
    // Widths never shown, or of a hidden drawing preview, stay as they were read.
    if (!widthsRestored_)
        return;
    const QList<int> widths = splitter_->sizes();
    settings_.Spl1 = widths[0];
    if (drawingPanel_->isVisible())
        settings_.Spl2 = widths[1];
}

// Repeats the option-dependent steps of the constructor, then converts again, which also drops a
// merge and its undo.
void ImportTab::optionsChanged()
{
    preview_->table().ModifierCouleur(Option().Couleur[tableColourEntry]);
    preview_->setPrintableArea(Option().Afficher_Marge, window_.previewMargins());
    ActualiserApercuKVS();
}

} // namespace quimbel::bravik
