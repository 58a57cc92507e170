/*
 * Tests the generation settings and answers with a refusal that holds the text to show, or an
 * empty one when the run may go on. Each check stops at the first fault it finds, so the order of
 * the tests decides which message the user sees. The manual and automatic checks both end up in
 * checkEndTerminals, while checkLinks stands apart and covers the link options. Nothing here
 * changes the settings or the schematic. Since a refusal counts as one only if its first line has
 * text, a message of a single line must go there.
 */
#include "core/model/terminal_strip/generation/settings_checks.h"

#include "core/foundation/text/translate.h"
#include "core/model/schematic/schematic.h"
#include "core/model/schematic/schematic_operations.h"
#include "core/model/terminal_strip/layout/strip_layout.h"

namespace quimbel {
namespace {

bool validLevelCount(int levels)
{
    return levels >= 1 && levels <= maxTerminalLevel;
}

QString pagePrefix(const QString& page)
{
    return tr("Onglet ") + page + ": ";
}

} // namespace

QString SettingsRefusal::message() const
{
    return second.isEmpty() ? first : first + "\r" + second;
}

QString levelCountFault()
{
    return tr("Le nombre d'étage doit être entre 1 et 4");
}

SettingsRefusal checkLinks(const StripGenerationSettings& settings, const LinkCaptions& captions)
{
    const StripLinks& links = settings.links;
    // Comes before the test of links.add, so a simulation in manual mode is refused even without
    // links.
    if (!settings.automatic && settings.actions.simulate) {
        return {tr("Simuler et afficher le(s) bornier(s) trouvé(s)") + ": ",
                tr("Il faut activer le mode Automatique\ravant de réaliser cette opération.")};
    }
    // Without links, their remaining options have no effect and may hold any value.
    if (!links.add)
        return {};
    // Field texts and numbers exclude each other, and both need conductors, so cable links skip
    // straight to the test of the sides.
    if (links.fieldTexts() && !links.fieldFirstSide && !links.fieldSecondSide)
        return {tr("Onglet Liaison: Position du texte champ non définie."), {}};
    // A distance equal to the length passes: length 400 with distance 400 is accepted, length 300
    // is refused.
    if (links.fieldTexts() && links.length < links.textDistance) {
        return {tr("Onglet Liaison: Longueur des liaisons inférieure à Dist. Texte/Bornier."),
                tr("Les textes seraient au-delà des liaisons.")};
    }
    if (links.numbered() && !links.numberFirstSide && !links.numberSecondSide) {
        return {tr("Onglet Liaison: La position du numéro"),
                "( " + captions.secondSide + " " + tr("ou") + " " + captions.firstSide + " )\r" +
                    tr("n'est pas définie.")};
    }
    if (!links.firstSide && !links.secondSide) {
        return {tr("Onglet Liaison: Aucun coté n'est défini pour les liaisons."),
                captions.links + ": \r" + tr("Il faut choisir") + ": \r" + captions.firstSide +
                    " " + tr("et/ou") + " " + captions.secondSide + "."};
    }
    return {};
}

SettingsRefusal checkEndTerminals(const StripGenerationSettings& settings)
{
    const TBorneFinBornier& ends = settings.options.BorneFin;
    // The level count matters only if end terminals are asked for; with none, any value passes.
    if (ends.NbBorne > 0 && !validLevelCount(ends.NbEtage)) {
        return {pagePrefix(tr("Aspect")) + tr("Option / Borne de fin / Nb d'étages"),
                levelCountFault()};
    }
    return {};
}

SettingsRefusal checkManualStrip(const StripGenerationSettings& settings)
{
    TBornier strip;
    strip.Dim = settings.dimensions;
    TDimBornier dimensions = settings.dimensions;
    // Done on a copy, so that a negative split count is tested as 0 while the settings keep their
    // value.
    dimensions.Fractionner.NbBorne = std::max(dimensions.Fractionner.NbBorne, 0);
    // The link length enters the split test only when links are to be added; otherwise 0 is
    // passed.
    if (!FractionnerValide(strip, dimensions, settings.links.add ? settings.links.length : 0))
        return {tr("Fractionnement non valide"), tr("( L'entree axe est insuffisant )")};
    if (!validLevelCount(settings.manual.levels))
        return {pagePrefix(tr("Manuel")) + levelCountFault(), {}};
    return checkEndTerminals(settings);
}

SettingsRefusal checkAutomaticOptions(const TSchema& schema,
                                      const StripGenerationSettings& settings)
{
    const AutomaticStrips& automatic = settings.autoStrips;
    // Refused here rather than left to separatorCharacter, which would quietly read the names with
    // a dot.
    if (automatic.separatorIndex < 0 || automatic.separatorIndex >= int(terminalSeparators.size()))
        return {pagePrefix(tr("Automatique")) + tr("Analyse des bornes: "),
                tr("Séparateur Nom / Numéro: Non valide.")};
    if (SettingsRefusal ends = checkEndTerminals(settings))
        return ends;
    // Only the four conditions together are refused: a real run, on the visible folio, that
    // deletes old folios, when that folio is itself a strip folio. Otherwise the destination would
    // vanish before the strips are placed.
    if (automatic.placement == StripPlacement::visibleFolio && !settings.actions.simulate &&
        settings.actions.deleteOldFolios && schema.FolioBornier(schema.activeFolio())) {
        return {tr("Le folio visible est un folio bornier,\ret donc sera supprimé, comme demandé."),
                tr("Il est donc impossible de générer des borniers\rsur un folio qui n'existe "
                   "plus.")};
    }
    // Visible positions need at least one of rFo, rHo and rVe; rPa or rCo alone do not make a
    // position.
    const TSetAffPosition format = settings.dimensions.Position.Format;
    if (settings.positionsVisible && !format.contains(rFo) && !format.contains(rHo) &&
        !format.contains(rVe)) {
        return {tr("Aspect / Borne ( Position ) / Afficher dans la borne : / Composition: "),
                tr("La composition de la position n'est pas définie.")};
    }
    return {};
}

} // namespace quimbel
