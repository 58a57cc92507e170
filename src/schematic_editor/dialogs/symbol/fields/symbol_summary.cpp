/*
 * Shows a read-only digest of the symbol being edited: its file, cross references, products and
 * special kind. The file line is written once at construction, and the three other labels are
 * filled from the draft at each follow, so follow has to run before they say anything. Tones mark
 * what needs attention.
 */
#include "schematic_editor/dialogs/symbol/fields/symbol_summary.h"

#include "core/model/document/folio_text.h"
#include "core/model/document/object_text.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/parts/product_owner.h"

namespace quimbel::zarvel {

namespace {

// Tries master first, then a symbol with no link, and what remains is a slave. For a slave, the
// master's ID is looked up in the schematic so that a broken link is reported as an error.
QString linkSummary(const TSchema& schema, const TSymbole& symbol)
{
    if (symbol.IsMaitre()) {
        return tr("Maître ( Symboles liés: %1 placé(s), %2 libre(s) )\n"
                  "( Contacts liés: %3 placé(s), %4 libre(s) )")
            .arg(symbol.NbRefCroisePlace())
            .arg(symbol.NbRefCroiseLibre())
            .arg(symbol.NbContactPlace())
            .arg(symbol.NbContactLibre());
    }
    if (!symbol.IsEsclave())
        return tr("Néant");
    const TParamRefCroise::Master& master = symbol.RefCroise.Maitre;
    if (!schema.ListS.SymboleID(master.ID))
        return tr("Erreur: Symbole maître non trouvé\n") + masterText(schema, symbol);
    return tr("Esclave ( Maître: %1, ID= %2, Index= %3 )")
        .arg(masterText(schema, symbol), QString::number(master.ID), QString::number(master.Index));
}

QString productSummary(const TSymbole& symbol)
{
    // Looks at the first three places only and skips the empty ones. With five products, all three
    // filled, the text has three lines and ends in "...( 5 produits au total )".
    constexpr int shownCount = 3;
    QStringList lines;
    for (int index = 0; index < shownCount; ++index) {
        if (!ProduitVide(symbol, index))
            lines << TexteProduitData(symbol, index);
    }
    const QString more = std::ssize(symbol.LPd) > shownCount
                             ? tr("...( %1 produits au total )").arg(symbol.LPd.size())
                             : QString();
    return lines.empty() ? tr("Néant") : lines.join('\n') + more;
}

} // namespace

// Describes the master itself when its ID is found in the schematic. Otherwise it falls back on
// the folio and ID kept in the slave's link, which remain readable without the master.
QString masterText(const TSchema& schema, const TSymbole& slave)
{
    const TParamRefCroise::Master& link = slave.RefCroise.Maitre;
    if (const TSymbole* master = schema.ListS.SymboleID(link.ID))
        return TexteInfo_RefCroise(schema, *master, 1);
    return tr("Maître non trouvé: %1, ID:%2")
        .arg(TexteFolio(schema, link.Folio, TCodeFormatFolio::f_space), QString::number(link.ID));
}

SymbolSummary::SymbolSummary(const SchematicSymbolForm& shared, const Form& page) : shared_(shared)
{
    const TSymbole& symbol = shared.draft;
    const Form group = page.group(tr("Informations"));
    group.info(
        "LabI2", tr("Fichier"),
        tr("%1.xsy   ( ID: %2 )").arg(symbol.PathName(), QString::number(symbol.RefCroise.ID)));
    links_ = group.info("LabRc3", tr("Ref. croisées:"));
    products_ = group.info("LabI4a", tr("Produits"));
    special_ = group.info("LabSpecial", tr("Spécial"));
}

void SymbolSummary::follow()
{
    const TSymbole& symbol = shared_.draft;
    // The same lookup as in linkSummary, so the error tone and the error text appear together.
    const bool orphan =
        symbol.IsEsclave() && !shared_.schema().ListS.SymboleID(symbol.RefCroise.Maitre.ID);
    links_->setText(linkSummary(shared_.schema(), symbol));
    setTone(links_, orphan ? Tone::error : Tone::normal);
    products_->setText(productSummary(symbol));
    // One incorrect product is enough to turn the whole text to the error tone.
    setTone(products_, NbProduitNonCorrects(symbol) > 0 ? Tone::error : Tone::normal);
    special_->setText(TexteSpecialQH(symbol.Divers.Special));
    setTone(special_, symbol.IsSpecial() ? Tone::warning : Tone::normal);
}

} // namespace quimbel::zarvel
