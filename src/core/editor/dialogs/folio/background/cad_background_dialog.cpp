/*
 * Lets the user choose a DXF or DWG file as a folio background, set its position, zoom and layers,
 * and try it on the schematic. The file as chosen is in FichierCAD and its loaded content in
 * drawing_, which is null when nothing could be shown. Controls are filled from the folio by
 * showRecord and written back by writeSettings, once checkSettings has agreed. Trials go into the
 * visible folio within an edit kept open by the dialog; apply writes the chosen folios and
 * commits, and done ends the edit.
 */
#include "core/editor/dialogs/folio/background/cad_background_dialog.h"

#include "core/editor/panels/cad_drawing_preview.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/desktop/help.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/folio/cad_background.h"
#include "core/widgets/application/icons.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QFileInfo>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace quimbel {
namespace {

// Folio positions are in hundredths of a millimetre, so 1250 is shown as 12.5. Being a double, it
// keeps the division from dropping the fraction.
constexpr double modelUnitsPerMillimetre = 100;
/// Below this sum of its sides, in millimetres, a background is too small to be of use.
constexpr double smallestUsefulSize = 20;
constexpr auto skyBlue = "#a6caf0";
constexpr auto orange = "#ffaa00";
constexpr auto silver = "#c0c0c0";
constexpr auto noLayerLine = "No layer";
constexpr int warningPictureSize = 32;
constexpr int panelPadding = 6;
constexpr auto helpTopic = "Dlg166_DxfAP";

void setPanelColour(QLabel* panel, const char* colour)
{
    panel->setStyleSheet(QString("QLabel { background: %1; color: black; padding: %2px; }")
                             .arg(QLatin1String(colour))
                             .arg(panelPadding));
}

std::optional<TTypeFichierDxfDwg> kindOf(const QString& path)
{
    // Lower case first, so "PLAN.DXF" is accepted as well. Any other extension gives no kind,
    // which choose turns into a refusal.
    const QString extension = extensionOf(path).toLower();
    if (extension == ".dxf")
        return TTypeFichierDxfDwg::tfDxf;
    if (extension == ".dwg")
        return TTypeFichierDxfDwg::tfDwg;
    return std::nullopt;
}

/// Model space, and the paper layouts that hold something.
std::vector<const cad::Layout*> shownLayouts(const cad::Drawing& drawing)
{
    // The first layout is kept even when empty, so the list's front is the drawing's first layout.
    // With a model, an empty sheet and a filled one, two remain. The pointers lead into the
    // drawing and must not outlive it.
    std::vector<const cad::Layout*> layouts;
    for (const cad::Layout& layout : drawing.layouts)
        if (layouts.empty() || !layout.entities.empty())
            layouts.push_back(&layout);
    return layouts;
}

} // namespace

// before_ is read through the open edit, so edit_ has to be built ahead of it. showRecord comes
// after all the controls exist and after rememberState, so the values it takes from the folio are
// the ones that stand.
TDlg166Dxf::TDlg166Dxf(EditorHost& host)
    : FormDialog(host.widget(), "Dlg166Dxf", tr("Dxf / Dwg d'arrière-plan")), host_(host),
      edit_(std::in_place, host, windowTitle()), before_(FActuel().DxfDwgAP)
{
    setWindowTitle(windowTitle() + tr(" ( Folio: %1 )").arg(TexteFolioVisible(host.document())));
    setHelpTopic(helpTopic);
    const Form columns = form().row();
    TJppPageControl* pages = columns.pageTree("JPP");
    addFilePage(pages->page(tr("Fichier DXF / DWG")));
    const Form folios = pages->page(tr("Folio")).group(tr("Folio concerné"));
    folios.label(tr("Placer ce fichier d'arrière-plan sur :"));
    scope_ = folios.add(new FolioScope(host, *this, {.number = 300}));
    addPreview(columns.column());
    rememberState();
    showRecord();
    keepFormWhole(pages);
}

