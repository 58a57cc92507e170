/*
 * Edits the symbol's SVG picture through a working copy, image_, which the controls show and
 * readEntries() fills again from them. Loading a file, a step button and the preview button lead
 * to preview(), which reads the entries and hands the copy to the symbol inside edit_. Code that
 * changes image_ itself must therefore call showImage() before preview(), or the old entries would
 * overwrite the change. apply() reads the entries a last time, applies the placing options to a
 * picture being placed and commits the edit. Positions and sizes are in hundredths of a
 * millimetre.
 */
#include "symbol_editor/dialogs/objects/svg_image_dialog.h"

#include "core/formats/image/picture.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/symbol/operations/fields.h"
#include "core/model/symbol/symbol.h"
#include "core/render/paint_context.h"
#include "core/widgets/controls/paint_box.h"
#include "core/widgets/dialog/file_chooser.h"
#include "symbol_editor/dialogs/objects/step_button.h"
#include "symbol_editor/dialogs/objects/svg_file.h"
#include "symbol_editor/options/options.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

namespace quimbel::plenor {

namespace {

const NumberOptions placeEntry{
    .min = -100000, .max = 100000, .step = 1, .decimals = 2, .unit = "mm"};
const NumberOptions sizeEntry{.min = 1, .max = 100000, .step = 1, .decimals = 2, .unit = "mm"};
const QString svgFilter = "Fichier graphique  SVG|*.svg";
constexpr int svgLargeStep = 500;
constexpr int svgSmallStep = 100;
constexpr int svgStepsPerRow = 4;
constexpr int complexityShown = 5000;
constexpr int heaviestSimplePicture = 5000;
constexpr double fewestProportion = 0.01;
constexpr double mostProportion = 100;
constexpr int fieldGap = 400;
constexpr QSize pictureBox(160, 120);

QString sizeText(int width, int height)
{
    const auto mm = [](int hundredths) {
        // Trailing zeros go, and the point with them: 12.50 becomes 12.5 and 100.00 becomes 100,
        // since a zero before the point is not at the end of the text.
        return QString::number(hundredths / 100.0, 'f', 2).remove(QRegularExpression("\\.?0+$"));
    };
    return mm(width) + " x " + mm(height) + " " + "mm";
}

} // namespace

TDlg27::TDlg27(SymbolHost& host, TDlgActionMode mode, TPoint origin)
    : FormDialog(host.widget(), "Dlg27", tr("Image SVG")), host_(host), mode_(mode),
      origin_(origin), image_(host.symbol().ImageSVG)
{
    setHelpTopic("Dlg27_ImageSVG");
    addFilePage();
    addPlacePage(tr("Horizontal"), true);
    addPlacePage(tr("Vertical"), false);
    addOptionPage();
    form()
        .button("BitBtnAp", tr("Aperçu / Rafraîchir"), [this] { preview(); })
        ->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    showImage();
    showFile();
    // Opened last, once the controls are filled; preview() dereferences it, so no earlier step may
    // call that.
    edit_.emplace(host_, tr("Image SVG"));
}

void TDlg27::addFilePage()
{
    const Form page = addPage(tr("Fichier"), "insert-image");
    const Form file = page.group(tr("Fichier"));
    const Form buttons = file.row();
    buttons.button(
        "SBtn3", tr("Parcourir..."), [this] { browse(); }, "document-open");
    buttons.button(
        "SBtn4", tr("Supprimer"), [this] { removePicture(); }, "edit-delete");
    buttons.button(
        "BitBtn4", tr("Sauver sous..."), [this] { saveAs(); }, "document-save-as");
    buttons.stretch();
    path_ = file.text("EditF", tr("Fichier"), {.readOnly = true});
    const Form names = file.row();
    name_ = names.label().named("LabF");
    ratio_ = names.label({}, Tone::muted).named("LabProp");
    names.stretch();
    // The drawing is parsed from image_ at each paint, so after a change of image_ an update() of
    // the box is enough. The lambda reads picture_ only when a paint comes, after this assignment
    // is done.
    picture_ = file.add(new TScrollBoxPaint([this](QPainter& painter) {
                            const Picture drawing = Picture::fromSvg(image_.SVG.toUtf8());
                            if (image_.Present && !drawing.isNull())
                                drawing.paint(painter, picture_->area());
                        }),
                        "ImApercu");
    picture_->Effacer(clWhite);
    picture_->setPreferredSize(pictureBox);
    complexity_ = file.banner({}).named("PanInfo");
    complexity_->hide();
    complexityTimer_ = new QTimer(this);
    // One shot of 5 s hides the warning; starting the timer again while it runs gives a further
    // heavy picture its full time.
    complexityTimer_->setSingleShot(true);
    complexityTimer_->setInterval(complexityShown);
    connect(complexityTimer_, &QTimer::timeout, complexity_, &QLabel::hide);

    const Form display = page.group(tr("Affichage"));
    visible_ = display.check("CBVis", tr("Afficher l'image"));
    redFrame_ = display.check("CBPo", tr("Encadrer l'image par un cadre pointillé rouge"),
                              OptionSymbole.ImageSVGPoRouge);
    page.banner(tr("l'image SVG est incluse dans le symbole, et donc visible dans Zarvel et/ou "
                   "Mokran."))
        .named("LabR");
}

void TDlg27::addPlacePage(const QString& title, bool horizontal)
{
    const Form page =
        addPage(title, horizontal ? "transform-move-horizontal" : "transform-move-vertical");
    (horizontal ? horizontalPage_ : verticalPage_) = page.widget();
    const Form entries = page.group(title);
    if (horizontal) {
        x_ = entries.number("SN1", tr("Position H"), placeEntry);
        width_ = entries.number("SN3", tr("Taille H"), sizeEntry);
        proportional_ = entries.check("CBProp", tr("Respecter les proportions d'origine"));
        addStepButtons(page, tr("Position"), 1);
        addStepButtons(page, tr("Taille"), 9);
    } else {
        y_ = entries.number("SN2", tr("Position V"), placeEntry);
        height_ = entries.number("SN4", tr("Taille V"), sizeEntry);
        addStepButtons(page, tr("Position"), 5);
        addStepButtons(page, tr("Taille"), 13);
    }
    if (horizontal)
        size_ = page.label({}, Tone::muted).named("PanTaille1");
}

void TDlg27::addOptionPage()
{
    const Form page = addPage(tr("Option"), "configure");
    place_ = page.check("CBPos", tr("Placer l'image SVG :"));
    const Form where = page.indented();
    topLeft_ = where.radio("RBPos1", tr("En haut à gauche")).enabledBy(place_);
    screenCentre_ = where.radio("RBPos2", tr("Au centre de l'écran")).enabledBy(place_);
    onOrigin_ = where.radio("RBPos3", tr("Sur l'origine du repère")).enabledBy(place_);
    originAtCentre_ =
        page.check("CB100", tr("Placer l'origine du symbole au centre de l'image SVG"));
    fieldsAtRight_ = page.check("CB110", tr("Placer les champs à droite de l'image SVG"));
    optionPage_ = page.widget();
    // The placing options count only for a picture being put down; in other modes the page is
    // hidden, and apply() skips them too.
    if (mode_ == TDlgActionMode::aPlacer) {
        rememberState({.controls = false});
        state().RestaurerEtatControles(optionPage_);
    } else {
        pages()->setPageVisible(optionPage_, false);
    }
}

/// Held down, a button repeats its step.
void TDlg27::addStepButtons(const Form& page, const QString& caption, int firstTag)
{
    const Form row = page.row(caption);
    const QStringList signs{"-5", "-1", "+1", "+5"};
    for (int index = 0; index < svgStepsPerRow; ++index) {
        const int tag = firstTag + index;
        QToolButton* button = repeatingButton(signs[index], [this, tag] { step(tag); });
        button->setToolTip(signs[index] + " mm");
        row.add(button, QString("SB%1").arg(tag));
    }
    row.stretch();
}

void TDlg27::showImage()
{
    x_->setHundredths(image_.Pos.X);
    y_->setHundredths(image_.Pos.Y);
    width_->setHundredths(image_.L);
    height_->setHundredths(image_.H);
    for (TSaisieNombre* entry : {x_.get(), y_.get(), width_.get(), height_.get()})
        entry->SetValeursHint(entry->ValeurR(), std::nullopt);
    visible_->setChecked(image_.Visible);
    proportional_->setChecked(image_.Prop_Garder);
    size_->setText(sizeText(image_.L, image_.H));
}

void TDlg27::showFile()
{
    path_->setText(image_.Fichier);
    name_->setText(QFileInfo(image_.Fichier).fileName());
    ratio_->setText(image_.Present ? "( " + QString::number(image_.Prop_Ori, 'f', 2) + " )"
                                   : QString());
    picture_->update();
}

void TDlg27::browse()
{
    const std::optional<QString> path =
        chooseFileToOpen(this, {.filter = svgFilter, .folder = QFileInfo(image_.Fichier).path()});
    if (path)
        loadFile(*path);
}

void TDlg27::loadFile(const QString& path)
{
    // loadSvgImage() may throw, so its result lands in a local first and image_ stays whole on
    // failure. The former position is kept for the new picture.
    const TImageSVG loaded = loadSvgImage(path);
    const TPoint place = image_.Pos;
    image_ = loaded;
    image_.Pos = place;
    showImage();
    // This matters before preview() as much as showImage() does: readEntries() takes Fichier back
    // from the path entry, which still holds the former file.
    showFile();
    preview();
    const int weight = svgComplexity(image_.SVG);
    if (weight > heaviestSimplePicture) {
        complexity_->setText(tr("Une image SVG complexe ralenti\nl'affichage du symbole dans\n"
                                "Zarvel et/ou Mokran.\n( Indice de complexité: %1 )")
                                 .arg(weight));
        complexity_->show();
        complexityTimer_->start();
    }
}

void TDlg27::removePicture()
{
    // Only the working copy is emptied; the symbol keeps its picture until preview() or apply()
    // hands the copy over. The emptied path is what apply() tests to skip the entries.
    image_ = TImageSVG();
    showFile();
}

void TDlg27::saveAs()
{
    if (!image_.Present || image_.SVG.isEmpty()) {
        AfficherMessage(tr("Aucune image SVG présente dans ce symbole."), MessageKind::Information);
        return;
    }
    const std::optional<QString> path = chooseFileToSave(
        this, {.filter = svgFilter, .fileName = image_.Fichier, .defaultSuffix = "svg"});
    if (path)
        writeFileAtomically(*path, encodeSvg(image_.SVG, documentEncoding()));
}

bool TDlg27::readEntries()
{
    OptionSymbole.ImageSVGPoRouge = redFrame_->isChecked();
    // The four entries are checked before image_ is written, so a refused one leaves the working
    // picture as it was.
    for (TSaisieNombre* entry : {x_.get(), y_.get(), width_.get(), height_.get()}) {
        if (!entry->ValeurValide(true))
            return false;
    }
    const TPoint oldSize{image_.L, image_.H};
    image_.Pos = {x_->hundredths(), y_->hundredths()};
    image_.L = width_->hundredths();
    image_.H = height_->hundredths();
    image_.Visible = visible_->isChecked();
    image_.Prop_Garder = proportional_->isChecked();
    image_.Fichier = path_->text();
    // Only a changed size calls for a correction, and the page in view tells which side was typed:
    // with Prop_Ori 2, a width of 30 mm entered on the horizontal page makes the height 15 mm. On
    // the other pages both sizes stand as entered.
    const bool resized = oldSize != TPoint{image_.L, image_.H};
    if (resized && image_.Prop_Garder && pages()->currentPage() == horizontalPage_)
        keepProportions(true);
    else if (resized && image_.Prop_Garder && pages()->currentPage() == verticalPage_)
        keepProportions(false);
    return true;
}

void TDlg27::keepProportions(bool fromWidth)
{
    // A ratio outside 0.01 to 100 is not applied, which also keeps a ratio of 0 from dividing the
    // width. Prop_Ori is width over height: a width of 1000 with ratio 1.5 gives a height of 667
    // after rounding.
    if (image_.Prop_Ori < fewestProportion || image_.Prop_Ori > mostProportion)
        return;
    if (fromWidth)
        image_.H = int(std::nearbyint(image_.L / image_.Prop_Ori));
    else
        image_.L = int(std::nearbyint(image_.H * image_.Prop_Ori));
    showImage();
}

void TDlg27::step(int tag)
{
    const int amounts[] = {-svgLargeStep, -svgSmallStep, svgSmallStep, svgLargeStep};
    // Four tags go to a row, as addPlacePage() numbers them: tag 10 gives amount -100 and row 2,
    // so the width loses 1 mm.
    const int amount = amounts[(tag - 1) % svgStepsPerRow];
    const int row = (tag - 1) / svgStepsPerRow;
    if (row == 0)
        image_.Pos.X += amount;
    else if (row == 1)
        image_.Pos.Y += amount;
    else if (row == 2)
        image_.L += amount;
    else
        image_.H += amount;
    if (row == 2 && image_.Prop_Garder)
        keepProportions(true);
    else if (row == 3 && image_.Prop_Garder)
        keepProportions(false);
    // Needed for moves and for sizes without kept proportions, where keepProportions() has not
    // refreshed the entries that preview() is about to read.
    showImage();
    preview();
}

/// The symbol takes the working image at once, in the edit that OK keeps.
void TDlg27::preview()
{
    if (!readEntries())
        return;
    edit_->document().symbol().ImageSVG = image_;
    host_.Rafraichir();
}

// The order counts: the picture gets its place first, then the origin and the fields are worked
// out from it. The changes go to the symbol alone; image_ keeps the position of the entries.
void TDlg27::placeAsAsked(TSymbole& symbol) const
{
    TImageSVG& image = symbol.ImageSVG;
    if (place_->isChecked() && topLeft_->isChecked())
        image.Pos = {};
    if (place_->isChecked() && screenCentre_->isChecked()) {
        const Viewport& view = host_.viewport();
        const TPoint corner = view.EcranVersModele({0, 0}, 1);
        // Pixels divided by the scale give model units. With the corner at 1000, an extent of 8000
        // and L 2000, X becomes 1000 + 4000 - 1000 = 4000, which centres the picture in the view.
        const TPoint extent{int(view.size.width() / view.scale()),
                            int(view.size.height() / view.scale())};
        image.Pos = {corner.X + extent.X / 2 - image.L / 2, corner.Y + extent.Y / 2 - image.H / 2};
    }
    if (place_->isChecked() && onOrigin_->isChecked())
        image.Pos = origin_;
    if (originAtCentre_->isChecked())
        symbol.Origine = {image.Pos.X + image.L / 2, image.Pos.Y + image.H / 2};
    if (fieldsAtRight_->isChecked()) {
        // Field 1 starts 4 mm past the picture's right edge and 4 mm below its top: X 1000 and L
        // 2000 give 3400.
        symbol.Champ[1].Pos = {image.Pos.X + image.L + fieldGap, image.Pos.Y + fieldGap};
        PlacerChampSousChamp1(symbol, true);
    }
}

void TDlg27::apply()
{
    // An empty path is taken as no picture, so the entries are not read and cannot hold OK back;
    // image_ is then handed over as it stands.
    if (path_->text().isEmpty())
        AfficherMessage(tr("Aucune image SVG n'est donc présente dans ce symbole."),
                        MessageKind::Information);
    else if (!readEntries())
        return keepOpen();
    TSymbole& symbol = edit_->document().symbol();
    symbol.ImageSVG = image_;
    if (mode_ == TDlgActionMode::aPlacer && image_.Present)
        placeAsAsked(symbol);
    edit_->commitIfChanged();
}

void TDlg27::done(int result)
{
    // Previews have already changed the symbol; dropping the uncommitted edit undoes them, and the
    // redraw must follow to show it.
    if (result != Accepted && edit_) {
        edit_.reset();
        host_.Rafraichir();
    }
    FormDialog::done(result);
}

void TDlg27::saveState(DialogState& kept)
{
    // Just the placing options are saved, as the other entries are filled from the symbol's own
    // picture.
    kept.SauverEtatControles(optionPage_);
}

} // namespace quimbel::plenor
