/*
 * Builds the style with which one document goes to paper or PDF, starting from the tab's painting
 * choices and laying the program's options over them. The result carries its own painter, the same
 * routine as the tab preview uses, so page and preview show the same content.
 */
#include "project_printer/output/sheet_style.h"

#include "core/render/wiring/wire_painter.h"

namespace quimbel::tessup {
namespace {

/// As the user has turned it, with its unprintable margins.
TPage presentPrinterPage()
{
    const PreviewPrinter& printer = previewPrinter();
    return printer.page(printer.landscape(), false);
}

PictureMethods printedPictures(const TOptionImpression& printing)
{
    return {.MethodeBMP = printing.ImageBMP,
            .MethodeJPG = printing.ImageJPG,
            .MethodePNG = printing.ImagePNGnt,
            .MethodePNGTransparent = printing.ImagePNGtr,
            .MethodeSVG = printing.ImageSVG};
}

} // namespace

PrintStyle sheetPrintStyle(const PrintChoices& choices, const OutputSettings& settings)
{
    PrintStyle style{.painting = choices.options};
    // Set after the copy of the tab's choices, so that it wins over them.
    style.painting.screenItems = false;
    PaintSettings& paint = style.painting.settings;
    paint.CouleurFond = clWhite;
    paint.pictures = printedPictures(settings.options.Impression);
    if (settings.options.JonctionMultiplier)
        paint.JonctionCoef = settings.options.JonctionCoef;
    if (settings.printDifferently) {
        paint.printedWires =
            printedTypes(settings.wires.Fil.CaracEcran, settings.wires.Fil.CaracImp);
        paint.printedCables =
            printedTypes(settings.wires.Cable.CaracEcran, settings.wires.Cable.CaracImp);
    }
    // Without a printer there is no paper to fit to, and `fittedTo` is left unset.
    if (!choices.respectPage && previewPrinter().present())
        style.fittedTo = presentPrinterPage();
    // `choices` is captured by value because the painter runs after this function has returned.
    style.painter = [choices](const PaintContext& context, const Sheet& sheet) {
        paintSheet(context, sheet, choices);
    };
    return style;
}

} // namespace quimbel::tessup
