#include "schematic_editor/dialogs/numbering/numbering_report.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/packed_texts.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"

#include <map>

namespace quimbel::zarvel {

namespace {

constexpr auto positionParts = TSetAffPosition::fromBits(6);
constexpr int fullPosition = 1;
constexpr int composedPosition = 2;

const QString addedTitle = tr("Liste des numéros ajoutés");

/// Room for a typical number and line, so that the block of each list is seldom grown.
constexpr qsizetype charactersPerNumber = 8;
constexpr qsizetype charactersPerLine = 32;

/// The texts of the lists of the numbers added, made in one walk over the numbers: each number
/// is read once, and where it stands is measured once for the two formats that show it.
struct AddedLines {
    /// The numbers' texts, in the order of the numbers.
    PackedTexts numbers;
    /// Each number and where it stands in full, in the same order.
    PackedTexts inFull;
    /// Each number and its composed position, by folio.
    std::map<int, PackedTexts> byFolio;
};

AddedLines addedLines(const TSchema& schema, const Selection<TNumero>& numbers)
{
    const QString separator = ": " + tr("Folio") + " ";
    AddedLines lines;
    lines.numbers.reserve(numbers.size(), qsizetype(numbers.size()) * charactersPerNumber);
    lines.inFull.reserve(numbers.size(), qsizetype(numbers.size()) * charactersPerLine);
    for (const TNumero* number : numbers) {
        const auto position = framePosition(schema, number->Pos, number->Folio);
        lines.numbers.append(number->Text);
        lines.inFull.append(
            {number->Text, separator, PositionPoint(position, fullPosition, positionParts)});
        lines.byFolio[number->Folio].append(
            {number->Text, u" - ", PositionPoint(position, composedPosition, positionParts)});
    }
    return lines;
}

void listInFull(const AddedLines& lines)
{
    Journal& out = journal();
    out.SousTitre(addedTitle, tr("( Liste complète )"));
    out.Texte(tr("Nombre de numéros ajoutés: %1").arg(lines.inFull.size()), clBlack, fsBold);
    for (const std::size_t place : lines.numbers.alphabeticalOrder())
        out.Texte(lines.inFull[place]);
}

void listByFolio(const TSchema& schema, const TSetFolio& folios, const AddedLines& lines)
{
    Journal& out = journal();
    out.SousTitre(addedTitle, tr("( Tri par folio [ sans doublons ]  )"));
    for (const auto& [folio, onFolio] : lines.byFolio) {
        if (!folios.contains(folio))
            continue;
        out.Texte(tr("Folio ") + TexteFolio(schema, folio, TCodeFormatFolio::f_) + " ( " +
                      TexteNomFolio(schema, folio) + " )",
                  clBlack, fsBold);
        out.Texte(onFolio.sortedDistinct());
    }
}

void listByNumber(const AddedLines& lines)
{
    journal().SousTitre(addedTitle, tr("( Tri par numéro [ sans doublons ] )"));
    journal().Texte(lines.inFull.sortedDistinct());
}

} // namespace

void reportNumbering(const TSchema& schema, const TSetFolio& folios,
                     const Selection<TNumero>& added, const Wires& faulty, bool showJournal)
{
    Journal& out = journal();
    if (!faulty.empty()) {
        AfficherMessage(tr("Nombre d'erreurs: %1\rConsulter le Journal pour plus de détails.")
                            .arg(faulty.size()));
        showJournal = true;
    } else {
        out.Texte(tr(" - Aucun conducteur concerné - "), clBlack, fsBold);
    }
    if (added.empty()) {
        out.Texte(tr("Aucun numéros ajoutés"), clBlack, fsBold);
    } else {
        const AddedLines lines = addedLines(schema, added);
        listInFull(lines);
        listByFolio(schema, folios, lines);
        listByNumber(lines);
    }
    JournalBilan();
    out.TerminerFin(showJournal || NombrePointsAVerifier() > 0);
}

} // namespace quimbel::zarvel
