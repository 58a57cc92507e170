/*
 * Makes and undoes the links between masters and slaves. A link is stored twice, as an entry in
 * the master's LRe and as RefCroise.Maitre in the slave, and the code here writes or clears both
 * ends together. DefinirLiaison gives out the identifiers and appends an entry, then bindSlave
 * fills it in and points the slave back to it. LibererEsclave_Tous walks the entries and frees
 * each slave found through the index, with optional renaming and journal lines.
 */
#include "core/model/schematic/cross_references/linking.h"

#include "core/foundation/journal/journal.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/symbol/list/symbol_links.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/operations/links.h"

namespace quimbel {

namespace {

// Used for the master's position shown in the slave, while bindSlave lets its caller choose the
// format of the positions kept in the master's entry.
constexpr int composedPositionFormat = 2;

QString folioOfLinkedSymbol(const FolioDocument& document, const TSymbole& symbol)
{
    return TexteFolio(document, symbol.Folio, TCodeFormatFolio::f_space);
}

// Writes the heading only; the lines for the slaves are added by the callers.
void reportMaster(const FolioDocument& document, const TSymbole& master, const QString& title)
{
    journal().LigneVide();
    journal().Texte(title, clBlue, fsBold);
    journal().Texte(
        tr("maître: %1: %2 ( %3 )")
            .arg(folioOfLinkedSymbol(document, master), master.Nom(), master.PathName()),
        clBlack, fsBold);
}

void releaseSlave(const FolioDocument& document, TRefCroise& entry, TSymbole& slave,
                  SlaveRelease options)
{
    // Kept before the renaming, because the journal line gives the new name first and then this
    // one.
    const QString formerName = slave.Nom();
    // Frees the master's end, and the next call the slave's. Doing only one would leave a link
    // that disagrees with itself.
    entry.LibererEsclave();
    slave.InitRefC_Partiel();
    if (options.Renommer)
        RenommerEx(slave);
    if (!options.Informer)
        return;

    QString line = tr("esclave: %1: %2 ( %3 )")
                       .arg(folioOfLinkedSymbol(document, slave), entry.PathName(), slave.Nom());
    if (options.Renommer)
        line += tr("   ( Anciennement: %1 )").arg(formerName);
    journal().Texte(line);
}

} // namespace

// Builds a pool of identifiers for a single link. For a series, the overload taking a pool avoids
// going through the symbols each time.
bool DefinirLiaison(FolioDocument& document, TSymbole& master, TSymbole& slave, int RefC_Champ2)
{
    IdentifierPool identifiers(document.ListS);
    return DefinirLiaison(document, master, slave, RefC_Champ2, identifiers);
}

bool DefinirLiaison(FolioDocument& document, TSymbole& master, TSymbole& slave, int RefC_Champ2,
                    IdentifierPool& identifiers)
{
    // Both refusals come before the first change, so a false result leaves the two symbols
    // untouched.
    if (&master == &slave || !LiaisonMaitreValide(master, slave))
        return false;

    // An existing master keeps its ID, because the slaves it already has refer to it by that
    // number.
    if (!master.IsMaitre()) {
        master.RefCroise.Nature = TNatRefCroise::nMaitre;
        master.RefCroise.ID = identifiers.NewID();
    }
    // Must precede bindSlave, which copies this ID into the master's entry.
    slave.RefCroise.ID = identifiers.NewID();
    master.LRe.emplace_back().Fichier = slave.Divers.Fichier;
    // The new entry is the last one: a master that had two entries now has three, and the slave
    // gets index 2.
    bindSlave(document, master, int(master.LRe.size()) - 1, slave, composedPositionFormat);

    slave.Champ[1].Visible = true;
    // masterPositionAsDesigned, like any other value, leaves the visibility of field 2 as it was.
    if (RefC_Champ2 == masterPositionShown || RefC_Champ2 == masterPositionHidden)
        slave.Champ[2].Visible = RefC_Champ2 == masterPositionShown;
    return true;
}

// The entry must already exist; what it held about a former slave is overwritten, but that slave
// is not told.
void bindSlave(const FolioDocument& document, TSymbole& master, int entry, TSymbole& slave,
               int format)
{
    // The master's table decides which parts of a position are shown, in both directions.
    const TSetAffPosition parts = master.RefCroise.Tableau.AffP;
    TRefCroise& taken = master.LRe.at(entry);
    taken.Libre = false;
    // Assigns the whole record, so a member not named here falls back to its default. The position
    // is a text made now and does not follow the slave if it moves later.
    taken.Esclave = {.ID = slave.RefCroise.ID,
                     .Folio = slave.Folio,
                     .Position = PositionSymbole(document, slave, format, parts),
                     .TypNoNc = slave.RefCroise.TypNoNc,
                     .TypCta = slave.RefCroise.TypCta};
    taken.AffecterContact(slave);
    // Runs after AffecterContact so that the positions are written on the contacts as that call
    // leaves them.
    for (TContact& contact : taken.Contacts.LCt)
        contact.Position = PositionContact(document, contact, slave, format, parts);

    slave.RefCroise.Nature = TNatRefCroise::nEsclave;
    // These are the values the link check compares: the index must equal the entry's place in LRe
    // and the folio must be the master's.
    slave.RefCroise.Maitre = {.ID = master.RefCroise.ID, .Index = entry, .Folio = master.Folio};
    slave.Champ[1].Text = master.Nom();
    // With no valid folio for the master, field 2 keeps its former text.
    if (document.FolioValide(master.Folio))
        slave.Champ[2].Text = PositionSymbole(document, master, composedPositionFormat, parts);
}

int LibererEsclave_Tous(FolioDocument& document, TSymbole& master, SlaveRelease options)
{
    return LibererEsclave_Tous(document, SymbolIndex(document.ListS), master, options);
}

int LibererEsclave_Tous(const FolioDocument& document, const SymbolIndex& index, TSymbole& master,
                        SlaveRelease options)
{
    if (options.Informer)
        reportMaster(document, master, tr("Rendre indépendant un symbole lié: "));

    int count = 0;
    for (TRefCroise& entry : master.LRe) {
        // An entry for which the index gives no slave of this master is neither freed nor counted.
        if (TSymbole* slave = index.ownSlaveOf(master, entry)) {
            releaseSlave(document, entry, *slave, options);
            ++count;
        }
    }
    // Comes after the loop, which still needs the entries and the master's identity to find the
    // slaves.
    if (options.SupRef)
        master.InitRefC_SupLien();
    return count;
}

// Only writes the journal and deletes nothing. It needs the links intact, so it has to be called
// before the slaves are removed.
void reportSlaveDeletion(const FolioDocument& document, const SymbolIndex& index,
                         const TSymbole& master)
{
    reportMaster(document, master, tr("Suppression d'un symbole lié: "));
    for (const TRefCroise& entry : master.LRe) {
        if (const TSymbole* slave = index.ownSlaveOf(master, entry)) {
            journal().Texte(
                tr("esclave: %1: %2: %3")
                    .arg(folioOfLinkedSymbol(document, *slave), slave->Nom(), entry.PathName()));
        }
    }
}

void RefC_CopierChamp34(FolioDocument& document, const FootprintFieldCopy& what,
                        const ProductLookup* products)
{
    const SymbolIndex index(document.ListS);
    for (const TSymbole& master : document.ListS) {
        for (TSymbole* slave : ChercherEsclave(index, master)) {
            const QString position =
                PositionSymbole(document, *slave, composedPositionFormat, {rFo, rVe, rHo});
            journal().Texte(tr("   - %1: Symbole %2: Informations recopiées depuis ( maître %3 ): ")
                                .arg(position, slave->Nom(), TexteInfo_sansGNF(master, 5)),
                            clBlack, fsItalic);
            // CopierChamp34 does the copying and returns the lines to report; it runs once, when
            // the loop starts.
            for (const QString& line : CopierChamp34(*slave, master, what, products))
                journal().Texte(line);
            journal().LigneVide();
        }
    }
}

} // namespace quimbel
