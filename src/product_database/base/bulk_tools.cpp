#include "product_database/base/bulk_tools.h"

#include "core/formats/database/database_transaction.h"
#include "core/formats/database/sql_statements.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"
#include "product_database/base/statement_run.h"

#include <QHash>

namespace quimbel::dusquel {

ManufacturerList lireListeFabricants(const QStringList& lines)
{
    ManufacturerList list;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(u'/'))
            list.kept << line.mid(1);
        else
            list.deleted << line;
    }
    return list;
}

int SupprimerFabricants(Database& base, const QStringList& classes, const QStringList& makers)
{
    int deleted = 0;
    DatabaseTransaction transaction(base);
    for (const QString& productClass : classes) {
        const QString table = base.findTable(productClass).value_or(productClass);
        for (const TProduit& product : readProducts(base.read(table))) {
            if (makers.contains(product.Fabricant))
                ++deleted;
        }
        for (const QString& maker : makers)
            runOrThrow(base, SQLSupprimerLignes(table, {{"FABRICANT", maker}}));
    }
    transaction.commit();
    return deleted;
}

std::vector<ManufacturerCount> ExtraireFabricants(const Database& base, const QStringList& classes)
{
    std::vector<ManufacturerCount> makers;
    QHash<QString, std::size_t> indexes;
    for (const QString& productClass : classes) {
        for (const TProduit& product : readProducts(base.read(productClass))) {
            const QString key = product.Fabricant.toCaseFolded();
            if (const auto found = indexes.constFind(key); found != indexes.constEnd()) {
                ++makers[*found].count;
                continue;
            }
            indexes.insert(key, makers.size());
            makers.push_back({product.Fabricant, 1});
        }
    }
    return makers;
}

QStringList lignesFabricants(const std::vector<ManufacturerCount>& makers)
{
    QStringList lines;
    for (std::size_t index = 0; index < makers.size(); ++index)
        lines << QString::number(index + 1) + u';' + makers[index].name + u';' +
                     QString::number(makers[index].count) + u';';
    return lines;
}

void ModifierDateProduits(Database& base, const QStringList& classes, const QString& date)
{
    DatabaseTransaction transaction(base);
    for (const QString& productClass : classes)
        runOrThrow(base, SQLMettreAJour(base.findTable(productClass).value_or(productClass),
                                        {{"DATE_SAISIE", date}}, {}));
    transaction.commit();
}

BaseCounts CompterProduits(const Database& base, const QStringList& classes)
{
    BaseCounts counts{int(classes.size()), 0};
    for (const QString& productClass : classes)
        counts.products += int(base.read(productClass).rows.size());
    return counts;
}

LongestDescription DescriptionLaPlusLongue(const Database& base, const QStringList& classes)
{
    LongestDescription longest;
    for (const QString& productClass : classes) {
        for (const TProduit& product : readProducts(base.read(productClass))) {
            if (product.Description.size() > longest.length)
                longest = {productClass, product, int(product.Description.size())};
        }
    }
    return longest;
}

} // namespace quimbel::dusquel
