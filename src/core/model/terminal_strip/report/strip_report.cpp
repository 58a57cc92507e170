/*
 * Writes strip reports to the shared journal, for one strip or for the whole schematic. Both entry
 * points use reportStrip, which takes its records from levelAttachments and goes down through
 * levels to the two sides of each. Since everything lands in one journal, the order of the calls
 * is the order of the text. The report on all strips clears the journal first, the report on one
 * adds to what is there.
 */
#include "core/model/terminal_strip/report/strip_report.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/report/level_attachments.h"

#include <map>

namespace quimbel {

namespace {

using ReportedStrips = Selection<const TBornier>;

QString stripFolioText(const TSchema& schematic, const TBornier& strip)
{
    return TexteFolio(schematic, strip.Folio, TCodeFormatFolio::f_space);
}

// Gives four lines whatever is attached: the heading, then wire, text and number, each with its
// own wording when the pointer is null.
void reportSide(const QString& heading, const LevelSide& side, const QString& folio)
{
    journal().Texte(heading);
    journal().Texte(tr(" - Liaison: ") + (side.wire ? side.wire->TexteInfo(folio) : tr("Absente")));
    journal().Texte(tr(" - Matériel connecté, via un bornier: ") +
                    (side.text ? side.text->TexteInfo(folio) : tr("Absent")));
    journal().Texte(tr(" - Numéro: ") +
                    (side.number ? side.number->TexteInfo(folio, 0) : tr("Absent")));
}

void reportLevel(const TSchema& schematic, const LevelRecord& level, int folio)
{
    const TSymbole* symbol = level.symbol;
    journal().Texte(tr("Symbole borne associé: ") +
                    (symbol
                         ? symbol->Nom() + " ( " + PositionSymbole(schematic, *symbol, 1, {}) + " )"
                         : tr("Absent")));
    reportSide(tr(">> Liaison: Coté gauche/dessus"), level.A1, QString::number(folio));
    reportSide(tr(">> Liaison: Coté droit/dessous"), level.A2, QString::number(folio));
}

void reportStrip(const TSchema& schematic, const TBornier& strip)
{
    // Both values go into one arg call, so a strip name that itself contains "%2" is not filled in
    // with the folio.
    journal().Titre(tr("Bornier %1 ( %2 )").arg(strip.name(), stripFolioText(schematic, strip)),
                    tr("Nombre de bornes: %1").arg(strip.LBorne.size()));
    int rank = 0;
    // The rank counts the records in the order levelAttachments returns them, starting from 1.
    for (const TEnrBorne& record : levelAttachments(schematic, strip)) {
        const QString levelCount = tr("Nombre d'étages: %1").arg(record.NbEtage);
        const QString ordinal = TexteOrdinal(tr("Borne"), ++rank, false);
        journal().LigneVide();
        // The first arg fills %1 with the rank; the second call then fills %2 and %3 together with
        // the ordinal and the level count.
        journal().Texte(tr("Rang %1: %2 ( %3 )").arg(rank).arg(ordinal, levelCount), clRed, fsBold);
        journal().Texte(tr("Borne: ") + record.Borne->Numero.Text);
        journal().Texte(levelCount);
        for (int level = 1; level <= record.NbEtage; ++level) {
            journal().LigneVide();
            journal().Texte(tr("Etage n° %1").arg(level), clBlack, fsBold);
            reportLevel(schematic, record.Etage[level], strip.Folio);
        }
    }
}

// The map puts the folios in ascending order and holds only those that have a strip. Within a
// folio the names keep the order of `strips`, so the caller sorts before calling.
void listStripsByFolio(const TSchema& schematic, const ReportedStrips& strips)
{
    std::map<int, QStringList> namesByFolio;
    for (const TBornier* strip : strips)
        namesByFolio[strip->Folio] << strip->name();

    journal().Titre(tr("Liste des borniers ( triée par folio )"), schematic.FileName);
    for (const auto& [folio, names] : namesByFolio) {
        journal().Texte(tr("Folio %1: Nombre de borniers: %2")
                            .arg(TexteNomFolio(schematic, folio), QString::number(names.size())),
                        clBlack, fsBold);
        for (const QString& name : names)
            journal().Texte(name);
    }
}

} // namespace

void GenererRapportGenerationBornierUn(const TSchema& schematic, const TBornier& strip)
{
    reportStrip(schematic, strip);
    journal().TerminerFin(true);
}

void GenererRapportGenerationBornierTous(const TSchema& schematic)
{
    // The selection holds pointers, so sorting it leaves the schematic's own list as it was.
    ReportedStrips strips = schematic.ListB.select([](const TBornier&) { return true; });
    // Strips whose names compare equal keep the order in which they were selected.
    std::ranges::stable_sort(strips, [](const TBornier* a, const TBornier* b) {
        return ComparerRepere(a->name(), b->name()) < 0;
    });
    const QString count = tr("Nombre de borniers: %1").arg(strips.size());

    // Clearing comes before the heading, which would otherwise be wiped with the old text.
    journal().EffacerTout();
    journal().SetEnTete(TSoft::ZV, schematic.FileName, tr("Rapport d'information des borniers"));
    journal().LigneVide();
    journal().Texte(tr("Fichier: ") + schematic.FileName, clBlack, fsBold);
    journal().Texte(count, clBlack, fsBold);
    journal().LigneVide();
    listStripsByFolio(schematic, strips);

    journal().LigneVide();
    journal().Titre(tr("Liste des borniers ( triée par ordre alphabétique )"), schematic.FileName);
    // From here on the sorted selection is reused, so the short list and the details name the
    // strips in the same order.
    for (const TBornier* strip : strips)
        journal().Texte(strip->name() + ": " + stripFolioText(schematic, *strip));

    journal().LigneVide();
    journal().Titre(tr("Liste des borniers ( détails )"), count);
    for (const TBornier* strip : strips) {
        reportStrip(schematic, *strip);
        journal().LigneVide();
    }
    // Called once after the last strip, which is why reportStrip leaves the ending to its callers.
    journal().TerminerFin(true);
}

} // namespace quimbel
