/*
 * Shows in a preview what represents a product in a cabinet: a symbol from the libraries, a plain
 * rectangle of the product's size, or a message saying why there is neither. The product is looked
 * up by class and code in the database, and each helper throws an Error whose text is meant for
 * the picture. showProductCabinetView catches those errors, while showCabinetRectangle also works
 * alone and reports a bad size through its result.
 */
#include "core/editor/dialogs/symbol/pages/cabinet_check.h"

#include "core/editor/panels/symbol_preview.h"
#include "core/editor/products/database_options.h"
#include "core/editor/products/product_base.h"
#include "core/formats/database/connection_string.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/files/symbol_libraries.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/symbol/generated/cabinet_view.h"
#include "core/model/symbol/symbol_file.h"
#include "core/render/paint_context.h"

#include <QPainter>

namespace quimbel {

namespace {

ProductBase connectForCheck()
{
    const QString connection = LireOptionZVBProduit().ConnectionString;
    try {
        return ProductBase(connection);
    } catch (const Error&) {
        // The original error is replaced by one that names the database file, as taken from the
        // connection string.
        throw Error(tr("Erreur de connexion\nà la base de données\n( %1 )")
                        .arg(NomFichierBase(connection)));
    }
}

TProduit productInBase(const TNewProduitData& reference)
{
    const ProductBase base = connectForCheck();
    if (!base.hasClass(reference.Classe))
        throw Error(reference.Classe + tr(": \nClasse non valide"));
    // The product is returned by value because the base it was found in is destroyed when this
    // function returns.
    if (const TProduit* product = base.find(reference.Classe, reference.Code))
        return *product;
    throw Error(reference.Code + tr(": \nCode non valide"));
}

TSymbole cabinetSymbolNamed(const QString& name)
{
    // An invalid file name gives an empty list, so no folder is searched and the same error as for
    // a missing symbol follows. Otherwise the first folder holding the file wins.
    const QStringList families =
        NomFichierValide(name) ? ListerSousDossiersSymboles() : QStringList();
    for (const QString& family : families) {
        if (const auto path = findPath(name + symbolFileExtension.toString(), family))
            return readSymbolFile(*path);
    }
    throw Error(name + tr(": \nVue armoire non trouvée dans\nla librairie ( Dossier D1 à D4 )"));
}

/// The lines that say what the rectangle stands for, above it in the picture.
QStringList sizeCaption(const QString& sizeText, const ProductSize& size)
{
    const auto length = [](const char* axis, double value) {
        return QString("%1: %2 mm").arg(axis, ReelEnTexte(3, value));
    };
    QStringList lines{tr("Rectangle simple"), tr("Taille définie: ") + sizeText,
                      length("X", size.width) + "   " + length("Y", size.height)};
    // The depth gets a line only when it is above zero.
    if (size.depth > 0)
        lines << length("Z", size.depth);
    return lines;
}

void paintCaption(QPainter& painter, const QStringList& lines)
{
    constexpr int margin = 12;
    painter.save();
    // Without the transform the caption keeps its place and size whatever the zoom; restore gives
    // the painter back as it was.
    painter.resetTransform();
    painter.setPen(Qt::black);
    QFont font = painter.font();
    int top = margin;
    for (int index = 0; index < lines.size(); ++index) {
        font.setBold(index == 0);
        painter.setFont(font);
        // The text is drawn from its baseline, so the height is added before drawing. It is
        // measured after setFont, as the first line is bold.
        top += painter.fontMetrics().height();
        painter.drawText(margin, top, lines[index]);
    }
    painter.restore();
}

} // namespace

bool showCabinetRectangle(SymbolPreview& picture, const QString& sizeText)
{
    constexpr double largestSide = 100'000;
    const std::optional<ProductSize> size = LireTailleLxHxP(sizeText);
    // Returning before the picture is touched lets the caller put its own message there. The limit
    // also keeps the conversion below within an int: 100,000 mm becomes 10,000,000 hundredths.
    if (!size || std::max(size->width, size->height) > largestSide)
        return false;
    TSymbole rectangle;
    ArmoireRectangle(rectangle, qRound(size->width * 100), qRound(size->height * 100));
    picture.setSymbol(rectangle);
    // The overlay is painted later, so it owns its lines instead of referring to local data.
    picture.setOverlay([lines = sizeCaption(sizeText, *size)](const PaintContext& context) {
        paintCaption(context.painter(), lines);
    });
    return true;
}

void showProductCabinetView(SymbolPreview& picture, const TNewProduitData& reference,
                            bool baseInUse)
{
    // The caption of an earlier rectangle would otherwise stay over the new symbol or message.
    picture.setOverlay({});
    const QString line = reference.TexteInfo(1);
    if (reference.ClasseVide())
        return picture.setMessage(line + tr("\nLa classe est vide"));
    if (reference.CodeVide())
        return picture.setMessage(line + tr("\nLe code est vide"));
    if (!baseInUse)
        return picture.setMessage(tr("Base de données non utilisée"));

    try {
        const TProduit product = productInBase(reference);
        // A named cabinet view takes precedence; the size is used only when that name is empty.
        if (!product.VueArmoire.isEmpty())
            picture.setSymbol(cabinetSymbolNamed(product.VueArmoire));
        else if (product.Taille.isEmpty())
            picture.setMessage(line +
                               tr(": \nColonnes ARMOIRE et TAILLE\nvides dans la base de donnée"));
        else if (!showCabinetRectangle(picture, product.Taille))
            picture.setMessage(product.Taille +
                               tr(": \nTaille saisie non valide\n( dans la base de données )"));
    } catch (const Error& error) {
        picture.setMessage(error.message());
    }
}

} // namespace quimbel
