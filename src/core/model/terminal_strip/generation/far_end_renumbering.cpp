/*
 * Renumbers the terminals of each strip from 1, in the order of the equipment found at the far end
 * of their links. For each strip, `Renumbering` looks up the far ends, sorts the terminals by them
 * and then renames the terminal symbols; each step relies on what the one before stored in the
 * terminals. A strip with stacked terminals is reported and left alone. In a simulation the
 * terminals of the analysis are still sorted and renumbered, but the symbols of the schematic keep
 * their names.
 */
#include "core/model/terminal_strip/generation/far_end_renumbering.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/generation/terminal_analysis.h"

namespace quimbel {
namespace {

QString renumberingCaption()
{
    return tr("Renommer les bornes pour trier par aboutissants ( Extérieur platine )");
}

QString farEndText(const TSchema& schema, const FarEnd& far)
{
    // A terminal whose link leads to no symbol still gets a text, so callers need not check.
    if (!far.Symbole)
        return tr("Symbole non trouvé");
    return tr("Aboutissant: %1 Broche %2 [%3]")
        .arg(far.Symbole->Nom(), far.Broche, PositionSymbole(schema, *far.Symbole, 1));
}

void reportStackedStrip(const TSchema& schema, const TerminalAnalysis::Strip& strip)
{
    JournalAvertissement(
        true, {tr("Bornier: ") + strip.name,
               tr("Ce bornier ne peut être trié par aboutissants car il contient des bornes à "
                  "étages."),
               tr("Seuls les borniers  n'ayant que des bornes simples peuvent être triés par "
                  "aboutissants.")});
    Journal& out = journal();
    out.SousTitre(tr("Bornier: ") + strip.name,
                  tr("Nombre de bornes: %1").arg(strip.terminals.size()));
    out.Texte(tr("Liste des bornes du bornier"), clBlack, fsBold);
    for (const TGenBorneFR& terminal : strip.terminals.items()) {
        // The terminal is named after the symbol of its highest used level. If there is none, name
        // and position are left out and the terminal's own number has to identify it.
        const TSymbole* symbol = terminal.Etage[terminal.EtageMaxUtilise()].SymboleBorne;
        const QString start =
            (symbol ? symbol->Nom() + ": " + PositionSymbole(schema, *symbol, 1) : QString()) +
            ": " + tr("Borne ") + terminal.DesignBorne.Borne + ": ";
        if (terminal.IsBorneSimple())
            out.Texte(start + tr("Borne simple"));
        else
            out.Texte(start + tr("Borne à étage ( %1 )").arg(terminal.NbEtageUtilise()), clRed,
                      fsBold);
    }
}

class Renumbering {
public:
    Renumbering(TSchema& schema, TerminalAnalysis& analysis,
                const StripGenerationSettings& settings, const LinkSources& sources)
        : schema_(schema), analysis_(analysis), settings_(settings), sources_(sources)
    {
        // The analysis gives its symbols as const; this table leads from each one to the writable
        // symbol of the schematic. It holds addresses, so symbols must not be added to or removed
        // from `ListS` while this object is in use.
        for (TSymbole& symbol : schema.ListS)
            writable_.insert(&symbol, &symbol);
    }

    void strip(TerminalAnalysis::Strip& strip)
    {
        // The steps below work on level 1 alone and read its symbol without a null check, so a
        // strip with stacked terminals must not get past this point.
        if (!strip.terminals.HasQueBorneSimple()) {
            reportStackedStrip(schema_, strip);
            return;
        }
        findFarEnds(strip);
        sort(strip);
        rename(strip);
    }

private:
    bool detailed() const { return settings_.actions.detailedJournal; }

    void detail(const TerminalAnalysis::Strip& strip, const QString& step) const
    {
        journal().Texte(tr("Détail: Bornier %1 / %2").arg(strip.name, step), clRed, fsBold);
    }

    void findFarEnds(TerminalAnalysis::Strip& strip)
    {
        if (detailed()) {
            journal().LigneVide();
            detail(strip, tr("Etape 1 : Recherche des aboutissants"));
        }
        for (TGenBorneFR& terminal : strip.terminals.items()) {
            TGenBorneEtage& level = terminal.Etage[1];
            const ConnectedEquipment far = ChercherTexteMaterielConnecte(
                schema_, sources_, settings_.links, level.SymboleBorne->Nom(), false);
            // Stored in the terminal itself, so that the far end travels with it through the sort
            // and is at hand for the later reports.
            level.Aboutissant = {far.symbol, far.pin};
            if (detailed()) {
                journal().Texte(tr("Borne %1 [%2: %3] / ")
                                    .arg(terminal.DesignBorne.Borne, level.SymboleBorne->Nom(),
                                         analysis_.position(schema_, *level.SymboleBorne, 1)) +
                                farEndText(schema_, level.Aboutissant));
            }
        }
    }

