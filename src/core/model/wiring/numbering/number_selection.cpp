/*
 * Sorts, filters and edits selections of numbers, and copies one number's font to others. Grouping
 * and comparing by text ignore letter case by way of upper-cased keys. The sorts reorder pointers
 * only, while the editing functions write through to the numbers themselves.
 */
#include "core/model/wiring/numbering/number_selection.h"

#include "core/foundation/text/compare.h"
#include "core/model/wiring/wire_list.h"

#include <QHash>
#include <QSet>

namespace quimbel {
namespace {

bool isInFontScope(const TNumero& number, const TNumero& model, const NumberFontCopy& copy)
{
    if (!(number.IsHorizontal() ? copy.horizontal : copy.vertical))
        return false;
    if (copy.scope == NumberFontCopy::Scope::SameText)
        return TextesEgaux(number.Text, model.Text);
    // SameText has returned above, so only a SameFolio copy still depends on the folio here.
    return copy.scope == NumberFontCopy::Scope::All || number.Folio == model.Folio;
}

} // namespace

void sortNumbersByText(Numbers& numbers, TTriAlpha mode)
{
    std::ranges::stable_sort(numbers, [mode](const TNumero* a, const TNumero* b) {
        return (mode == TTriAlpha::taAlphaN ? ComparerRepere(a->Text, b->Text)
                                            : a->Text.compare(b->Text, Qt::CaseInsensitive)) < 0;
    });
}

void sortNumbersByFolio(Numbers& numbers)
{
    std::ranges::stable_sort(numbers, {}, &TNumero::Folio);
}

void sortNumbersByFolioThenText(Numbers& numbers)
{
    // The secondary key is sorted first. The stable folio sort then keeps the text order within
    // each folio, so swapping the two calls would make the text the main key.
    sortNumbersByText(numbers, TTriAlpha::taAlphaN);
    sortNumbersByFolio(numbers);
}

void TrierSelonFolioDepart(Numbers& numbers, const TListNum& all)
{
    QHash<QString, int> lowestFolio;
    for (const TNumero& number : all) {
        const QString text = number.Text.toUpper();
        // A text not met yet counts as maxFolioCount, so the first real folio replaces it. Folios
        // 7 then 3 give 7, then 3.
        lowestFolio[text] = std::min(number.Folio, lowestFolio.value(text, maxFolioCount));
    }
    std::ranges::stable_sort(numbers, {}, [&](const TNumero* number) {
        // A text that does not occur in `all` gets maxFolioCount and so sorts behind those on
        // lower folios.
        return lowestFolio.value(number->Text.toUpper(), maxFolioCount);
    });
}

Numbers distinctNumbers(const Numbers& numbers)
{
    QSet<QString> seen;
    Numbers distinct;
    for (const TNumero* number : numbers) {
        const QString text = number->Text.toUpper();
        if (!seen.contains(text))
            distinct.push_back(number);
        seen.insert(text);
    }
    return distinct;
}

bool NumeroTousIdentique(const Numbers& numbers)
{
    // An empty selection counts as identical, and front() below needs at least one number.
    if (numbers.empty())
        return true;
    const QString first = numbers.front()->Text.toUpper();
    return std::ranges::all_of(
        numbers, [&](const TNumero* number) { return number->Text.toUpper() == first; });
}

QString ListeNumeroInfo(const Numbers& numbers)
{
    QStringList texts;
    for (const TNumero* number : numbers)
        texts << number->Text;
    return texts.join(", ");
}

void AjouterParenthese(const Selection<TNumero>& numbers)
{
    for (TNumero* number : numbers)
        number->Text = '(' + number->Text + ')';
}

void ModifierTous(const Selection<TNumero>& numbers, QString text)
{
    for (TNumero* number : numbers)
        number->Text = text;
}

// The model is taken by value because it may itself be in the list. Its angle can change during
// the loop, and later numbers must still get the original one.
void ModifierPolice(TListNum& numbers, TNumero model, const NumberFontCopy& copy,
                    const TListFBu& wires)
{
    for (TNumero& number : numbers) {
        if (!isInFontScope(number, model, copy))
            continue;
        // Read before the font is overwritten below, or the number's own angle would be lost.
        int angle = copy.keepAngle ? number.Police.Angle : model.Police.Angle;
        const TFilBus* wire = copy.followWire ? wires.ChercherFilSurUnNumero(number) : nullptr;
        // With no wire under the number, or a slanted one, the angle chosen above stands.
        if (wire && wire->HoriVerti())
            angle = wire->IsVertical() ? 90 : 0;
        number.Police = model.Police;
        number.Police.Angle = angle;
        number.AlignH = model.AlignH;
    }
}

} // namespace quimbel