void TDlg166Dxf::keepFormWhole(TJppPageControl* pages)
{
    // A short screen scrolls the form down, never sideways: its buttons and fields would be cut.
    ensurePolished();
    // The width has to allow for the vertical bar that a short screen brings: a hint of 420 with a
    // bar of 16 gives a minimum of 436. Polishing first makes the hint reflect the final style.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    pages->setMinimumWidth(pages->sizeHint().width() + scrollBar);
}

void TDlg166Dxf::addFilePage(const Form& page)
{
    const Form file = page.group(tr("Fichier DXF / DWG"));
    folder_ = file.info("LabDossier", tr("Sous dossier:"));
    file_ = file.info("LabFichier", tr("Fichier:"));
    folder_->setWordWrap(true);
    file_->setWordWrap(true);
    const Form buttons = file.row();
    buttons.button(
        "BtnSel", tr("Sélectionner..."), [this] { choose(); }, "document-open");
    buttons.button(
        "BtnEff", tr("Effacer"), [this] { erase(); }, "edit-delete");
    // The name is read at the click, so the button opens whichever file is current then, and only
    // after the check that it exists.
    buttons.button("BitBtn1", tr("Ouvrir"), [this] {
        if (VerifierFichierExiste(FichierCAD.FileName))
            OuvrirFichier(FichierCAD.FileName);
    });
    addPlacement(page);
    const Form other = page.group(tr("Divers"));
    visible_ = other.check("CBVis", tr("Visible")).transient();
    comment_ = other.text("EditC", tr("Commentaire")).transient();
    addLayers(page);
    addPreviewOnSchematic(page);
}

void TDlg166Dxf::addPlacement(const Form& page)
{
    const Form placement = page.group(tr("Position"));
    topLeft_ = placement.radio("RBP1", tr("En haut à gauche")).transient();
    centred_ = placement.radio("RBP2", tr("Au centre du folio")).transient();
    fixed_ = placement.radio("RBP3", tr("Fixe XY")).transient();
    const Form xy = placement.indented().row();
    const TPoint page_ = FActuel().DimPage;
    // Negative offsets are allowed down to -1000 mm, so the drawing may start outside the page;
    // the upper limit is the size of the page.
    x_ = xy.number("SNPX", tr("X"),
                   {.min = -1000, .max = page_.X / modelUnitsPerMillimetre, .unit = tr("mm")})
             .enabledBy(fixed_)
             .transient();
    y_ = xy.number("SNPY", tr("Y"),
                   {.min = -1000, .max = page_.Y / modelUnitsPerMillimetre, .unit = tr("mm")})
             .enabledBy(fixed_)
             .transient();
    zoom_ = placement
                .number("SNZoom", tr("Zoom"),
                        {.min = 0.1, .max = 1000, .value = 1, .step = 0.01, .decimals = 2})
                .transient();
    for (QRadioButton* button : {topLeft_, centred_, fixed_})
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            // Switching from one radio button to another toggles both. Reacting only to the one
            // that goes on gives one update per change.
            if (on)
                placementChanged();
        });
    for (TSaisieNombre* number : {x_, y_, zoom_})
        Control(number).onChange([this] { placementChanged(); });
}

void TDlg166Dxf::addLayers(const Form& page)
{
    const Form group = page.group(tr("Calques visibles"));
    layers_ = group.list("CLBCalque").transient();
    layers_->setMinimumHeight(90);
    connect(layers_, &QListWidget::itemChanged, this, [this] { layersChanged(); });
    const Form buttons = group.row();
    layerCount_ = buttons.label().named("LabNbCalque");
    buttons.stretch();
    const auto checkAll = [this](Qt::CheckState state) {
        // Without the block, each row would call layersChanged and update the preview. Blocked,
        // the whole list changes first and the single call below does the work once.
        const QSignalBlocker quiet(layers_);
        for (int row = 0; row < layers_->count(); ++row)
            layers_->item(row)->setCheckState(state);
        layersChanged();
    };
    noLayer_ = buttons.button("BtnCalA", tr("Aucun"), [=] { checkAll(Qt::Unchecked); });
    allLayers_ = buttons.button("BtnCalT", tr("Tous"), [=] { checkAll(Qt::Checked); });
}

