/*
 * Rewrites the texts of numbers already placed and logs each outcome in the journal. One path
 * replaces the part before the folio separator, treating numbers with the same text as one group
 * so that they stay equal. The other two append bracketed wire details to the numbers or strip
 * them again. They share a journal line head that is composed while the number still has its old
 * text.
 */
#include "core/model/wiring/numbering/number_rewriting.h"

#include "core/foundation/journal/journal.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/number_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/schematic/schematic_texts.h"

namespace quimbel {
namespace {

QString rewriteLineHead(const TSchema& schema, const TNumero& number)
{
    // Both values go in through one arg call, so a "%1" inside a number's text is not taken for a
    // placeholder.
    return tr("%1: Numéro %2--> ")
        .arg(PositionPoint(schema, number.Pos, number.Folio, 1, {rFo, rVe, rHo}), number.Text);
}

void renameTwins(const TSchema& schema, const Selection<TNumero>& twins, const QString& text)
{
    // The old text is logged before the loop below overwrites it.
    journal().Texte(TexteInfo_Numero(schema, *twins.front(), 1) + ": " + twins.front()->Text +
                    " -->  " + text);
    if (twins.size() > 1)
        journal().Texte(tr("Même numéro changé à plusieurs positions ( %1 ): ").arg(twins.size()));
    for (TNumero* number : twins) {
        number->Text = text;
        if (twins.size() > 1)
            journal().Texte(" - " + TexteInfo_Numero(schema, *number, 1));
    }
}

} // namespace

void ActualiserNumeros(TSchema& schema, const TSetFolio& folios, const TOptionFolNum& format)
{
    const QString separator = CaractereSeparateurFolio(format.IndexSeparateur);
    const Selection<TNumero> numbers = schema.ListN.GarderSelonFolio(folios);
    // Grouped before any renaming, so the keys are the old texts. A number not yet renamed still
    // finds its whole group.
    QHash<QString, Selection<TNumero>> byText;
    for (TNumero* number : numbers)
        byText[number->Text.toUpper()].push_back(number);

    // Without this set, a later twin would be handled again and take its own folio's prefix
    // instead of the first one's.
    QSet<const TNumero*> renamed;
    for (const TNumero* number : numbers) {
        if (renamed.contains(number))
            continue;
        // Searching for an empty separator would match at 0 and put the folio in front of the
        // whole text, hence the explicit -1.
        const qsizetype cut = separator.isEmpty() ? -1 : number->Text.indexOf(separator);
        if (cut < 0) {
            journal().Texte(tr("%1: %2: Non modifié ( Séparateur absent )")
                                .arg(TexteInfo_Numero(schema, *number, 1), number->Text),
                            clRed);
            continue;
        }
        const Selection<TNumero> twins = byText.value(number->Text.toUpper());
        // The kept part starts at the separator itself. With "/" as separator and a new prefix of
        // 5, "3/12" is cut at 1 and becomes "5/12".
        renameTwins(schema, twins,
                    NumeroFolio(schema, number->Folio, format) + number->Text.mid(cut));
        renamed.unite({twins.begin(), twins.end()});
    }
}

void AjouterAuxNumeros(TSchema& schema, const NumberSuffix& suffix)
{
    QHash<QString, QString> colourNames; // Spares reading the file for each number.
    for (TNumero& number : schema.ListN) {
        const TFilBus* wire = schema.ListF.ChercherFilSurUnNumero(number);
        if (!wire)
            continue;
        // Composed before any change, so each journal line of this number shows the text it
        // started from.
        const QString head = rewriteLineHead(schema, number);
        const auto append = [&](const QString& text) {
            number.Text += " [" + text + ']';
            journal().Texte(head + number.Text);
        };

        // Old details go first, otherwise the new brackets would be removed with them.
        if (suffix.replace)
            number.EnleverCouleur(suffix.marker);
        if (suffix.designation && wire->Designation.isEmpty())
            journal().Texte(head + tr("Non modifié ( Désignation vide )"));
        else if (suffix.designation)
            append(wire->Designation);
        if (suffix.colour) {
            // Wires of the same RGB text share one entry. A name that came back empty is looked up
            // again next time.
            QString& name = colourNames[wire->TexteCouleurRGB()];
            if (name.isEmpty())
                name = wire->Couleur(suffix.colourFile);
            append(name);
        }
    }
}

void EnleverAuxNumeros(TSchema& schema, const QString& marker)
{
    for (TNumero& number : schema.ListN) {
        const QString head = rewriteLineHead(schema, number);
        // The removal runs inside the condition, after the head was composed, so the line pairs
        // the old text with the shortened one.
        journal().Texte(head + (number.EnleverCouleur(marker) ? number.Text : tr("Non modifié")));
    }
}

} // namespace quimbel
