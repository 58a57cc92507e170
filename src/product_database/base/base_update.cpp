#include "product_database/base/base_update.h"

#include "core/formats/database/database_transaction.h"
#include "core/formats/database/sql_runner.h"
#include "core/formats/database/sql_statements.h"
#include "core/foundation/error.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/date_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/product/product.h"
#include "product_database/base/class_tables.h"
#include "product_database/base/product_edits.h"

#include <QHash>

namespace quimbel::dusquel {

namespace {

constexpr auto createOptionCaption = "Créer si besoin de nouvelles tables";

struct TableCounts {
    int added = 0;
    int updated = 0;
};

class Update {
public:
    Update(Database& active, const Database& source, const UpdateOptions& options,
           const QString& classTable)
        : active_(active), source_(source), options_(options), classTable_(classTable)
    {
    }

    UpdateResult run()
    {
        DatabaseTransaction transaction(active_);
        for (const QString& table : source_.tables()) {
            if (table.compare(standardClassTable, Qt::CaseInsensitive) != 0)
                updateTable(table);
        }
        transaction.commit();
        result_.written = true;
        return result_;
    }

private:
    void updateTable(const QString& table)
    {
        journal().SousTitre(tr("Table ( Base Source ): ") + table);
        std::optional<QString> target = active_.findTable(table);
        if (target) {
            journal().Texte(tr("Cette table est présente"));
        } else {
            journal().Texte(tr("Cette table n'est pas présente"));
            target = addTable(table);
            if (!target)
                return;
        }
        journal().Texte(tr("Lecture des produits de la table"), clBlack, fsBold);
        const TableCounts counts = updateProducts(*target, readProducts(source_.read(table)));
        journal().Texte(tr("Nouveaux produits : ") + QString::number(counts.added) + "   " +
                            tr("Produits actualisés") + ": " + QString::number(counts.updated),
                        clBlack, fsBold);
    }

    std::optional<QString> addTable(const QString& table)
    {
        const QString caption = tr(createOptionCaption);
        if (!options_.createTables) {
            journal().Texte(
                {tr("Cette table n'est pas ajoutée"), tr("Option non cochée: ") + caption}, clBlack,
                fsBold);
            JournalAvertissement(true, {table + ": " + tr("Cette table n'est pas ajoutée"),
                                        tr("Option non cochée: ") + caption});
            return std::nullopt;
        }
        journal().Texte(tr("Cette table doit être ajoutée"));
        QString detail = DescriptionClasse(source_, standardClassTable, table);
        if (detail.isEmpty() && !source_.findTable(standardClassTable))
            detail = table;
        CreerClasse(active_, classTable_, table, detail);
        ++result_.newTables;
        result_.newTableNames << table;
        journal().Texte({table + ": " + tr("Création de la table"), tr("Nom détaillé: ") + detail},
                        clGreen, fsBold);
        return active_.findTable(table);
    }

    TableCounts updateProducts(const QString& table, std::vector<TProduit> incoming)
    {
        QHash<QString, TProduit> present;
        for (TProduit& product : readProducts(active_.read(table)))
            present.insert(product.Code.toCaseFolded(), std::move(product));
        TableCounts counts;
        for (TProduit& product : incoming) {
            const auto found = present.constFind(product.Code.toCaseFolded());
            if (found == present.constEnd()) {
                prepare(product);
                AjouterProduit(active_, table, product);
                journal().Texte(tr("Ajout du produit: ") +
                                product.InfoBref(ProductSummary::codeProductMaker));
                ++counts.added;
            } else if (!product.IdentiqueA(*found) && shouldUpdate(product, *found)) {
                prepare(product);
                ModifierProduit(active_, table, *found, product);
                journal().Texte(tr("Actualisation du produit: ") + product.InfoBref());
                ++counts.updated;
            }
        }
        result_.newProducts += counts.added;
        result_.updatedProducts += counts.updated;
        return counts;
    }

    bool shouldUpdate(const TProduit& incoming, const TProduit& present) const
    {
        if (!options_.updateProducts)
            return false;
        if (!options_.onlyIfNewer)
            return true;
        const std::optional<int> order = ComparerDateTexte(incoming.Date, present.Date, u'/');
        if (!order) {
            JournalAvertissement(true, {incoming.InfoBref() + ": " + tr("Date non valide"),
                                        tr("Comparaison des dates impossible")});
            return false;
        }
        return *order > 0;
    }

    void prepare(TProduit& product) const
    {
        product.InitDateSiVide(options_.dateFormat);
        if (options_.truncate)
            product.Tronquer();
    }

    Database& active_;
    const Database& source_;
    const UpdateOptions& options_;
    const QString& classTable_;
    UpdateResult result_;
};

void journalSummary(const UpdateResult& result)
{
    journal().SousTitre(tr("Bilan de la mise à jour"));
    journal().Texte({tr("Nouvelles tables: ") + QString::number(result.newTables),
                     tr("Nouveaux produits : ") + QString::number(result.newProducts),
                     tr("Produits actualisés: ") + QString::number(result.updatedProducts)},
                    clBlack, fsBold);
    journal().LigneVide();
    if (result.newTables == 0)
        return;
    journal().Texte(tr("Liste des nouvelles tables: "), clBlack, fsBold);
    journal().Texte(result.newTableNames);
}

} // namespace

UpdateResult MettreAJourBase(Database& active, const Database& source, const UpdateOptions& options,
                             const QString& classTable)
{
    UpdateResult result;
    try {
        result = Update(active, source, options, classTable).run();
    } catch (const Error& failure) {
        JournalErreurFatale(true, {tr("Echec de la mise à jour: la base active est restée "
                                      "inchangée"),
                                   failure.message()});
        return {};
    }
    journalSummary(result);
    return result;
}

} // namespace quimbel::dusquel
