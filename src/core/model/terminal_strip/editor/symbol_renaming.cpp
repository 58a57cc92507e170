#include "core/model/terminal_strip/editor/symbol_renaming.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/symbol/operations/names.h"
#include "core/model/wiring/reports/symbol_searches.h"

namespace quimbel {

namespace {

/// The composed form of a symbol's place, of which the strip's format chooses the parts.
constexpr int composedPosition = 2;

/// A name without separator, such as XC012, reads with the strip's name as its start.
ParsedTerminalName parsedName(const TSymbole& symbol)
{
    if (ParsedTerminalName parsed = symbol.IsBorneFR())
        return parsed;
    return symbol.IsBorneFR(noTerminalSeparator);
}

/// Without a separator nothing marks where the number starts, so its zeros go.
void dropLeadingZeros(TDesignBorne& designation)
{
    bool numeric = false;
    const qlonglong number = designation.Borne.toLongLong(&numeric);
    if (designation.Separateur == noTerminalSeparator && numeric)
        designation.Borne = QString::number(number);
}

/// Those that the search by separator finds, and those whose name runs straight into the number.
Selection<const TSymbole> symbolsOfStrip(const TSchema& schematic, const QString& strip)
{
    Selection<const TSymbole> symbols = ChercherBorneDuBornier(schematic.ListS, strip).symbols;
    for (const TSymbole& symbol : schematic.ListS) {
        if (!symbol.IsBorne() || symbol.IsBorneFR())
            continue;
        const ParsedTerminalName unseparated = symbol.IsBorneFR(noTerminalSeparator);
        if (unseparated && unseparated.Bornier == strip)
            symbols.push_back(&symbol);
    }
    return symbols;
}

} // namespace

QString stripSymbolPosition(const TSchema& schematic, const TBornier& strip, const TSymbole& symbol)
{
    return PositionSymbole(schematic, symbol, composedPosition, strip.Dim.Position.Format);
}

QString terminalSymbolName(const TSymbole& symbol, const QString& strip, const QString& level)
{
    const std::optional<QChar> separator = soleTerminalSeparator(symbol.Nom());
    return strip + (separator ? QString(*separator) : QString()) + level;
}

void renameStripSymbols(TSchema& schematic, const TBornier& strip, const QString& oldName)
{
    journal().SousTitre(tr("Bornier: ") + strip.name(), tr("Renommer les symboles bornes"));
    const Selection<const TSymbole> found = symbolsOfStrip(schematic, oldName);
    journal().Texte(tr("Liste ( Détaillée, avec étages ) des symboles bornes"), clBlack, fsBold);
    journal().Texte(tr("Nombre de symboles bornes sur le schéma: ") + QString::number(found.size()),
                    clBlack, fsBold);
    for (const TSymbole* symbol : found) {
        const QString place = symbol->Nom() + ", " + stripSymbolPosition(schematic, strip, *symbol);
        ParsedTerminalName parsed = parsedName(*symbol);
        if (!parsed) {
            JournalAvertissement(true, {tr("Symbole non renommé [ Erreur syntaxe borne ]"), place});
            continue;
        }
        parsed.Bornier = strip.name();
        dropLeadingZeros(parsed);
        TSymbole& renamed = schematic.ListS.change(*symbol); // The schematic is under an edit.
        RenommerBorne(renamed, parsed);
        journal().Texte(place + " --> " + renamed.Nom());
    }
}

} // namespace quimbel
