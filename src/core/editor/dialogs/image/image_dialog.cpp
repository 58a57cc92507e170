/*
 * Lets the user choose an image file, its size and its alignment, and gives advice on its
 * resolution. The dialog works on its own image_: loadPicture reads the file into it, showPicture
 * displays the facts, and followSize ties width and height together as they change. Lo() builds
 * the result from image_ and the controls, and validate tests that same result. The document only
 * provides the box for the alignment. settingSize_ is raised while code writes the size fields, so
 * that their change handlers do not answer each other.
 */
#include "core/editor/dialogs/image/image_dialog.h"

#include "core/editor/tools/editing/title_block.h"
#include "core/formats/image/resolution.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/text/number_text.h"
#include "core/widgets/controls/forbidden_characters.h"
#include "core/widgets/controls/paint_box.h"

#include <QPainter>
#include <QScopedValueRollback>

namespace quimbel {

namespace {

constexpr double millimetresPerInch = 25.4;
constexpr double smallestSide = 1;
constexpr double largestSide = 1000;

/// The last of the ticked boxes (start, middle, end) wins.
void alignBetween(int& position, int length, int start, int end,
                  const std::array<QCheckBox*, 3>& boxes)
{
    // From 0 to 21000 with a length of 5000, the positions are 0, 8000 and 16000. With no box
    // ticked the position stays as it was.
    const std::array positions{start, start + (end - start - length) / 2, end - length};
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        if (boxes[index]->isChecked())
            position = positions[index];
    }
}

QString pairText(double x, double y)
{
    return ReelEnTexte(2, x) + " x " + ReelEnTexte(2, y);
}

} // namespace

TDlg132::TDlg132(EditorHost& host, const TLogoQH& image, TDlgActionMode mode)
    : FormDialog(host.widget(), "Dlg132",
                 mode == TDlgActionMode::aPlacer     ? tr("Placer une image")
                 : mode == TDlgActionMode::aModifier ? tr("Modifier une image")
                                                     : tr("Modifier une image [ Cartouche ]")),
      host_(host), image_(image)
{
    setHelpTopic("Dlg132_PlacerImage");
    const Form page = addPage(tr("Image"));
    addFileControls(page);
    const Form columns = page.row();
    addSizeControls(columns.column());
    preview_ = columns.add(new TScrollBoxPaint([this](QPainter& p) { paintPreview(p); }), "Image");
    preview_->setMinimumSize(280, 200);
    advice_ = page.note({}).named("PanInfo");
    advice_->setMinimumHeight(3 * advice_->fontMetrics().lineSpacing());
    addPositionPage();
    addAdvancedPage(mode == TDlgActionMode::aModifierCartouche);
    if (mode == TDlgActionMode::aPlacer)
        rememberState();

    // Connected after the fields have their first values, so filling them does not set off
    // followSize. Ticking the proportions box works the height out again from the width.
    width_.onChange([this] { followSize(true); });
    height_.onChange([this] { followSize(false); });
    proportional_.onChange([this] { followSize(true); });
    // Shows the image as it was handed in. loadPicture would replace its size by the natural one.
    showPicture();
}

