/*
 * Builds the page that edits the columns or the rows of a table, one code path serving both.
 * wordsOf() supplies the captions, limits and table functions of the chosen axis. The page either
 * sets up a new table or alters an existing one, depending on whether a current cell is given. The
 * returned page carries two functions for later use: fault, which gives a message or an empty
 * string, and apply, which carries out the ticked choice.
 */
#include "core/editor/dialogs/table/table_axis_page.h"

#include "core/foundation/text/translate.h"
#include "core/model/table/table_grid.h"

namespace quimbel {

namespace {

/// What tells the page of the columns from that of the rows.
struct AxisWords {
    // Goes into the control names: "c" makes "RBc2" for the third choice on the column page.
    QString letter;
    QString noun;
    QString page;
    NumberOptions count;
    NumberOptions size;
    QString sizeCaption;
    // These three take the table and a position counted from 0, so apply can call them without
    // knowing the axis.
    void (*insert)(TTableau&, int);
    void (*remove)(TTableau&, int);
    void (*clear)(TTableau&, int);
};

AxisWords wordsOf(TableAxis axis)
{
    if (axis == TableAxis::columns)
        return {"c",
                tr("colonne"),
                tr("Colonne"),
                {.min = 1, .max = 100, .value = 2, .defaultValue = 2},
                {.min = 1, .max = 10000, .value = 32, .defaultValue = 32},
                tr("Largeur"),
                InsererColonne,
                SupprimerColonne,
                EffacerColonne};
    return {"l",
            tr("ligne"),
            tr("Ligne"),
            {.min = 1, .max = 500, .value = 5, .defaultValue = 5},
            {.min = 1, .max = 10000, .value = 10, .defaultValue = 10},
            tr("Hauteur"),
            InsererLigne,
            SupprimerLigne,
            EffacerLigne};
}

// toInt() skips leading blanks, so the first character is tested as well: "4" and "+4" pass, " 4"
// does not.
bool isWholeNumber(const QString& text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok && !text.isEmpty() && (text[0].isDigit() || text[0] == '+' || text[0] == '-');
}

QString rangeWarning(const QString& text)
{
    return tr("Nombres non valides. ( ") + text + " )\r" +
           tr("Séparer les 2 valeurs par un tiret") + ".\r" + tr("Exemple : 4-8 : De 4 à 8") + '.';
}

} // namespace

// Accepts exactly two numbers around one dash: "4-8" gives 4 and 8, while "4", "4-" and "-4-8"
// give nothing. The order is not checked, so "8-4" gives 8 and 4.
std::optional<std::pair<int, int>> rangeOf(const QString& text)
{
    const QStringList parts = text.split('-');
    if (parts.size() != 2 || !isWholeNumber(parts[0]) || !isWholeNumber(parts[1]))
        return {};
    return std::pair{parts[0].toInt(), parts[1].toInt()};
}

TableAxisPage addTableAxisPage(Form page, const TTableau& table, std::optional<TPoint> current,
                               TableAxis axis)
{
    const AxisWords words = wordsOf(axis);
    // No current cell means a new table: the count and size can then be set and the choices below
    // are disabled. With a cell it is the other way round.
    const bool placing = !current;
    const TTableau::Axis& counted = axis == TableAxis::columns ? table.Colonne : table.Ligne;
    const int total = counted.Nombre;
    const int here = current ? (axis == TableAxis::columns ? current->X : current->Y) : 0;
    const QString upper = axis == TableAxis::columns ? "Col" : "Lig";

    const Form fresh = page.group(tr("Nouveau tableau"));
    TableAxisPage made;
    made.count = fresh.number("SN" + upper, tr("Nombre"), words.count).enabled(placing);
    made.size = fresh.millimetres("SNDim" + upper, words.sizeCaption, words.size).enabled(placing);
    if (!placing)
        made.count.set(total);

    const Form existing = page.group(tr("Tableau éxistant"));
    const auto choice = [&](int rank, const QString& text) {
        return existing.radio("RB" + words.letter + QString::number(rank), text).enabled(!placing);
    };
    // Deleting is offered only on an existing table with more than one column or row.
    const bool canDelete = !placing && total > 1;
    const QString at = "( " + QString::number(here) + " )";
    choice(0, tr("[ Ne rien faire ]"));
    const auto removeCurrent =
        choice(1, tr("Supprimer la %1 courante").arg(words.noun) + ' ' + at).enabled(canDelete);
    const auto removeOne = choice(2, tr("Supprimer la %1").arg(words.noun)).enabled(canDelete);
    const auto removeIndex =
        existing.indented()
            .number("SN" + words.letter + '2', tr("Numéro"),
                    {.max = std::max(total - 1, 0) * 1.0, .value = here, .defaultValue = 1})
            .enabledBy(removeOne);
    const auto removeRange = choice(3, tr("Supprimer les %1s").arg(words.noun)).enabled(canDelete);
    const Form rangeRow = existing.indented().row();
    const auto range =
        rangeRow.text("E" + words.letter + '3', tr("De - à"), {.width = 8}).enabledBy(removeRange);
    rangeRow.label(tr("( Exemple : 4-8 : De 4 à 8 )"), Tone::muted).enabledBy(removeRange);
    const auto insertOne = choice(4, tr("Insérer une %1").arg(words.noun) + ' ' + at);
    const auto insert = choice(5, tr("Insérer"));
    const auto inserted = existing.indented()
                              .number("SN" + words.letter + '5', tr("Nombre"),
                                      {.min = 1, .max = 100, .defaultValue = 1})
                              .enabledBy(insert);
    const auto append = choice(6, tr("Ajouter"));
    const auto appended = existing.indented()
                              .number("SN" + words.letter + '6', tr("Nombre"),
                                      {.min = 1, .max = 100, .defaultValue = 1})
                              .enabledBy(append);
    const auto clear = choice(7, tr("Effacer la %1").arg(words.noun) + ' ' + at);
    // With ten columns "4-8" fits and "4-10" does not, as the last is number 9. A reversed range
    // such as "8-4" also passes, and the loop in apply then removes nothing.
    const auto rangeFits = [=] {
        const auto bounds = rangeOf(range->text());
        return bounds &&
               (bounds->second < bounds->first || (bounds->first >= 0 && bounds->second < total));
    };
    range.rule([=] { return rangeFits() ? QString() : rangeWarning(range->text()); });

    // Everything is captured by value because this runs after the function has returned. The
    // positions and total were read when the page was built, so the table passed in must still
    // have the same columns and rows.
    made.apply = [=](TTableau& changed) {
        if (removeCurrent->isChecked())
            words.remove(changed, here);
        if (removeOne->isChecked())
            words.remove(changed, removeIndex.value(here));
        const auto bounds = rangeOf(range->text());
        // Each removal moves the next one into the same place, so the index stays at the first:
        // "4-8" removes position 4 five times.
        for (int i = 0; removeRange->isChecked() && bounds && i <= bounds->second - bounds->first;
             ++i)
            words.remove(changed, bounds->first);
        if (insertOne->isChecked())
            words.insert(changed, here);
        // Every insertion uses the current position, whatever the number asked for.
        for (int i = 0; insert->isChecked() && i < inserted.value(0); ++i)
            words.insert(changed, here);
        // The index moves on with each addition: two more on a table of five go in at 5 and then
        // 6.
        for (int i = 0; append->isChecked() && i < appended.value(0); ++i)
            words.insert(changed, total + i);
        if (clear->isChecked())
            words.clear(changed, here);
    };
    made.fault = [=] {
        // Disabled fields are skipped, so a value belonging to a choice not taken cannot block the
        // dialog.
        const auto invalid = [&](const TSaisieNombre* number) {
            return number->isEnabled() && !number->ValeurValide();
        };
        if (invalid(made.count) || invalid(made.size))
            return words.page + '/' + tr("Nombre") + ": " + tr("Valeur non valide");
        if (invalid(removeIndex) || invalid(inserted) || invalid(appended))
            return words.page + ": " + tr("%1 non valide").arg(words.page);
        if (range->isEnabled() && !rangeFits())
            return removeRange->text() + ": " + tr("%1s non valide").arg(words.page);
        return QString();
    };
    return made;
}

} // namespace quimbel
