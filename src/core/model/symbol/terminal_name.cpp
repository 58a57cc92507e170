/*
 * Splits a terminal's name into strip, terminal and an optional level, joins them again, and steps
 * the strip or the terminal up or down. The separator decides how a name is parsed: without one
 * the number is cut off from its prefix, with one the count of separators tells whether a level
 * follows. The separators sit in one table where index 0 stands for none, and the searches and
 * labels share that index.
 */
#include "core/model/symbol/terminal_name.h"

#include "core/foundation/line_format/syntax.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "core/model/object/object_list.h"

namespace quimbel {

namespace {

constexpr int terminalSeparatorCount = int(terminalSeparators.size());

// A name that contains any known separator is refused here. For "X12" split into the prefix "X"
// and the number 12, the strip is "X" and the terminal "12".
TErreurBorne parseUnseparated(const QString& name, TDesignBorne& designation)
{
    const auto parts = SeparerPrefixeNombre(name);
    if (IndexSeparateurDansTexte(name) != 0 || !parts)
        return TErreurBorne::ebFR_ErreurAnalyse;
    designation.Bornier = parts->text;
    designation.Borne = QString::number(parts->number);
    return TErreurBorne::ebFR_OK;
}

TErreurBorne parseStripAndTerminal(const QStringList& parts, TDesignBorne& designation)
{
    // The count is checked before the parts are indexed. With "" and "5" the strip's name is
    // missing, with "X1" and "" the terminal's number; if both are empty, the missing name is
    // reported.
    if (parts.size() < 2)
        return TErreurBorne::ebFR_PasNumBorne;
    if (parts[0].isEmpty())
        return TErreurBorne::ebFR_PasNom;
    if (parts[1].isEmpty())
        return TErreurBorne::ebFR_PasNumBorne;
    designation.Bornier = parts[0];
    designation.Borne = parts[1];
    return TErreurBorne::ebFR_OK;
}

TErreurBorne parseWithLevel(const QStringList& parts, TDesignBorne& designation)
{
    // Set before any check, so a designation that fails below is still marked as one with a level.
    designation.Ecriture = TEcritureNomBorne::enb_AvecEtage;
    if (parts.size() != 3)
        return TErreurBorne::ebFR_ErreurAnalyse;
    if (const auto error = parseStripAndTerminal(parts, designation);
        error != TErreurBorne::ebFR_OK)
        return error;

    // Text that is not a number becomes 0 and is refused by the same range test as a level below
    // 1.
    const int level = LireEntier(parts[2]).value_or(0);
    if (level < 1 || level > maxTerminalLevel)
        return TErreurBorne::ebFR_EtageNonValide;
    designation.Etage = level;
    return TErreurBorne::ebFR_OK;
}

// With ':' as separator, "X1:5" has one and gives strip and terminal, while "X1:5:2" has two and
// adds level 2. Three or more are an error.
TErreurBorne parseSeparated(const QString& name, QChar separator, TDesignBorne& designation)
{
    switch (name.count(separator)) {
    case 0:
        return TErreurBorne::ebFR_PasSepara;
    case 1:
        return parseStripAndTerminal(DecouperTexte(name, separator), designation);
    case 2:
        return parseWithLevel(DecouperTexte(name, separator), designation);
    default:
        return TErreurBorne::ebFR_TropSeparaIden;
    }
}

// Any step other than tiRien and tiInc counts down.
QString steppedNumber(const QString& text, TTypeIncrement step)
{
    if (step == TTypeIncrement::tiRien)
        return text;
    return step == TTypeIncrement::tiInc ? IncrementerNumeroTexte(text)
                                         : DecrementerNumeroTexte(text);
}

} // namespace

QString TDesignBorne::name() const
{
    const QString separator = Separateur == noTerminalSeparator ? QString() : Separateur;
    QString text = Bornier + separator + Borne;
    if (Ecriture == TEcritureNomBorne::enb_AvecEtage)
        text += separator + QString::number(Etage);
    return text;
}

// The separator is recorded even when parsing fails, and other parts may be filled by then, so
// check `error` before using them.
ParsedTerminalName parseTerminalName(const QString& name, QChar separator)
{
    ParsedTerminalName parsed;
    parsed.Separateur = separator;
    parsed.error = separator == noTerminalSeparator ? parseUnseparated(name, parsed)
                                                    : parseSeparated(name, separator, parsed);
    return parsed;
}

// Gives a separator only if it is the sole kind in the name and occurs once or twice. "X1:5:2"
// gives ':', while "X-1:5" mixes two kinds and "A:B:C:D" has three of one, so both give nothing.
std::optional<QChar> soleTerminalSeparator(QStringView name)
{
    std::optional<QChar> found;
    for (int index = 1; index < terminalSeparatorCount; ++index) {
        const qsizetype count = name.count(terminalSeparators[index]);
        if (count == 0)
            continue;
        if (found || count > 2)
            return {};
        found = terminalSeparators[index];
    }
    return found;
}

QString steppedTerminalName(const QString& name, TTypeIncrement strip, TTypeIncrement terminal)
{
    // When a name holds several kinds, the first in the table's order is taken, not the first in
    // the name.
    const QChar separator = terminalSeparators[IndexSeparateurDansTexte(name)];
    const ParsedTerminalName parsed = parseTerminalName(name, separator);
    if (!parsed)
        return name;

    // Without a separator the strip is a bare prefix, so its last letter moves, as from "XA" to
    // "XB". With one, the number in the strip's name is stepped instead.
    const QString stripName = separator == noTerminalSeparator
                                  ? IncrementerLettreBornier(parsed.Bornier, strip)
                                  : steppedNumber(parsed.Bornier, strip);
    // The new number is filled with zeros to the width of the old one, so "008" stepped to 9
    // becomes "009".
    const QString number =
        CompleterParZeros(steppedNumber(parsed.Borne, terminal), int(parsed.Borne.size()));
    return stripName + TexteSeparateur(separator) + number;
}

// Only strips of two or more characters that begin with a capital X change, so a lone "X" stays.
// The ranges stop one letter short of the end: 'Z' does not go up nor 'A' down, and the letter
// keeps its case.
QString IncrementerLettreBornier(QString strip, TTypeIncrement step)
{
    if (strip.size() < 2 || !strip.startsWith(u'X'))
        return strip;

    const char16_t last = strip.back().unicode();
    const auto within = [last](char16_t low, char16_t high) { return low <= last && last <= high; };
    if (step == TTypeIncrement::tiInc && (within(u'A', u'Y') || within(u'a', u'y')))
        strip.back() = QChar(last + 1);
    if (step == TTypeIncrement::tiDec && (within(u'B', u'Z') || within(u'b', u'z')))
        strip.back() = QChar(last - 1);
    return strip;
}

// Index 0 gives an empty text; an index outside the table goes to throwBadIndex.
QString CaractereSeparateur(int index)
{
    if (index < 0 || index >= terminalSeparatorCount)
        throwBadIndex(index);
    return TexteSeparateur(terminalSeparators[index]);
}

QString TexteSeparateur(QChar separator)
{
    return separator == noTerminalSeparator ? QString() : QString(separator);
}

// The labels must keep the order of the separator table. An index outside the list gives an empty
// text here, where CaractereSeparateur raises an error.
QString LibelleSeparateurIndex(int index)
{
    const QStringList labels{tr("[ Aucun ]"), tr("Point (  .  )"), tr("Tiret (  -  )"),
                             tr("Point (  :  )"), tr("Virgule (  ;  )")};
    return labels.value(index);
}

QString LibelleSeparateur(const QString& separator)
{
    for (int index = 0; index < terminalSeparatorCount; ++index) {
        if (separator == terminalSeparators[index])
            return LibelleSeparateurIndex(index);
    }
    return {};
}

QString SeparateurDansTexte(QStringView text)
{
    return CaractereSeparateur(IndexSeparateurDansTexte(text));
}

// Since 0 means that none was found, the search starts at 1, and the result is always a valid
// index into the table.
int IndexSeparateurDansTexte(QStringView text)
{
    for (int index = 1; index < terminalSeparatorCount; ++index) {
        if (text.contains(terminalSeparators[index]))
            return index;
    }
    return 0;
}

// The error's numeric value picks the text, so this list must follow the order of the TErreurBorne
// values. A value beyond the list gives an empty text.
QString TexteErreurNomBorne(TErreurBorne error)
{
    const QStringList texts{tr("OK"),
                            tr("Pas de séparateur"),
                            tr("Pas de nom de bornier"),
                            tr("Pas de numéro de borne"),
                            tr("Numéro de borne négatif"),
                            tr("Pas de numéro d'étage"),
                            tr("Etage non valide"),
                            tr("Trop de séparateurs identiques"),
                            tr("Trop de séparateur différents"),
                            tr("Erreur d'analyse et/ou syntaxe incorrecte")};
    return texts.value(int(error));
}

} // namespace quimbel
