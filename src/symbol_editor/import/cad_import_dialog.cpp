/*
 * Runs the dialog that turns a CAD drawing into a symbol. ChargerFichierCAD reads the file into
 * walked_, which the layer list, the preview, the text listing and the conversions share; a null
 * walked_ means no drawing. Changes to the layers and to most conversion settings restart a short
 * timer that ends in ApercuDirect, which converts into S_Live for the size line and the warnings.
 * Confirming converts again into S, the result, unless the batch has already put there the symbol
 * of the file now loaded.
 */
#include "symbol_editor/import/cad_import_dialog.h"

#include "core/editor/panels/cad_drawing_preview.h"
#include "core/formats/cad/cad_file.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/line_format/version_section.h"
#include "core/foundation/text/translate.h"
#include "core/model/folio/cad_background.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/widgets/controls/forbidden_characters.h"
#include "core/widgets/controls/page_control.h"
#include "core/widgets/dialog/file_chooser.h"
#include "symbol_editor/files/save_checks.h"
#include "symbol_editor/import/entity_description.h"
#include "symbol_editor/import/import_report.h"
#include "symbol_editor/import/symbol_conversion.h"
#include "symbol_editor/import/symbol_finishing.h"
#include "symbol_editor/options/options.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSplitter>

namespace quimbel::plenor {
namespace {

constexpr int defaultLayerPanelWidth = 278;
constexpr int narrowestLayerPanel = 150;
constexpr int widestLayerPanel = 900;
constexpr int layerPanelStep = 50;
constexpr int livePreviewPause = 300; ///< Milliseconds of no typing before the preview runs.
constexpr int mostSimpleOutlines = 1000;
const QString red = "#ff0000";
const QString orange = "#ffaa00";
const QString lime = "#00ff00";

QString oneLayerAtLeast()
{
    return tr("Il faut sélectionner au minimum un calque");
}

// An empty result means no limit. It arises from an unticked box, and also from a ticked one whose
// field holds no valid number.
std::optional<double> limitOf(const QCheckBox* box, const TSaisieNombre* field)
{
    return box->isChecked() ? field->number() : std::nullopt;
}

} // namespace

// Labels and patterns alternate between the bars, in three pairs: DXF, DWG and HPGL. Adding a
// format means adding both halves.
QString FiltreFichierCAD()
{
    return tr("Fichier graphique DXF|*.dxf|Fichier graphique DWG|*.dwg|Fichier graphique HPGL|"
              "*.hpgl;*.plt;*.hgl;*.rtl;*.hg;*.plo;*.hp;*.hp1;*.hp2;*.hpg;*.hpgl2;*.gl2;*.prn;"
              "*.spl");
}

// All pages are built before anything is loaded, because ChargerFichierCAD and the methods it
// calls use widgets from several pages: the layer list, the view and the note on the information
// page.
TDlgCAD::TDlgCAD(QWidget* parent, const QString& file)
    : FormDialog(parent, "DlgCAD", tr("Importer un fichier DXF ou DWG")), FichierCAD(file)
{
    setHelpTopic("Dlg_ImportDXF");
    buildPreviewPage();
    buildAdvancedPage();
    buildBatchPage();
    buildInformationPage();
    auto warning = form().column();
    outlineWarning_ = warning;
    outlineWarning_->setObjectName("PanInfo");
    outlineWarning_->setAutoFillBackground(true);
    outlineWarning_->setStyleSheet("QWidget#PanInfo { background: " + orange + "; }");
    outlineWarning1_ = warning.label().named("LabInfo1");
    outlineWarning2_ = warning.label().named("LabInfo2");
    outlineWarning_->hide();
    addButton(
        "BitBtnDXF", tr("Ouvrir ( DXF / DWG )"), [this] { BitBtnDXFClick(); }, "document-open");

    // Being single-shot, the timer fires once after the last start, so a burst of changes costs
    // one conversion.
    livePreviewTimer_.setSingleShot(true);
    livePreviewTimer_.setInterval(livePreviewPause);
    connect(&livePreviewTimer_, &QTimer::timeout, this, [this] { ApercuDirect(); });
    // The page is recognised by its translated title, so this text must stay the same as the one
    // given to addPage in buildAdvancedPage.
    connect(pages(), &TJppPageControl::currentChanged, this, [this](int index) {
        if (pages()->title(index) == tr("Avancé"))
            scheduleLivePreview();
    });

    rememberState();
    setLayerPanelWidth(state().LireEntier("panc", defaultLayerPanelWidth));
    applyEnabling();
    ChargerFichierCAD(FichierCAD, true);
    // Loading a file has already started the timer through layersChecked; calling the preview
    // directly stops it and fills the live line before the dialog is first shown.
    ApercuDirect();
}

void TDlgCAD::buildPreviewPage()
{
    auto page = addPage(tr("Aperçu"));
    splitter_ = page.add(new QSplitter(Qt::Horizontal), "SplitterV");
    layerPanel_ = new QWidget;
    buildLayerPanel(layerPanel_);
    drawingView_ = new CadDrawingPreview;
    drawingView_->setObjectName("FsgPaintBox");
    drawingView_->setMinimumSize(300, 300);
    splitter_->addWidget(layerPanel_);
    splitter_->addWidget(drawingView_);
    // Only the drawing side takes the extra width when the dialog grows, and the layer list cannot
    // be dragged shut.
    splitter_->setStretchFactor(1, 1);
    splitter_->setCollapsible(0, false);
    splitter_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Dragging the handle goes through the same clamp as the buttons, so layerWidth_ stays the one
    // value that is saved. Setting the sizes from code does not emit splitterMoved, so this does
    // not loop.
    connect(splitter_, &QSplitter::splitterMoved, this,
            [this] { setLayerPanelWidth(splitter_->sizes().front()); });
}

void TDlgCAD::buildLayerPanel(QWidget* panel)
{
    panel->setObjectName("PanCalque");
    Form layers(panel);
    layers.heading(tr("Calques"));
    layerCount_ = layers.label().named("LabLayer");
    layers_ = layers.list("CLBCalque");
    checkedCount_ = layers.label().named("LabelNb");
    auto all = layers.row();
    all.button("BitBtn5", tr("Tous"), [this] { checkAllLayers(true); });
    all.button("BitBtn6", tr("Aucun"), [this] { checkAllLayers(false); });
    auto width = layers.row();
    // The last step may be shorter than 50, because setLayerPanelWidth clamps it: from 880 the
    // list goes to 899, and from 180 down to 151.
    width.iconButton("BtnTailleP", "list-add", tr("Augmenter la largeur de la liste"), [this] {
        if (layerWidth_ < widestLayerPanel)
            setLayerPanelWidth(layerWidth_ + layerPanelStep);
    });
    width.iconButton("BtnTailleM", "list-remove", tr("Réduire la largeur de la liste"), [this] {
        if (layerWidth_ > narrowestLayerPanel)
            setLayerPanelWidth(layerWidth_ - layerPanelStep);
    });
    layers.button("BtnFtS", tr("Aperçu du fichier entier"), [this] { drawingView_->fitAll(); });
    // Fires for a single box ticked by the user. Code that changes many rows blocks the list's
    // signals and calls layersChecked once itself.
    connect(layers_, &QListWidget::itemChanged, this, [this] { layersChecked(); });
}

void TDlgCAD::buildAdvancedPage()
{
    auto page = addPage(tr("Avancé"));
    const auto changed = [this] { scheduleLivePreview(); };
    // The scales and the texts, then how each kind of entity comes in or is left out; the live
    // line below both.
    TJppPageControl* sides = page.tabs("JPPAvance");
    auto conversion = sides->page(tr("Facteurs et textes"));
    auto omissions = sides->page(tr("Entités"));
    auto factors = conversion.group(tr("Facteurs de conversion"));
    factors.note(tr("( Unité Plenor = Facteur de conversion x Unité CAD )"));
    drawingFactor_ =
        factors
            .number("SNCD", tr("Dessin"),
                    {.min = 1, .max = 5000, .value = 100, .step = 10, .defaultValue = 1})
            .onChange(changed);
    singleFactor_ = factors.check("CBC", tr("Utiliser un facteur de conversion unique"));
    textFactor_ = factors
                      .number("SNCT", tr("Texte"),
                              {.min = 1, .max = 5000, .value = 50, .step = 10, .defaultValue = 1})
                      .onChange(changed);

    auto texts = conversion.group(tr("Textes"));
    moveTexts_ = texts.check("CBDecT", tr("Décaler les textes"));
    auto offsets = texts.row();
    textX_ = offsets.number(
        "SNTX", tr("Décalage X"),
        {.min = -100, .max = 100, .value = 0, .decimals = 2, .unit = "mm", .defaultValue = 0});
    textY_ = offsets.number(
        "SNTY", tr("Décalage Y"),
        {.min = -100, .max = 100, .value = 0, .decimals = 2, .unit = "mm", .defaultValue = 0});
    blackTexts_ = texts.check("CBNoirT", tr("Mettre les textes en noir"));
    blackOutlines_ = texts.check("CBNoirC", tr("Mettre les contours en noir"));
    resolvedSize_ = texts.check("CBTRes", tr("Utiliser la résolution maximale ( Taille )"), true)
                        .onChange(changed);

    auto curves = omissions.group(tr("Nombre de segments ( linéarisation )"));
    auto parts = curves.row();
    splineParts_ =
        parts.number("SNSp", tr("Splines"), {.min = 1, .max = 500, .value = 24, .defaultValue = 24})
            .onChange(changed);
    ellipseParts_ =
        parts
            .number("SNEl", tr("Ellipses"), {.min = 1, .max = 500, .value = 24, .defaultValue = 24})
            .onChange(changed);

    // Makes one "do not import if" row and hands back its two widgets through the reference
    // parameters. The field is enabled by its box, which lets SaisiesNonValides skip a limit that
    // is not in use.
    const auto limit = [&](const Form& group, QCheckBox*& box, TSaisieNombre*& field,
                           const char* boxName, const QString& text, const char* fieldName,
                           const QString& caption, NumberOptions options) {
        auto row = group.row();
        box = row.check(boxName, text);
        field = row.number(fieldName, caption, options).onChange(changed).enabledBy(box);
    };
    const auto arcs = omissions.group(tr("Arcs"));
    limit(arcs, arcRadiusBox_, arcRadius_, "CBArcR", tr("Ne pas importer si le rayon dépasse"),
          "SNArcR", tr("Rayon max"), {.min = 0, .max = 10000, .value = 1000, .unit = "mm"});
    limit(arcs, arcAngleBox_, arcAngle_, "CBArcA", tr("Ne pas importer si l'angle est inférieur à"),
          "SNArcA", tr("Angle min"), {.min = 0, .max = 360, .value = 5, .unit = "°"});
    limit(omissions.group(tr("Cercles")), circleRadiusBox_, circleRadius_, "CBCercle",
          tr("Ne pas importer si le rayon dépasse"), "SNCercle", tr("Rayon max"),
          {.min = 0, .max = 10000, .value = 1000, .unit = "mm"});
    limit(omissions.group(tr("Traits")), lineLengthBox_, lineLength_, "CBTrait",
          tr("Ne pas importer si la longueur est inférieure"), "SNTrait", tr("Longueur min"),
          {.min = 0, .max = 1000, .value = 1, .decimals = 2, .unit = "mm"});
    noZones_ =
        omissions.check("CBZone1", tr("Ne pas utiliser les contours fermés ( Entité Polygone )"));
    unfilledZones_ = omissions.check("CBZone2", tr("Ne pas remplir les contours fermés"));

    live_ = page.label().named("PanLive");
    live_->setAutoFillBackground(true);

    // The list copies the pointers, so this loop must come after all eight boxes are made. The
    // enabling is refreshed before the preview is scheduled, as the validity check depends on
    // which fields are enabled.
    for (QCheckBox* box : {singleFactor_, moveTexts_, arcRadiusBox_, arcAngleBox_, circleRadiusBox_,
                           lineLengthBox_, noZones_, unfilledZones_}) {
        connect(box, &QCheckBox::toggled, this, [this] {
            applyEnabling();
            scheduleLivePreview();
        });
    }
}

void TDlgCAD::buildBatchPage()
{
    auto batch = addPage(tr("Conversion par lot ")).group(tr("Conversion par lot "));
    batch.button("BtnConversionLot", tr("Convertir tous les fichiers DXF / DWG"),
                 [this] { BtnConversionLotClick(); });
    designator_ = batch.text("EditAbr", tr("Abréviation"), {.value = "Abr"});
    auto cabinet = batch.row();
    cabinetView_ = cabinet.check("CBConv1", tr("Symbole Vue armoire"));
    backgroundColour_ = cabinet.color("ColorPanelConv1", tr("Couleur du fond"));
    sameLayers_ = batch.check("CBConv2", tr("Gérer les calques identiquement"));
    warnIgnored_ = batch.check("CBConv3", tr("Informer en cas d'entité absente"));
    batch.button("BitBtn4", tr("Journal"), [] { journal().AfficherALaFin(); });
    connect(cabinetView_, &QCheckBox::toggled, this, [this] { applyEnabling(); });
}

void TDlgCAD::buildInformationPage()
{
    auto page = addPage(tr("Information"));
    page.heading(tr("Composition du fichier DXF / DWG"));
    allLayersNote_ = page.label(tr("( Tous les calques )")).named("LabCalqueAv");
    page.button(
        "BtnTxt", tr("Sauver comme texte"), [this] { btnSaveAsTxtClick(); }, "document-save-as");
    page.separator();
    page.label(tr("Pour gérer la taille du symbole importé"));
    page.note(tr("- Menu Optimisation / Modifier la  taille"));
    page.note(tr("- Menu Edition / Taille et position ( Aperçu direct )"));
    page.label(tr("Pour déplacer le symbole importé"));
    page.note(tr("- Touches de direction"));
    page.note(tr("- Commande Déplacer un bloc"));
    page.note(tr("- Menu Edition / Taille et position ( Aperçu direct )"));
    page.stretch();
}

// More than looks: a disabled number field is left out of the validity check, so a wrong text
// factor does not block the preview while the single factor is in use.
void TDlgCAD::applyEnabling()
{
    textFactor_->setEnabled(!singleFactor_->isChecked());
    textX_->setEnabled(moveTexts_->isChecked());
    textY_->setEnabled(moveTexts_->isChecked());
    backgroundColour_->setEnabled(cabinetView_->isChecked());
    unfilledZones_->setEnabled(!noZones_->isChecked());
}

void TDlgCAD::setLayerPanelWidth(int width)
{
    // The splitter takes only widths strictly between the two limits.
    layerWidth_ = std::clamp(width, narrowestLayerPanel + 1, widestLayerPanel - 1);
    // The splitter may still be narrower than its contents need, for instance before its first
    // layout. The total is then the list plus the view's minimum, 278 + 300 = 578, which keeps the
    // second size from going negative.
    const int total = std::max(splitter_->width(), layerWidth_ + drawingView_->minimumWidth());
    splitter_->setSizes({layerWidth_, total - layerWidth_});
}

void TDlgCAD::saveState(DialogState& state)
{
    FormDialog::saveState(state);
    // The key must match the one the constructor reads, or the width falls back to the default at
    // each opening.
    state.EcrireEntier("panc", layerWidth_);
}

// With initialiseLayers the list is rebuilt from the new drawing and every layer is ticked;
// without it the list and its ticks stay and are only applied to the view again.
void TDlgCAD::ChargerFichierCAD(const QString& path, bool initialiseLayers)
{
    FichierCAD = path;
    // With no such file nothing is read. When the dialog opens that way walked_ stays null, and
    // the methods that use it treat this as an empty drawing.
    if (!QFileInfo(path).isFile())
        return;
    // Override cursors stack in Qt, so each way out below must restore exactly once.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setWindowTitle(tr("Importer un fichier DXF / DWG: ") + path);
    walked_.reset();
    std::shared_ptr<const CadBackground> background;
    try {
        background = loadCadBackground(path);
        // The pointer aims at the drawing inside the background but shares ownership of the whole
        // background, so the drawing lives as long as either walked_ or the view needs it, without
        // a copy.
        walked_ = std::make_shared<const WalkedDrawing>(
            std::shared_ptr<const cad::Drawing>(background, &background->drawing));
    } catch (const Error& error) {
        // walked_ was reset before the read, so after a failure the list empties and its panel
        // hides. The cursor is restored before the message, which would otherwise appear under the
        // wait cursor.
        QApplication::restoreOverrideCursor();
        drawingView_->setDrawing(nullptr);
        ListerCalques();
        AfficherMessage(error.message());
        return;
    }
    drawingView_->setDrawing(background);
    if (initialiseLayers) {
        ListerCalques();
        checkAllLayers(true);
        QApplication::restoreOverrideCursor();
        AvertirPresentations(*walked_);
    } else {
        layersChecked();
        QApplication::restoreOverrideCursor();
    }
    drawingView_->fitAll();
}

void TDlgCAD::ListerCalques()
{
    // Setting the check state of an item already in the list emits itemChanged; unblocked, each
    // new row would refresh the view and restart the timer.
    const QSignalBlocker quiet(layers_);
    layers_->clear();
    const QStringList names = walked_ ? walked_->layers() : QStringList();
    for (const QString& name : names) {
        const int count = walked_->entityCount(name);
        // Sample texts for a layer "Murs": "Murs - [ Vide ]" for 0 entities, "Murs: 1 Entité" for
        // 1 and "Murs: 3 Entités" for 3.
        const QString text = count == 0 ? name + " - " + "[ " + tr("Vide") + " ]"
                                        : name + ": " + QString::number(count) + " " +
                                              tr("Entité") + (count >= 2 ? "s" : "");
        auto* item = new QListWidgetItem(text, layers_);
        // The bare name is kept beside the decorated text, and checkedLayers reads it from here;
        // the shown text would match no layer of the drawing.
        item->setData(Qt::UserRole, name);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    layerCount_->setText(tr("Nombre: ") + QString::number(names.size()));
    layerPanel_->setVisible(!names.isEmpty());
    allLayersNote_->setVisible(!names.isEmpty());
    layersChecked();
}

void TDlgCAD::checkAllLayers(bool checked)
{
    {
        // The rows change in silence, then a single call to layersChecked does the work that would
        // otherwise run once per row.
        const QSignalBlocker quiet(layers_);
        for (int row = 0; row < layers_->count(); ++row)
            layers_->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    layersChecked();
}

QStringList TDlgCAD::checkedLayers() const
{
    QStringList names;
    for (int row = 0; row < layers_->count(); ++row) {
        if (layers_->item(row)->checkState() == Qt::Checked)
            names << layers_->item(row)->data(Qt::UserRole).toString();
    }
    return names;
}

// The common end of every change to the ticks: the count and the view follow at once, while the
// conversion waits for the timer.
void TDlgCAD::layersChecked()
{
    const QStringList names = checkedLayers();
    checkedCount_->setText("[ " + QString::number(names.size()) + " ]");
    drawingView_->setLayers(names);
    scheduleLivePreview();
}

bool TDlgCAD::SaisiesNonValides() const
{
    const auto invalid = [](const TSaisieNombre* field) {
        // The test is whether the field holds a number, not whether that number is non-zero: an
        // offset of 0 is valid. Disabled fields are never invalid.
        return field->isEnabled() && !field->number();
    };
    return std::ranges::any_of(
        std::initializer_list<const TSaisieNombre*>{drawingFactor_, textFactor_, splineParts_,
                                                    ellipseParts_, textX_, textY_, arcRadius_,
                                                    arcAngle_, circleRadius_, lineLength_},
        invalid);
}

CadImportSettings TDlgCAD::importSettings() const
{
    CadImportSettings settings;
    settings.F = int(drawingFactor_->number().value_or(1));
    // With the single factor, the text factor's own field is ignored, whatever it holds.
    settings.Ft = singleFactor_->isChecked() ? settings.F : int(textFactor_->number().value_or(1));
    settings.splineParts = int(splineParts_->number().value_or(1));
    settings.ellipseParts = int(ellipseParts_->number().value_or(1));
    settings.resolvedTextSize = resolvedSize_->isChecked();
    settings.largestArcRadius = limitOf(arcRadiusBox_, arcRadius_);
    settings.smallestArcAngle = limitOf(arcAngleBox_, arcAngle_);
    settings.largestCircleRadius = limitOf(circleRadiusBox_, circleRadius_);
    settings.shortestLine = limitOf(lineLengthBox_, lineLength_);
    settings.noZones = noZones_->isChecked();
    settings.unfilledZones = unfilledZones_->isChecked();
    // A drawing without layers leaves the default choice in place; an empty list of ticked layers
    // would be a different setting.
    if (hasLayers())
        settings.layers = ImportedLayers(checkedLayers());
    return settings;
}

CadFinishing TDlgCAD::finishing() const
{
    CadFinishing finishing;
    // Unticked, the offset keeps its default and the two fields are not read.
    if (moveTexts_->isChecked())
        finishing.textOffset = QPointF(textX_->number().value_or(0), textY_->number().value_or(0));
    finishing.blackTexts = blackTexts_->isChecked();
    finishing.blackOutlines = blackOutlines_->isChecked();
    return finishing;
}

void TDlgCAD::scheduleLivePreview()
{
    // Starting a running QTimer restarts it: typing 1, 0, 0 with less than 300 ms between keys
    // gives one preview, for 100.
    livePreviewTimer_.start();
}

void TDlgCAD::showLive(const QString& text, const QString& colour)
{
    live_->setText(text);
    // The style applies through the object name, so it must match the name given to the label in
    // buildAdvancedPage.
    live_->setStyleSheet("QLabel#PanLive { background: " + colour + "; padding: 3px; }");
}

QString TDlgCAD::livePreviewText() const
{
    return live_->text();
}

// Checks the entries, then the layers, and converts only if both hold. Each early return leaves
// its reason in red and the outline warning as it was. The result goes to S_Live, so previewing
// never changes S.
void TDlgCAD::ApercuDirect()
{
    livePreviewTimer_.stop();
    if (SaisiesNonValides())
        return showLive(tr("  Erreur : Saisie non valide"), red);
    if (hasLayers() && checkedLayers().isEmpty())
        return showLive("  " + oneLayerAtLeast(), red);
    S_Live = TSymbole();
    ConversionReport report;
    if (walked_) {
        try {
            report = convertEntities(*walked_, importSettings(), S_Live);
        } catch (const Error& error) {
            // Messages may hold carriage returns as line breaks; the live text is kept to one
            // line.
            return showLive("  " + error.message().replace('\r', ' '), red);
        }
    }
    const int ignored = report.ignored.total();
    if (ignored > 0)
        showLive(tr("  Taille: ") + TexteTaille(S_Live) + " / " + tr("Entités DXF non converties") +
                     ": " + QString::number(ignored),
                 orange);
    else
        showLive(tr("  Taille du symbole: ") + TexteTaille(S_Live), lime);
    // With no drawing S_Live is a new, empty symbol.
    showOutlineCount(S_Live.NbContour());
}

void TDlgCAD::showOutlineCount(int count)
{
    // Shown for 0 outlines and from 1001 on; 1 to 1000 hides it. The texts are set only when it
    // shows, as they are not seen otherwise.
    outlineWarning_->setVisible(count == 0 || count > mostSimpleOutlines);
    if (count == 0) {
        outlineWarning1_->setText(tr("Avertissement: Aucun contour à importer"));
        outlineWarning2_->setText(tr("Le symbole sera vide !"));
    } else if (count > mostSimpleOutlines) {
        outlineWarning1_->setText(
            tr("Avertissement: ") +
            tr("Ce fichier DXF comporte beaucoup de contours ( %1 ), et donc après importation, "
               "ce symbole")
                .arg(count));
        outlineWarning2_->setText(tr("sera lui aussi complexe, et réduira la vitesse d'affichage "
                                     "dans Zarvel et/ou Mokran."));
    }
}

// Starts from a new symbol, so nothing of an earlier conversion remains in S. The finishing
// settings are applied here and not in the live preview.
void TDlgCAD::ConvertirFichierCAD(bool showMessage)
{
    S = TSymbole();
    if (walked_) {
        const ConversionReport report = convertEntities(*walked_, importSettings(), S);
        // Only the repaired texts go to the journal; the first member is left empty because
        // ignored entities are reported by the message below, and only if asked for.
        if (!report.repairedTexts.isEmpty())
            journalConversion(QFileInfo(FichierCAD).fileName(), {{}, report.repairedTexts});
        if (showMessage && report.ignored.total() != 0)
            AfficherMessage(ignoredEntitiesMessage(FichierCAD, report.ignored));
    }
    finishImportedSymbol(S, finishing());
}

bool TDlgCAD::validate()
{
    // A drawing without layers passes, since there is nothing to tick.
    if (hasLayers() && checkedLayers().isEmpty())
        return refuse(oneLayerAtLeast() + ".", layers_);
    return true;
}

void TDlgCAD::apply()
{
    // After a batch, S already holds the last symbol written, with the batch's finishing and
    // looks. Converting that file again would replace it with one lacking those looks.
    if (FichierCAD != ConversionParLot_DernierFichier)
        ConvertirFichierCAD(true);
    if (S.IsDessinComplexe())
        AfficherMessage(TexteAvertissementNombreContours(S));
}

void TDlgCAD::BitBtnDXFClick()
{
    const auto path = chooseFileToOpen(this, {.filter = FiltreFichierCAD(),
                                              .folder = OptionSymbole.DernierDossierImport,
                                              .defaultSuffix = "dxf"});
    if (!path)
        return;
    // Forgets the batch result only once a file is chosen, so that picking the batch's last file
    // again converts it anew, while cancelling keeps S and the batch state.
    ConversionParLot_DernierFichier.clear();
    ChargerFichierCAD(*path, true);
    OptionSymbole.DernierDossierImport = folderOf(*path);
    ApercuDirect();
}

void TDlgCAD::BtnConversionLotClick()
{
    const QString folder = QFileInfo(FichierCAD).absolutePath();
    if (const QString fault = forbiddenCharacterFault(designator_->text()); !fault.isEmpty()) {
        AfficherMessage(fault);
        designator_->setFocus();
        return;
    }
    QString options;
    // The question repeats the label of each ticked option on its own line, so the user sees what
    // will apply to the whole folder.
    for (const QCheckBox* box : {cabinetView_, sameLayers_, warnIgnored_}) {
        if (box->isChecked())
            options += "\r" + box->text();
    }
    BatchSettings batch;
    batch.import = importSettings();
    batch.finishing = finishing();
    batch.looks.designator = designator_->text();
    if (cabinetView_->isChecked())
        batch.looks.cabinetBackground = backgroundColour_->Color();
    batch.warnIgnored = warnIgnored_->isChecked();
    // The ticked layers are already in batch.import; this flag decides whether convertFolder keeps
    // them. If the current drawing has no layers the flag stays false, and each file gives all its
    // layers.
    if (sameLayers_->isChecked() && hasLayers()) {
        if (checkedLayers().isEmpty()) {
            AfficherMessage(oneLayerAtLeast() + ".");
            return;
        }
        batch.sameLayers = true;
    }
    const QString question =
        tr("Conversion par lot ") + ": " + "\r\r" + tr("Dossier:") + " " + folder + "\r" +
        tr("Abréviation") + ": " + designator_->text() + options + "\r\r" +
        tr("Chaque fichier DXF / DWG de ce dossier va générer un symbole XSY") + "." + "\r\r" +
        tr("En cas d'erreur, consulter le Journal") + " " +
        tr("pour trouver le fichier DXF / DWG défectueux") + "." + "\r" + "\r\r" +
        tr("Poursuivre  ?");
    if (!confirm(question))
        return;
    const BatchResult result = convertFolder(folder, batch, cad::readDrawing);
    // Nothing was written, so the loaded drawing and S stay as they were.
    if (!result.lastSymbol)
        return;
    S = *result.lastSymbol;
    // Set to the very path that is loaded next, so that apply finds the two equal and keeps S.
    // Loading and previewing touch only walked_ and S_Live, so the batch symbol survives both.
    ConversionParLot_DernierFichier = result.lastFile;
    ChargerFichierCAD(result.lastFile, true);
    ApercuDirect();
}

void TDlgCAD::btnSaveAsTxtClick()
{
    // The listing covers the whole drawing, whatever layers are ticked; with no drawing loaded it
    // is empty and the file is still written.
    const QStringList lines = walked_ ? describeEntities(*walked_) : QStringList();
    const QFileInfo drawing(FichierCAD);
    const auto path = chooseFileToSave(
        this, {.filter = tr("Fichier texte TXT|*.txt"),
               .fileName = drawing.dir().filePath(drawing.completeBaseName() + ".txt"),
               .defaultSuffix = "txt"});
    if (!path)
        return;
    EnregistrerListeFichier(lines, *path);
    // The editor set in the options comes first; an empty setting falls back to the default one.
    const QString editor =
        OptionSymbole.Editeur.isEmpty() ? defaultTextEditor() : OptionSymbole.Editeur;
    OuvrirFichierAvecProgramme(editor, *path);
}

} // namespace quimbel::plenor
