/*
 * Describes the product columns and moves a product's values between memory, an INI section,
 * database rows and text. One column index ties together productMembers, productColumn() and
 * productColumnNames, and loops over that index do nearly all the work. Each value is either a
 * text or a number, so the code first asks which member pointer is set. Adding, removing or moving
 * a column therefore means changing the three tables in step.
 */
#include "core/model/product/product.h"

#include "core/formats/database/database.h"
#include "core/foundation/error.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/text/date_text.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

namespace {

/// One of the two is set.
struct ProductMember {
    QString TProduit::*text = nullptr;
    double TProduit::*number = nullptr;
};

// The position is the column index: 0 is Code, 9 is PrixHT, 15 is VueArmoire. Swapping two entries
// would send values to the wrong column in files, queries and exports.
constexpr std::array<ProductMember, productColumnCount> productMembers{{
    {.text = &TProduit::Code},
    {.text = &TProduit::Description},
    {.text = &TProduit::Fabricant},
    {.text = &TProduit::Serie},
    {.text = &TProduit::Produit},
    {.text = &TProduit::Fournisseur},
    {.text = &TProduit::Mnemonique},
    {.text = &TProduit::Taille},
    {.text = &TProduit::Caracteristique},
    {.number = &TProduit::PrixHT},
    {.number = &TProduit::UnitFact},
    {.number = &TProduit::Colisage},
    {.text = &TProduit::Date},
    {.text = &TProduit::Web},
    {.text = &TProduit::Remarque},
    {.text = &TProduit::VueArmoire},
}};

} // namespace

const TBaseColonne& productColumn(int index)
{
    constexpr auto text70 = "VarChar(70)";
    constexpr auto text255 = "VarChar(255)";
    constexpr auto real = "Double Precision";
    // Built on the first call, so the labels keep the language that tr() gives at that moment. For
    // texts, the last figure equals the VarChar length, and the two must change together; numbers
    // have 0.
    static const std::array<TBaseColonne, productColumnCount> columns{{
        {tr("Code"), tr("Code ou référence fabricant"), text70, 80, 70},
        {tr("Description"), tr("Description du produit"), text255, 200, 255},
        {tr("Fabricant"), tr("Fabricant"), text70, 80, 70},
        {tr("Série"), tr("Série ou gamme du matériel"), text255, 80, 255},
        {tr("Produit"), tr("Nom commercial du produit"), text255, 80, 255},
        {tr("Revendeur"), tr("Revendeur / Fournisseur"), text255, 80, 255},
        {tr("Mnémonique"), tr("Abréviation"), "VarChar(10)", 30, 10},
        {tr("Taille"), tr("Taille / Encombrement"), text255, 80, 255},
        {tr("Caractéristique"), tr("Autre caractéristique"), text255, 80, 255},
        {tr("Prix HT"), tr("Prix HT"), real, 60, 0},
        {tr("Unité de facturation"), tr("Nombre d'unité correspondant au prix de vente"), real, 60,
         0},
        {tr("Colisage"), tr("Nombre d'unité par paquet / Quantité minimum vendue"), "integer", 60,
         0},
        {tr("Date"), tr("Date de saisie"), "VarChar(30)", 60, 30},
        {tr("Lien web"), tr("Lien / Site internet / Mail"), text255, 80, 255},
        {tr("Remarque"), tr("Autre remarque"), text255, 80, 255},
        {tr("Vue armoire"), tr("Symbole vue armoire pour le logiciel Mokran"), text255, 80, 255},
    }};
    // An index out of range throws std::out_of_range, where Champ returns an empty text.
    return columns.at(index);
}

std::vector<TGridProduit> defaultProductGrid()
{
    std::vector<TGridProduit> grid;
    // Each grid entry is tied to its column by name, not by the translated label, in the standard
    // order.
    for (int index = 0; index < productColumnCount; ++index)
        grid.push_back({productColumn(index).Largeur, productColumnNames[index].toString()});
    return grid;
}

QString TProduit::Champ(int index, bool rounded) const
{
    // Must come before number(), whose at() would throw on such an index.
    if (index < 0 || index >= productColumnCount)
        return {};
    const std::optional<double> value = number(index);
    if (!value)
        return this->*productMembers[index].text;
    // Unrounded, 12.5 becomes 12.500000, and then 12,500000 where the decimal separator is a
    // comma.
    QString text = rounded ? ReelEnTexte(2, *value) : QString::number(*value, 'f', 6);
    return text.replace(u'.', decimalSeparator());
}

std::optional<double> TProduit::number(int index) const
{
    const auto member = productMembers.at(index).number;
    return member ? std::optional(this->*member) : std::nullopt;
}

std::optional<int> TProduit::Occurence(const QString& text, bool ignoreCase) const
{
    for (int index = 0; index < productColumnCount; ++index) {
        // Numbers are searched in their six-decimal form with the local separator, so 00 is found
        // in a price of 12.5. The first match in column order wins, and an empty text matches
        // column 0.
        if (Champ(index, false)
                .contains(text, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive))
            return index;
    }
    return std::nullopt;
}

