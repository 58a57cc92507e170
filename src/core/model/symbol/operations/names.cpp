/*
 * Reads the family of a symbol, or the strip of a terminal, out of its name, and builds filters on
 * the result. The filters go through AbrUserFR, which treats terminals by separator and other
 * symbols by their letters. A name that yields no letters is an empty optional, and no filter
 * accepts it. RenommerBorne goes the other way and writes the name field.
 */
#include "core/model/symbol/operations/names.h"

#include "core/foundation/text/characters.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/number_parsing.h"
#include "core/model/symbol/symbol.h"

namespace quimbel {

namespace {

/// Of a name that starts and ends with a number: "12K3" gives 12K.
std::optional<QString> withoutFinalNumber(const QString& name)
{
    // The dash counts as part of a number, so "-K3" gives "-K". The letter count comes first: it
    // keeps front() and back() from being called on an empty name.
    constexpr QStringView numberCharacters = u"-0123456789";
    if (CompterLettres(name) == 0 || !numberCharacters.contains(name.front()) ||
        !numberCharacters.contains(name.back()))
        return {};
    return EnleverCaracteresFinaux(name, numberCharacters);
}

std::optional<QString> stripOfTerminal(const TSymbole& terminal, std::optional<QChar> separator)
{
    if (separator) {
        const ParsedTerminalName parsed = terminal.IsBorneFR(*separator);
        return parsed ? std::optional(parsed.Bornier) : std::nullopt;
    }
    // Without a given separator, each one is tried in table order from index 1, and the first that
    // can read the name decides. The nested call always has a separator, so it goes no deeper.
    for (std::size_t index = 1; index < terminalSeparators.size(); ++index) {
        if (const auto strip = stripOfTerminal(terminal, terminalSeparators[index]))
            return strip;
    }
    return {};
}

} // namespace

std::optional<QString> AbrFiltreValide(const TSymbole& symbol)
{
    const QString& name = symbol.Nom();
    if (symbol.IsBorne())
        return {};
    // "KM12" ends here with KM. A name whose prefix is blank has no family, and the later steps
    // are not tried.
    if (const auto parts = SeparerPrefixeNombre(name))
        return TexteBlanc(parts->text) ? std::nullopt : std::optional(parts->text);
    if (const auto start = withoutFinalNumber(name))
        return start;
    return TexteBlanc(name) || EstEntier(name) ? std::nullopt : std::optional(name);
}

std::optional<QString> AbrUserFR(const TSymbole& symbol, std::optional<QChar> separator)
{
    const QString& name = symbol.Nom();
    if (symbol.IsBorne())
        return stripOfTerminal(symbol, separator);
    if (name.isEmpty())
        return {};
    if (CompterChiffres(name) == 0)
        return name;

    // A leading dash is set aside while the rest is split, then put back: "-KM12" is read as KM12
    // and gives "-KM". A two-character name such as "-1" is split whole.
    const int dashLength = name.size() > 2 && name.startsWith(u'-') ? 1 : 0;
    if (const auto parts = SeparerPrefixeNombre(name.mid(dashLength)))
        return QString(name.left(dashLength) + parts->text);
    return withoutFinalNumber(name);
}

bool AbrUserFRDansFiltre(const TSymbole& symbol, const QStringList& filter, QChar separator)
{
    const auto letters = AbrUserFR(symbol, separator);
    return letters && filter.contains(*letters, Qt::CaseInsensitive);
}

bool DansFiltre(const TSymbole& symbol, const QString& strip, QChar separator, int lowest,
                int highest)
{
    // Strip and number are read with the same separator. The number must be an integer, and both
    // bounds are included: with bounds 1 and 5, terminal 5 passes and 6 does not.
    const auto letters = AbrUserFR(symbol, separator);
    const ParsedTerminalName parsed = symbol.IsBorneFR(separator);
    if (!letters || !parsed || !TextesEgaux(*letters, strip))
        return false;
    const auto number = LireEntier(parsed.Borne);
    return number && lowest <= *number && *number <= highest;
}

bool DansFiltre(const TSymbole& symbol, const QStringList& accepted, const NameFilter& exceptions)
{
    const auto letters = AbrUserFR(symbol);
    // The two answers must differ. With KM accepted and KM3 and Q1 as exceptions, KM1 passes, KM3
    // does not, and Q1 passes although Q is not accepted.
    return letters &&
           accepted.contains(*letters, Qt::CaseInsensitive) != exceptions.contains(symbol.Nom());
}

void RenommerBorne(TSymbole& terminal, const TDesignBorne& designation)
{
    terminal.Champ[1].Text = designation.name();
}

void RenommerBorne(TSymbole& terminal, TTypeIncrement strip, TTypeIncrement number)
{
    terminal.Champ[1].Text = steppedTerminalName(terminal.Nom(), strip, number);
}

} // namespace quimbel
