/*
 * Builds the texts that describe a symbol, each from the symbol's current data and without
 * changing it. describeSymbol holds the formats chosen by code, and TexteInfo_sansGNF calls it
 * with a folio text made from the position. The other functions each describe one aspect, such as
 * a field, a gate or the margins, and share gateLetter and the text helpers of the foundation.
 */
#include "core/model/symbol/operations/descriptions.h"

#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/model/symbol/symbol.h"

namespace quimbel {

namespace {

struct CountedThing {
    std::size_t count;
    QString name;
};

QString bracketedCounts(const CountedThing& first, const CountedThing& second)
{
    if (first.count == 0 && second.count == 0)
        return {};
    // Once one count is not zero both texts are joined, and the space between them stays even if
    // one is empty. That is why the header's example for code 2 has two spaces before the closing
    // bracket.
    return "   [ " + TexteNomNumero(int(first.count), first.name) + ' ' +
           TexteNomNumero(int(second.count), second.name) + " ]";
}

// A symbol without a link role gets no mark, so what is not a master after that test is a slave.
QString linkRoleMark(const TSymbole& symbol)
{
    if (symbol.IsNiMaitreNiEsclave())
        return {};
    return " [" + (symbol.IsMaitre() ? tr("maître") : tr("esclave")) + ']';
}

QString gateLetter(int gate)
{
    // Gates count from 0 and letters from 1.
    return NumeroEnLettres(checkedAdd(gate, 1));
}

} // namespace

QString TexteInfo_sansGNF(const TSymbole& symbol, int code)
{
    // Folios are stored from 0 and shown from 1: position 1 reads "Folio 2".
    return describeSymbol(symbol, code, tr("Folio %1").arg(checkedAdd(symbol.Folio, 1)));
}

QString describeSymbol(const TSymbole& symbol, int code, const QString& folioText)
{
    const QString& name = symbol.Nom();
    const QString& file = symbol.Divers.Fichier.Fichier;
    const QString nameAndValue = name + ", " + symbol.Champ[2].Text;
    switch (code) {
    case 0:
        return nameAndValue;
    case 1:
        return nameAndValue + " (" + folioText + ')';
    case 2:
        return nameAndValue + bracketedCounts({symbol.LRe.size(), tr("Symbole lié")},
                                              {symbol.LCt.size(), tr("Contact")});
    case 3:
        return nameAndValue + bracketedCounts({symbol.LPo.size(), tr("Porte")},
                                              {symbol.LWi.size(), tr("Param. Sorvig")});
    case 4:
        return name;
    case 5:
        return name + " - " + file;
    case 6:
        return nameAndValue + " ( " + file + " )";
    case 7:
        return tr("Symbole %1 ( %2 )").arg(name, file);
    case 8:
        // Built on code 9, so the two lines differ only by the role mark.
        return describeSymbol(symbol, 9, folioText) + linkRoleMark(symbol);
    case 9:
        return folioText + ": " + name + ", " + file;
    default:
        return {};
    }
}

QString TexteDivers(const TSymbole& symbol)
{
    const TDivers& data = symbol.Divers;
    // One call of arg() fills all nine places in a single pass, so a "%1" typed in a comment is
    // not taken for a place to fill. The price is a whole division: 1250 gives 12.
    return tr("%1, Prix=%2, %3, %4, Aff. n° Br.=%5, Aff. nom Br.=%6, Aff. Alim.=%7, Taille=%8, "
              "Orient.=%9")
        .arg(symbol.PathName(), QString::number(data.Prix / 100), data.Commentaire, data.Designator,
             TexteBooleen(data.AfficherNumeroBroche), TexteBooleen(data.AfficherNomBroche),
             TexteBooleen(data.AfficherBrocheAlim), QString::number(data.Taille),
             QString::number(data.Orientation));
}

QString TexteChamp(const TSymbole& symbol, int number)
{
    const TChamp& field = symbol.Champ[number];
    return tr("%1, Pos.=%2, Vis.=%3, %4")
        .arg(field.Text, TexteCoordonnees(field.Pos),
             TexteBooleen(field.Visible, BooleanWords::VraiFaux), TexteInfoPolice(field.Police));
}

QString TexteInfo_MEF(const TSymbole& symbol)
{
    // The title ends with a carriage return and each field starts with one, which leaves an empty
    // line between them.
    QString text = tr("Police des 8 champs: ") + u'\r';
    for (int number = 1; number <= SymbolFields::count; ++number)
        text += u'\r' + tr("Champ %1: ").arg(number) + TextePolice(symbol.Champ[number].Police);
    return text;
}

QString TexteVersion(const TSymbole& symbol)
{
    const TVersionSymbole& version = symbol.Version;
    return QStringLiteral("PN %1.%2, %3: %4")
        .arg(QString::number(version.Exe_majeur), QString::number(version.Exe_mineur),
             version.Lib_nom, QString::number(version.Lib_version));
}

QString TexteSpecial(const TSymbole& symbol)
{
    return tr("Spécial: ") + TexteSpecialQH(symbol.Divers.Special);
}

QString TexteBrochePrioritaire(const TSymbole& symbol)
{
    const TBroche* pin = symbol.HasBrochePrioritaire();
    // The explicit QString gives both branches of the conditional the same type, even where +
    // yields a string builder.
    return pin ? QString(tr("Broche prioritaire: ") + pin->TexteInfo(3))
               : tr("Aucune broche prioritaire");
}

QString TextePorteActive(const TSymbole& symbol)
{
    return u'[' + gateLetter(symbol.Divers.PorteActive) + u']';
}

QString TextePorte(const TSymbole& symbol, int gate)
{
    // Comes before the letter and the table are read, because operator[] does not check its index.
    // The size is cast to int so that a negative gate compares as negative.
    if (gate < 0 || gate >= int(symbol.LPo.size()))
        throwBadIndex(gate);

    QString text = tr("Porte %1 ( n° %2 )  Broches: ").arg(gateLetter(gate)).arg(gate + 1);
    // Empty places in the gate's table are passed over. Each number brings its own space, so the
    // text ends with one.
    for (const int number : symbol.LPo[gate].Table) {
        if (number != TPorte::noPin)
            text += QString::number(number) + u' ';
    }
    return text;
}

QString TexteTaille(const TSymbole& symbol)
{
    // No box means no outline to measure, and the text is then empty.
    const auto box = symbol.CalculerTaille_Contour();
    if (!box)
        return {};
    return tr("%1 x %2 mm").arg(millimetreText(box->width()), millimetreText(box->height()));
}

QString TexteVueArmoire(const TSymbole& symbol)
{
    const TVueArmoire& view = symbol.VueArmoire;
    // The separators stay even when a part is empty.
    return view.Localisation.Text + " / " + view.SymboleArmoire.Dossier + " / " +
           view.SymboleArmoire.Fichier;
}

QString TexteMarge(const TMarge& margins)
{
    return tr("haute: %1 mm, basse: %2 mm, droite: %3 mm, gauche: %4 mm")
        .arg(millimetreText(margins.H), millimetreText(margins.B), millimetreText(margins.D),
             millimetreText(margins.G));
}

QString TexteMargeBref(const TMarge& margins)
{
    // Whole divisions drop the rest: margins of 1000 and 250 give "[10|2]".
    return QStringLiteral("[%1|%2]").arg(margins.G / 100).arg(margins.D / 100);
}

} // namespace quimbel
