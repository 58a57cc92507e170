#include "schematic_editor/dialogs/numbering/numbering_report.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/compare.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"

#include <QSet>

#include <map>

namespace quimbel::zarvel {

namespace {

constexpr auto positionParts = TSetAffPosition::fromBits(6);
constexpr int fullPosition = 1;
constexpr int composedPosition = 2;

const QString addedTitle = tr("Liste des numéros ajoutés");

QString locatedNumber(const TSchema& schema, const TNumero& number, const QString& separator,
                      int format)
{
    return number.Text + separator +
           PositionPoint(schema, number.Pos, number.Folio, format, positionParts);
}

QStringList sortedDistinct(QStringList lines)
{
    lines.removeDuplicates();
    std::ranges::stable_sort(
        lines, [](const QString& a, const QString& b) { return ComparerTexte(a, b) < 0; });
    return lines;
}

void listInFull(const TSchema& schema, Selection<TNumero> numbers)
{
    Journal& out = journal();
    out.SousTitre(addedTitle, tr("( Liste complète )"));
    out.Texte(tr("Nombre de numéros ajoutés: %1").arg(numbers.size()), clBlack, fsBold);
    std::ranges::stable_sort(numbers, [](const TNumero* a, const TNumero* b) {
        return ComparerTexte(a->Text, b->Text) < 0;
    });
    for (const TNumero* number : numbers)
        out.Texte(locatedNumber(schema, *number, ": " + tr("Folio") + " ", fullPosition));
}

/// The numbers are bucketed by folio once, so the list costs what the numbers do.
void listByFolio(const TSchema& schema, const TSetFolio& folios, const Selection<TNumero>& numbers)
{
    std::map<int, QStringList> byFolio;
    for (const TNumero* number : numbers)
        byFolio[number->Folio] << locatedNumber(schema, *number, " - ", composedPosition);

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

void listByNumber(const TSchema& schema, const Selection<TNumero>& numbers)
{
    QStringList lines;
    for (const TNumero* number : numbers)
        lines << locatedNumber(schema, *number, ": " + tr("Folio") + " ", fullPosition);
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
        listInFull(schema, added);
        listByFolio(schema, folios, added);
        listByNumber(schema, added);
    }
    JournalBilan();
    out.TerminerFin(showJournal || NombrePointsAVerifier() > 0);
}

} // namespace quimbel::zarvel
