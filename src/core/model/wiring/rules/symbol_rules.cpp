// The rules of the general analysis that bear on symbols and their pins.

#include "core/foundation/files/path_resolver.h"
#include "core/foundation/files/symbol_libraries.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/symbol/generated/cabinet_view.h"
#include "core/model/symbol/list/symbol_index.h"
#include "core/model/symbol/list/terminal_search.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/operations/links.h"
#include "core/model/symbol/operations/netlist.h"
#include "core/model/wiring/rules/general_analysis.h"

namespace quimbel {
namespace {

// Follows the cross-reference entries of the master to their symbols. An entry that leads to no
// symbol is skipped, so the result can be shorter than LRe, or empty.
Selection<const TSymbole> slavesWithCabinetView(const TSymbole& master,
                                                const ConstSymbolIndex& index)
{
    Selection<const TSymbole> slaves;
    for (const TRefCroise& entry : master.LRe) {
        if (const TSymbole* slave = index.slaveOf(entry); slave && HasVueArmoire(*slave))
            slaves.push_back(slave);
    }
    return slaves;
}

/// One of the slaves can be placed in a cabinet.
bool VRE_OptVueArm1(const Selection<const TSymbole>& slaves)
{
    // False for an empty list, so a master without any slave that has a cabinet view fails this
    // option.
    return std::ranges::any_of(slaves, [](const TSymbole* slave) {
        return HasVueArmoire_Fichier(*slave) || HasVueArmoire_Taille(*slave);
    });
}

/// The slaves disagree on their cabinet view.
bool VRE_OptVueArm2(const Selection<const TSymbole>& slaves)
{
    // Each slave is compared with the first, without regard to case. An empty list gives false and
    // never reaches front(); a single slave is compared with itself and agrees.
    return std::ranges::any_of(slaves, [&](const TSymbole* slave) {
        return TexteVueArmoire(*slave).compare(TexteVueArmoire(*slaves.front()),
                                               Qt::CaseInsensitive) != 0;
    });
}

/// The few names worth testing against each terminal of a strip.
QStringList namesStartingWith(const QString& strip, const Selection<const TSymbole>& terminals)
{
    QStringList names;
    for (const TSymbole* terminal : terminals) {
        // A prefix only narrows the choice: for a strip "X1", names that start with "X10" pass
        // too. The exact match is left to namesTerminal().
        if (terminal->Nom().startsWith(strip, Qt::CaseInsensitive))
            names << terminal->Nom();
    }
    return names;
}

} // namespace

// Works in passes over the symbols. The first fills firstOfName completely, so that the later ones
// find the holder of a name whether it stands before or after the symbol being tested.
void GeneralAnalysis::checkNames()
{
    NameList firstOfName;
    for (const TSymbole& symbol : schema_.ListS) {
        if (includes(Rule::UnnamedSymbol) && symbol.Nom().isEmpty())
            report(Rule::UnnamedSymbol, symbol, tr("Symbole non nommé"));
        // Keeps the first holder of each name in list order. Supplies stay out, so whatever the
        // map returns is not a supply. The map is filled whatever the options, since three rules
        // read it.
        if (!symbol.IsAlim() && !firstOfName.contains(symbol.Nom()))
            firstOfName.insert(symbol.Nom(), &symbol);
    }
    checkDuplicateNames(firstOfName);

    for (const TSymbole& symbol : schema_.ListS) {
        const TSymbole* first = firstOfName.value(symbol.Nom());
        if (includes(Rule::NameOfSupply) && first && symbol.IsAlim()) {
            // The mark goes on the symbol that holds the name, while the information describes the
            // supply.
            report(Rule::NameOfSupply, {first->Folio, first->Origine},
                   tr("Un symbole et une alimentation ne|peuvent avoir le même nom: %1")
                       .arg(symbol.Nom()),
                   symbolInfo(symbol));
        }
    }
    for (const TSymbole& symbol : schema_.ListS) {
        // The first holder may be the cabinet view symbol itself, and the mark then goes on it. It
        // is null when only supplies bear the name.
        const TSymbole* first = firstOfName.value(symbol.Nom());
        if (includes(Rule::CabinetViewSymbol) && first && symbol.IsVueArmoire())
            report(Rule::CabinetViewSymbol, *first,
                   tr("Symbole|vue armoire: %1").arg(symbol.Nom()));
    }
}

void GeneralAnalysis::checkDuplicateNames(const NameList& firstOfName)
{
    if (!includes(Rule::DuplicateName))
        return;
    for (const TSymbole& symbol : schema_.ListS) {
        const TSymbole* first = firstOfName.value(symbol.Nom());
        // Supplies must be tested first: they are not in the map, so first can be null for them,
        // whereas any other symbol has at least itself there. Symbols are compared with the first
        // holder only: of three unlinked symbols named K1, the second and the third are each
        // reported against the first. Symbols joined by the same cross reference may share a name.
        if (symbol.IsAlim() || first == &symbol || LiaisonMemeRefCroise(symbol, *first))
            continue;
        report(Rule::DuplicateName, symbol,
               tr("Nom de symbole|double : %1 ( avec %2 %3 )")
                   .arg(symbol.Nom(), first->Nom(), symbolPosition(*first)));
    }
}

void GeneralAnalysis::checkSimulation()
{
    if (!includes(Rule::NotSimulable))
        return;
    for (const TSymbole& symbol : schema_.ListS) {
        if (!IsSimulable_Pelgor(symbol))
            report(Rule::NotSimulable, symbol, tr("Symbole|non simulable"));
    }
}

void GeneralAnalysis::checkCabinetViews()
{
    if (!includes(Rule::CabinetViewMissing))
        return;
    // Both options judge a master by its slaves, so either one limits the whole rule to masters.
    // With neither, every symbol is checked, but only for its own size.
    const bool mastersOnly = options_.OptVueArm1 || options_.OptVueArm2;
    const ConstSymbolIndex index(schema_.ListS);
    for (const TSymbole& symbol : schema_.ListS) {
        if (mastersOnly && !symbol.IsMaitre())
            continue;
        checkCabinetViewSize(symbol);

        const auto slaves = slavesWithCabinetView(symbol, index);
        const auto reportSlaves = [&](const QString& fault) {
            // The fault carries the "|", so the symbol's name joins the first line of the mark.
            // The count in the information is that of all cross-reference entries, not just of the
            // slaves kept above.
            report(Rule::CabinetViewMissing, {symbol.Folio, symbol.Origine},
                   symbol.Nom() + ':' + fault,
                   tr("Symboles liés placés: %1").arg(symbol.LRe.size()));
        };
        // The two helpers answer in opposite senses: the first is true when the slaves are in
        // order, hence the negation, the second when they disagree.
        if (options_.OptVueArm1 && !VRE_OptVueArm1(slaves))
            reportSlaves(tr("Aucune vue armoire|pour les symboles (esclaves) liés"));
        if (options_.OptVueArm2 && VRE_OptVueArm2(slaves))
            reportSlaves(tr("Vue armoire différente|pour les symboles (esclaves) liés"));
    }
}

// Does not test the rule itself and relies on checkCabinetViews() having done so.
void GeneralAnalysis::checkCabinetViewSize(const TSymbole& symbol)
{
    // A size is needed only for a symbol that is to be placed and has no cabinet view file.
    if (!symbol.VueArmoire.APlacer || HasVueArmoire_Fichier(symbol))
        return;
    const QString& size = symbol.VueArmoire.Dimension.Taille;
    if (size.isEmpty()) {
        report(Rule::CabinetViewMissing, symbol,
               tr("Vue armoire non affectée|et taille vide: %1").arg(symbol.Nom()));
    } else if (!HasVueArmoire_Taille(symbol)) {
        // Here a size was entered but is not valid, so its text is given as information; an empty
        // one has nothing to show.
        report(Rule::CabinetViewMissing, {symbol.Folio, symbol.Origine},
               tr("Vue armoire non affectée|et taille non valide: %1").arg(symbol.Nom()), size);
    }
}

void GeneralAnalysis::checkCabinetViewFiles()
{
    if (!includes(Rule::CabinetViewFile))
        return;
    // With either option, only symbols that take part in a master and slave link are looked at.
    const bool linkedOnly = options_.OptVueArm1 || options_.OptVueArm2;
    const auto symbols = schema_.ListS.select([&](const TSymbole& symbol) {
        return symbol.VueArmoire.APlacer && HasVueArmoire_Fichier(symbol) &&
               (!linkedOnly || symbol.IsMaitreOrEsclave());
    });
    // The folders are listed once for all symbols, and not at all when no symbol needs them.
    const QStringList folders = symbols.empty() ? QStringList() : ListerSousDossiersSymboles();

    // Remembers the answer for each file name, so that a view shared by many symbols is searched
    // for once. The folder of the view is not part of the key: the search covers all the listed
    // folders, and view.Dossier serves only in the message.
    QHash<QString, bool> present;
    for (const TSymbole* symbol : symbols) {
        const TDossierFichier& view = symbol->VueArmoire.SymboleArmoire;
        const QString file = view.Fichier + ".xsy";
        if (!present.contains(file)) {
            present[file] = std::ranges::any_of(
                folders, [&](const QString& folder) { return findPath(file, folder).has_value(); });
        }
        if (!present[file]) {
            report(Rule::CabinetViewFile, {symbol->Folio, symbol->Origine},
                   tr("%1:Vue armoire affectée|non valide (Fichier absent)").arg(symbol->Nom()),
                   view.Dossier + '\\' + file);
        }
    }
}

// Goes from the symbols to the terminals; checkStripTerminals() goes the other way under the same
// rule.
void GeneralAnalysis::checkTerminalSymbols()
{
    if (!includes(Rule::TerminalMatch))
        return;
    for (const TSymbole* symbol : schema_.ListS.select(std::mem_fn(&TSymbole::IsBorne))) {
        const ParsedTerminalName name = symbol->IsBorneFR();
        // A name that cannot be parsed has no terminal to look for, so a symbol gets one of the
        // two findings at most.
        if (!name)
            report(Rule::TerminalMatch, *symbol,
                   tr("Symbole borne|Nom de borne non valide: %1").arg(symbol->Nom()));
        else if (!schema_.ListB.BorneExiste(TPaysBornier::pbFR, name))
            report(Rule::TerminalMatch, *symbol,
                   tr("Symbole borne:|Pas de borne correspondante: %1").arg(symbol->Nom()));
    }
}

void GeneralAnalysis::checkStripTerminals()
{
    if (!includes(Rule::TerminalMatch))
        return;
    const auto symbols = schema_.ListS.select(std::mem_fn(&TSymbole::IsBorne));
    for (const TBornier& strip : schema_.ListB) {
        const QString& stripName = strip.Nom.Text[0];
        // Narrowed once per strip, so that each terminal is tested against a few names instead of
        // all the symbols.
        const QStringList names = namesStartingWith(stripName, symbols);
        const QString info =
            tr("Bornier %1: %2")
                .arg(stripName, PositionPoint(schema_, strip.Origine, strip.Folio, 1, {rCo}));
        for (const TBorne& terminal : strip.LBorne) {
            // Levels count from 1 up to and including NbEtage(). Each level has its own number and
            // is reported at its own point.
            for (int level = 1; level <= terminal.NbEtage(); ++level) {
                const QString& number = terminal.Etage[level].NumBorne.Text;
                const auto isIt = [&](const QString& name) {
                    return namesTerminal(name, stripName, number);
                };
                // A level without a number needs no symbol, and testing that first spares the
                // search.
                if (!terminal.AvecNumero(level) || std::ranges::any_of(names, isIt))
                    continue;
                report(Rule::TerminalMatch, {strip.Folio, terminal.Etage[level].A1},
                       tr("Borne sans symbole borne|correspondant: Bornier: %1, Borne: %2")
                           .arg(stripName, number),
                       info);
            }
        }
    }
}

void GeneralAnalysis::checkPins()
{
    // The starting points of the cable entries are gathered once, so that each pin needs only a
    // lookup.
    QSet<FolioPoint> entries;
    for (const TEntreCable& entry : schema_.ListE)
        entries.insert({entry.Folio, entry.A1});
    for (const TSymbole& symbol : schema_.ListS) {
        for (const TBroche& pin : symbol.LBr) {
            if (symbol.BrocheVisible(pin))
                checkPin(symbol, pin, entries);
        }
    }
}

void GeneralAnalysis::checkPin(const TSymbole& symbol, const TBroche& pin,
                               const QSet<FolioPoint>& entries)
{
    const FolioPoint place{symbol.Folio, pin.Pos};
    const auto reportPin = [&](Rule rule, const QString& fault) {
        report(rule, place, tr("%1:%2 de %3").arg(fault, pin.Num, symbol.Nom()),
               symbolInfo(symbol));
    };
    // The count includes the pin itself, so 1 is the normal case and 2 means that another visible
    // pin shares the place. Both pins are then tested, each from its own symbol.
    if (includes(Rule::PinOnPin) && pins_.countVisible(place) > 1)
        reportPin(Rule::PinOnPin, tr("Broches reliées|non correctement"));
    if (includes(Rule::PinAlongWire) && conductors_.countPassing(place) > 0)
        reportPin(Rule::PinAlongWire, tr("Broche non reliée sur|une extrémité du conducteur"));
    // A cable entry that starts on the pin connects it as well as the end of a conductor does. A
    // conductor that merely passes does not: such a pin can meet both this rule and the one
    // before.
    if (includes(Rule::LoosePin) && conductors_.endingAt(place).empty() && !entries.contains(place))
        reportPin(Rule::LoosePin, tr("Broche non reliée"));
}

} // namespace quimbel
