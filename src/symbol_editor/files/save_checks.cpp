/*
 * Questions the user about doubtful points of a symbol before it is saved, and holds small
 * operations that clean the symbol or fill in its file details. passesSaveChecks goes through the
 * drawing checks and then the design rules that are switched on. Each point found raises its own
 * warning: Yes moves on to the next check, and the first No ends the series with false. The checks
 * only read the symbol, while removeZeroLengthOutlines and prepareForWriting change it.
 */
#include "symbol_editor/files/save_checks.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/symbol/operations/links.h"
#include "core/model/symbol/operations/pins.h"
#include "core/model/symbol/parts/pin_list.h"
#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_file.h"
#include "symbol_editor/options/options.h"

#include <algorithm>
#include <functional>

namespace quimbel::plenor {

namespace {

// An origin still exactly here counts as not positioned, so one deliberately placed at this point
// raises the question too. The table origin below works the same way.
constexpr TPoint newSymbolOrigin{800, 400};
constexpr TPoint newTableOrigin{1200, 400};
// In hundredths of a millimetre, like the other pitch: 100 is 1 mm, and 63.5 is 0.635 mm, which is
// 25 mils. These are the smallest pitches the warning text recommends.
constexpr double metricPinPitch = 100;
constexpr double milsPinPitch = 63.5;
constexpr int savedSizeCode = 4;

const QString goOn = "\r\rPoursuivre  ?";

/// Yes goes on to the next check; No gives the save up.
bool goesOn(const QString& text)
{
    // Any answer other than Yes counts as a No.
    return AfficherMessage(text, MessageKind::Warning, Buttons::YesNo) == Answer::Yes;
}

int digitalProbePins(const TSymbole& symbol)
{
    return int(std::ranges::count(symbol.LBr, TTypeBrocheE::sondeD, &TBroche::TypeE));
}

QString offPitchText(int count, bool inMils)
{
    return tr("Ce symbole comporte des broches hors pas ( %1 ).\r\r"
              "Rappel: Pour faciliter le raccordement des conducteurs\r"
              "aux broches du symbole dans Zarvel, les broches doivent\r")
               .arg(count) +
           (inMils ? tr("être sur la grille, au pas de 100 mils, 50 mils, ou 25 mils.")
                   : tr("être sur la grille, au pas de 4 mm, 2 mm, ou 1 mm.")) +
           tr("\r\rLes pas différents ou inférieurs sont très fortement déconseillés") + goOn;
}

QString noBackgroundText()
{
    return tr("Ce symbole, de type \"Vue armoire\", ne comporte aucun fond.\r\r"
              "Le fond permet de masquer le rail dans le logiciel Mokran.\r"
              "il est donc conseillé de définir au minimum un contour fermé et de le transférer "
              "dans le fond du symbole.\r\r"
              "Rappel: Pour créer un fond au symbole:\r\r"
              "- 1 : Créer un contour fermé,\r"
              "- 2 : Modifier ce contour fermé, onglet Avancé,\r"
              "- 3 : Transférer ce contour fermé au fond du symbole.\r\r"
              "Ou: Menu Optimisation / Ajouter un contour fermé (Fond du symbole)") +
           goOn;
}

// Each test has the form "condition and not goesOn", so the question appears only when the
// condition holds, and the order of the tests is the order of the questions.
bool passesDrawingChecks(const TSymbole& symbol, bool inMils)
{
    // Holds one duplicated pin number, or nothing when all differ; the warning names that single
    // number.
    if (const auto twice = NumeroBrocheEnDouble(symbol);
        twice && !goesOn(tr("Ce symbole comporte 2 broches de même numéro.\r"
                            "( Numéro concerné: %1 )")
                             .arg(*twice) +
                         goOn))
        return false;
    if (symbol.Origine == newSymbolOrigin &&
        !goesOn(tr("L'origine du symbole n'a pas été positionnée.") + goOn))
        return false;
    if (symbol.Divers.Designator == "Abr." &&
        !goesOn(tr("L'abréviation du symbole n'est pas définie\r"
                   "( Il est conseillé de la définir ).") +
                goOn))
        return false;
    // Cabinet views may have no pins but are expected to have a background, which the next test
    // looks at. A symbol can therefore meet only one of these two questions.
    if (!symbol.HasBroche() && !symbol.IsVueArmoire() && !goesOn(noPinText() + goOn))
        return false;
    if (symbol.IsVueArmoire() && !symbol.HasFond() && !goesOn(noBackgroundText()))
        return false;
    if (HasBrocheLongueurNulle(symbol.LBr) &&
        !goesOn(tr("Certaines broches sont de longueurs nulles.\r\r"
                   "Pensez à vérifier l'orientation de ces broches, \r"
                   "pour permettre le bon fonctionnement de la coupure\r"
                   "automatique d'un fil placé sous ce symbole\r"
                   "( Dans Lurvex et Zarvel ).") +
                goOn))
        return false;
    // The unit chooses both the pitch tested here and the wording of the warning, so the two must
    // stay in step.
    const int offPitch = NbBrocheNonAuPas(symbol, inMils ? milsPinPitch : metricPinPitch);
    if (offPitch > 0 && !goesOn(offPitchText(offPitch, inMils)))
        return false;
    return !symbol.IsDessinComplexe() || goesOn(TexteAvertissementNombreContours(symbol) + goOn);
}

bool passesDesignRules(const TSymbole& symbol, const TVerification& rules)
{
    const QString forLurvex = tr("( Avertissement: Règle de conception pour Lurvex )\r\r");
    if (rules.QH) {
        if (NbSansTypeE(symbol.LBr) > 0 &&
            !goesOn(forLurvex +
                    tr("Ce symbole comporte des broches dont le type électrique\r"
                       "n'est pas défini. Cette définition est indispensable pour\r"
                       "la simulation ( Logiciel Sorvig ).") +
                    goOn))
            return false;
        // Every pin of a logic probe must be of the digital probe type: with 3 pins of which 2 are
        // digital, the question is asked. With no pins both counts are 0 and it is not.
        if (symbol.Divers.Special == TSpecialQH::sSondeD &&
            digitalProbePins(symbol) != int(symbol.LBr.size()) &&
            !goesOn(forLurvex +
                    tr("Ce symbole est une sonde logique mais\r"
                       "certaines de ses broches ne sont pas de\r"
                       "type électrique \"Sonde digitale\".") +
                    goOn))
            return false;
    }
    // Reached whether or not the QH rules ran, as the two sets do not depend on each other.
    if (!rules.ZV)
        return true;
    const QString forZarvel = tr("( Avertissement: Règle de conception pour Zarvel )\r\r");
    if (HasRefCroiseIdem(symbol) &&
        !goesOn(forZarvel +
                tr("Ce symbole comporte des symboles liés,\r"
                   "dont certains sont identiques ( Plusieurs fois le même symbole ).\r"
                   "Ce qui est impossible physiquement..") +
                goOn))
        return false;
    // Passes without a question when there are no linked symbols or when the table has been moved
    // from its starting point.
    return symbol.LRe.empty() || symbol.RefCroise.Tableau.Pos != newTableOrigin ||
           goesOn(forZarvel +
                  tr("Ce symbole comporte des symboles liés, \r"
                     "mais l'origine du tableau des références croisées\r"
                     "n'est pas positionnée.") +
                  goOn);
}

} // namespace

// Ends without the "Poursuivre ?" question, which passesDrawingChecks adds for itself, so the text
// can also serve as a plain message.
QString noPinText()
{
    return tr("Ce symbole ne comporte aucune broche.\r\r"
              "Note 1: Les broches sont indispensables pour le raccordement des conducteurs "
              "[fils].\r[Logiciels Lurvex && Zarvel]\r\r"
              "Note 2: Les symboles \"Vue armoire\" [Logiciel Mokran] peuvent ne pas avoir de "
              "broches.");
}

bool passesSaveChecks(const TSymbole& symbol, bool inMils, const TVerification& rules)
{
    // A No among the drawing checks skips the design rules altogether.
    return passesDrawingChecks(symbol, inMils) && passesDesignRules(symbol, rules);
}

// Removes the outlines whose two ends are exactly equal and returns how many went, 0 if none. Ends
// that are merely close are kept, and the arcs, closed outlines and curves are not touched.
int removeZeroLengthOutlines(TSymbole& symbol)
{
    const auto before = symbol.LCo.size();
    std::erase_if(symbol.LCo, [](const TContour& outline) { return outline.A1 == outline.A2; });
    return int(before - symbol.LCo.size());
}

void reportRemovedOutlines(int count)
{
    AfficherMessage(tr("Nombre de contours de longueur nulle supprimés: %1").arg(count),
                    MessageKind::Information);
}

void prepareForWriting(TSymbole& symbol, const QString& path)
{
    // The path is assigned first, because the next line copies the folder held in Divers.Fichier.
    AffecterPathName(symbol, path);
    symbol.Version.Lib_nom = symbol.Divers.Fichier.Dossier;
    symbol.Divers.Taille = savedSizeCode;
    symbol.InitRefC_Partiel();
}

QString TexteAvertissementNombreContours(const TSymbole& symbol)
{
    // The counts fill %1 to %4 in turn, so the order of the arg() calls must match the text.
    return tr("Ce symbole comporte beaucoup de contours.\r\rNombre de contours: %1\r"
              "Nombre d'arcs de cercles: %2\rNombre de contours fermés: %3\r"
              "Nombre de courbes: %4\r\r"
              "Il est conseillé de réduire ce nombre pour augmenter\r"
              "la vitesse d'affichage dans Zarvel et/ou Mokran.")
        .arg(symbol.LCo.size())
        .arg(symbol.LAr.size())
        .arg(symbol.LZo.size())
        .arg(symbol.LCb.size());
}

} // namespace quimbel::plenor
