/*
 * Splits a number into one counter per position, advances a single counter and joins them all
 * again, following the user's composition. Decompose fills the counters, Init stores them as the
 * current state, Suivant changes one and Recompose turns them back into text. The letter cases
 * noted on the way in are needed on the way out. Reading a file replaces the definition but not
 * the current counters, so Init has to follow before the new initial number shows.
 */
#include "core/model/wiring/numbering/numbering_style.h"

#include "core/foundation/files/path_resolver.h"
#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/line_format/line_writer.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

namespace quimbel {
namespace {

constexpr QChar styleItemSeparator = u'!';
constexpr QChar letterPosition = u'L';
constexpr QChar digitPosition = u'N';
constexpr auto styleSection = "Style";

QString letterPositionText(int counter, LetterCase letterCase)
{
    // A character that is no letter, such as a dash, was stored as its UTF-16 code and is turned
    // straight back.
    if (letterCase == LetterCase::NotALetter)
        return QChar(char16_t(counter));
    const QString letters = NumeroEnLettres(counter);
    return letterCase == LetterCase::Lower ? letters.toLower() : letters;
}

} // namespace

int TStyleNum::usablePositions() const
{
    // A composition shorter than the count yields 0, so the loops never index past its end. The
    // clamp does the same for the ten-entry arrays.
    return Composition.size() < Nombre ? 0 : std::clamp(Nombre, 0, maxStylePositions);
}

void TStyleNum::Init()
{
    // The "!" form of Decompose notes no letter case, so cases left from an earlier text must be
    // cleared first.
    Casse = {};
    TabActuel = Decompose(Initial);
}

QString TStyleNum::Suivant()
{
    // Inc_Num counts from 1. Anything outside the array gives the error text and leaves the
    // counters alone.
    if (Inc_Num < 1 || Inc_Num > maxStylePositions)
        return tr("Erreur");
    // Only this counter moves. "A-09" composed as "LLNN" holds 0 and 9 in its last two positions;
    // adding 1 to the fourth gives 0 and 10, hence "A-010".
    TabActuel[Inc_Num - 1] = checkedAdd(TabActuel[Inc_Num - 1], Inc_Val);
    return Actuel();
}

TTab10Integer TStyleNum::Decompose(const QString& text)
{
    // A plain text shorter than Nombre enters neither branch and leaves all counters at 0.
    TTab10Integer counters{};
    if (text.contains(styleItemSeparator)) {
        const QStringList items = text.split(styleItemSeparator);
        for (int index = 0; index < usablePositions(); ++index) {
            // A missing item reads as an empty string. Items allow more than one digit per
            // position: in "A!12" the second position starts at 12.
            const QString item = items.value(index);
            counters[index] = Composition[index] == letterPosition ? LettresEnNumero(item)
                                                                   : LireEntier(item).value_or(0);
        }
    } else if (text.size() >= Nombre) {
        for (int index = 0; index < usablePositions(); ++index) {
            const QChar c = text[index];
            const bool isDigitPosition = Composition[index] == digitPosition;
            Casse[index] = isDigitPosition ? LetterCase::NotALetter : GenreCaractere(c);
            if (isDigitPosition)
                counters[index] = isDigit(c) ? c.digitValue() : 0;
            else
                counters[index] =
                    Casse[index] == LetterCase::NotALetter ? c.unicode() : LettresEnNumero(c);
        }
    }
    return counters;
}

QString TStyleNum::Recompose(const TTab10Integer& counters) const
{
    QString text;
    for (int index = 0; index < usablePositions(); ++index) {
        text += Composition[index] == letterPosition
                    ? letterPositionText(counters[index], Casse[index])
                    : QString::number(counters[index]);
    }
    return text;
}

int TStyleNum::NbChar() const
{
    // A plain text counts its characters, so "A-09" has 4 positions, while a list counts its
    // items.
    const bool isList = Initial.contains(styleItemSeparator);
    return int(isList ? DecouperTexte(Initial, styleItemSeparator).size() : Initial.size());
}

std::optional<TErreurInfo> TStyleNum::fault() const
{
    // The checks stop at the first fault, so only one message is reported at a time.
    if (Initial.isEmpty())
        return TErreurInfo{tr("Numéro initial"), tr("non défini"), {}};
    if (Nombre == 0)
        return TErreurInfo{tr("Nombre de"), tr("caractère nul"), {}};
    if (NbChar() != Nombre) {
        return TErreurInfo{tr("Non concordance:"), tr("Longueur Numéro initial"),
                           tr("/ Nombre de caractère")};
    }
    // A longer composition is accepted; the surplus is not used.
    if (Composition.size() < Nombre)
        return TErreurInfo{tr("Composition non"), tr("définie complètement"), {}};
    if (Nombre > maxStylePositions)
        return TErreurInfo{
            tr("Nombre de"), tr("caractère supérieur à %1").arg(maxStylePositions), {}};
    return std::nullopt;
}

void TStyleNum::SaveToFile() const
{
    TCAOIniFile file(FileName);
    file.WriteString(styleSection, "nom", Nom);
    file.WriteString(styleSection, "composition", Composition);
    file.WriteString(styleSection, "initial", Initial);
    file.WriteInteger(styleSection, "increment", Inc_Num);
    file.WriteInteger(styleSection, "increment_val", Inc_Val);
    file.WriteInteger(styleSection, "nombre", Nombre);
    file.WriteString(styleSection, "police", toLine(Police));
    file.UpdateFile();
}

void TStyleNum::ReadFromFile()
{
    const auto path = findPath(FileName);
    if (!path)
        return;
    const TCAOIniFile file(*path);
    // First, as it is all that can fail.
    if (const QString font = file.ReadString(styleSection, "police", {}); !font.isEmpty())
        Police = fromLine<TPolice>(font);
    Nom = file.ReadString(styleSection, "nom", {});
    Composition = file.ReadString(styleSection, "composition", {});
    Initial = file.ReadString(styleSection, "initial", {});
    Inc_Num = file.ReadInteger(styleSection, "increment", 0);
    Inc_Val = file.ReadInteger(styleSection, "increment_val", 1);
    // Kept within the array size whatever the file says.
    Nombre = std::clamp(file.ReadInteger(styleSection, "nombre", 0), 0, maxStylePositions);
}

} // namespace quimbel