void TDlg132::addFileControls(const Form& page)
{
    const Form group = page.group(tr("Fichier"));
    const FileRequest request{
        .filter = tr("Images BMP, JPG, PNG, SVG|*.bmp;*.jpg;*.png;*.svg|Image JPG|*.jpg|"
                     "Image BMP|*.bmp|Image PNG|*.png|Fichier graphique SVG|*.svg")};
    const Form row = group.row();
    path_ = row.file("Edit1", {}, request).set(image_.Fichier).transient();
    connect(path_, &PathField::chosen, this, guarded([this] { loadPicture(); }));
    // Qt also sends this signal when the field merely loses the focus. Loading then would throw
    // away the size the user has set, so the path has to differ.
    connect(path_->edit(), &QLineEdit::editingFinished, this, guarded([this] {
                if (path_->path() != image_.Fichier)
                    loadPicture();
            }));
    row.iconButton("BtnActualiser", "view-refresh", tr("Actualiser"), [this] { loadPicture(); });
    row.button("BtnEditer", tr("Editer l'image"), [this] {
        if (VerifierFichierExiste(image_.localPath()))
            ModifierFichier(image_.localPath());
    });
    name_ = group.info("LabelF", tr("Fichier:"));
    folder_ = group.info("LabelD", tr("Dossier:"));
    // The Ignored policy keeps a long file name or folder from widening the dialog.
    for (QLabel* label : {name_.get(), folder_.get()})
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void TDlg132::addSizeControls(const Form& column)
{
    const Form facts = column.group(tr("Taille en pixels && Résolution"));
    pixels_ = facts.label().named("LabelR0");
    resolution_ = facts.label().named("LabelR1");
    transparent_ = facts.info("LabelT", tr("Image transparente:"));

    const Form group = column.group(tr("Dimensions"));
    const NumberOptions range{.min = smallestSide, .max = largestSide};
    width_ = group.millimetres("SN1", tr("Largeur"), range).set(image_.L).transient();
    height_ = group.millimetres("SN2", tr("Hauteur"), range).set(image_.H).transient();
    proportional_ =
        group.check("CBProp", tr("Respecter les proportions d'origine"), image_.Prop_Garder)
            .transient();
    size_ = group.label({}, Tone::heading).named("PanTaille");
}

void TDlg132::addPositionPage()
{
    const Form page = addPage(tr("Position"));
    const Form boxes = page.group(tr("Déplacer l'image"), 3);
    // Start, middle, end: alignBetween pairs the boxes with its positions by this order.
    across_ = {boxes.check("CBHg", tr("A gauche")), boxes.check("CBHc", tr("Au centre")),
               boxes.check("CBHd", tr("A droite"))};
    down_ = {boxes.check("CBVh", tr("En haut")), boxes.check("CBVc", tr("Au centre")),
             boxes.check("CBVb", tr("En bas"))};
    reference_ = page.group(tr("Référence"))
                     .radios({}, {},
                             {{Reference::page, tr("Bord de la page"), "RB1"},
                              {Reference::frame, tr("Cadre repère"), "RB2"},
                              {Reference::margins, tr("Marge"), "RB3"}});
}

void TDlg132::addAdvancedPage(bool inTitleBlock)
{
    // One box serves both cases with opposite meanings: it takes the image out of the title block
    // if it is there, and puts it in otherwise.
    const Form group = addPage(tr("Avancé")).group(tr("Image && Cartouche"));
    titleBlock_ = group
                      .check("CBCartouche", inTitleBlock ? tr("Enlever cette image du cartouche")
                                                         : tr("Intégrer cette image au cartouche"))
                      .transient();
    group.note(inTitleBlock ? tr("( Cette image ne sera pas effacée, mais ne sera plus intégrée au "
                                 "cartouche de ce folio( ")
                            : tr("( Cette image sera intégrée au cartouche de ce folio, donc peut "
                                 "se dupliquer sur un nouveau folio )"));
}

void TDlg132::loadPicture()
{
    if (path_->path().isEmpty())
        return;
    image_.Fichier = path_->path();
    // Cleared before the loading, so that a file that fails leaves no natural size behind and
    // followSize gives no advice on reduction.
    naturalSize_ = {};
    if (image_.ChargerFichier()) {
        image_.InitTaille();
        const QSizeF pixels = image_.Gra().size();
        const auto dots = resolutionOf(image_.localPath());
        // Pixels over dots per inch give inches: 600 pixels at 300 dpi are 2 inches, or 50.8 mm. A
        // file that states no usable resolution takes the size just set by InitTaille, in
        // hundredths.
        naturalSize_ =
            dots && dots->x > 0 && dots->y > 0
                ? QSizeF(pixels.width() / dots->x, pixels.height() / dots->y) * millimetresPerInch
                : QSizeF(image_.L, image_.H) / 100;
        // Both sides are set as they are. Without the flag, writing one would make followSize work
        // out the other. It drops back at the end of this block, even if something throws.
        const QScopedValueRollback setting(settingSize_, true);
        width_->display(naturalSize_.width());
        height_->display(naturalSize_.height());
        width_->SetValeursHint(naturalSize_.width());
        height_->SetValeursHint(naturalSize_.height());
    }
    showPicture();
}

void TDlg132::showPicture()
{
    name_.set(fileNameOf(image_.Fichier));
    folder_.set(folderOf(image_.Fichier));
    size_.set(pairText(width_->ValeurR(), height_->ValeurR()) + " mm");
    advice_->clear();
    preview_->update();
    // An image that is not valid has no pixels to describe, so the facts show a dash when no file
    // is chosen and an error otherwise.
    if (!image_.FichierValide) {
        for (QLabel* fact : {transparent_.get(), pixels_.get(), resolution_.get()})
            fact->setText(image_.Fichier.isEmpty() ? " - " : tr("[ Erreur ]"));
        return;
    }

    const QSize pixels = image_.Gra().size();
    const bool vector = image_.IsSVG();
    const auto dots = resolutionOf(image_.localPath());
    transparent_.set(TexteBooleen(vector || image_.Gra().transparency() != Transparency::None));
    pixels_.set(pairText(pixels.width(), pixels.height()) + (vector ? QString() : tr(" pixels")));
    resolution_.set(vector ? tr("( Format vectoriel : sans unité )")
                    : dots ? tr("X: %1 dpi, Y: %2 dpi").arg(dots->x).arg(dots->y)
                           : " - ");
    if (image_.IsBMP()) {
        advise(
            {tr("Le format d'image BMP est déconseillé car il est non compressé et donc"),
             tr("tient beaucoup de place en mémoire (ce qui peut ralentir %1).").arg(NomLogiciel()),
             tr("Les formats JPG ou PNG sont conseillés.")},
            Tone::warning);
    }
}

void TDlg132::followSize(bool fromWidth)
{
    // Writing the other side below triggers its own change handler, which must stop here.
    if (settingSize_)
        return;
    const QScopedValueRollback setting(settingSize_, true);
    // With Prop_Ori at 1.5, a width of 150 gives a height of 100, and a height of 80 gives a width
    // of 120. Nothing follows while the driving field holds no number, and a Prop_Ori of 0 is
    // never used as a divisor.
    if (proportional_->isChecked() && image_.Prop_Ori != 0) {
        if (fromWidth && width_->number())
            height_->display(width_->ValeurR() / image_.Prop_Ori);
        else if (!fromWidth && height_->number())
            width_->display(height_->ValeurR() * image_.Prop_Ori);
    }
    size_.set(pairText(width_->ValeurR(), height_->ValeurR()) + " mm");
    // The natural size is known only after loadPicture has read a file, so resizing an image that
    // was merely opened gives no advice.
    if (!naturalSize_.isEmpty())
        adviseOnReduction();
}

void TDlg132::adviseOnReduction()
{
    constexpr double largestReduction = 3;
    // An image 50.8 mm wide by nature and shown at 10 mm has a coefficient of 5.08, which brings
    // the warning. An enlarged image falls below 1 and counts as correct.
    const double across = naturalSize_.width() / width_->ValeurR();
    const double down = naturalSize_.height() / height_->ValeurR();
    const QString figures = tr("Coefficients de réduction: L: %1, H: %2")
                                .arg(ReelEnTexte(1, across), ReelEnTexte(1, down));
    const QString fine = tr("Coefficients de réduction L et H corrects et conseillés.");
    // Tested first, as a vector image is fine at any coefficient.
    if (image_.IsSVG()) {
        advise({figures, fine, tr("( le SVG étant un format vectoriel )")}, Tone::success);
    } else if (std::max(across, down) > largestReduction) {
        advise({figures + tr(": Un coefficient > 3 est déconseillé."),
                tr("La taille de l'image restant identique en mémoire. Il est préférable"),
                tr("de réduire l'image avant son utilisation ( Avec Paint par exemple ).")},
               Tone::warning);
    } else {
        advise({figures, fine}, Tone::success);
    }
}

void TDlg132::advise(const QStringList& lines, Tone tone)
{
    advice_.set(lines.join('\n'));
    setTone(advice_, tone);
}

void TDlg132::paintPreview(QPainter& painter) const
{
    const QRectF area = preview_->area();
    if (image_.FichierValide) {
        const QSizeF own = image_.Gra().size();
        // Bounding by the image's own size keeps a small one from being enlarged; 1000 x 500
        // pixels in an area of 280 x 200 are drawn at 280 x 140.
        QRectF target({}, own.scaled(own.boundedTo(area.size()), Qt::KeepAspectRatio));
        target.moveCenter(area.center());
        image_.Gra().paint(painter, target);
    } else if (!image_.Fichier.isEmpty()) {
        painter.drawText(area, Qt::AlignCenter, tr("Erreur") + '\n' + tr("Aperçu impossible"));
    }
}

// Gives the box that the ticked positions refer to, on the folio now shown. Its corners must be in
// the same unit as the image's size, since alignBetween subtracts one from the other.
TTaille TDlg132::referenceBox() const
{
    const TFolio& folio = shownFolioOf(host_);
    const auto between = [](TPoint a, TPoint b) { return TTaille{a.X, a.Y, b.X, b.Y}; };
    switch (reference_.value<Reference>()) {
    case Reference::frame:
        return between(folio.PosOrigineCadreHG(), folio.PosOrigineCadreBD());
    case Reference::margins:
        return between(folio.PosMargeHG(), folio.PosMargeBD());
    default:
        return folio.pageBox();
    }
}

// Works on a copy, so it can be called at any time without changing the dialog. The file is read
// again from the path in the field on each call, which makes the result follow that field even if
// image_ does not.
TLogoQH TDlg132::Lo() const
{
    TLogoQH image = image_;
    image.Fichier = path_->path();
    image.ChargerFichier();
    image.L = width_->hundredths();
    image.H = height_->hundredths();
    image.Prop_Garder = proportional_->isChecked();
    const TTaille box = referenceBox();
    // The size has to be set by now, as the middle and end positions depend on it.
    alignBetween(image.Pos.X, image.L, box.Xmin, box.Xmax, across_);
    alignBetween(image.Pos.Y, image.H, box.Ymin, box.Ymax, down_);
    return image;
}

// 6000 pixels over 40 mm make 3810 dpi, so the user is asked; over 100 mm they make 1524 dpi and
// pass without a question. The larger of the two directions decides. A vector image, or one that
// could not be read, has no resolution to judge and is accepted here.
bool TDlg132::acceptsResolution() const
{
    constexpr double mostDotsPerInch = 3000;
    const TLogoQH image = Lo();
    if (!image.FichierValide || image.IsSVG())
        return true;
    const QSize pixels = image.Gra().size();
    const double across = pixels.width() * millimetresPerInch / width_->ValeurR();
    const double down = pixels.height() * millimetresPerInch / height_->ValeurR();
    return std::max(across, down) <= mostDotsPerInch ||
           confirm(tr("La résolution de cette image en pixel est trop importante par\r"
                      "rapport aux dimensions souhaitées. Ce qui prend de la place en\r"
                      "mémoire et peut donc poser des problèmes sur des schémas \r"
                      "complexes, comportant beaucoup d'images et/ou de folios.\r\r"
                      "Taille en pixels: %1\rTaille en mm: %2\rRésolution résultante en dpi: %3\r\r"
                      "Il est donc conseillé de réduire la taille en pixels\r"
                      "de cette image avec un logiciel de dessin, avant son\r"
                      "utilisation dans %4.\r\rPoursuivre  ?")
                       .arg(pairText(pixels.width(), pixels.height()),
                            pairText(width_->ValeurR(), height_->ValeurR()), pairText(across, down),
                            NomLogiciel()));
}

// Goes from the cheapest test to the dearest and stops at the first that fails, so the question
// about the resolution comes up only for a file that exists.
bool TDlg132::validate()
{
    if (path_->path().isEmpty())
        return refuse(tr("Il faut sélectionner un fichier"), path_);
    if (const QString fault = forbiddenCharacterFault(path_->path()); !fault.isEmpty())
        return refuse(fault, path_);
    return VerifierFichierExiste(Lo().localPath()) && acceptsResolution();
}

} // namespace quimbel
