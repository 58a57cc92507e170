/*
 * Swaps three stored characters for the Greek letters to show, and asks before a field changes
 * font to take one. The symbolGlyphs table serves the character to store, the one to show and the
 * wording of the question.
 */
#include "core/foundation/style/special_symbols.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/translate.h"

namespace quimbel {
namespace {

struct SymbolGlyph {
    char16_t stored;
    char16_t shown;
    const char* explanation;
};

constexpr SymbolGlyph symbolGlyphs[] = {
    {u'£', u'Ω', "Pour avoir le symbole Ohm, il faut utiliser la police quimbel"},
    {u'§', u'Σ', "Pour avoir le symbole Sigma, il faut utiliser la police quimbel"},
    {u'‡', u'Φ', "Pour avoir le symbole Phi, il faut utiliser la police quimbel"},
};

const SymbolGlyph& glyphOf(SpecialSymbol symbol)
{
    // The table must keep the order of the enum, which starts at 1: Sigma is 2, so its index is 1.
    return symbolGlyphs[int(symbol) - int(SpecialSymbol::Ohm)];
}

} // namespace

QChar storedCharacterOf(SpecialSymbol symbol)
{
    return glyphOf(symbol).stored;
}

QString withSpecialSymbols(QString text)
{
    for (const SymbolGlyph& glyph : symbolGlyphs)
        text.replace(glyph.stored, glyph.shown);
    return text;
}

bool VerifierPoliceSymbolesSpeciaux(const QString& fontName, SpecialSymbol symbol)
{
    static bool silenced = false;
    if (silenced || TextesEgaux(fontName, specialSymbolsFont))
        return true;
    const Reply reply =
        AfficherConfirmationNePlusPrevenir(tr(glyphOf(symbol).explanation) + u'.',
                                           tr("Voulez vous utiliser cette police pour ce champ ?"));
    // Kept until the program ends; once it is set, later calls return true without asking.
    silenced = reply.ticked;
    return reply.answer == Answer::Yes;
}

} // namespace quimbel
