/*
 * Holds pins with the wire number that reaches them, answers questions about one number and writes
 * the records as text or CSV lines. The caller fills the records, with Symbole and Broche set, as
 * both are dereferenced unchecked. The two exports take their rows from lines(), which follows the
 * order of records, so any sorting comes before an export. MethodeTri decides which column comes
 * first, and OptionInsertion whether pin texts appear.
 */
#include "core/model/wiring/reports/wire_number_list.h"

#include "core/foundation/text/compare.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/symbol.h"

#include <QSet>

namespace quimbel {
namespace {

constexpr int listColumnWidth = 20;

// Quotes a value only when a separator, a quote or a line break in it would upset the row. Inner
// quotes are doubled, so a"b becomes "a""b".
QString csvValue(QString value)
{
    if (value.contains(';') || value.contains('"') || value.contains('\n') || value.contains('\r'))
        return '"' + value.replace('"', "\"\"") + '"';
    return value;
}

} // namespace

bool TSymNum::IsThisNumero(const QString& number) const
{
    return TextesEgaux(Numero, number);
}

// Collects addresses in a set, so a symbol met through several pins counts once: two pins of one
// symbol on the same number give 1 for Symbole and 2 for Broche.
int TListSymNum::countReached(const QString& number, bool countTerminals, auto member) const
{
    QSet<const void*> reached;
    for (const TSymNum& record : records) {
        if (record.IsThisNumero(number) && (countTerminals || !record.Symbole->IsBorne()))
            reached.insert(record.*member);
    }
    return int(reached.size());
}

int TListSymNum::NbSymboleConnecte(const QString& number, bool countTerminals) const
{
    return countReached(number, countTerminals, &TSymNum::Symbole);
}

int TListSymNum::NbBrocheConnecte(const QString& number, bool countTerminals) const
{
    return countReached(number, countTerminals, &TSymNum::Broche);
}

// The first record with the number decides, so the result depends on the order of records. Null
// means either that no record has the number or that this first pin is not wired.
const TFilBus* TListSymNum::FilDuNumero(const QString& number) const
{
    const auto found = std::ranges::find_if(
        records, [&](const TSymNum& record) { return record.IsThisNumero(number); });
    return found == records.end() ? nullptr : found->FilBus;
}

QString TListSymNum::NumNomBroche(const TBroche& pin) const
{
    QStringList parts;
    if (OptionInsertion.NumBroche)
        parts << pin.Num;
    if (OptionInsertion.NomBroche)
        parts << pin.Nom;
    return parts.join("  ");
}

TListSymNum TListSymNum::ExtraireFolio(int folio) const
{
    TListSymNum extract{{}, MethodeTri, OptionInsertion};
    std::ranges::copy_if(records, std::back_inserter(extract.records),
                         [folio](const TSymNum& record) { return record.Symbole->Folio == folio; });
    return extract;
}

// Leaves MethodeTri as it is, although inColumnOrder reads it: the two have to agree, or the
// groups made in lines() are split up.
void TListSymNum::TrierSelonOrdre(TMethodeTri order)
{
    std::ranges::stable_sort(records, [order](const TSymNum& a, const TSymNum& b) {
        if (order == TMethodeTri::mtParFolio && a.Symbole->Folio != b.Symbole->Folio)
            return a.Symbole->Folio < b.Symbole->Folio;
        return ComparerTexte(a.Symbole->Nom(), b.Symbole->Nom()) < 0;
    });
}

QStringList TListSymNum::inColumnOrder(const QString& symbol, const QString& pin,
                                       const QString& number, const QString& folio) const
{
    QStringList device = {symbol};
    if (OptionInsertion.NumBroche || OptionInsertion.NomBroche)
        device << pin;
    return MethodeTri == TMethodeTri::mtParSymbole ? device + QStringList{number, folio}
                                                   : QStringList{folio, number} + device;
}

QStringList TListSymNum::lines(const FolioDocument& document, const QString& groupBreak,
                               auto format) const
{
    QStringList result;
    QString group;
    for (const TSymNum& record : records) {
        const QStringList values =
            inColumnOrder(record.Symbole->Nom(), NumNomBroche(*record.Broche), record.Numero,
                          TexteFolio(document, record.Symbole->Folio, TCodeFormatFolio::f_));
        // The group starts empty, so a break also precedes the first record, unless its first
        // column is empty.
        if (OptionInsertion.LigneVide && values.front() != group)
            result << groupBreak;
        group = values.front();
        result << format(values);
    }
    return result;
}

QStringList TListSymNum::EcrireFichier_TXT(const FolioDocument& document) const
{
    // Labels pass through inColumnOrder like the values, so both have the same order and drop the
    // pin column together.
    const QStringList labels =
        inColumnOrder(tr("Symbole: "), tr("Broche: "), tr("Numéro: "), tr("Folio: "));
    return lines(document, QString(), [&](const QStringList& values) {
        QString line;
        for (qsizetype column = 0; column < values.size(); ++column)
            line += CompleterParEspaces(labels[column] + values[column], listColumnWidth);
        return line;
    });
}

QStringList TListSymNum::EcrireFichier_CSV(const FolioDocument& document) const
{
    const auto csvLine = [](QStringList values) {
        std::ranges::transform(values, values.begin(), csvValue);
        return values.join(';');
    };
    QStringList result = lines(document, "\r", csvLine);
    result.prepend(csvLine(inColumnOrder(tr("Symbole"), tr("Broche"), tr("Numéro"), tr("Folio"))));
    return result;
}

} // namespace quimbel
