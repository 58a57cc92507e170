/*
 * Turns the terminals, cables, inputs and outputs, other symbols and texts of chosen folios into
 * lines of 24 fields, then renders those lines for a text file or a workbook. The symbol
 * generators select and sort through `symbolsOf`, then fill one `MarkerLineBuilder` per object,
 * whereas `textMarkers` sorts its texts itself. Fields have no place but their position, so the
 * order of the `add` calls is the order of the columns. `markerFileLines` and `markerSheetRows`
 * come last and work on finished lines alone.
 */
#include "core/model/document/reports/marker_lines.h"

#include "core/foundation/error.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/list/symbol_sorting.h"

#include <QSet>

namespace quimbel {

namespace {

constexpr int byName = 1;
constexpr int byFolioThenName = 31;
// Means no sort at all: `symbolsOf` tests for it and does not pass it to `TrierSelonOrdre`.
constexpr int listOrder = 0;
constexpr int spreadsheetFieldCount = markerFieldCount - 1;
const QString failed = QStringLiteral("Erreur");

// The selection keeps the list's order until it is sorted. `wanted` may be a plain member function
// such as `&TSymbole::IsBorne`, since `std::function` calls it on the symbol.
Selection<const TSymbole> symbolsOf(const FolioDocument& document, const TSetFolio& folios,
                                    const std::function<bool(const TSymbole&)>& wanted, int order)
{
    Selection<const TSymbole> symbols = document.ListS.select(
        [&](const TSymbole& symbol) { return folios.contains(symbol.Folio) && wanted(symbol); });
    if (order != listOrder)
        TrierSelonOrdre(symbols, order, TTriAlpha::taAlphaN);
    return symbols;
}

void addReferences(MarkerLineBuilder& line, const TSymbole& symbol, const ReferencePairs& wanted)
{
    // Only the first product is written. Without one, a wanted class or code still takes its pair,
    // with an empty value, so the later columns stay in place.
    const bool hasProduct = !symbol.LPd.empty();
    line.addIf(wanted.maker, "CONSTR", symbol.RefConstr.Nom)
        .addIf(wanted.makerRef1, "CONSTR_REF1", symbol.RefConstr.Ref1)
        .addIf(wanted.makerRef2, "CONSTR_REF2", symbol.RefConstr.Ref2)
        .addIf(wanted.productClass, "CLASSE", hasProduct ? symbol.LPd.front().Classe : QString())
        .addIf(wanted.productCode, "CODE", hasProduct ? symbol.LPd.front().Code : QString());
}

QString locationOf(const TSymbole& symbol)
{
    return symbol.VueArmoire.Localisation.Text;
}

/// Level 1 is written only when the strip also has the terminal's level 2.
QString terminalValue(const ParsedTerminalName& name, const QSet<QString>& terminalNames)
{
    if (name.Ecriture == TEcritureNomBorne::enb_Simple)
        return name.Borne;
    // With terminal "5" of strip "X1" and separator ":", level 2 gives "5:2". Level 1 gives "5:1"
    // if "X1:5:2" is among the names, else just "5".
    const QString levelled = name.Borne + name.Separateur;
    switch (name.Etage) {
    case 1: {
        const QString second =
            name.Bornier + name.Separateur + name.Borne + name.Separateur + QStringLiteral("2");
        return terminalNames.contains(second) ? levelled + QStringLiteral("1") : name.Borne;
    }
    case 2:
    case 3:
    case 4:
        return levelled + QString::number(name.Etage);
    // A level outside 1 to 4 gives an empty text; the caller still writes the "BORNE" pair.
    default:
        return {};
    }
}

// Either line break character is enough to split a row, so each is tested alone. Zones joined by
// line breaks in `textMarkers` do bring such values here.
bool quotesNeeded(const QString& value)
{
    return value.contains(';') || value.contains('"') || value.contains('\n') ||
           value.contains('\r');
}

} // namespace

MarkerLineBuilder& MarkerLineBuilder::add(const QString& key, const QString& value)
{
    // Tested before anything is written: the twelfth pair fills indices 22 and 23, the end of the
    // array, and a refused pair leaves the line as it was.
    if (pairs_ == markerPairCount)
        throw Error(
            tr("Une ligne de repère contient au maximum %1 informations.").arg(markerPairCount));
    line_[2 * pairs_] = key;
    line_[2 * pairs_ + 1] = value;
    ++pairs_;
    return *this;
}

// An unwanted pair leaves no gap: the next one added takes its place.
MarkerLineBuilder& MarkerLineBuilder::addIf(bool wanted, const QString& key, const QString& value)
{
    return wanted ? add(key, value) : *this;
}

int ReferencePairs::count() const
{
    return int(maker) + makerRef1 + makerRef2 + productClass + productCode;
}

bool FieldMarkers::any() const
{
    return name || value || field3 || field4 || references.count() > 0;
}

int SymbolMarkers::pairCount() const
{
    // Stands for "FOLIO", "SYMBOLE" and "LOC", which `symbolMarkers` always adds; change both
    // together. With name, value, two fields and the maker the sum is 3 + 2 + 2 + 1 = 8. With
    // everything ticked it is 3 + 2 + 6 + 5 = 16, four more than a line can take.
    constexpr int fixedPairs = 3;
    return fixedPairs + int(name) + value + int(std::ranges::count(fields, true)) +
           references.count();
}

bool TextMarkers::any() const
{
    return texts || allZoneLines || std::ranges::count(zoneLine, true) > 0;
}

MarkerLines terminalMarkers(const FolioDocument& document, const TSetFolio& folios,
                            const TerminalMarkers& settings)
{
    // Gathered from the whole document, not just the chosen folios, so that a second level drawn
    // on another folio still counts. It must be complete before the first line is built.
    QSet<QString> terminalNames;
    for (const TSymbole& symbol : document.ListS) {
        if (symbol.IsBorne())
            terminalNames.insert(symbol.Nom());
    }
    MarkerLines lines;
    for (const TSymbole* terminal : symbolsOf(document, folios, &TSymbole::IsBorne, byName)) {
        MarkerLineBuilder line;
        // A name that cannot be parsed still gets its line, with "Erreur" in the three fixed
        // values, so the terminal is not lost from the file and its references are kept.
        if (const ParsedTerminalName name = terminal->IsBorneFR())
            line.add("BORNIER", name.Bornier)
                .add("LOC", locationOf(*terminal))
                .add("BORNE", terminalValue(name, terminalNames));
        else
            line.add("BORNIER", failed).add("LOC", failed).add("BORNE", failed);
        addReferences(line, *terminal, settings.references);
        lines.push_back(line.line());
    }
    return lines;
}

MarkerLines fieldMarkers(const FolioDocument& document, const TSetFolio& folios, bool inputsOutputs,
                         const FieldMarkers& settings)
{
    const auto kind = inputsOutputs ? &TSymbole::IsEntreeSortie : &TSymbole::IsCable;
    MarkerLines lines;
    for (const TSymbole* symbol : symbolsOf(document, folios, kind, byName)) {
        MarkerLineBuilder line;
        line.addIf(settings.name, "NOM", symbol->Champ[1].Text)
            .addIf(settings.value, "VALEUR", symbol->Champ[2].Text)
            .addIf(settings.field3, "CHAMP 3", symbol->Champ[3].Text)
            .addIf(settings.field4, "CHAMP 4", symbol->Champ[4].Text);
        addReferences(line, *symbol, settings.references);
        lines.push_back(line.line());
    }
    return lines;
}

QStringList splitSymbolFilter(const QString& filter)
{
    // The separators are tried in this order, whatever their order in the text, and only the first
    // one found splits it: "K-1.Q" gives "K-1" and "Q". A text without any of them is returned as
    // a single word, even when empty.
    for (const QChar separator : {u'.', u'-', u':', u';'}) {
        if (filter.contains(separator))
            return filter.split(separator);
    }
    return {filter};
}

MarkerLines symbolMarkers(const FolioDocument& document, const TSetFolio& folios,
                          const SymbolMarkers& settings)
{
    const QStringList words =
        settings.filtered ? splitSymbolFilter(settings.filter) : QStringList();
    const auto wanted = [&](const TSymbole& symbol) {
        // A symbol of one of these four kinds needs its own setting; one that is of none of them
        // passes straight to the name filter.
        if ((symbol.IsEsclave() && !settings.slaves) || (symbol.IsBorne() && !settings.terminals) ||
            (symbol.IsCable() && !settings.cables) ||
            (symbol.IsEntreeSortie() && !settings.inputsOutputs))
            return false;
        // One matching word is enough. Empty words, as left by "K1.", are skipped because each
        // name contains the empty text; a filter made only of empty words therefore lists nothing.
        return !settings.filtered || std::ranges::any_of(words, [&](const QString& word) {
            return !word.isEmpty() && symbol.Nom().contains(word, Qt::CaseSensitive);
        });
    };
    MarkerLines lines;
    const int order = settings.inListOrder ? listOrder : byFolioThenName;
    for (const TSymbole* symbol : symbolsOf(document, folios, wanted, order)) {
        MarkerLineBuilder line;
        line.add("FOLIO", TexteFolio(document, symbol->Folio, TCodeFormatFolio::f_))
            .add("SYMBOLE", symbol->Nom())
            .add("LOC", locationOf(*symbol))
            .addIf(settings.name, "NOM", symbol->Champ[1].Text)
            .addIf(settings.value, "VALEUR", symbol->Champ[2].Text);
        // The array starts at field 3: `fields[0]` is field 3 and `fields[5]` is field 8.
        for (int field = 3; field <= 8; ++field)
            line.addIf(settings.fields[field - 3], "CHAMP " + QString::number(field),
                       symbol->Champ[field].Text);
        addReferences(line, *symbol, settings.references);
        lines.push_back(line.line());
    }
    return lines;
}

MarkerLines textMarkers(const FolioDocument& document, const TSetFolio& folios,
                        const TextMarkers& settings)
{
    const auto byTextIgnoringCase = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    };
    MarkerLines lines;
    if (settings.texts) {
        QStringList texts;
        for (const TTexte* text : document.ListT.GarderSelonFolio(folios))
            texts << text->Text[0];
        // The sort is stable, so texts that differ only in letter case keep the document's order.
        std::ranges::stable_sort(texts, byTextIgnoringCase);
        for (const QString& text : texts)
            lines.push_back(MarkerLineBuilder().add("TEXTE", text).line());
    }

