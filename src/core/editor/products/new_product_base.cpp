/*
 * Creates a new SQLite product base and fills it with the default classes. CreerBaseAccess refuses
 * Access file names, sets the options, and then has the tables made: first the table of classes,
 * then one empty product table for each class. Errors thrown on the way become the `error` text
 * and a false result, and a file that was not there before is removed.
 */
#include "core/editor/products/new_product_base.h"

#include "core/formats/database/connection_string.h"
#include "core/formats/database/database.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"
#include "core/model/product/product.h"

#include <QFile>

namespace quimbel {

namespace {

// ProductBase::classDescription looks these two columns up by the same names, so both places must
// change together.
constexpr auto classNameColumn = "NOM";
constexpr auto classDescriptionColumn = "DESCRIPTION";

bool isAccessFileName(const QString& file)
{
    return file.endsWith(".mdb", Qt::CaseInsensitive) ||
           file.endsWith(".accdb", Qt::CaseInsensitive);
}

// Every product table gets the same columns, in the order of the product column numbers. Only
// column 0 gets the flag that NOM has in the table of classes.
std::vector<ColumnDefinition> productTableColumns()
{
    std::vector<ColumnDefinition> columns;
    for (int index = 0; index < productColumnCount; ++index)
        columns.push_back(
            {productColumnNames[index].toString(), productColumn(index).TypeSQL, index == 0});
    return columns;
}

void fillNewBase(Database& base, const QString& classTable)
{
    base.createTable(classTable, {{classNameColumn, "VarChar(70)", true},
                                  {classDescriptionColumn, "VarChar(255)"}});
    const std::vector<ColumnDefinition> columns = productTableColumns();
    // The class name is both the key of a row and the name of a table: "FUSIBLE" is inserted with
    // its description, then a table FUSIBLE is created.
    for (const TBaseClasse& productClass : defaultProductClasses()) {
        base.insert(classTable, {productClass.Nom, productClass.NomDetail});
        base.createTable(productClass.Nom, columns);
    }
}

} // namespace

const std::vector<TBaseClasse>& defaultProductClasses()
{
    // Built at the first call, so the descriptions keep the language in use at that moment, and
    // the returned reference stays valid.
    static const std::vector<TBaseClasse> classes{
        {"CABLE", tr("Câble")},
        {"FUSIBLE", tr("Fusible")},
        {"DISJ_DECLENCHEUR", tr("Déclencheur pour disjoncteur")},
        {"DIVERS", tr("Divers")},
        {"INTERRUPTEUR", tr("Interrupteur")},
        {"RELAIS", tr("Relais")},
        {"TRANSFORMATEUR", tr("Transformateur")},
        {"SECTIONNEUR", tr("Sectionneur divers")},
    };
    return classes;
}

bool CreerBaseAccess(const QString& file, QString& error, TOptionZVBProduit& options)
{
    // Refused before anything is touched: neither the options nor the disk change.
    if (isAccessFileName(file)) {
        error = tr("Une base Access ( .mdb ) ne peut pas être créée, seulement lue: %1\r"
                   "La nouvelle base doit être une base SQLite ( .sqlite ).")
                    .arg(file);
        return false;
    }
    options.ConnectionString = fileConnectionString(file);
    options.TypeFormatage = TTypeFormatage::tfSQLite;
    // Must be asked before the attempt; afterwards a file left by a failed creation could not be
    // told from one the user already had, which must not be removed.
    const bool existed = QFile::exists(file);
    try {
        fillNewBase(*createDatabase(file), options.NomTableClasse);
        return true;
    } catch (const Error& failure) {
        error = failure.message();
    }
    // A half-made base would be refused as existing when the user tries again.
    if (!existed)
        QFile::remove(file);
    return false;
}

} // namespace quimbel
