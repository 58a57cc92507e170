/*
 * Holds the program-wide product and cable connections and answers lookups for linked fields from
 * them. OuvrirBasesPermanentes closes both, reads the settings and opens what is in use, keeping
 * any failure text until JournalOuvertureBases reports it. The other functions read the same two
 * objects and give null, false or an empty list when there is no connection. DatabaseResolver
 * passes the lookups on to painters.
 */
#include "core/editor/products/permanent_bases.h"

#include "core/editor/products/cable_base.h"
#include "core/editor/products/product_base.h"
#include "core/formats/database/connection_string.h"
#include "core/foundation/error.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"
#include "core/model/cable/cable_links.h"
#include "core/model/symbol/operations/products.h"

namespace quimbel {

namespace {

template <typename Base>
struct PermanentBase {
    // Whether the program asked for this base, even if it is not connected; the report and the
    // refresh depend on it.
    bool used = false;
    std::optional<Base> connection;
    QString failure;

    // An Error is kept as text and goes no further, leaving `connection` empty.
    void open(const auto& settings)
    {
        try {
            connection.emplace(settings);
        } catch (const Error& error) {
            failure = error.message();
        }
    }
    const Base* get() const { return connection ? &*connection : nullptr; }
};

PermanentBase<ProductBase> permanentProductBase;
PermanentBase<CableBase> permanentCableBase;

// Has three outcomes: not active at start-up, connected, or failed. Only the last also raises a
// journal warning, with the stored failure text.
void reportOpening(const QString& title, const DatabaseOptions& options, const auto& base)
{
    if (!options.BasePermanente.Active) {
        journal().Texte(
            tr("L'utilisation de cette base n'est pas active. ( Au lancement de Zarvel )"));
        return;
    }
    // The string read from the settings may contain the password from the keyring, so it is masked
    // before it reaches the journal.
    journal().Texte(tr("Chaîne de connexion: ") + maskPasswords(options.ConnectionString));
    journal().LigneVide();
    const QString file = tr("Fichier: ") + NomFichierBase(options.ConnectionString);
    if (base.connection) {
        journal().Texte(QStringList{file, tr("Base de donnée active: OK")}, clGreen, fsBold);
        return;
    }
    const QString failed = tr("Erreur de création et/ou liaison avec la base de données");
    journal().Texte(QStringList{file, failed}, clRed, fsBold);
    JournalAvertissement(true, {title, file, failed, base.failure});
}

// The lookup returns plain text, so an error is recognised only by its beginning. The prefix must
// stay the same as in the error texts, in translation too.
LinkedValue linkedBaseValue(const QString& text)
{
    return {text, text.startsWith(tr("Erreur("))};
}

} // namespace

void OuvrirBasesPermanentes(bool useProducts, bool useCables)
{
    FermerBasesPermanentes();
    permanentProductBase.used = useProducts;
    permanentCableBase.used = useCables;

    // Read even when products are not used, because the cable base may borrow this connection
    // string.
    const TOptionZVBProduit products = LireOptionZVBProduit();
    if (useProducts && products.BasePermanente.Active)
        permanentProductBase.open(products.ConnectionString);

    TOptionZVCCable cables = LireOptionZVCCable();
    if (cables.UseMemeBaseZVB)
        cables.ConnectionString = products.ConnectionString;
    // A shared base is tried for cables only if the product connection is open. With
    // UseMemeBaseZVB set and `useProducts` false, the cable base therefore stays closed even if
    // `useCables` is true.
    const bool reachable = !cables.UseMemeBaseZVB || permanentProductBase.connection;
    if (useCables && cables.BasePermanente.Active && reachable)
        permanentCableBase.open(cables);
}

// Also clears the `used` flags and failure texts, and ends the life of every lookup pointer handed
// out before.
void FermerBasesPermanentes()
{
    permanentProductBase = {};
    permanentCableBase = {};
}

void refreshPermanentBases()
{
    // The flags are passed by value, so they survive the closing that resets them at the start of
    // the call.
    OuvrirBasesPermanentes(permanentProductBase.used, permanentCableBase.used);
}

void JournalOuvertureBases()
{
    beginJournalReport({}, tr("Ouverture des bases de données"));
    if (permanentProductBase.used) {
        const QString title = tr("Base de donnée Dusquel");
        journal().SousTitre(title);
        reportOpening(title, LireOptionZVBProduit(), permanentProductBase);
        journal().LigneVide();
    }
    if (permanentCableBase.used) {
        const QString title = tr("Base de donnée Trabel");
        journal().SousTitre(title);
        // A shared base is not reported twice; its outcome stands under the product title.
        if (const TOptionZVCCable cables = LireOptionZVCCable(); cables.UseMemeBaseZVB)
            journal().Texte(tr("Utilisation de la même base de donnée ( Dusquel )"));
        else
            reportOpening(title, cables, permanentCableBase);
    }
    endJournalReport();
}

const ProductLookup* permanentProducts()
{
    return permanentProductBase.get();
}

const CableLookup* permanentCables()
{
    return permanentCableBase.get();
}

const QStringList* permanentCableColumns()
{
    return permanentCableBase.connection ? &permanentCableBase.connection->SL_NomColonne()
                                         : nullptr;
}

bool IsColonneCable(const QString& name)
{
    const QStringList* columns = permanentCableColumns();
    return columns && columns->contains(name, Qt::CaseInsensitive);
}

QStringList ListerColonnesCable(const QString& table)
{
    return permanentCableBase.connection ? permanentCableBase.connection->columnsOf(table)
                                         : QStringList();
}

// Asks for the lookup at each call and keeps no pointer, since a refresh replaces the connection.
LinkedValue DatabaseResolver::productField(const TSymbole& symbol, int field) const
{
    return linkedBaseValue(ChampBDD(symbol, field, permanentProducts()));
}

LinkedValue DatabaseResolver::cableField(const TDefCable& cable, int field) const
{
    return linkedBaseValue(ChampBDD(cable, field, permanentCables()));
}

} // namespace quimbel