    std::vector<QStringList> zones;
    for (const TZoneTexte* zone : document.ListZt.GarderSelonFolio(folios))
        zones.push_back(zone->Line);
    std::ranges::stable_sort(zones, [&](const QStringList& a, const QStringList& b) {
        // `value(0)` gives an empty text for a zone without lines, where `[0]` would be out of
        // range.
        return byTextIgnoringCase(a.value(0), b.value(0));
    });
    const auto zoneLine = [&](const QString& text) {
        lines.push_back(MarkerLineBuilder().add("ZONE TEXTE", text).line());
    };
    for (const QStringList& zone : zones) {
        if (!settings.allZoneLines) {
            for (int line = 0; line < int(settings.zoneLine.size()); ++line) {
                // A zone may have fewer lines than the four that can be ticked; the missing ones
                // produce no marker.
                if (settings.zoneLine[line] && line < zone.size())
                    zoneLine(zone[line]);
            }
        } else if (settings.zoneLines == ZoneLines::perLine) {
            std::ranges::for_each(zone, zoneLine);
        } else {
            // Gives one marker per zone. A zone without lines still yields one, with an empty
            // value, whereas the branch above yields none for it.
            zoneLine(zone.join(settings.zoneLines == ZoneLines::joinedBySpaces ? " " : "\r\n"));
        }
    }
    return lines;
}

QStringList markerFileLines(const MarkerLines& lines, QChar separator)
{
    // With another separator the fields are written as they are, without quotes.
    const bool quoting = separator == u';';
    QStringList result;
    for (const MarkerLine& line : lines) {
        QStringList fields;
        for (const QString& field : line) {
            if (quoting && quotesNeeded(field))
                fields << '"' + QString(field).replace('"', "\"\"") + '"';
            else
                fields << field;
        }
        result << fields.join(separator);
    }
    return result;
}

QList<QStringList> markerSheetRows(const MarkerLines& lines)
{
    QList<QStringList> rows;
    for (const MarkerLine& line : lines)
        rows << QStringList(line.begin(), line.begin() + spreadsheetFieldCount);
    return rows;
}

} // namespace quimbel
