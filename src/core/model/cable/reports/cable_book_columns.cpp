/*
 * Turns the numeric codes kept in a cable book's settings into the labels offered to the user and
 * the text of each cell. The label lists are built in code order, so a position in a list can be
 * converted back to a content code or a quantity index by arithmetic; a list and its conversion
 * function must therefore change together. For a row, `CableCells::text` takes a definition, the
 * index of one of its product references and a code. It answers the plain codes from the
 * definition itself and passes base columns to `baseText`, which queries the cable base.
 */
#include "core/model/cable/reports/cable_book_columns.h"

#include "core/foundation/text/translate.h"
#include "core/model/cable/cable_definition.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/product/cable_lookup.h"
#include "core/model/schematic/schematic.h"

namespace quimbel {
namespace {

using namespace cable_content;

constexpr int cellPositionFormat = 2;
/// Sort positions 0 to 12 are codes 1 to 13, 13 and 14 the class and the code; the base's
/// columns follow.
constexpr int lastPlainSort = 12;
constexpr int classSort = 13;
constexpr int codeSort = 14;
// The first base column is at sort position 15, and 15 + 4 gives 19, which is `firstBaseColumn`.
// Adding a plain sort or a content code changes this offset.
constexpr int baseSortOffset = 4;
constexpr int productQuantityIndex = 9;

// Indexed by base column, so the order must follow the base's columns and the number of entries
// must stay equal to `productFieldCount`, the bound that `count()` gives.
const char* const productFieldLabels[] = {
    "Description", "Fabricant", "Série",           "Produit",  "Revendeur",
    "Mnémonique",  "Taille",    "Caractéristique", "Prix HT",  "Unité de facturation",
    "Colisage",    "Date",      "Lien web",        "Remarque", "Vue armoire",
};

// `field` counts from 1 and the array from 0, so field 6 reads `fieldNames[5]`. The number is
// substituted before the name is appended, which keeps a "%1" inside a name literal.
QString fieldLabel(const std::array<QString, 6>& fieldNames, int field)
{
    return tr("Champ %1: ").arg(field) + fieldNames[field - 1];
}

QString plainLabel(const std::array<QString, 6>& fieldNames, int code)
{
    // Code 2 gives field 1 and code 7 gives field 6.
    if (code >= firstField && code <= lastField)
        return fieldLabel(fieldNames, code - firstField + 1);
    switch (code) {
    case designator:
        return tr("Repère");
    case type:
        return tr("Type de câble");
    case notation:
        return tr("Notation des brins");
    case end:
        return tr("Extrémité");
    case position:
        return tr("Position");
    case folioNumber:
        return tr("Folio ( Numéro )");
    case folioName:
        return tr("Folio ( Nom )");
    case comment:
        return tr("Commentaire");
    case empty:
        return tr("[ Vide ]");
    case provisional:
        return tr("[ Texte provisoire ]");
    case productClass:
        return tr("Base de données (BdD): [Classe]");
    case productCode:
        return tr("Base de données (BdD): [Code]");
    default:
        return {};
    }
}

// A limit of zero or less means no truncation.
QString cut(const QString& text, int truncation)
{
    return truncation > 0 ? text.left(truncation) : text;
}

} // namespace

// An unused base counts as zero columns, so the loops that build the label lists need no test of
// their own.
int CableBaseColumns::count() const
{
    if (!used)
        return 0;
    return sameAsProducts ? productFieldCount : int(cableColumns.size());
}

// `index` must be below `count()`: the product labels are read without a bounds check, while
// `value()` gives an empty name past the end of the cable columns.
QString CableBaseColumns::label(int index) const
{
    if (sameAsProducts)
        return tr("BdD Produit: ") + tr(productFieldLabels[index]);
    return tr("BdD Câble: ") + cableColumns.value(index);
}

QStringList cableContentLabels(const std::array<QString, 6>& fieldNames,
                               const CableBaseColumns& base)
{
    QStringList labels;
    // Without the base the list stops at code 16. With it, codes 17 and 18 follow and base column
    // 0 lands at position 18, so position plus one is still the code, here 19.
    const int last = base.used ? productCode : withoutBase;
    for (int code = designator; code <= last; ++code)
        labels << plainLabel(fieldNames, code);
    for (int index = 0; index < base.count(); ++index)
        labels << base.label(index);
    return labels;
}

QStringList cableSortLabels(const std::array<QString, 6>& fieldNames, const CableBaseColumns& base)
{
    QStringList labels;
    for (int code = designator; code <= folioName; ++code)
        labels << plainLabel(fieldNames, code);
    // These two take positions 13 and 14 even when the base is unused. Codes 14 to 16 are not
    // offered as sorts, hence the jump that `cableSortCode` has to undo.
    labels << plainLabel(fieldNames, productClass) << plainLabel(fieldNames, productCode);
    for (int index = 0; index < base.count(); ++index)
        labels << base.label(index);
    return labels;
}

// Position 12 gives code 13, 13 gives 17, 14 gives 18 and 16 gives 20. The range is not checked,
// so the position must come from the list of `cableSortLabels`.
int cableSortCode(int position)
{
    if (position <= lastPlainSort)
        return position + 1;
    if (position == classSort)
        return productClass;
    if (position == codeSort)
        return productCode;
    return position + baseSortOffset;
}

QStringList cableQuantityLabels(const std::array<QString, 6>& fieldNames)
{
    QStringList labels;
    for (int field = 1; field <= TDefCable::fieldCount; ++field)
        labels << fieldLabel(fieldNames, field);
    labels << tr("Base de données (BdD): [Classe / Code]");
    return labels;
}

// Positions 0 to 5 are the fields and pass unchanged; position 6, the product class and code,
// becomes 9.
int cableQuantityIndex(int position)
{
    return position == cableProductQuantityPosition ? productQuantityIndex : position;
}

QString CableCells::text(const TDefCable& cable, int product, int code) const
{
    if (code >= firstField && code <= lastField)
        return context.shown(cable.Champ[code - firstField + 1].Text);
    // A negative index or one past the list leaves the reference null, so a definition without
    // products can still have a row.
    const TNewProduitData* reference =
        product >= 0 && product < int(cable.LPd.size()) ? &cable.LPd[product] : nullptr;
    // The codes are qualified because the members `position` and `provisional` hide the constants
    // of the same names inside this class.
    switch (code) {
    case cable_content::designator:
        return cable.Repere.Text;
    case cable_content::type:
        return TexteTypeDefCable(cable.TypeDefCable);
    case cable_content::notation:
        // An unset function means that cores are not merged, and the definition's own notation is
        // shown.
        return mergedNotation ? mergedNotation(cable) : cable.Brin.Notation;
    case cable_content::end:
        return TexteExtremiteDefCable(cable.Extremite);
    case cable_content::position:
        return PositionPoint(schema, cable.A1, cable.Folio, cellPositionFormat, this->position);
    case cable_content::folioNumber:
        return TexteFolio(schema, cable.Folio, TCodeFormatFolio::f_);
    case cable_content::folioName:
        return TexteNomFolio(schema, cable.Folio);
    case cable_content::provisional:
        return provisional;
    case cable_content::productClass:
        return reference ? reference->Classe : QString();
    case cable_content::productCode:
        return reference ? reference->Code : QString();
    default:
        // The comment and empty columns, codes 14 and 15, end here and stay blank.
        return code >= firstBaseColumn ? baseText(cable, product, code) : QString();
    }
}

QString CableCells::baseText(const TDefCable& cable, int product, int code) const
{
    const TNewProduitData* reference =
        product >= 0 && product < int(cable.LPd.size()) ? &cable.LPd[product] : nullptr;
    // A missing base, a missing reference and an unknown class all give the same error text,
    // whereas the class and code columns stay blank without a reference.
    if (!base || !reference || !base->hasClass(reference->Classe))
        return tr("Erreur(Classe)");
    // Code 19 is index 0. The product base is read by column number, here 1, while the cable table
    // is read by the column's name.
    const int index = code - firstBaseColumn;
    // The product base's columns follow its code column.
    const std::optional<QString> value =
        baseColumns.sameAsProducts ? base->value(reference->Classe, reference->Code, index + 1)
                                   : base->namedValue(reference->Classe, reference->Code,
                                                      baseColumns.cableColumns.value(index));
    // No value is reported as an error, but a value that is present and empty gives an empty cell.
    // Only real values are truncated, so the error texts stay whole.
    if (!value)
        return tr("Erreur(Code)");
    return cut(*value, truncation);
}

} // namespace quimbel