void TDlg166Dxf::addPreview(const Form& column)
{
    const Form group = column.group(tr("Aperçu"));
    // The preview and the message panel share this group, and load and showNothing show one while
    // hiding the other.
    preview_ = group.add(new CadDrawingPreview, "FsgPaintBox");
    information_ = group.label().named("PanInfo");
    information_->setAlignment(Qt::AlignCenter);
    information_->setWordWrap(true);
    // The text's width is ignored, so a long error message wraps instead of widening the dialog.
    information_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    information_->setMinimumSize(340, 280);
    addWarningPicture();
    const Form buttons = group.row();
    previewButtons_ = buttons;
    buttons.iconButton("BtnZm", "zoom-out", tr("Zoom -"), [this] { preview_->zoomBy(-1); });
    buttons.iconButton("BtnZp", "zoom-in", tr("Zoom +"), [this] { preview_->zoomBy(1); });
    buttons.iconButton("BtnZtF", "zoom-fit-best", tr("Afficher le fichier entier"),
                       [this] { preview_->fitAll(); });
    const Form size = column.group(tr("Taille"));
    size_ = size.label().named("PanTaille");
    size_->setAlignment(Qt::AlignCenter);
    // Its text comes later, and a squeezed dialog must not cut it.
    size_->setMinimumHeight(size_->fontMetrics().height() + 2 * panelPadding);
}

void TDlg166Dxf::addPreviewOnSchematic(const Form& page)
{
    const Form row = page.group(tr("Aperçu ( sur le schéma )")).row();
    direct_ = row.check("CBDirect", tr("Aperçu direct"));
    row.stretch();
    row.button(
        "BtnAp1", tr("Aperçu ( sur le schéma )"), [this] { previewOnSchematic(); },
        "document-preview");
}

void TDlg166Dxf::addWarningPicture()
{
    // The picture says that the panel tells of a fault, and leads to the help on it.
    auto* picture = new QToolButton(information_);
    picture->setObjectName("ImgInfo");
    picture->setIcon(icon("dialog-warning"));
    picture->setIconSize({warningPictureSize, warningPictureSize});
    picture->setAutoRaise(true);
    // The panel's own colours would wash the picture out.
    picture->setStyleSheet("QToolButton { background: white; border-radius: 4px; padding: 3px; }");
    picture->setToolTip(tr("Aide"));
    picture->setAccessibleName(tr("Aide"));
    connect(picture, &QToolButton::clicked, this, [] { AfficherAide(helpTopic); });
    // A layout inside the label keeps the picture in its top left corner, over the text, whatever
    // size the panel takes.
    auto* corner = new QVBoxLayout(information_);
    corner->addWidget(picture, 0, Qt::AlignLeft | Qt::AlignTop);
    corner->addStretch();
}

void TDlg166Dxf::showRecord()
{
    // Filling the controls fires their change signals one by one. While this is set,
    // placementChanged ignores them; otherwise a direct preview could write a half-filled form
    // back to the folio.
    showing_ = true;
    const TDxfDwgArrierePlan& record = FActuel().DxfDwgAP;
    FichierCAD = {.FileName = record.localPath(), .TypeFichier = record.TypeFichier};
    visible_->setChecked(record.Visible);
    comment_->setText(record.Commentaire);
    (record.Situation == TSituationSupport::ssCentre   ? centred_
     : record.Situation == TSituationSupport::ssFixeXY ? fixed_
                                                       : topLeft_)
        ->setChecked(true);
    x_->setValeurR(record.X / modelUnitsPerMillimetre);
    y_->setValeurR(record.Y / modelUnitsPerMillimetre);
    zoom_->setValeurR(record.Zoom);
    showFileName(record.Fichier.isEmpty() ? QString() : FichierCAD.FileName);
    // Three cases: no file is the normal empty state, in a muted tone; a named file that is absent
    // gets a warning; a file that exists is loaded, and load reports its own errors.
    if (record.Fichier.isEmpty())
        showNothing({tr("Aperçu non disponible"), tr("Aucun fichier sélectionné")}, Tone::muted);
    else if (!record.fileExists())
        showNothing(
            {tr("Aperçu non disponible"), tr("Fichier non trouvé: "), CheminCourt(record.Fichier)},
            Tone::warning);
    else
        load(FichierCAD.FileName);
    // Without a drawing the list is empty, and "Aucun" and "Tous" have nothing to act on.
    fillLayers(record.CalqueVisible.Liste);
    showing_ = false;
}

