/*
 * Resolves the links that a cable's fields hold to the cable database, and reads the core notation
 * of its first product there. A field's text is split at "#", its product number picks the
 * reference, and the class, the column and the code are then looked up in that order. ChampBDD
 * gives failures as text in place of the value, whereas NotationBDD keeps them apart in the
 * result's error. An Error thrown during these lookups becomes a connection message.
 */
#include "core/model/cable/cable_links.h"

#include "core/foundation/line_format/syntax.h"
#include "core/foundation/text/number_parsing.h"
#include "core/model/cable/cable_products.h"
#include "core/model/product/cable_lookup.h"
#include "core/model/product/text_code.h"

namespace quimbel {

namespace {

QString cableConnectionError()
{
    return tr("Erreur(Connexion base)");
}

QString linkedCableValue(const CableLookup& cables, const QString& table, const QString& code,
                         const QString& column)
{
    // The class is tested before the column and the column before the code, so the text names the
    // first part that fails.
    if (!cables.hasClass(table))
        return tr("Erreur(Classe)");
    if (!cables.hasColumn(table, column))
        return tr("Erreur(Nom colonne)");
    return cables.namedValue(table, code, column).value_or(tr("Erreur(Code)"));
}

NotationResult notationOf(const TNewProduitData& product, const CableLookup& cables)
{
    const QString column = cables.notationColumn();
    if (!cables.hasClass(product.Classe))
        return {{}, product.Classe + ": " + tr("Classe ( table ) non valide")};
    if (!cables.hasColumn(product.Classe, column))
        return {{}, column + ": " + tr("Nom de colonne non valide")};
    if (const auto notation = cables.namedValue(product.Classe, product.Code, column))
        return {*notation, {}};
    return {{}, product.Classe + "/" + product.Code + ": " + tr("Produit non trouvé")};
}

} // namespace

bool IsChampBDD(const TDefCable& cable, int field)
{
    return CodeTexteDe(cable.Champ[field].Text) == TCodeTexte::tcChampBDD;
}

bool IsChampBDDorLienXLS(const TDefCable& cable, int field)
{
    return cable.Champ[field].Text.startsWith(u'#');
}

QString ChampBDD(const TDefCable& cable, int field, const CableLookup* cables)
{
    const QStringList parts = DecouperTexte(cable.Champ[field].Text, u'#');
    if (!cables)
        return cableConnectionError();
    // Links count products from 1 and LPd from 0: "#1#SECTION" reads LPd[0]. A missing or
    // unreadable number becomes 0 and is refused before LPd is indexed.
    const int number = LireEntier(parts.value(1)).value_or(0);
    if (number < 1 || !hasProductAt(cable, number - 1))
        return tr("Erreur(Numéro produit)");
    // The empty text before the first "#" is a part too, so "#1#SECTION" has 3 parts and
    // "#1#Cable#SECTION" has 4.
    const bool namesTable = parts.size() == 4;
    if (!namesTable && parts.size() != 3)
        return tr("Erreur(Codage)");

    const TNewProduitData& product = cable.LPd[number - 1];
    const QString ownTable = product.ClasseVide() ? cables->NomTableCable() : product.Classe;
    try {
        return linkedCableValue(*cables, namesTable ? parts[2] : ownTable, product.Code,
                                parts.last());
    } catch (const Error&) {
        return cableConnectionError();
    }
}

NotationResult NotationBDD(const TDefCable& cable, const CableLookup* cables)
{
    // Has to come before front(), which needs a first product.
    if (ProduitVide(cable, 0))
        return {{}, tr("Produit 1 non défini")};
    if (!cables)
        return {};
    if (cables->UseMemeBaseZVB())
        return {{}, tr("Colonne Notation absente dans la base")};
    try {
        return notationOf(cable.LPd.front(), *cables);
    } catch (const Error& failure) {
        return {{}, cableConnectionError() + ": " + failure.message()};
    }
}

} // namespace quimbel
