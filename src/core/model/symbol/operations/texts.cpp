/*
 * Walks over the texts of a symbol so that search, replacement and link changes each reach their
 * own set, and looks after text mini-drawings and field fonts. One walker covers the shown texts,
 * and a second adds the maker's references and the links to them. `forEachTextSlot` goes through a
 * longer list of its own and gives each text a label and, past the shown ones, a role by which
 * visitors can choose.
 */
#include "core/model/symbol/operations/texts.h"

#include "core/foundation/style/fonts.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/translate.h"
#include "core/model/product/spreadsheet_link.h"
#include "core/model/symbol/symbol.h"

namespace quimbel {

namespace {

// The `auto&` parameter lets one walk serve both a const symbol, for searching, and a mutable one,
// for rewriting. Of each free text only `Text[0]` is visited.
void forEachShownText(auto& symbol, const auto& visit)
{
    for (auto& field : symbol.Champ)
        visit(field.Text);
    for (auto& text : symbol.LTe)
        visit(text.Text[0]);
}

void forEachSearchedText(auto& symbol, const auto& visit)
{
    forEachShownText(symbol, visit);
    auto& maker = symbol.RefConstr;
    auto& links = symbol.LienExterne;
    for (auto* text : {&maker.Nom, &maker.Ref1, &maker.Ref2, &links.Internet1, &links.Internet2,
                       &links.Fichier1, &links.Fichier2})
        visit(*text);
}

} // namespace

void forEachTextSlot(TSymbole& symbol, const TextSlotVisitor& visit)
{
    for (int number = 1; TChamp & field : symbol.Champ)
        visit({field.Text, tr("Champ %1").arg(number++)});
    for (int number = 1; TTexte & text : symbol.LTe)
        visit({text.Text[0], tr("Texte %1").arg(number++)});
    const auto reference = TextRole::reference;
    TParamRefConstr& maker = symbol.RefConstr;
    visit({maker.Nom, tr("Réf. constructeur, nom"), reference});
    visit({maker.Ref1, tr("Réf. constructeur, réf 1"), reference});
    visit({maker.Ref2, tr("Réf. constructeur, réf 2"), reference});
    TLienExterne& links = symbol.LienExterne;
    visit({links.Internet1, tr("Lien internet 1"), reference});
    visit({links.Internet2, tr("Lien internet 2"), reference});
    visit({links.Fichier1, tr("Fichier lié 1"), reference});
    visit({links.Fichier2, tr("Fichier lié 2"), reference});
    visit({symbol.VueArmoire.SymboleArmoire.Fichier, tr("Symbole armoire"), reference});
    visit({symbol.Divers.Designator, tr("abréviation"), TextRole::note});
    visit({symbol.Divers.Commentaire, tr("commentaire"), TextRole::note});
}

void ChercherRemplacer(TSymbole& symbol, const QString& oldText, const QString& newText,
                       TReplaceFlags flags)
{
    forEachTextSlot(symbol, [&](const TextSlot& slot) {
        // Notes are passed over, so the designator and the comment keep their text.
        if (slot.role != TextRole::note)
            replaceText(slot.text, oldText, newText, flags);
    });
}

bool ChercherTexte(const TSymbole& symbol, const QString& text, bool ignoreCase)
{
    bool found = false;
    // The walk cannot be stopped early, but once `found` is set the short circuit spares the
    // remaining comparisons.
    forEachSearchedText(
        symbol, [&](const QString& own) { found = found || TextesEgaux(own, text, ignoreCase); });
    return found;
}

void ModifierTexteCode(TSymbole& symbol, const TModificationLienXLS& change)
{
    forEachShownText(symbol, [&](QString& text) { AppliquerModificationLienXLS(text, change); });
}

void ConvertirMdEnTexte_Un(TSymbole& symbol, const TMiniDessin& drawing, TColor color)
{
    // `font()` is black, so the colour is set before the free text takes the font.
    TPolice font = drawing.font();
    font.Color = color;
    symbol.LTe.emplace_back(symbol.Folio, drawing.Pos, drawing.Text, QString(), alignLeft, font);

    // Searched by address, as another mini-drawing may be equal in value. The erasure comes last
    // because `drawing` may be the very element that goes. A drawing from outside `LMd` still
    // gives a free text, and nothing is erased.
    const auto own = std::ranges::find_if(
        symbol.LMd, [&](const TMiniDessin& other) { return &other == &drawing; });
    if (own != symbol.LMd.end())
        symbol.LMd.erase(own);
}

void ConvertirMdEnTexte_Tous(TSymbole& symbol, TColor color)
{
    // Goes downwards because each conversion erases its element. With texts at 1 and 2, erasing 2
    // leaves 1 in place; going up, the old 2 would slide to 1 and be skipped. The free texts are
    // therefore added in reverse order.
    for (int index = int(symbol.LMd.size()) - 1; index >= 0; --index) {
        if (symbol.LMd[index].isText())
            ConvertirMdEnTexte_Un(symbol, symbol.LMd[index], color);
    }
}

void ModifierPoliceAncienNomDrovank(TSymbole& symbol)
{
    for (TChamp& field : symbol.Champ) {
        // A name that merely contains the word, in upper or lower case, is replaced as a whole.
        if (field.Police.Nom.contains(u"drovank", Qt::CaseInsensitive))
            field.Police.Nom = symbolFontName.toString();
    }
}

void VerifierValiditePolice(TSymbole& symbol)
{
    for (TChamp& field : symbol.Champ)
        CompleterPolice(field.Police);
}

QString missingFontSummary(const TSymbole& symbol)
{
    const auto isMissing = [](const TPolice& font) { return !EstPoliceInstallee(font.Nom); };
    QString summary;
    for (int number = 1; number <= SymbolFields::count; ++number) {
        if (isMissing(symbol.Champ[number].Police))
            summary += tr("+Ch: %1").arg(number);
    }
    if (isMissing(symbol.VueArmoire.Localisation.Police))
        summary += tr("+Loc");
    // A pin is listed once by its name, even when both of its fonts are missing.
    for (const TBroche& pin : symbol.LBr) {
        if (isMissing(pin.PoliceNom) || isMissing(pin.PoliceNum))
            summary += tr("+Br: %1").arg(pin.Nom);
    }
    if (isMissing(symbol.RefCroise.Tableau.Police))
        summary += tr("+Tab RefC");
    return summary;
}

} // namespace quimbel
