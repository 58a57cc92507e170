/*
 * Reads the settings of a strip into one value and applies an edited version of it with no more
 * work than the differences need. applyStripParameters writes a new name first, then either
 * rebuilds the strip or only restyles it, and treats line styles last. A rebuild records the links
 * before touching the levels and restores them after the new layout, an order that must be kept.
 * checkParameters belongs before all this, while the strip is unchanged.
 */
#include "core/model/terminal_strip/editor/strip_parameters.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/editing/strip_editing.h"
#include "core/model/terminal_strip/editor/link_restoring.h"
#include "core/model/terminal_strip/editor/strip_journal.h"
#include "core/model/terminal_strip/editor/symbol_renaming.h"
#include "core/model/terminal_strip/report/level_attachments.h"

namespace quimbel {

namespace {

// Only Haut and Angle count; fonts that differ in anything else do not cause a rebuild by
// themselves.
bool sameFontSize(const TPolice& a, const TPolice& b)
{
    return a.Haut == b.Haut && a.Angle == b.Angle;
}

// Trait is left out on purpose of this comparison, as applyStripParameters handles line styles
// separately. Any other dimension missing here takes effect only when something else causes the
// rebuild, which copies Dim whole.
bool layoutDiffers(const TBornier& strip, const StripParameters& wanted)
{
    const TDimBornier& now = strip.Dim;
    const TDimBornier& next = wanted.dim;
    return now.EnTete.h1 != next.EnTete.h1 || now.EnTete.h2 != next.EnTete.h2 ||
           now.EnTete.v1 != next.EnTete.v1 || now.EnTete.v2 != next.EnTete.v2 ||
           now.Borne.h1 != next.Borne.h1 || now.Borne.v1 != next.Borne.v1 ||
           !sameFontSize(now.Borne.Defaut.Police, next.Borne.Defaut.Police) ||
           !sameFontSize(now.Position.Defaut.Police, next.Position.Defaut.Police) ||
           now.Fractionner.Mode != next.Fractionner.Mode ||
           now.Fractionner.NbBorne != next.Fractionner.NbBorne ||
           now.Fractionner.EntreAxe != next.Fractionner.EntreAxe ||
           now.Position.Format != next.Position.Format || strip.OrientHV != wanted.orientation ||
           strip.Option.Flag != wanted.option.Flag ||
           strip.Option.FormeDst != wanted.option.FormeDst;
}

// The level typed in the row chooses the target, not the row's place in the grid. " 3 " is trimmed
// and goes to level 3, while "x", "0" or an empty text is reported and changes nothing. If two
// rows name the same level of a terminal, the later one wins.
void applyRow(TBornier& strip, const LevelRow& row)
{
    bool valid = false;
    const int level = row.level.trimmed().toInt(&valid);
    if (!valid || level < 1 || level > maxTerminalLevel ||
        !strip.LBorne.IndexValide(row.terminal)) {
        JournalAvertissement(true, {row.level + tr("Nombre d'étage non valide"),
                                    tr("Le nombre d'étage d'une borne doit être entre 1 et 4."),
                                    tr("La borne n'est donc pas modifiée")});
        return;
    }
    TEtageBorne& deck = strip.LBorne[row.terminal].Etage[level];
    deck.NumBorne.Text = row.number;
    deck.Dessin = DessinBorneDepuisTexte(row.drawing);
    deck.PosBorne.Text = row.position;
}

void rename(TSchema& schematic, TBornier& strip, const StripParameters& parameters)
{
    // Copied because the name is overwritten below and both renaming steps still need the old one.
    const QString oldName = strip.name();
    journal().SousTitre(tr("Changement de nom du bornier"));
    journal().Texte(tr("Ancien nom: ") + oldName);
    journal().Texte(tr("Nouveau nom: ") + parameters.name);
    // Must precede renameStripSymbols, which reads the new name from the strip itself.
    strip.Nom.Text[0] = parameters.name;
    ModifierNomBornier(strip, oldName, parameters.name);
    if (parameters.renameSymbols)
        renameStripSymbols(schematic, strip, oldName);
}

void rebuild(TSchema& schematic, TBornier& strip, const StripParameters& parameters)
{
    // The links have to be recorded while the old layout stands, since the steps below move the
    // levels they are attached to.
    const TListEnrBorne records = levelAttachments(schematic, strip);
    const LinkEnds ends = linkEndsOf(schematic, records);
    for (const LevelRow& row : parameters.rows)
        applyRow(strip, row);
    // These go into the strip before RegenererBornier, which receives only the looks and the
    // position choice as arguments.
    strip.OrientHV = parameters.orientation;
    strip.Option = parameters.option;
    strip.Dim = parameters.dim;
    RegenererBornier(schematic, strip, parameters.looks, parameters.recomputePositions);
    RetablirLiaisons(schematic, strip, records, ends);
}

} // namespace

// Makes one row per level, in strip order: terminals of 2 and 1 levels give rows 0/1, 0/2 and 1/1.
// The three flags not set here stay false, so an unedited result asks for neither a renaming nor a
// rebuild.
StripParameters parametersOf(const TBornier& strip)
{
    StripParameters parameters{.name = strip.name(),
                               .orientation = strip.OrientHV,
                               .dim = strip.Dim,
                               .option = strip.Option,
                               .looks = looksOf(strip)};
    for (int index = 0; index < strip.LBorne.size(); ++index) {
        const TBorne& terminal = strip.LBorne[index];
        for (int level = 1; level <= terminal.NbEtage(); ++level) {
            const TEtageBorne& deck = terminal.Etage[level];
            const QString drawing =
                terminal.AvecDessin(level) ? TexteFichierDessinBorne(deck.Dessin) : QString();
            parameters.rows.push_back(
                {index, deck.NumBorne.Text, QString::number(level), drawing, deck.PosBorne.Text});
        }
    }
    return parameters;
}

bool isRenamed(const TBornier& strip, const StripParameters& parameters)
{
    return strip.name().compare(parameters.name, Qt::CaseInsensitive) != 0;
}

// Rows are not compared with the strip, so whoever edits one must also set rowsTyped for the edit
// to cause a rebuild.
bool needsRebuild(const TBornier& strip, const StripParameters& parameters)
{
    return layoutDiffers(strip, parameters) || parameters.recomputePositions ||
           parameters.rowsTyped;
}

SplitCheck checkParameters(const TBornier& strip, const StripParameters& parameters)
{
    if (!needsRebuild(strip, parameters))
        return {};
    return FractionnerValide(strip, parameters.dim, 0);
}

void applyStripParameters(TSchema& schematic, TBornier& strip, const StripParameters& parameters)
{
    // Compared before anything is applied: a rebuild copies Dim with its line styles, after which
    // no difference would be left to see and ModifierTrait would be skipped.
    const bool linesChanged = strip.Dim.EnTete.Trait != parameters.dim.EnTete.Trait ||
                              strip.Dim.Borne.Trait != parameters.dim.Borne.Trait;
    if (isRenamed(strip, parameters))
        rename(schematic, strip, parameters);
    if (needsRebuild(strip, parameters)) {
        rebuild(schematic, strip, parameters);
    } else if (parameters.looks != looksOf(strip)) {
        // Needed only without a rebuild, which is given the looks itself.
        AppliquerAspect(strip, parameters.looks);
    }
    if (linesChanged) {
        // Without a rebuild the strip still holds the old styles here, so they are stored before
        // ModifierTrait, which is given only the strip.
        strip.Dim.EnTete.Trait = parameters.dim.EnTete.Trait;
        strip.Dim.Borne.Trait = parameters.dim.Borne.Trait;
        ModifierTrait(strip);
    }
}

} // namespace quimbel
