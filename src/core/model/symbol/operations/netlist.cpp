/*
 * Derives from a symbol's pins, fields and simulation template what other programs need: tests
 * that say whether and how it can be simulated, the filled template, and text lines for transfer.
 * All of it reads the symbol and changes nothing in it.
 */
#include "core/model/symbol/operations/netlist.h"

#include "core/foundation/line_format/line_writer.h"
#include "core/model/symbol/symbol.h"

#include <algorithm>

namespace quimbel {

bool IsAnalogique(const TSymbole& symbol)
{
    return std::ranges::any_of(symbol.LBr, &TBroche::IsAnalogique);
}

// The first pin speaks for the whole symbol, so the order of the pins matters here.
TTypeBrocheT Technologie(const TSymbole& symbol)
{
    return symbol.HasBroche() ? symbol.LBr.front().TypeT : TTypeBrocheT::tNone;
}

int NbBrocheTypeHorsSimu(const TSymbole& symbol)
{
    return int(std::ranges::count(symbol.LBr, TTypeBrocheE::eHorsSim, &TBroche::TypeE));
}

bool HasParamForSorvig(const TSymbole& symbol)
{
    return !symbol.ChaineSorvig.isEmpty() || !symbol.LWi.empty();
}

bool IsDansIndex(const TSymbole& symbol)
{
    constexpr QStringView modelledFamilies = u"DJMNQXZ";
    // Only the first letter counts, in either case: a designator "q" or "QF" is matched through Q.
    // The emptiness test guards front().
    const QString& letters = symbol.Divers.Designator;
    return (!letters.isEmpty() && modelledFamilies.contains(letters.front().toUpper())) ||
           symbol.ChaineSorvig.contains(u"%MODEL", Qt::CaseInsensitive);
}

bool IsSimulable_Pelgor(const TSymbole& symbol)
{
    return symbol.Divers.Fichier.Dossier.startsWith(u'_');
}

bool IsSimulable_Sorvig(const TSymbole& symbol, QString* reason)
{
    QString refusal;
    // Without the HasBroche test, a symbol with no pins would be refused here, as 0 equals 0.
    if (symbol.HasBroche() && NbBrocheTypeHorsSimu(symbol) == int(symbol.LBr.size()))
        refusal = tr("Toutes les broches = Hors simulation");
    else if (symbol.ChaineSorvig.isEmpty() && !symbol.IsAlim() && !symbol.IsSpecial())
        refusal = tr("Non alimentation + Chaine Sorvig=vide + Spécial=Néant");
    if (reason)
        *reason = refusal;
    return refusal.isEmpty();
}

QString ParamSorvig(const TSymbole& symbol)
{
    QString text = symbol.ChaineSorvig;
    // Parameters are replaced one after another in the running text, so their order in the list
    // counts. Those that do not start with "%" are left out. The template "%A <nom>" with %A = 10
    // and the name R1 gives "10 R1".
    for (const TSorvig& parameter : symbol.LWi) {
        if (parameter.Chaine.startsWith(u'%'))
            text.replace(parameter.Chaine, parameter.Valeur, Qt::CaseInsensitive);
    }
    const auto fill = [&](const QString& placeholder, int field) {
        // The test looks at the raw template, so a placeholder brought in by a parameter value
        // alone is not filled.
        if (symbol.ChaineSorvig.contains(placeholder, Qt::CaseInsensitive))
            text.replace(placeholder, symbol.Champ[field].Text, Qt::CaseInsensitive);
    };
    fill("<nom>", 1);
    fill("<valeur>", 2);
    return text;
}

QString TexteTransfertHP(const TSymbole& symbol)
{
    const SymbolFields& field = symbol.Champ;
    // The reader depends on this order: four texts, the origin, then the visibility of the same
    // four fields.
    return toLine(field[1].Text, field[2].Text, field[3].Text, field[4].Text, symbol.Origine,
                  field[1].Visible, field[2].Visible, field[3].Visible, field[4].Visible);
}

QString TexteBrocheTransfertHP(const TSymbole& symbol, const TBroche& pin)
{
    return toLine(symbol.Nom(), pin.Num, pin.Genre, pin.Nom);
}

QString TexteTransfertCalay(const TSymbole& symbol, bool EmpCMS)
{
    // Value, name and footprint, parted by tabs; the footprint is field 4 for surface mounting and
    // field 3 otherwise.
    return symbol.Champ[2].Text + u'\t' + symbol.Nom() + u'\t' + symbol.Champ[EmpCMS ? 4 : 3].Text;
}

} // namespace quimbel
