/*
 * Writes the contents of a strip to the journal and recomputes the position texts of its levels.
 * The ranks shown run through all levels of the strip and start from 1, whereas the stored `Rang`
 * of the records starts from 0. `JournalBornier` only reads the strip. `RecalculerPositions`
 * changes the texts in the levels but lays nothing out, so the strip has to be regenerated
 * afterwards for them to show.
 */
#include "core/model/terminal_strip/editor/strip_journal.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/editor/symbol_renaming.h"
#include "core/model/terminal_strip/editor/terminal_symbol_index.h"

namespace quimbel {

namespace {

QString levelLine(int rank, const TBorne& terminal, int level)
{
    return tr("Rang %1: Borne %2").arg(rank).arg(terminal.Etage[level].NumBorne.Text);
}

} // namespace

QString stripFolioLabel(const TSchema& schematic, const TBornier& strip)
{
    return TexteFolio(schematic, strip.Folio, TCodeFormatFolio::f_space);
}

void JournalTitreBornier(const TSchema& schematic, const TBornier& strip, const QString& subtitle)
{
    journal().Titre(tr("Bornier: ") + strip.name() + " - " + stripFolioLabel(schematic, strip),
                    subtitle);
}

void JournalBornier(const TSchema& schematic, const TBornier& strip, const QString& subtitle)
{
    journal().LigneVide();
    JournalTitreBornier(schematic, strip, subtitle);
    journal().Texte(tr("Nombre de borne: ") + QString::number(strip.LBorne.size()), clBlack,
                    fsBold);
    // `rank` counts levels and `position` counts terminals. After a first terminal with 2 levels,
    // the second one has position 2 and its first level has rank 3.
    int rank = 1;
    int position = 1;
    for (const TBorne& terminal : strip.LBorne) {
        const QString ordinal = TexteOrdinal(tr("Borne"), position++, true);
        for (int level = 1; level <= terminal.NbEtage(); ++level) {
            QString line = tr("Rang %1, %2: Borne %3 ( Etage %4 )")
                               .arg(rank++)
                               .arg(ordinal, terminal.Etage[level].NumBorne.Text)
                               .arg(level);
            // The drawing is named only for levels that have one.
            if (terminal.AvecDessin(level))
                line += " [" + TexteDessinBorne(terminal.Etage[level].Dessin) + "]";
            journal().Texte(line);
        }
    }
}

void RecalculerPositions(const TSchema& schematic, TBornier& strip)
{
    journal().SousTitre(tr("Recalcul des positions des bornes"));
    journal().Texte(tr("Bornier ") + strip.name() + ": " + tr("Nouvelles positions des bornes") +
                        ": ",
                    clBlack, fsBold);
    // Built once for the whole strip, so that the symbols are not gone through again for each
    // level.
    const TerminalSymbolIndex symbols(schematic.ListS);
    int rank = 1;
    for (TBorne& terminal : strip.LBorne) {
        // `rank` advances in the loop header, so levels without a position are counted too and the
        // ranks match those of `JournalBornier`.
        for (int level = 1; level <= terminal.NbEtage(); ++level, ++rank) {
            TEtageBorne& deck = terminal.Etage[level];
            if (!terminal.AvecNumero(level)) {
                // A level without a number gets no position; clearing the text keeps an earlier
                // one from staying behind.
                deck.PosBorne.Text.clear();
                journal().Texte(levelLine(rank, terminal, level) + ": " +
                                TexteDessinBorne(deck.Dessin) + " ( " +
                                tr("Position non calculée") + " )");
            } else if (const TSymbole* symbol = symbols.find(deck.InfoGen.SymboleBorne)) {
                // The symbol is looked up by the name stored in the level, so that name must match
                // the one in the schematic for a position to be found.
                deck.PosBorne.Text = stripSymbolPosition(schematic, strip, *symbol);
                journal().Texte(levelLine(rank, terminal, level) + " -->  " + deck.PosBorne.Text);
            } else {
                // The marker is stored in the level as well as journalled, and so replaces a
                // position that no longer holds.
                deck.PosBorne.Text = tr("[Non trouvé]");
                journal().Texte(levelLine(rank, terminal, level) + " -->  " + tr("[Non trouvé]") +
                                " " + tr("( Pas de symbole borne de nom:") +
                                deck.InfoGen.SymboleBorne);
            }
        }
    }
    journal().LigneVide();
}

} // namespace quimbel