// Failures to read come back as false, with the reason in the panel, rather than as an exception.
// FichierCAD is replaced only on success, which is why choose sets the name itself after a
// failure. Layers are left to the caller, who must follow with fillLayers.
bool TDlg166Dxf::load(const QString& path)
{
    try {
        drawing_ = loadCadBackground(path);
    } catch (const Error& error) {
        drawing_ = nullptr;
        // The labels above name the file already, and a whole path would widen the panel.
        QStringList lines = error.message().split('\n');
        lines.replaceInStrings(path, QFileInfo(path).fileName());
        showNothing(QStringList{tr("Aperçu non disponible")} + lines, Tone::warning);
        return false;
    }
    FichierCAD = {.FileName = path,
                  .TypeFichier = kindOf(path).value_or(TTypeFichierDxfDwg::tfNone),
                  .HasCalque = !drawing_->flat.layers.isEmpty()};
    information_->hide();
    preview_->show();
    previewButtons_->show();
    preview_->setDrawing(drawing_);
    showFileName(path);
    showSize();
    return true;
}

void TDlg166Dxf::showNothing(const QStringList& lines, Tone tone)
{
    // Clears the preview but not drawing_. The caller has to have dropped it already, or showSize
    // below would still give the size of the old drawing.
    preview_->setDrawing(nullptr);
    preview_->hide();
    previewButtons_->hide();
    information_->setText(lines.join('\n'));
    // Grey says that nothing is chosen; orange says that a file is named but cannot be shown.
    setPanelColour(information_, tone == Tone::muted ? silver : orange);
    information_->show();
    showSize();
}

void TDlg166Dxf::showFileName(const QString& path)
{
    QFont bold = file_->font();
    bold.setBold(!path.isEmpty());
    file_->setFont(bold);
    folder_->setText(path.isEmpty() ? QString() : CheminCourtDossier(QFileInfo(path).path()));
    folder_->setToolTip(path);
    // The caption already ends with its colon.
    file_->setText(path.isEmpty() ? tr("( Aucun - Non défini )") : QFileInfo(path).fileName());
}

void TDlg166Dxf::fillLayers(const QStringList& checked)
{
    // Adding and ticking items would each count as a change; the call at the end replaces them
    // with one update.
    const QSignalBlocker quiet(layers_);
    layers_->clear();
    const QStringList names = drawing_ ? drawing_->flat.layers : QStringList();
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, layers_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Letter case is ignored, so a saved "walls" ticks the layer "Walls". Saved names that the
        // drawing does not have are passed over.
        item->setCheckState(checked.contains(name, Qt::CaseInsensitive) ? Qt::Checked
                                                                        : Qt::Unchecked);
    }
    if (drawing_ && names.isEmpty()) {
        auto* item = new QListWidgetItem(noLayerLine, layers_);
        // A plain line without a box, which cannot be selected. It is not a layer: HasCalque is
        // false for such a drawing, so it is left out of the counts and of checkedLayers.
        item->setFlags(Qt::ItemIsEnabled);
    }
    noLayer_->setEnabled(!names.isEmpty());
    allLayers_->setEnabled(!names.isEmpty());
    layersChanged();
}

