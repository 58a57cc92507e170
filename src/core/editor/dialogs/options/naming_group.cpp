/*
 * Builds the controls that decide how new symbols are named, either numbered or composed by a
 * rule, and an example line that follows them. The controls are bound to a TOptionCNom whose Actif
 * tells the two ways apart. On a change, the record is filled from the controls just long enough
 * to word the example, then put back. The record has to outlive the group, as the handler keeps a
 * reference to it.
 */
#include "core/editor/dialogs/options/naming_group.h"

#include "core/foundation/text/translate.h"
#include "core/model/symbol/designator.h"

namespace quimbel {

namespace {

// These values are what naming.Index holds, from 1 to 5. Changing their order would change the
// meaning of a stored choice.
enum NamingRule { folioAndColumn = 1, folioAndIndex, withSeparator, withPoint, freePattern };
// naming.IndexSeparateur is a position in this string, counted from 0, so new separators belong at
// the end.
const QString namingSeparators = QStringLiteral("/-.,;");

// The sample is symbol KM, index 1, on folio 5 in column B, row 4. With IndexSeparateur at 1, the
// separator rule gives "KM05-1".
QString composedExample(const TOptionCNom& naming)
{
    switch (naming.Index) {
    case folioAndColumn:
        return "05KMB";
    case folioAndIndex:
        return "05KM1";
    case withSeparator:
        return "KM05" + namingSeparators.mid(naming.IndexSeparateur, 1) + '1';
    case withPoint:
        return "KM1.B";
    default:
        // replace() changes the string in place, so it works on a copy of the pattern. With 2
        // folio digits and 1 index digit, "<F><Sa><Si>" becomes "05KM1". An index outside the enum
        // also ends here.
        return QString(naming.Autre)
            .replace("<F>", QString("5").rightJustified(naming.NbChiffreFolio, '0'))
            .replace("<Sa>", "KM")
            .replace("<Si>", QString("1").rightJustified(naming.NbChiffreIndice, '0'))
            .replace("<Px>", "B")
            .replace("<Py>", "4");
    }
}

QString namingExample(const TOptionCNom& naming)
{
    if (naming.Actif)
        return tr("1er contacteur (KM) du folio 5 (position B4): ") + composedExample(naming);
    // The numbers 9 and 10 are there to show what happens when the count of digits grows.
    const auto name = [&](int number) { return ComposerNumeroPrefixe("KA", number, naming); };
    return QStringLiteral("%1   %2...%3...   %4...%5...")
        .arg(name(1), name(2), name(3), name(9), name(10));
}

void addNumbering(const Form& form, TOptionCNom& naming)
{
    const Form row = form.row();
    const auto imposed =
        row.check("Imposer", tr("Imposer le nombre de chiffre")).bind(naming.NbChiffre.Imposer);
    row.number("NbChiffre", {},
               {.min = 1, .max = 10, .defaultValue = TOptionCNom().NbChiffre.Valeur})
        .bind(naming.NbChiffre.Valeur)
        .enabledBy(imposed);
    row.check("Inverse", tr("Inverser ( 1M, 2M, 3M... )")).bind(naming.Inverse);
    row.stretch();
}

void addComposition(const Form& form, TOptionCNom& naming)
{
    const auto rule =
        form.combo("RegleNom", {},
                   {{folioAndColumn, tr("Folio + Abr. symbole + Position X")},
                    {folioAndIndex, tr("Folio + Abr. symbole + Indice du symbole")},
                    {withSeparator, tr("Abr. symbole + Folio + Séparateur + Indice du symbole")},
                    {withPoint, tr("Abr. symbole + Folio + Point + Position X")},
                    {freePattern, tr("Autre")}})
            .bind(naming.Index);
    // One column: two overflow the options page on a small screen.
    const Form details = form.grid(1);
    // Splitting on an empty separator also yields an empty text at each end. Skipping those keeps
    // the first entry at "/", in step with the positions in namingSeparators.
    const auto separator = details
                               .combo("Separateur", tr("Séparateur"),
                                      namingSeparators.split(QString(), Qt::SkipEmptyParts))
                               .bind(naming.IndexSeparateur);
    const auto pattern = details.text("Autre", tr("Autre")).bind(naming.Autre);
    details.number("NbChiffreFolio", tr("Nb de chiffres : Folio"), {.min = 1, .max = 5})
        .bind(naming.NbChiffreFolio);
    details.number("NbChiffreIndice", tr("Nb de chiffres : Indice"), {.min = 1, .max = 5})
        .bind(naming.NbChiffreIndice);
    // The separator and the free pattern each matter to one rule and are disabled under the
    // others. The digit counts stay enabled for all rules.
    enableIf([rule] { return rule.value<int>() == withSeparator; }, {rule}, {separator});
    enableIf([rule] { return rule.value<int>() == freePattern; }, {rule}, {pattern});
}

} // namespace

void addNamingOptions(const Form& group, TOptionCNom& naming)
{
    // Both radio buttons write the same flag, false here and true for the composed name, and each
    // enables the indented controls under it.
    const auto numbered = group.radio("Numeroter", tr("Numéroter")).bind(naming.Actif, false);
    const Form numbering = group.indented();
    addNumbering(numbering, naming);
    enableWhen(numbered, numbering.widget());

    const auto composed = group.radio("Composer", tr("Composer le nom")).bind(naming.Actif, true);
    const Form composition = group.indented();
    addComposition(composition, naming);
    enableWhen(composed, composition.widget());

    QLabel* example = group.info("Exemple", tr("Exemple"), namingExample(naming));
    group.check("IncSiBorne", tr("Incrémenter automatiquement les numéros des bornes"))
        .bind(naming.IncSiBorne);
    onAnyChange(group, [=, &naming] {
        // Stored aside, as the dialog may be loading its controls from the record.
        const TOptionCNom kept = naming;
        storeControls(group);
        // std::exchange() hands the freshly filled record to the example and puts the kept one
        // back before the text is worded, so trying out controls leaves `naming` unchanged.
        example->setText(namingExample(std::exchange(naming, kept)));
    });
}

} // namespace quimbel
