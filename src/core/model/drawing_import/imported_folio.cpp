/*
 * Gives a page to objects already imported under a folio number. Their extent is measured first,
 * because the orientation and size of an automatic page come from it; then the folio is appended,
 * sized and made active, and the objects are centred on it.
 */
#include "core/model/drawing_import/imported_folio.h"

#include "core/model/document/folio_document.h"
#include "core/model/document/folios/folio_geometry.h"
#include "core/model/document/folios/folio_maker.h"

namespace quimbel {
namespace {

constexpr double gridStep = 100.0;
constexpr int twoDigits = 10;

TOptionNouveauFolio newFolioOptions(int index, const ImportedFolioFormat& format,
                                    const QString& name, bool landscape)
{
    TOptionNouveauFolio options;
    options.Choix = TONF_choix::onf_Vierge;
    options.Numero = importedFolioNumber(index);
    options.Nom = {name, true};
    if (format.automatic) {
        options.Vierge.DimFormat = TDimFormat::ftPerso;
        options.Vierge.Orientation =
            landscape ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait;
    } else {
        options.Vierge.DimFormat = format.format;
        options.Vierge.Orientation = format.orientation;
    }
    return options;
}

TTaille pageRectangle(const TFolio& folio)
{
    return {pageOrigin.X, pageOrigin.Y, pageOrigin.X + folio.DimPage.X,
            pageOrigin.Y + folio.DimPage.Y};
}

} // namespace

QString importedFolioNumber(int index)
{
    // Indexes start at 0: index 0 gives "01" and index 9 gives "10".
    const int number = index + 1;
    return number < twoDigits ? "0" + QString::number(number) : QString::number(number);
}

ImportedFolio appendImportedFolio(FolioDocument& document, int index,
                                  const ImportedFolioFormat& format, const QString& name)
{
    ImportedFolio result;
    result.index = index;
    result.extent = folioExtent(document, index);
    result.empty = result.extent.isNone();
    // An A4 size stands in for the missing extent, so the orientation and the page size can be
    // worked out the same way.
    const TPoint size = result.empty ? *DimensionsDimFormat(TDimFormat::ftA4)
                                     : TPoint{result.extent.width(), result.extent.height()};

    FolioMaker maker(document, newFolioOptions(index, format, name, size.Y < size.X));
    TFolio& folio = maker.append();
    // The margin applies on both sides: a drawing 1000 wide with margins of 400 gets a page 1800
    // wide.
    if (format.automatic)
        folio.DimPage = {checkedAdd(2 * format.margins.X, size.X),
                         checkedAdd(2 * format.margins.Y, size.Y)};
    folio.CalculerDimTravail();
    folio.CalculerCadreRepere();
    result.tooSmall = !format.automatic && (folio.DimPage.X < size.X || folio.DimPage.Y < size.Y);

    // Done before the early return, so an empty folio becomes the active one too.
    document.setActiveFolio(index);
    if (result.empty)
        return result;
    Centrer(document, pageRectangle(folio));
    // Follows the centring, which would otherwise undo the alignment.
    if (format.automatic && format.alignOnGrid)
        AlignerSurGrille(document, gridStep);
    return result;
}

} // namespace quimbel