    void sort(TerminalAnalysis::Strip& strip)
    {
        const LinkFilter* filter = sources_.filter;
        // Sorting by the filter's list takes a filter that is present, valid and in use. If one of
        // these is lacking, the terminals are sorted by far end instead.
        if (settings_.actions.order == FarEndOrder::filter && filter && filter->Valide &&
            filter->Used) {
            if (detailed())
                detail(strip, tr("Etape 2 : Après tri selon filtre"));
            strip.terminals.SortSelonListe(filter->SLOui);
        } else {
            // The filter was asked for but cannot serve: the change of order is reported even when
            // the detailed journal is off.
            if (settings_.actions.order == FarEndOrder::filter) {
                JournalErreurImportante(true,
                                        {tr("Tri dans l'ordre du filtre \" Nature des liaisons \""),
                                         tr("Non réalisé car le filtre est incorrect."),
                                         tr("A la place est donc réalisé: "),
                                         tr("Tri alphabétique selon les aboutissants")});
            } else if (detailed()) {
                detail(strip, tr("Etape 2 : Après tri par aboutissants"));
            }
            strip.terminals.SortParAboutissant();
        }
        if (!detailed())
            return;
        for (const TGenBorneFR& terminal : strip.terminals.items()) {
            journal().Texte(tr("Borne %1 / ").arg(terminal.DesignBorne.Borne) +
                            farEndText(schema_, terminal.Etage[1].Aboutissant));
        }
    }

    void rename(TerminalAnalysis::Strip& strip)
    {
        detail(strip, tr("Etape 3 : Renommer les symboles bornes"));
        const QString separator = settings_.separatorText();
        // A name just given must not be taken for an old one further on.
        QHash<QString, const TSymbole*> pending;
        // Collects the old names before the first change. If the sorted terminals were 3, 1, 2,
        // the first becomes 1 while the former 1 still waits for its turn; it is found here under
        // its old name and becomes 2.
        for (const TGenBorneFR& terminal : strip.terminals.items())
            pending.insert(terminal.Etage[1].SymboleBorne->Nom(), terminal.Etage[1].SymboleBorne);
        int rank = 0;
        for (TGenBorneFR& terminal : strip.terminals.items()) {
            // The old name is rebuilt from the terminal's number, so this must come before the
            // number is replaced.
            const QString oldName = strip.name + separator + terminal.DesignBorne.Borne;
            terminal.DesignBorne.Borne = QString::number(++rank);
            const QString newName = strip.name + separator + terminal.DesignBorne.Borne;
            const TSymbole* symbol = pending.take(oldName);
            // No waiting symbol has the rebuilt name: the journal shows it and no symbol is
            // renamed. The terminal has already taken its new number, so the numbers of the strip
            // run on without a gap.
            if (!symbol) {
                journal().Texte(tr("Erreur: ") + oldName + "--> " + newName);
                continue;
            }
            QString line = tr("%1 devient %2 ( %3 ) / ")
                               .arg(oldName, newName,
                                    TexteFolio(schema_, symbol->Folio, TCodeFormatFolio::f_space)) +
                           farEndText(schema_, terminal.Etage[1].Aboutissant);
            // The drawing named in the symbol's second field is added to the line when one is
            // recognised.
            const TDessinBorne drawing = DessinBorneDepuisTexte(symbol->Champ[2].Text);
            if (drawing != TDessinBorne::dbAucun)
                line += " [" + tr("Borne ") + TexteDessinBorne(drawing) + "]";
            journal().Texte(line);
            // A simulation goes no further than the journal line above.
            if (!settings_.actions.simulate) {
                analysis_.validSymbols.remove(symbol->Nom());
                // The symbol must belong to the schematic's list, from which the table of writable
                // symbols was made.
                writable_.value(symbol)->Champ[1].Text = newName;
                analysis_.validSymbols.insert(newName, symbol);
            }
        }
        strip.terminals.SortParNumero();
    }

    TSchema& schema_;
    TerminalAnalysis& analysis_;
    const StripGenerationSettings& settings_;
    const LinkSources& sources_;
    QHash<const TSymbole*, TSymbole*> writable_;
};

} // namespace

void RenommerBornesParAboutissant(TSchema& schema, TerminalAnalysis& analysis,
                                  const StripGenerationSettings& settings,
                                  const LinkSources& sources)
{
    journal().SousTitre(renumberingCaption(), tr("Liste des bornes renommées: "));
    // One object serves all strips, so the table of writable symbols is built once.
    Renumbering renumbering(schema, analysis, settings, sources);
    for (TerminalAnalysis::Strip& strip : analysis.strips)
        renumbering.strip(strip);
}

} // namespace quimbel
