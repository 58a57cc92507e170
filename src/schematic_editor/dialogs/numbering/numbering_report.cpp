#include "schematic_editor/dialogs/numbering/numbering_report.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/list_text.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"

#include <QSet>

#include <map>
#include <numeric>
#include <optional>
#include <vector>

namespace quimbel::zarvel {

namespace {

constexpr auto positionParts = TSetAffPosition::fromBits(6);
constexpr int fullPosition = 1;
constexpr int composedPosition = 2;

const QString addedTitle = tr("Liste des numéros ajoutés");

/// Where each number stands, measured once for the lists that show it in two formats.
using Positions = std::vector<std::optional<FramePosition>>;

Positions positionsOf(const TSchema& schema, const Selection<TNumero>& numbers)
{
    Positions positions;
    positions.reserve(numbers.size());
    for (const TNumero* number : numbers)
        positions.push_back(framePosition(schema, number->Pos, number->Folio));
    return positions;
}

QString locatedNumber(const TNumero& number, const std::optional<FramePosition>& position,
                      QStringView separator, int format)
{
    return joined({number.Text, separator, PositionPoint(position, format, positionParts)});
}

bool alphabetical(const QString& a, const QString& b)
{
    return ComparerTexte(a, b) < 0;
}

QStringList sortedDistinct(QStringList lines)
{
    lines.removeDuplicates();
    std::ranges::stable_sort(lines, alphabetical);
    return lines;
}

/// Each number and where it stands in full, in the order of the numbers: two of the lists show
/// them, each in its own order.
QStringList fullLines(const Selection<TNumero>& numbers, const Positions& positions)
{
    const QString separator = ": " + tr("Folio") + " ";
    QStringList lines;
    lines.reserve(qsizetype(numbers.size()));
    for (std::size_t at = 0; at < numbers.size(); ++at)
        lines << locatedNumber(*numbers[at], positions[at], separator, fullPosition);
    return lines;
}

void listInFull(const Selection<TNumero>& numbers, const QStringList& lines)
{
    Journal& out = journal();
    out.SousTitre(addedTitle, tr("( Liste complète )"));
    out.Texte(tr("Nombre de numéros ajoutés: %1").arg(numbers.size()), clBlack, fsBold);
    std::vector<std::size_t> order(numbers.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        return alphabetical(numbers[a]->Text, numbers[b]->Text);
    });
    for (const std::size_t place : order)
        out.Texte(lines[qsizetype(place)]);
}

/// The numbers are bucketed by folio once, so the list costs what the numbers do.
void listByFolio(const TSchema& schema, const TSetFolio& folios, const Selection<TNumero>& numbers,
                 const Positions& positions)
{
    std::map<int, QStringList> byFolio;
    for (std::size_t at = 0; at < numbers.size(); ++at) {
        const TNumero& number = *numbers[at];
        byFolio[number.Folio] << locatedNumber(number, positions[at], u" - ", composedPosition);
    }

    Journal& out = journal();
    out.SousTitre(addedTitle, tr("( Tri par folio [ sans doublons ]  )"));
    for (const auto& [folio, lines] : byFolio) {
        if (!folios.contains(folio))
            continue;
        out.Texte(tr("Folio ") + TexteFolio(schema, folio, TCodeFormatFolio::f_) + " ( " +
                      TexteNomFolio(schema, folio) + " )",
                  clBlack, fsBold);
        out.Texte(sortedDistinct(lines));
    }
}

void listByNumber(const QStringList& lines)
{
    journal().SousTitre(addedTitle, tr("( Tri par numéro [ sans doublons ] )"));
    journal().Texte(sortedDistinct(lines));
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
        const Positions positions = positionsOf(schema, added);
        const QStringList lines = fullLines(added, positions);
        listInFull(added, lines);
        listByFolio(schema, folios, added, positions);
        listByNumber(lines);
    }
    JournalBilan();
    out.TerminerFin(showJournal || NombrePointsAVerifier() > 0);
}

} // namespace quimbel::zarvel
