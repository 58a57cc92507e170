/*
 * Places, shows, hides and copies the numbered fields of a symbol. Fields 2 and up are stacked
 * under field 1, and the location is set just above it, so field 1 must have its place before the
 * others are laid out. The visibility functions differ in whether they may show a hidden field and
 * in what they count as empty. CopierChamp34 copies parts of fields 3 and 4 and returns a log of
 * what was done.
 */
#include "core/model/symbol/operations/fields.h"

#include "core/foundation/style/fonts.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/characters.h"
#include "core/foundation/text/number_text.h"
#include "core/model/product/text_code.h"
#include "core/model/symbol/operations/products.h"
#include "core/model/symbol/symbol.h"

#include <algorithm>

namespace quimbel {

namespace {

QStringList copyFootprintField(TSymbole& symbol, const TSymbole& source, int number,
                               const FootprintFieldCopy& what, const ProductLookup* products)
{
    const TChamp& model = source.Champ[number];
    TChamp& field = symbol.Champ[number];
    const QString label = tr("Champ %1: ").arg(number);
    QStringList log;
    if (what.Valeur) {
        // Plain text is copied, and a tcChampBDD code is replaced by what ChampBDD finds for the
        // source. With another code the field keeps its text, and the log shows that text.
        const TCodeTexte code = CodeTexteDe(model.Text);
        if (code == TCodeTexte::tcNone)
            field.Text = model.Text;
        if (code == TCodeTexte::tcChampBDD)
            field.Text = ChampBDD(source, number, products);
        log << label + field.Text;
    }
    if (what.Visible) {
        field.Visible = model.Visible;
        log << label + tr("Visible: %1").arg(TexteBooleen(field.Visible));
    }
    if (what.Police) {
        field.Police = model.Police;
        log << label + tr("Police: %1").arg(TexteInfoPolice(field.Police));
    }
    return log;
}

} // namespace

void PlacerChampSousChamp1(TSymbole& symbol, bool TraiteInvisible)
{
    // With field 1 at height 100 and a font of 20, field 2 goes to 120. If its font is 30, the
    // next placed field goes to 150.
    TPoint place = symbol.Champ[1].Pos + TPoint{0, symbol.Champ[1].Police.Haut};
    for (int number = 2; number <= SymbolFields::count; ++number) {
        TChamp& field = symbol.Champ[number];
        // A hidden field that is passed over keeps its old place and takes no room in the stack.
        if (TraiteInvisible || field.Visible) {
            field.Pos = place;
            place += {0, field.Police.Haut};
        }
    }
}

void PlacerChampDessous(TSymbole& symbol)
{
    // Field 1 goes to the corner at Xmin and Ymax, then the others follow it, hidden ones
    // included.
    const TTaille box = symbol.CalculerTaille();
    symbol.Champ[1].Pos = {box.Xmin, box.Ymax};
    PlacerChampSousChamp1(symbol, true);
}

void ModifierLocalisation(TSymbole& symbol)
{
    TChamp& location = symbol.VueArmoire.Localisation;
    // Uses the location's own font height, and has to run again whenever field 1 moves.
    location.Pos = symbol.Champ[1].Pos - TPoint{0, location.Police.Haut};
    location.AlignH = symbol.Champ[1].AlignH;
}

namespace {

// Shared by the next two functions, so showsBlankField is true exactly when MasquerChampVide has
// something to hide.
bool isShownBlank(const TChamp& field)
{
    return field.Visible && TexteBlanc(field.Text);
}

} // namespace

void MasquerChampVide(TSymbole& symbol)
{
    for (TChamp& field : symbol.Champ) {
        if (isShownBlank(field)) {
            field.Visible = false;
            field.Text.clear();
        }
    }
}

bool showsBlankField(const TSymbole& symbol)
{
    return std::ranges::any_of(symbol.Champ, isShownBlank);
}

void AfficherChampNonVide(TSymbole& symbol)
{
    for (TChamp& field : symbol.Champ)
        field.Visible = !TexteBlanc(field.Text);
}

void MasquerChamp(TSymbole& symbol)
{
    for (TChamp& field : symbol.Champ)
        field.Visible = false;
}

void VerifierChamp(TSymbole& symbol)
{
    for (TChamp& field : symbol.Champ)
        field.Visible = field.Visible && !field.Text.isEmpty();
}

// Gives 0 when no field is visible; the test on `number` comes first, so Champ[0] is not read.
int DernierChampVisible(const TSymbole& symbol)
{
    int number = SymbolFields::count;
    while (number > 0 && !symbol.Champ[number].Visible)
        --number;
    return number;
}

int TailleChampX(const TSymbole& symbol, int number)
{
    return TailleTextePolice(symbol.Champ[number].Text, symbol.Champ[number].Police).X;
}

void AssignCarac(TSymbole& symbol, const TSymbole& source)
{
    // CopierPolice takes the source first and the target second.
    for (int number = 1; number <= SymbolFields::count; ++number)
        CopierPolice(source.Champ[number].Police, symbol.Champ[number].Police);
    CopierPolice(source.VueArmoire.Localisation.Police, symbol.VueArmoire.Localisation.Police);
}

void RenommerEx(TSymbole& symbol)
{
    // KM1 becomes "Ex - KM1", and a second call would add the prefix again.
    symbol.Champ[1].Text.prepend("Ex - ");
    symbol.Champ[2].Text.clear();
    symbol.Champ[2].Visible = false;
}

QStringList CopierChamp34(TSymbole& symbol, const TSymbole& source, const FootprintFieldCopy& what,
                          const ProductLookup* products)
{
    QStringList log;
    if (what.Champ3)
        log << copyFootprintField(symbol, source, 3, what, products);
    if (what.Champ4)
        log << copyFootprintField(symbol, source, 4, what, products);
    return log;
}

} // namespace quimbel