void TProduit::Init(const QString& dateFormat)
{
    for (const ProductMember& member : productMembers) {
        // Numbers start at 1, not 0, the same value that LireINI passes as its default.
        if (member.text)
            (this->*member.text).clear();
        else
            this->*member.number = 1;
    }
    // Comes after the loop, which has just cleared Date along with the other texts.
    InitDate(dateFormat);
}

void TProduit::InitDate(const QString& dateFormat)
{
    Date = formatDateTime(dateFormat, QDateTime::currentDateTime());
}

void TProduit::InitDateSiVide(const QString& dateFormat)
{
    if (Date.isEmpty())
        InitDate(dateFormat);
}

void TProduit::LireINI(const TCAOIniFile& file, const QString& section)
{
    // A missing section leaves the product as it was; it does not reset it.
    if (!file.SectionExists(section))
        return;
    for (int index = 0; index < productColumnCount; ++index) {
        const QString key = productColumnNames[index].toString();
        const ProductMember& member = productMembers[index];
        if (member.text)
            this->*member.text = file.ReadString(section, key);
        else
            this->*member.number = file.ReadFloat(section, key, 1);
    }
}

void TProduit::SauverINI(TCAOIniFile& file, const QString& section) const
{
    for (int index = 0; index < productColumnCount; ++index) {
        const QString key = productColumnNames[index].toString();
        const ProductMember& member = productMembers[index];
        if (member.text)
            file.WriteString(section, key, this->*member.text);
        else
            file.WriteFloat(section, key, this->*member.number);
    }
}

void TProduit::Tronquer()
{
    for (int index = 0; index < productColumnCount; ++index) {
        // Numbers are skipped, so their LMax of 0 plays no part. A Mnemonique of 14 characters is
        // cut to its first 10, and shorter texts stay whole.
        if (const auto text = productMembers[index].text)
            (this->*text).truncate(productColumn(index).LMax);
    }
}

bool TProduit::IdentiqueA(const TProduit& other) const
{
    return std::ranges::all_of(productMembers, [&](const ProductMember& member) {
        // Texts match without regard to letter case, numbers only when exactly equal. The entry
        // date counts as well, so the same article entered on two days is not identical.
        if (member.text)
            return (this->*member.text).compare(other.*member.text, Qt::CaseInsensitive) == 0;
        return this->*member.number == other.*member.number;
    });
}

bool TProduit::PlusRecentQue(const TProduit& other) const
{
    // When the comparison gives no result, 0 stands in for it, so neither product counts as more
    // recent than the other. Equal dates give false too.
    return ComparerDateTexte(Date, other.Date, u'/').value_or(0) > 0;
}

QString TProduit::InfoBref(ProductSummary form) const
{
    switch (form) {
    case ProductSummary::codeProductMaker:
        return Code + " / " + Produit + " / " + Fabricant;
    case ProductSummary::codeDescriptionMaker:
        return Code + " / " + Description + " / " + Fabricant;
    case ProductSummary::detailed:
        return detailedSummary();
    case ProductSummary::descriptionMaker:
        break;
    }
    return Fabricant.isEmpty() ? Description : Description + u'/' + Fabricant;
}

QString TProduit::detailedSummary() const
{
    // Code, Description, Fabricant, Serie and Produit, as indexes into the column tables.
    constexpr std::array shownColumns{0, 1, 2, 3, 4};
    QStringList lines;
    for (const int index : shownColumns)
        lines << u' ' + productColumn(index).Col_Lab + ": " + Champ(index);
    return lines.join(u'\r');
}

QString TProduit::ExportTexte(bool withLabels) const
{
    QString text;
    for (int index = 0; index < productColumnCount; ++index) {
        if (withLabels)
            text += productColumn(index).Col_Lab + u':';
        // Each value ends with a carriage return, the last one included, so an empty value still
        // takes up its line.
        text += Champ(index) + u'\r';
    }
    return text;
}

QVariantList TProduit::SQL_valeur() const
{
    QVariantList values;
    // Follows the column order, so a query must name its columns in that order. Numbers go out as
    // doubles, free of the local decimal separator that Champ puts in.
    for (const ProductMember& member : productMembers)
        values << (member.text ? QVariant(this->*member.text) : QVariant(this->*member.number));
    return values;
}

std::vector<TProduit> readProducts(const DataTable& table)
{
    // All products are created first and then filled column by column, so each column is looked up
    // once and not for every row.
    std::vector<TProduit> products(table.rows.size());
    for (int index = 0; index < productColumnCount; ++index) {
        const std::optional<int> column = table.columnIndex(productColumnNames[index]);
        // A missing column stops the whole read, even when the table has no rows.
        if (!column)
            throw Error(tr("Champ '%1' non trouvé").arg(productColumnNames[index]));
        const ProductMember& member = productMembers[index];
        for (std::size_t row = 0; row < products.size(); ++row) {
            // An empty or non-numeric cell gives 0 for a number, not the 1 that Init sets.
            const QVariant& value = table.rows[row][*column];
            if (member.text)
                products[row].*member.text = value.toString();
            else
                products[row].*member.number = value.toDouble();
        }
    }
    return products;
}

} // namespace quimbel
