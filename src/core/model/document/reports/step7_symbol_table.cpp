/*
 * Turns a list of symbols into lines of TAB-separated text. ConstruireLignesSeq first sorts the
 * symbols by the chosen position, then builds one line for each from the ticked parts.
 */
#include "core/model/document/reports/step7_symbol_table.h"

#include "core/model/document/reports/input_output_list.h"
#include "core/model/symbol/list/symbol_sorting.h"
#include "core/model/symbol/symbol.h"

namespace quimbel {
namespace {

constexpr int lastFieldSort = 7;

// Follows the order of step7SortLabels: positions 0 to 7 are fields 1 to 8, and position 8, like
// one out of range, sorts by folio.
int sortCode(int position)
{
    if (position >= 0 && position <= lastFieldSort)
        return position + 1;
    return sortByFolio;
}

} // namespace

QStringList step7SortLabels()
{
    QStringList labels = symbolContentLabels(symbol_content::lastField);
    return labels << NomColonne(symbol_content::folioNumber);
}

QStringList ConstruireLignesSeq(const FolioDocument& document, ConstSymbols symbols,
                                const Step7Settings& settings, const GeneratorContext& context)
{
    TrierSelonOrdre(symbols, sortCode(settings.sortPosition), TTriAlpha::taAlphaN);
    const SymbolCells cells = inputOutputCells(document, context, {}, {});
    QStringList lines;
    lines.reserve(int(symbols.size()));
    for (const TSymbole* symbol : symbols) {
        QString line;
        for (const std::optional<int>& code : settings.parts) {
            // An unticked part adds no TAB either: codes 1 and 3 alone give TAB, field 1, TAB,
            // field 3.
            if (code)
                line += u'\t' + cells.text(*symbol, 0, *code);
        }
        lines << line;
    }
    return lines;
}

} // namespace quimbel
