/*
 * Lets the user give a symbol's SVG drawing a new size, optionally keeping its proportions. The
 * entries edit copies of the draft's size, and `write` hands them to the symbol only when resizing
 * is ticked. A change in one entry drives the other through `keepProportions`.
 */
#include "core/editor/dialogs/symbol/pages/image_page.h"

#include "core/foundation/text/number_text.h"

#include <QScopedValueRollback>

namespace quimbel {

ImagePage::ImagePage(SymbolForm& shared, const Form& page, const ImagePageOptions& options)
    : SymbolPage(shared), width_(draft_.ImageSVG.L), height_(draft_.ImageSVG.H)
{
    // A zero height gives 0 instead of a division by zero, and the entries then stay unlinked
    // below.
    const double SVGProp = height_ == 0 ? 0 : double(width_) / height_;
    page.info("LabSVG1", options.sizeCaption,
              tr("%1 x %2 mm").arg(millimetreText(width_), millimetreText(height_)));
    const auto resize = page.check("CBSVG", tr("Modifier la taille de l'image SVG")).bind(resize_);
    const Form size = page.indented();
    enableWhen(resize, size.widget());

    const auto width = size.millimetres("SNSVGL", tr("Largeur"), options.range).bind(width_);
    const auto height = size.millimetres("SNSVGH", tr("Hauteur"), options.range).bind(height_);
    resizeBox_ = resize;
    widthEntry_ = width;
    heightEntry_ = height;
    const Form ratio = size.row();
    proportional_ = ratio.check("CBProp", tr("Respecter les proportions d'origine"), true);
    ratio.label("( " + ReelEnTexte(2, SVGProp) + " )", Tone::muted).named("LabProp");
    ratio.stretch();
    // For a 200 x 100 drawing the ratio is 2: a width of 300 sets the height to 150, and a height
    // of 50 sets the width to 100.
    if (SVGProp > 0) {
        width.onChange([=, this] { keepProportions(*width.get(), *height.get(), 1 / SVGProp); });
        height.onChange([=, this] { keepProportions(*height.get(), *width.get(), SVGProp); });
    }
}

void ImagePage::keepProportions(TSaisieNombre& changed, TSaisieNombre& other, double factor)
{
    // `following_` stops the entry set here from driving back the one being typed in. With a ratio
    // of 3, a width of 100 gives a height of 33, which would turn the width into 99.
    if (following_ || !proportional_->isChecked() || !changed.number())
        return;
    const QScopedValueRollback busy(following_, true);
    other.setValeurR(std::round(*changed.number() * factor));
}

bool ImagePage::sizeValid() const
{
    // The entries don't matter while the box is clear, because `write` then leaves the size alone.
    return !resizeBox_->isChecked() ||
           (widthEntry_->ValeurValide() && heightEntry_->ValeurValide());
}

void ImagePage::write(TSymbole& symbol) const
{
    if (resize_) {
        symbol.ImageSVG.L = width_;
        symbol.ImageSVG.H = height_;
    }
}

} // namespace quimbel
