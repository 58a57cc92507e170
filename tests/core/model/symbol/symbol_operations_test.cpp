#include "core/model/object/fonts.h"
#include "core/model/product/product_lookup.h"
#include "core/model/symbol/operations/appearance.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/operations/fields.h"
#include "core/model/symbol/operations/names.h"
#include "core/model/symbol/operations/netlist.h"
#include "core/model/symbol/operations/pins.h"
#include "core/model/symbol/operations/products.h"
#include "core/model/symbol/operations/redrawing.h"
#include "core/model/symbol/operations/texts.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"

#include <gmock/gmock.h>

namespace quimbel {

namespace {

// Answers for class RELAIS and code KA12 and nothing else. A found value is the column's own name
// in lower case, so a test can tell from the text which column was read.
class OneRelayBase : public ProductLookup {
public:
    bool hasClass(const QString& productClass) const override { return productClass == "RELAIS"; }

    std::optional<QString> value(const QString&, const QString& code, int column) const override
    {
        if (code != "KA12")
            return {};
        return productColumnNames[column].toString().toLower();
    }
};

TPorte gateOf(std::initializer_list<int> pins)
{
    TPorte gate;
    // Fills the start of Table and leaves the rest at its default. The copy does not check the
    // length, so a caller must not pass more pins than Table holds.
    std::ranges::copy(pins, gate.Table.begin());
    return gate;
}

} // namespace

TEST(TerminalNames, ParseOrSayWhatIsWrong)
{
    using enum TErreurBorne;
    // With # as separator the number follows the letters directly, so X12 is accepted while X1.2
    // and X-3 are not. A separator at the end is reported in two ways: X1. lacks its number, while
    // X1.5. has one and fails as a whole.
    const std::vector<std::tuple<QString, QChar, TErreurBorne>> cases{
        {"X1.5", u'.', ebFR_OK},
        {"X1.5.2", u'.', ebFR_OK},
        {"X12", u'#', ebFR_OK},
        {"X1.5.7", u'.', ebFR_EtageNonValide},
        {"X1.5.", u'.', ebFR_ErreurAnalyse},
        {".5", u'.', ebFR_PasNom},
        {"X1.", u'.', ebFR_PasNumBorne},
        {"X1..2", u'.', ebFR_PasNumBorne},
        {"X1.5.2.1", u'.', ebFR_TropSeparaIden},
        {"X1-5", u'.', ebFR_PasSepara},
        {"X1.2", u'#', ebFR_ErreurAnalyse},
        {"X-3", u'#', ebFR_ErreurAnalyse},
    };
    for (const auto& [name, separator, error] : cases) {
        const ParsedTerminalName parsed = parseTerminalName(name, separator);
        EXPECT_EQ(parsed.error, error) << qPrintable(name);
        // An accepted name must give back exactly the text it was parsed from, separator and level
        // included.
        EXPECT_TRUE(!parsed || parsed.name() == name) << qPrintable(name);
    }
    // A symbol finds its separator by itself, but it must be the same one throughout, and X12
    // without one does not count. The same text on a coil is no terminal name.
    EXPECT_EQ(sampleTerminal("X1:05:3").IsBorneFR().Etage, 3);
    EXPECT_FALSE(sampleTerminal("X1.5-2").IsBorneFR());
    EXPECT_FALSE(sampleTerminal("X12").IsBorneFR());
    EXPECT_FALSE(sampleCoil("X1.5").IsBorneFR());
}

TEST(TerminalNames, StepUpAndDown)
{
    using enum TTypeIncrement;
    // The first step acts on the strip and the second on the number. Leading zeros keep the width,
    // so 09 becomes 10 and 010 becomes 011.
    EXPECT_EQ(steppedTerminalName("X1.09", tiRien, tiInc), "X1.10");
    EXPECT_EQ(steppedTerminalName("X1.010", tiRien, tiInc), "X1.011");
    EXPECT_EQ(steppedTerminalName("X2.5", tiDec, tiRien), "X1.5");
    // Stepping the number drops the level, so X1.5.2 goes to X1.6 and not to X1.6.2.
    EXPECT_EQ(steppedTerminalName("X1.5.2", tiRien, tiInc), "X1.6");
    EXPECT_EQ(steppedTerminalName("XA5", tiInc, tiDec), "XB4");
    // Z has no next letter and X1. cannot be parsed, so both names come back unchanged rather than
    // half stepped.
    EXPECT_EQ(steppedTerminalName("XZ5", tiInc, tiRien), "XZ5");
    EXPECT_EQ(steppedTerminalName("X1.", tiInc, tiInc), "X1.");
}

TEST(SymbolNames, GiveTheirLetters)
{
    // Digits are cut from the end only, so 12K3 keeps its leading 12. The word none marks an
    // absent result, which differs from an empty one: the name 12 gives the first for lists and
    // the second for strips.
    const std::vector<std::array<QString, 3>> cases{
        {"KM12", "KM", "KM"}, {"12K3", "12K", "12K"},  {"TEMP", "TEMP", "TEMP"}, {"12", "none", ""},
        {"", "none", "none"}, {"-KM12", "-KM", "-KM"}, {"K1A", "K1A", "none"}};
    for (const auto& [name, forLists, forStrips] : cases) {
        EXPECT_EQ(AbrFiltreValide(sampleCoil(name)).value_or("none"), forLists);
        EXPECT_EQ(AbrUserFR(sampleCoil(name)).value_or("none"), forStrips);
    }
    EXPECT_EQ(AbrUserFR(sampleTerminal("X1-4")), "X1");
    // The second list reverses the first. M1 has the wanted letter but is named as an exception,
    // so it is out; K1 lacks the letter but is named, so it is in.
    EXPECT_FALSE(DansFiltre(sampleCoil("M1"), QStringList{"m"}, QStringList{"m1"}));
    EXPECT_TRUE(DansFiltre(sampleCoil("K1"), QStringList{"m"}, QStringList{"k1"}));
    // Both ends of the number range belong to it, so 4 passes in 2 to 4 and 5 does not. The strip
    // is compared without letter case.
    EXPECT_TRUE(DansFiltre(sampleTerminal("X1.4"), "x1", u'.', 2, 4));
    EXPECT_FALSE(DansFiltre(sampleTerminal("X1.5"), "x1", u'.', 2, 4));
}

TEST(PositionFormat, ComposesThePartsAskedFor)
{
    // The folio is set off by a dash, while the other two parts are joined directly. Compact
    // removes the spaces around the dash and inside the parentheses.
    EXPECT_EQ(ComposerRefCroise("12", "3", "B", {rFo, rHo, rVe}), "12 - 3B");
    EXPECT_EQ(ComposerRefCroise("12", "3", "B", {rFo, rHo, rVe, rPa, rCo}), "(12-3B)");
    EXPECT_EQ(ComposerRefCroise("12", "3", "B", {rHo, rPa}), "( 3 )");
    EXPECT_EQ(TexteFormatRefCroise({rFo, rPa}), "Feuille, Parenthèse");
    EXPECT_EQ(AfficherFormatRefCroise({rCo}), (PositionFormatBoxes{.Compact = true}));
    EXPECT_EQ(AfficherFormatRefCroise({rPa}), (PositionFormatBoxes{.Parenthese = true}));
}

TEST(SymbolProducts, ALinkShowsItsValueOrItsOwnError)
{
    TSymbole symbol;
    // Links count these products from 1. The second has a known class with an unknown code, the
    // third an unknown class, and a fourth does not exist, which gives three different errors.
    symbol.LPd = {{"RELAIS", "KA12"}, {"RELAIS", "gone"}, {"MOTEUR", "M1"}};
    const OneRelayBase base;
    const std::vector<std::pair<QString, QString>> cases{{"#1#Description", "description"},
                                                         {"#1#2#CODE", "Erreur(Codage)"},
                                                         {"#4#CODE", "Erreur(Numéro produit)"},
                                                         {"#x#CODE", "Erreur(Numéro produit)"},
                                                         {"#3#CODE", "Erreur(Classe)"},
                                                         {"#1#PRIX", "Erreur(Nom colonne)"},
                                                         {"#2#CODE", "Erreur(Code)"}};
    for (const auto& [link, shown] : cases)
        EXPECT_EQ(TexteBDD(symbol, link, &base), shown);
    EXPECT_EQ(TexteBDD(symbol, "#1#CODE", nullptr), "Erreur(Connexion base)");

    symbol.Champ[3].Text = "#1#SERIE";
    symbol.Champ[4].Text = "#B12";
    TSymbole slave;
    // With Valeur the slave is given what the link resolves to, serie, and not the link text
    // #1#SERIE.
    EXPECT_EQ(CopierChamp34(slave, symbol, {.Champ3 = true, .Champ4 = true, .Valeur = true}, &base),
              (QStringList{"Champ 3: serie", "Champ 4: "}));
}

TEST(SymbolFields, HiddenOnesLeaveNoGap)
{
    TSymbole symbol;
    symbol.Champ[4] = {.Text = "  ", .Pos = {}, .Visible = true, .Police = {}};
    PlacerChampSousChamp1(symbol, false);
    EXPECT_EQ(symbol.Champ[4].Pos, (TPoint{400, 1700}));
    VerifierChamp(symbol);
    // Visibility goes by the flag and not by the text, so the blank field 4 still counts as the
    // last one. Once it is hidden the answer falls to 2, because field 3 is not visible either.
    EXPECT_EQ(DernierChampVisible(symbol), 4);
    MasquerChampVide(symbol);
    EXPECT_EQ(DernierChampVisible(symbol), 2);
    EXPECT_THROW(symbol.Champ[9], Error);
}

TEST(SymbolGates, SwappedNumbersAreRenamedOnce)
{
    TSymbole symbol = sampleDevice("U1", {0, 0}, {2000, 0});
    symbol.LPo = {gateOf({1, 2}), gateOf({2, 1})};
    // There is no gate 5, so the first gate stays active.
    ChangerPorte(symbol, 5);
    EXPECT_EQ(TextePorteActive(symbol), "[A]");
    ChangerPorte(symbol, 1);
    // Both numbers have to change in one pass. Renaming in turn would make pin 1 a 2 and then turn
    // both pins into 1, giving 11 instead of 21.
    EXPECT_EQ(symbol.LBr[0].Num + symbol.LBr[1].Num, "21");
    EXPECT_EQ(BrocheNumeroMin(symbol), 1);
    // The gate index starts at 0 but the text counts from 1, so index 1 reads as gate B, number 2.
    EXPECT_EQ(TextePorte(symbol, 1), "Porte B ( n° 2 )  Broches: 2 1 ");
    EXPECT_EQ(TexteInfo_sansGNF(symbol, 3), "U1,    [ Porte:2  ]");
}

TEST(SymbolNetlist, TheTemplateTakesParametersNameAndValue)
{
    TSymbole symbol = sampleCoil("R1");
    EXPECT_FALSE(IsSimulable_Sorvig(symbol));
    symbol.Champ[2].Text = "1k";
    symbol.ChaineSorvig = "R<NOM> %A <valeur>";
    // The parameter %a matches %A whatever its case. The one named R lacks the percent sign and is
    // left alone; otherwise the leading R of the template would be replaced too.
    symbol.LWi = {{"%a", "", "10k"}, {"R", "", "ignored"}};
    // The literal R stays in front of the name R1, which makes RR1. The value 1k comes from field
    // 2.
    EXPECT_EQ(ParamSorvig(symbol), "RR1 10k 1k");
    EXPECT_TRUE(IsSimulable_Sorvig(symbol));
    // Taking the pins out of the simulation is enough to rule the symbol out, even with its
    // template filled in.
    ChangerBrocheTypeE(symbol, TTypeBrocheE::eHorsSim);
    EXPECT_FALSE(IsSimulable_Sorvig(symbol));
}

TEST(SymbolTexts, SearchWantsAWholeTextButReplacingDoesNot)
{
    TSymbole symbol = sampleCoil("ab-AB");
    symbol.VueArmoire.SymboleArmoire.Fichier = "vue ab";
    EXPECT_FALSE(ChercherTexte(symbol, "ab", true));
    // The cabinet view's file name is not searched, even for its whole text, yet the replacement
    // below does change it.
    EXPECT_FALSE(ChercherTexte(symbol, "vue ab", true));
    EXPECT_TRUE(ChercherTexte(symbol, "AB-ab", true));
    // Without all, the first match in each text is replaced, not just the first in the symbol: the
    // name and the file name both change. Letter case is ignored, so AB hits the leading ab.
    ChercherRemplacer(symbol, "AB", "x", {.all = false});
    EXPECT_EQ(symbol.Nom(), "x-AB");
    EXPECT_EQ(symbol.VueArmoire.SymboleArmoire.Fichier, "vue x");
}

TEST(SymbolTexts, MiniDrawingsBecomeTextsFromTheLast)
{
    TSymbole symbol;
    symbol.LMd.resize(3);
    symbol.LMd[1].Dessin = TMicroDessin::mdTrigger;
    symbol.LMd[2].Text = "last";
    ConvertirMdEnTexte_Tous(symbol, clRed);
    // The entry set to mdTrigger stays a drawing while the other two become texts. The walk starts
    // at the end, so the third entry is the first text.
    EXPECT_EQ(symbol.LMd.size(), 1u);
    ASSERT_EQ(symbol.LTe.size(), 2u);
    EXPECT_EQ(symbol.LTe[0].Text[0], "last");
    EXPECT_EQ(symbol.LTe[0].Police.Color, clRed);
}

TEST(SymbolFonts, UnusedOnesAreReplacedButNotReported)
{
    TSymbole symbol = sampleCoil("KM1");
    symbol.Champ[2].Police.Nom = symbol.RefCroise.Tableau.Police.Nom = "No such font";
    // The cross-reference table of this symbol is not in use, so its missing font is left out of
    // the report, though the summary still names it.
    const TListPoliceAbsente missing = VerifierPoliceAbs(symbol);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].NatureObjet, "Symbole KM1: Champ 2");
    EXPECT_EQ(missingFontSummary(symbol), "+Ch: 2+Tab RefC");
    // Replacement covers the unused table as well, otherwise the summary would still show it.
    RemplacerPoliceAbs(symbol, "Arial");
    EXPECT_EQ(missingFontSummary(symbol), "");
    symbol.LBr[0].PoliceNum.Nom = "No such font";
    const TListPoliceAbsente pin = VerifierPoliceAbs(symbol);
    ASSERT_EQ(pin.size(), 1u);
    EXPECT_EQ(pin[0].NatureObjet, "Symbole KM1");
    EXPECT_EQ(pin[0].InfoSup, "Broche " + symbol.LBr[0].Nom + ", Numéro");
    RemplacerPoliceAbs(symbol, "Arial");

    // The last argument decides whether pin texts take the colour too. Without it the symbol turns
    // red and its pin number stays black.
    ModifierColor(symbol, clRed, false);
    EXPECT_EQ(Couleur(symbol), clRed);
    EXPECT_EQ(symbol.LBr[0].PoliceNum.Color, clBlack);
    ModifierColor(symbol, clRed, true);
    EXPECT_EQ(symbol.LBr[0].PoliceNum.Color, clRed);
}

