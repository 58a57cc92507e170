/*
 * Describes the columns of the bulk symbol grid and converts prices between hundredths and text. A
 * column pairs its look with functions that read a symbol and, where it can be edited, write to
 * it. The dialog addresses columns by the symbolColumn constants, so the order of insertion in
 * symbolGridColumns must agree with them.
 */
#include "core/editor/dialogs/bulk_symbols/symbol_grid_columns.h"

#include "core/editor/bulk_edit/bulk_product_columns.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/symbol/symbol.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quimbel {

namespace {

constexpr int checkWidth = 20;
constexpr int positionWidth = 60;
constexpr int textWidth = 90;
constexpr int toPlaceWidth = 60;
constexpr int productReferences = 3;
constexpr double hundred = 100.0;

using Column = BulkColumn<TSymbole>;

// The member function must return a reference to the symbol's own text. Callers therefore spell
// out the QString& return type: without it a lambda would return a copy, and an edit would not
// reach the symbol.
Column textColumn(const QString& title, std::function<QString&(TSymbole&)> member,
                  bool sortable = false)
{
    return bulkTextColumn<TSymbole>(title, textWidth, std::move(member), sortable);
}

Column checkColumn(std::function<bool&(TSymbole&)> member,
                   const QString& title = QObject::tr("Vi."), int width = checkWidth)
{
    return bulkCheckColumn<TSymbole>(title, width, std::move(member));
}

} // namespace

// Divides by a double, so the hundredths survive: 1250 becomes 12.5 and is written with two
// decimals.
QString priceText(int hundredths)
{
    constexpr int decimals = 2;
    return ReelEnTexte(decimals, hundredths / hundred);
}

// Gives the price in hundredths, or nothing if the trimmed text is not a number. Exact halves go
// to the even neighbour: 0.125 gives 12.5 and is stored as 12, while 0.375 gives 37.5 and is
// stored as 38.
std::optional<int> parsePrice(const QString& text)
{
    const auto value = LireReelLocal(text.trimmed());
    if (!value)
        return std::nullopt;
    return int(std::lrint(*value * hundred)); // Half to even, as everywhere in the suite.
}

// The first two columns keep a reference to document in their read functions, so it must outlive
// the returned set. They have no write function, because their texts are computed from the
// document.
BulkColumnSet<TSymbole> symbolGridColumns(const FolioDocument& document)
{
    BulkColumnSet<TSymbole> columns;
    columns.push_back(
        {.look = {QObject::tr("Symbole"), 150, TNatureCol::ncString_left, false},
         .read = [&document](
                     const TSymbole& symbol) { return TexteInfo_RefCroise(document, symbol, 3); },
         .sortable = true});
    columns.push_back(
        {.look = {QObject::tr("Pos."), positionWidth, TNatureCol::ncString_left, false},
         .read = [&document](const TSymbole& symbol) {
             return PositionSymbole(document, symbol, 1);
         }});
    const QStringList fieldTitles = {QObject::tr("Nom"), QObject::tr("Valeur")};
    // Each field adds a text column and its visibility tick. After the two leading columns, field
    // 1 takes columns 2 and 3 and field 8 takes 16 and 17, which puts the price at 18. Champ is
    // indexed from 1 but fieldTitles from 0, hence field - 1.
    for (int field = 1; field <= 8; ++field) {
        const QString title =
            field <= 2 ? fieldTitles[field - 1] : QObject::tr("Champ %1").arg(field);
        columns.push_back(textColumn(
            title, [field](TSymbole& s) -> QString& { return s.Champ[field].Text; }, true));
        columns.push_back(
            checkColumn([field](TSymbole& s) -> bool& { return s.Champ[field].Visible; }));
    }
    // Text that is not a number is stored as 0; the dialog's checkPrices lists such rows
    // beforehand.
    columns.push_back(
        {.look = {QObject::tr("Prix"), textWidth, TNatureCol::ncString_center, true},
         .read = [](const TSymbole& symbol) { return priceText(symbol.Divers.Prix); },
         .write = [](TSymbole& symbol,
                     const QString& text) { symbol.Divers.Prix = parsePrice(text).value_or(0); },
         .sortable = true});
    columns.push_back(textColumn(
        QObject::tr("Constr. Nom"), [](TSymbole& s) -> QString& { return s.RefConstr.Nom; }, true));
    columns.push_back(textColumn(
        QObject::tr("Constr. Réf.1"), [](TSymbole& s) -> QString& { return s.RefConstr.Ref1; },
        true));
    columns.push_back(textColumn(
        QObject::tr("Constr. Réf.2"), [](TSymbole& s) -> QString& { return s.RefConstr.Ref2; },
        true));
    // Must start exactly at symbolColumn::firstProduct: the price at 18 and the three maker
    // columns bring the set to 22 columns, so the products begin at index 22.
    std::ranges::move(bulkProductColumns<TSymbole>(symbolColumn::firstProduct, productReferences),
                      std::back_inserter(columns));
    columns.push_back(textColumn(
        QObject::tr("Commentaire"), [](TSymbole& s) -> QString& { return s.Divers.Commentaire; },
        true));
    columns.push_back(textColumn(QObject::tr("Localisation"), [](TSymbole& s) -> QString& {
        return s.VueArmoire.Localisation.Text;
    }));
    columns.push_back(
        checkColumn([](TSymbole& s) -> bool& { return s.VueArmoire.Localisation.Visible; }));
    columns.push_back(textColumn(QObject::tr("Vue armoire"), [](TSymbole& s) -> QString& {
        return s.VueArmoire.SymboleArmoire.Fichier;
    }));
    columns.push_back(textColumn(QObject::tr("Sous dossier"), [](TSymbole& s) -> QString& {
        return s.VueArmoire.SymboleArmoire.Dossier;
    }));
    columns.push_back(checkColumn([](TSymbole& s) -> bool& { return s.VueArmoire.APlacer; },
                                  QObject::tr("A placer"), toPlaceWidth));
    return columns;
}

} // namespace quimbel
