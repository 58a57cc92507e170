/*
 * Builds marker lines, one per cable definition or one per distinct wire number. Cable lines take
 * their values from the definition's texts, the database or linked spreadsheet cells. Number lines
 * first gather the texts on the chosen folios, then each text's lowest folio, then the pins and
 * symbols it reaches, and join the three through the case-folded text.
 */
#include "core/model/wiring/reports/schematic_markers.h"

#include "core/foundation/text/compare.h"
#include "core/foundation/text/translate.h"
#include "core/model/cable/cable_links.h"
#include "core/model/document/folio_text.h"
#include "core/model/product/text_code.h"
#include "core/model/schematic/links/linked_cells.h"
#include "core/model/schematic/schematic.h"
#include "core/model/wiring/reports/pin_numbers.h"

#include <QSet>

#include <map>

namespace quimbel {

namespace {

constexpr int byDesignatorNaturally = 2;

QString designatorOf(const TSchema& schema, const QString& text, const Workbook* workbook)
{
    // The text stands as it is unless it is a spreadsheet link and the schematic's link is
    // permanent.
    if (!isSpreadsheetLink(CodeTexteDe(text)) || !LiaisonXLS_IsPermanente(schema.LiaisonXLS))
        return text;
    const CellLookup cell = lookUpCell(workbook, text, schema.LiaisonXLS.IsTextFormated);
    // On failure the link text stays in front of the message, so the marker shows which link did
    // not resolve.
    return cell.failed ? text + ':' + cell.text : cell.text;
}

QString fieldOf(const TSchema& schema, const TDefCable& cable, int field, const Workbook* workbook)
{
    const QString& text = cable.Champ[field].Text;
    // Tested before the spreadsheet link, so a database field takes its value from the database
    // even when its text looks like a link.
    if (IsChampBDD(cable, field))
        return ChampBDD(cable, field, nullptr);
    if (isSpreadsheetLink(CodeTexteDe(text)))
        return lookUpCell(workbook, text, schema.LiaisonXLS.IsTextFormated).text;
    return text;
}

/// What a number reaches, gathered in one pass over the pins.
struct NumberReach {
    // Sets, so a symbol with two pins on the same number counts as one symbol and two pins.
    QSet<const TBroche*> pins;
    QSet<const TSymbole*> symbols;
    const TFilBus* firstWire = nullptr;
};

QString designationOf(const TFilBus* wire, const T30CaracFil& wireTypes)
{
    if (!wire)
        return tr("Erreur");
    // The first matching type in the table gives the designation.
    const auto type = std::ranges::find_if(
        wireTypes, [&](const TCaracFil& each) { return CaracFilEgale(each, *wire); });
    return type == wireTypes.end() ? tr("Erreur") : type->Designation;
}

} // namespace

bool CableDefinitionMarkers::any() const
{
    return designator || std::ranges::count(fields, true) > 0 || productClass || productCode;
}

MarkerLines cableDefinitionMarkers(const TSchema& schema, const TSetFolio& folios,
                                   const CableDefinitionMarkers& settings,
                                   const std::array<QString, 6>& fieldNames,
                                   const Workbook* workbook)
{
    Selection<const TDefCable> cables = schema.ListDCa.GarderSelonFolio(folios);
    // Stable, so cables with equal designators keep their list order.
    std::ranges::stable_sort(cables, [](const TDefCable* a, const TDefCable* b) {
        return ComparerRepere(a->Repere.Text, b->Repere.Text) < 0;
    });
    MarkerLines lines;
    for (const TDefCable* cable : cables) {
        MarkerLineBuilder line;
        line.addIf(settings.designator, "REPERE",
                   designatorOf(schema, cable->Repere.Text, workbook));
        for (int field = 1; field <= 6; ++field) {
            const QString key =
                settings.optionNames ? fieldNames[field - 1] : "CHAMP " + QString::number(field);
            // The value is looked up even when the field is not wanted, since arguments are
            // evaluated before addIf decides.
            line.addIf(settings.fields[field - 1], key, fieldOf(schema, *cable, field, workbook));
        }
        // A cable may have no product. The test must guard front() whatever the settings, because
        // both values below are computed in any case.
        const bool hasProduct = !cable->LPd.empty();
        line.addIf(settings.productClass, "CLASSE",
                   hasProduct ? cable->LPd.front().Classe : QString())
            .addIf(settings.productCode, "CODE", hasProduct ? cable->LPd.front().Code : QString());
        lines.push_back(line.line());
    }
    return lines;
}

MarkerLines wireNumberMarkers(const TSchema& schema, const TSetFolio& folios,
                              const WireNumberMarkers& settings, bool linkByNumber,
                              const T30CaracFil& wireTypes)
{
    // Texts compare without regard to case: a number is known by its folded text.
    std::map<QString, QString> shownText;
    // try_emplace keeps the first spelling met, so "k1" after "K1" is shown as "K1".
    for (const TNumero* number : schema.ListN.GarderSelonFolio(folios))
        shownText.try_emplace(number->Text.toCaseFolded(), number->Text);
    QHash<QString, int> firstFolio;
    // Goes over the whole schematic, not just the chosen folios. A number on folios 2 and 5 has 2
    // as its first folio even when only 5 is chosen.
    for (const TNumero& number : schema.ListN) {
        const QString key = number.Text.toCaseFolded();
        const auto known = firstFolio.find(key);
        if (known == firstFolio.end())
            firstFolio.insert(key, number.Folio);
        else
            *known = std::min(*known, number.Folio);
    }

    QHash<QString, NumberReach> reach;
    for (const TSymNum& record : ListerNumerosDesBroches(schema, folios, linkByNumber).records) {
        const QString key = record.Numero.toCaseFolded();
        // Passes over pins whose text is no number of the chosen folios, which normally includes
        // "?" and the text for unconnected pins.
        if (!shownText.contains(key))
            continue;
        NumberReach& reached = reach[key];
        // Noted before terminals are skipped, so a number that reaches only terminals still gets
        // its wire's designation.
        if (!reached.firstWire)
            reached.firstWire = record.FilBus;
        if (record.Symbole->IsBorne() && !settings.countTerminals)
            continue;
        reached.pins.insert(record.Broche);
        reached.symbols.insert(record.Symbole);
    }

    std::vector<std::pair<QString, QString>> numbers(shownText.begin(), shownText.end());
    std::ranges::stable_sort(numbers, [&](const auto& a, const auto& b) {
        // Equal first folios fall through to the natural text order. Each key is known in
        // `firstFolio`, as the chosen numbers are part of the whole list.
        if (settings.byFirstFolio && firstFolio[a.first] != firstFolio[b.first])
            return firstFolio[a.first] < firstFolio[b.first];
        return ComparerRepere(a.second, b.second) < 0;
    });
    MarkerLines lines;
    for (const auto& [key, text] : numbers) {
        // A number that no pin reaches gets an empty entry here, and its line shows zero counts
        // and "Erreur" as designation.
        const NumberReach& reached = reach[key];
        const QString pins = QString::number(reached.pins.size());
        lines.push_back(
            MarkerLineBuilder()
                .add("NUMERO", text)
                .add("NB_NUMERO", pins)
                .add("FOLIO_DEP", TexteFolio(schema, firstFolio[key], TCodeFormatFolio::f_))
                .add("NB_SYM", QString::number(reached.symbols.size()))
                .add("NB_BRO", pins)
                .add("DESIGNATION", designationOf(reached.firstWire, wireTypes))
                .line());
    }
    return lines;
}

} // namespace quimbel
