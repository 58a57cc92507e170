/*
 * Reads terminal names in two ways. PremierBornier, BornierExiste and BorneDuBornier parse the
 * names on chosen folios through terminalsOn, with one given separator. BorneFRExiste parses
 * nothing: it walks the whole list and has namesTerminal match each terminal's name against the
 * wanted strip and number, whatever the letter case.
 */
#include "core/model/symbol/list/terminal_search.h"

#include "core/foundation/text/number_parsing.h"
#include "core/model/symbol/symbol_list.h"

namespace quimbel {

namespace {

std::vector<TDesignBorne> terminalsOn(const TListSym& symbols, const TSetFolio& folios,
                                      QChar separator)
{
    std::vector<TDesignBorne> terminals;
    for (const TSymbole* symbol : symbols.GarderSelonFolio(folios)) {
        if (!symbol->IsBorne())
            continue;
        if (const ParsedTerminalName parsed = symbol->IsBorneFR(separator))
            terminals.push_back(parsed);
    }
    return terminals;
}

} // namespace

bool namesTerminal(QStringView name, QStringView strip, QStringView terminal,
                   std::optional<QChar> separator)
{
    // Without a separator the test runs once per known one, and a single match is enough.
    if (!separator) {
        return std::ranges::any_of(terminalSeparators, [&](QChar candidate) {
            return namesTerminal(name, strip, terminal, candidate);
        });
    }

    // Cuts `part` off the front of `name` when it is there, so each call goes on where the last
    // one stopped. An empty part is found and cuts nothing.
    const auto skip = [&name](QStringView part) {
        const bool found = name.startsWith(part, Qt::CaseInsensitive);
        name = name.sliced(found ? part.size() : 0);
        return found;
    };
    // For noTerminalSeparator the mark is empty, so skipping it succeeds and strip, terminal and
    // level may touch.
    const QStringView mark(&*separator, *separator == noTerminalSeparator ? 0 : 1);
    if (!skip(strip) || !skip(mark) || !skip(terminal))
        return false;
    // Only a level may follow: the mark and one digit from 1 to maxTerminalLevel. With strip X1,
    // terminal 2 and a dot, X1.2 leaves nothing and matches, while X1.23 leaves "3" and fails.
    return name.isEmpty() || (skip(mark) && name.size() == 1 && name[0] >= u'1' &&
                              name[0].unicode() <= u'0' + maxTerminalLevel);
}

const TSymbole* BorneFRExiste(const TListSym& symbols, const QString& strip,
                              const QString& terminal, std::optional<QChar> separator)
{
    for (const TSymbole& symbol : symbols) {
        if (symbol.IsBorne() && namesTerminal(symbol.Nom(), strip, terminal, separator))
            return &symbol;
    }
    return nullptr;
}

QString PremierBornier(const TListSym& symbols, const TSetFolio& folios, QChar separator)
{
    const std::vector<TDesignBorne> terminals = terminalsOn(symbols, folios, separator);
    return terminals.empty() ? QString() : terminals.front().Bornier;
}

bool BornierExiste(const TListSym& symbols, const TSetFolio& folios, const QString& strip,
                   QChar separator)
{
    return std::ranges::count(terminalsOn(symbols, folios, separator), strip,
                              &TDesignBorne::Bornier) > 0;
}

TerminalRange BorneDuBornier(const TListSym& symbols, const TSetFolio& folios, const QString& strip,
                             QChar separator)
{
    // Starts at 1 to 1 and only widens: terminals 5 and 7 give 1 to 7, and an unknown strip gives
    // 1 to 1.
    TerminalRange range;
    for (const TDesignBorne& terminal : terminalsOn(symbols, folios, separator)) {
        if (const auto number = LireEntier(terminal.Borne); number && terminal.Bornier == strip)
            range = {std::min(range.BorneMin, *number), std::max(range.BorneMax, *number)};
    }
    return range;
}

} // namespace quimbel
