/*
 * Writes a strip to the journal as an optional title with its folio and terminal count, then one
 * line per level.
 */
#include "core/model/terminal_strip/generation/strip_journal.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/schematic/schematic.h"

namespace quimbel {

void JournalEnTeteBornier(const TSchema& schema, const TBornier& strip, int count)
{
    Journal& out = journal();
    out.LigneVide();
    out.SousTitre(tr("Bornier: ") + strip.name() + " - " +
                      TexteFolio(schema, strip.Folio, TCodeFormatFolio::f_space),
                  tr("Liste des bornes du bornier"));
    out.Texte(tr("Nombre de bornes: %1").arg(count), clBlack, fsBold);
    out.LigneVide();
}

// The header counts terminals while the ranks number levels: two terminals of 2 and 1 levels give
// a count of 2 and ranks 1 to 3.
void JournalBornesDuBornier(const TSchema& schema, const TBornier& strip, bool withHeader)
{
    if (withHeader)
        JournalEnTeteBornier(schema, strip, strip.LBorne.size());
    Journal& out = journal();
    const QString ranked = tr("Rang %1: Borne ");
    int rank = 0;
    for (const TBorne& terminal : strip.LBorne) {
        for (const TEtageBorne& level : terminal.levels()) {
            // The rank is substituted before the terminal's text is appended, so a "%1" in that
            // text stays as it is.
            QString line = ranked.arg(++rank) + level.NumBorne.Text;
            if (level.Dessin != TDessinBorne::dbAucun)
                line += " [" + TexteDessinBorne(level.Dessin) + "]";
            out.Texte(line);
        }
    }
}

} // namespace quimbel