QStringList TDlg166Dxf::checkedLayers() const
{
    QStringList names;
    // An empty result can mean a drawing without layers or one with none ticked. Callers who need
    // the difference test HasCalque too.
    if (!FichierCAD.HasCalque)
        return names;
    for (int row = 0; row < layers_->count(); ++row)
        if (layers_->item(row)->checkState() == Qt::Checked)
            names << layers_->item(row)->text();
    return names;
}

void TDlg166Dxf::layersChanged()
{
    // The placeholder line is a row as well, so the row count serves only when there are real
    // layers. Two ticked out of five reads "[ 2/5 ]".
    const int listed = FichierCAD.HasCalque ? layers_->count() : 0;
    layerCount_->setText(QString("[ %1/%2 ]").arg(checkedLayers().size()).arg(listed));
    if (FichierCAD.HasCalque)
        preview_->setLayers(checkedLayers());
}

void TDlg166Dxf::showSize()
{
    if (!drawing_) {
        size_->clear();
        size_->setStyleSheet({});
        return;
    }
    // A zoom that is still being typed counts as 1, so the panel has a size to show.
    const QSizeF size = drawing_->sizeAt(zoom_->number().value_or(1));
    size_->setText(ReelEnTexte(2, size.width()) + " " + " x " + ReelEnTexte(2, size.height()) +
                   " " + tr("mm"));
    // The sum of both sides decides: 12 x 7 mm gives 19 and turns orange, 12 x 8 mm gives 20 and
    // stays blue.
    setPanelColour(size_, size.width() + size.height() >= smallestUsefulSize ? skyBlue : orange);
}

void TDlg166Dxf::placementChanged()
{
    if (showing_)
        return;
    showSize();
    // Half-typed numbers wait for the next key rather than raise a warning at each one.
    const bool complete = x_->number() && y_->number() && zoom_->number();
    if (direct_->isChecked() && drawing_ && complete)
        previewOnSchematic();
}

void TDlg166Dxf::choose()
{
    const auto path = chooseFileToOpen(
        this, {.filter = tr("Fichier graphique DXF|*.dxf|Fichier graphique DWG|*.dwg"),
               .folder = folderOf(FichierCAD.FileName),
               .defaultSuffix = "dxf"});
    if (!path)
        return;
    // The chooser's filter does not stop a name with another extension from being typed, so the
    // kind is tested again here.
    if (!kindOf(*path)) {
        AfficherMessage("\"" + *path + "\"\r\r" +
                        tr("Ce fichier n'est pas un fichier DXF ou DWG ( *.dxf, *.dwg )."));
        return;
    }
    if (FActuel().HasFichierDxfDwgAp()) {
        if (!confirm(tr("Changer le fichier d'arrière-plan: \r\r") + FActuel().DxfDwgAP.Fichier +
                     "\r" + tr("par") + "\r" + *path + " ?"))
            return;
        // The old background leaves the folio at once, before the new file is read. This happens
        // inside the open edit, and before_ still holds the record from the start.
        FActuel().DxfDwgAP = {};
        drawing_ = nullptr;
        host_.Rafraichir();
    }
    showing_ = true;
    if (load(*path)) {
        // A new file starts with all its layers ticked, whereas showRecord ticks those saved in
        // the folio.
        fillLayers(drawing_->flat.layers);
        const auto layouts = shownLayouts(drawing_->drawing);
        // Counts the first layout and the others that hold something, so empty paper sheets do not
        // bring up the message.
        if (layouts.size() > 1)
            AfficherMessage(
                tr("Ce fichier comporte plusieurs présentations ( Layouts ).\r\rSeule la "
                   "présentation par défaut est visible et utilisée.\r\rNombre de "
                   "présentations: %1\rPrésentation utilisée: %2")
                    .arg(layouts.size())
                    .arg(layouts.front()->name),
                MessageKind::Information);
        visible_->setChecked(true);
    } else {
        // The unreadable file stays the chosen one: its name is shown beside the reason, and later
        // checks and "Ouvrir" refer to it.
        fillLayers({});
        showFileName(*path);
        FichierCAD.FileName = *path;
    }
    showing_ = false;
}