TEST(SymbolRedrawing, EachIdenticalMasterKeepsItsOwnSlavesAndPlace)
{
    // Builds masters alike in name and contact file, so that they differ by place and by the
    // identifiers of their slaves.
    const auto masterOf = [](TPoint top, std::vector<int> slaves) {
        TSymbole coil = sampleCoil("KM", top);
        coil.RefCroise.Nature = TNatRefCroise::nMaitre;
        for (int slave : slaves)
            coil.LRe.push_back({.Fichier = {"Relais", "contact NO"}, .Esclave = {.ID = slave}});
        return coil;
    };
    // The drawing has three links with identifier 0, while the placed masters have one and two, so
    // links copied from it would show at once.
    TSymbole drawing = masterOf({}, {0, 0, 0});
    // This extra segment belongs to the drawing alone. Finding it in the placed symbols proves
    // that the new graphics were taken over.
    drawing.LCo.emplace_back(TPoint{-600, 800}, TPoint{600, 800});
    std::vector<TSymbole> placed{masterOf({4000, 4000}, {11}), masterOf({8000, 4000}, {12, 13})};
    placed[1].Champ[1].Text = "KM2";
    const std::vector<TSymbole> before = placed;

    for (TSymbole& symbol : placed)
        RelireSymbole(symbol, drawing, {}, false);

    for (std::size_t index = 0; index < placed.size(); ++index) {
        EXPECT_EQ(placed[index].LRe, before[index].LRe);
        EXPECT_EQ(placed[index].Origine, before[index].Origine);
        EXPECT_EQ(placed[index].Champ[1].Text, before[index].Champ[1].Text);
        EXPECT_EQ(placed[index].LCo.size(), drawing.LCo.size());
    }
}

} // namespace quimbel
