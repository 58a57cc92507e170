/*
 * Builds one terminal strip from the settings alone, places it on a folio and links it.
 * GenererBornierManuel drives the run: it checks the options, builds the strip with
 * buildManualStrip, chooses the folio, generates the strip, positions it and hands it to the
 * schematic. Links and the grid check come last, as both work on the strip that the schematic now
 * holds. The journal is written along the way, and the outcome tells the caller whether the run
 * was refused or left points off the grid.
 */
#include "core/model/terminal_strip/generation/manual_generation.h"

#include "core/foundation/geometry/units.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/document/number_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/editing/strip_editing.h"
#include "core/model/terminal_strip/generation/settings_checks.h"
#include "core/model/terminal_strip/generation/strip_journal.h"
#include "core/model/terminal_strip/generation/strip_links.h"
#include "core/model/terminal_strip/generation/strip_placement.h"
#include "core/model/terminal_strip/layout/strip_layout.h"

namespace quimbel {
namespace {

/// "7" on 3 digits gives 007, KM9 on 2 gives KM09; a text without a final number stays.
QString firstNumber(const ManualStrip& manual)
{
    // A text that is wholly a number is padded as it stands; the split below serves texts with
    // letters in front.
    if (EstEntier(manual.firstNumber))
        return CompleterParZeros(manual.firstNumber, manual.digits);
    // The number is rewritten from its value, so zeros already there are dropped before padding:
    // KM007 on 2 digits gives KM07.
    if (const auto parts = SeparerPrefixeNombre(manual.firstNumber))
        return parts->text + CompleterParZeros(QString::number(parts->number), manual.digits);
    return manual.firstNumber;
}

QString PrefixerNumeroEtage(const ManualStrip& manual, const QString& number)
{
    return manual.prefixed ? manual.prefix + number : QString();
}

void reportSnapWarning()
{
    const QString hint = tr("Accrochage");
    JournalAvertissement(
        true, {hint + ": ",
               tr("Tout les points de liaison des bornes de ce bornier\rne seront pas sur un "
                  "accrochage recommandé.\r( Accrochage recommandé: 4 mm ou 2 mm )"),
               tr("Si des câbles ou des conducteurs doivent ensuite partir de ces points,"),
               tr("l'accrochage ne sera alors pas facile."),
               tr("Il est donc conseillé de revoir les dimensions du bornier.")});
}

} // namespace

TBornier buildManualStrip(const StripGenerationSettings& settings)
{
    const ManualStrip& manual = settings.manual;
    TBornier strip(TPaysBornier::pbFR);
    strip.Nom.Text[0] = manual.name;
    strip.Nom.Police = settings.nameFont;
    strip.OrientHV = manual.orientation;
    strip.Dim = settings.dimensions;
    strip.Option = settings.options;
    // Set after the options are copied, since the copy would overwrite it.
    strip.Option.Pays = TPaysBornier::pbFR;
    strip.AddOptionFlag(fbNommageEtageAuto);

    // The number advances once per terminal, not per level: three terminals from 1 become 1, 2, 3
    // whatever their level count.
    QString number = firstNumber(manual);
    for (int index = 0; index < manual.terminals; ++index) {
        if (manual.levels <= 1) {
            TBorne& terminal = AddBorneSimple(strip, number, {}, {});
            terminal.Etage[1].PosBorne.Text = PrefixerNumeroEtage(manual, number);
        } else {
            // One level serves as the pattern for the whole terminal, so its levels all start with
            // the same number and position text.
            TEtageBorne level;
            level.NumBorne.Text = number;
            level.PosBorne.Text = PrefixerNumeroEtage(manual, number);
            TBorne& terminal = AddBorneAvecEtage(strip, number, level);
            // With 3 levels this fills Etage[2] and Etage[3]. The cap keeps the index within the
            // levels a terminal can have, even if a caller has not run checkManualStrip.
            for (int extra = 2; extra <= std::min(manual.levels, maxTerminalLevel); ++extra) {
                terminal.Etage[extra] = level;
                terminal.SetNbEtage(extra);
            }
        }
        number = NumeroSuivantFormate(number, manual.digits);
    }
    return strip;
}

int ChoisirFolioManuel(const TSchema& schema, const StripGenerationSettings& settings)
{
    const bool chosen = settings.manual.placement == StripPlacement::chosenFolio;
    // The chosen folio counts only if it exists in this schematic; an index out of range falls
    // back to the active folio, as does any other placement.
    if (chosen && settings.chosenFolio >= 0 && settings.chosenFolio < schema.folioCount())
        return settings.chosenFolio;
    return schema.activeFolio();
}

QString snapWarningMessage()
{
    return tr("Accrochage: \r\rTout les points de liaison des bornes de ce bornier\rne seront "
              "pas sur un accrochage recommandé.\r\r( Accrochage recommandé: 4 mm ou 2 mm )"
              "\r\rSi des câbles ou des conducteurs doivent ensuite partir de ces points,\r"
              "l'accrochage ne sera alors pas facile.\r\rIl est donc conseillé de revoir les "
              "dimensions du bornier.");
}

GenerationOutcome GenererBornierManuel(TSchema& schema, const StripGenerationSettings& settings)
{
    // Returns before the journal title and before any change to the schematic, which is what a
    // refused outcome promises.
    if (const SettingsRefusal refusal = checkManualStrip(settings))
        return {.refused = true, .refusal = refusal.message()};

    Journal& out = journal();
    out.Titre(tr("Génération manuelle de bornier"), schema.FileName);
    TBornier strip = buildManualStrip(settings);
    const int folio = ChoisirFolioManuel(schema, settings);
    // Asked while the strip is still outside the schematic, so the strip itself cannot make the
    // folio look occupied. The run goes on after the warning.
    if (!FolioVide(schema, folio)) {
        JournalAvertissement(true, {tr("Folio: ") + TexteFolioPublic(schema, folio) + ": ",
                                    tr("Le bornier est généré sur un folio non vide")});
    }

    // Generated at the zero point first, because the final position is worked out from the
    // generated strip and then applied by Positionner.
    Generer(strip, {0, 0}, folio, settings.options.BorneFin, true, settings.positionsVisible);
    JournalBornesDuBornier(schema, strip, true);
    strip.Positionner(PositionBornierManuel(schema, settings, strip, folio));
    // The strip is moved into the list, so from here on read `placed` and no longer `strip`.
    const TBornier& placed = schema.ListB.push_back(std::move(strip));

    if (settings.links.add) {
        out.LigneVide();
        AjouterLiaisons(schema, placed, settings, {});
    }
    // Tested at the final position. Points off the grid do not undo the strip; they are written to
    // the journal and passed on in the outcome.
    const bool offGrid = !IsLiaisonAuPas(placed, settings.units);
    if (offGrid)
        reportSnapWarning();
    out.LigneVide();
    out.Texte(tr("Action terminée"), clBlack, fsBold);
    out.Texte(tr("Creation du bornier: ") + placed.name());
    return {.strips = 1, .offGrid = offGrid};
}

} // namespace quimbel