void TDlg166Dxf::erase()
{
    if (!confirm(tr("Effacer le fichier Dxf/Dwg d'arrière-plan ?")))
        return;
    FichierCAD = {};
    FActuel().DxfDwgAP = {};
    drawing_ = nullptr;
    showNothing({tr("Aperçu non disponible"), tr("Aucun fichier sélectionné")}, Tone::muted);
    showFileName({});
    // Unticking matters for OK: checkSettings accepts a hidden background without asking for a
    // file, so the erased state can be applied to the chosen folios.
    visible_->setChecked(false);
    fillLayers({});
    host_.Rafraichir();
}

void TDlg166Dxf::previewOnSchematic()
{
    if (!drawing_) {
        AfficherMessage(tr("Aucun fichier sélectionné"));
        return;
    }
    if (!checkSettings())
        return;
    // Goes into the visible folio alone, within the open edit; nothing is committed until apply.
    writeSettings(FActuel().DxfDwgAP);
    host_.Rafraichir();
}

bool TDlg166Dxf::checkSettings()
{
    if (!validateFields())
        return false;
    // A hidden background needs neither an existing file nor a ticked layer. The number fields
    // have to be valid even then, since writeSettings reads the zoom in either case.
    if (!visible_->isChecked())
        return true;
    if (!VerifierFichierExiste(FichierCAD.FileName))
        return false;
    // Asked only of drawings that have layers; one without any passes.
    if (FichierCAD.HasCalque && checkedLayers().isEmpty())
        return refuse(tr("Il faut au minimum 1 calque visible."), layers_);
    return true;
}

void TDlg166Dxf::writeSettings(TDxfDwgArrierePlan& record) const
{
    record.Visible = visible_->isChecked();
    // The folio keeps the path as it was written when the file has not changed.
    if (FichierCAD.FileName != record.localPath())
        record.Fichier = FichierCAD.FileName;
    record.TypeFichier = FichierCAD.TypeFichier;
    record.Commentaire = comment_->text();
    record.Situation = centred_->isChecked() ? TSituationSupport::ssCentre
                       : fixed_->isChecked() ? TSituationSupport::ssFixeXY
                                             : TSituationSupport::ssHautGauche;
    // In the other two positions the record keeps its earlier X and Y, so they are not lost by
    // trying another placement. The fields give millimetres as hundredths: 12.5 becomes 1250.
    if (fixed_->isChecked()) {
        record.X = x_->hundredths();
        record.Y = y_->hundredths();
    }
    record.Zoom = zoom_->ValeurR();
    // A hidden background may have no layer ticked, as checkSettings lets it through. Its saved
    // list is left alone, so that an empty one does not replace it.
    if (record.Visible && FichierCAD.HasCalque)
        record.CalqueVisible.Liste = checkedLayers();
}

bool TDlg166Dxf::validate()
{
    return checkSettings();
}

void TDlg166Dxf::apply()
{
    TFolio& visible = FActuel();
    // The visible folio keeps what was tried on it only if it is among those chosen.
    if (!scope_->folios().contains(visible.Ordre))
        visible.DxfDwgAP = before_;
    // Each folio is written from the controls, not copied from the visible one, so restoring
    // before_ above loses nothing. The path comparison in writeSettings is made against each
    // folio's own record.
    for (TFolio* folio : edit_->document().folios().chosen(scope_->folios()))
        writeSettings(folio->DxfDwgAP);
    edit_->commitIfChanged();
}

void TDlg166Dxf::done(int result)
{
    // The edit ends first, for OK and Cancel alike, and the redraw comes last so that the
    // schematic shows the document as it stands without it. FActuel must not be called from here
    // on.
    edit_.reset();
    FormDialog::done(result);
    host_.Rafraichir();
}

void TDlg166Dxf::saveState(DialogState& state)
{
    FormDialog::saveState(state);
    // The active folio's number is kept in addition to what the base class saves.
    state.EcrireEntier("FChoisi", host_.activeFolio());
}

} // namespace quimbel
