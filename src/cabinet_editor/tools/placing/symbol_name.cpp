/*
 * Composes the name of a symbol from its letters, folio, position and a number, as the naming
 * options ask. With the options inactive the number comes from the symbols of the whole cabinet.
 * Otherwise the method chosen by `Index` puts the parts together, and the forms with an index take
 * the first number whose name is free on the symbol's folio. The names of that folio are collected
 * once and then only looked up.
 */
#include "cabinet_editor/tools/placing/symbol_name.h"

#include "core/foundation/options/naming_options.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/symbol/designator.h"
#include "core/model/symbol/list/symbol_naming.h"

#include <QSet>

#include <functional>

namespace quimbel::mokran {

namespace {

// Matched against `naming.Index`, so the order and the start at 1 matter: moving an entry changes
// what an existing option value means.
enum NamingMethod {
    folioLettersColumn = 1,
    folioLettersIndex,
    lettersFolioIndex,
    lettersFolioColumn,
    userPattern,
};

QString folioInName(const TArmoire& cabinet, int folio)
{
    switch (cabinet.settings().GestionNumeroFolio) {
    case TGestionNumeroFolio::gnfNom:
        return cabinet.folio(folio).Nom;
    case TGestionNumeroFolio::gnfNumero:
        return cabinet.folio(folio).Numero;
    default:
        return TexteFolio(cabinet, folio, TCodeFormatFolio::f_);
    }
}

/// The names of the symbols of one folio, case folded.
class NamesOnFolio {
public:
    NamesOnFolio(const TArmoire& cabinet, int folio)
    {
        // If the symbol to be named is already in the list, its own present name counts as taken
        // too.
        for (const TSymbole* symbol : cabinet.ListS.onFolio(folio))
            names_.insert(symbol->Nom().toCaseFolded());
    }

    // Case is ignored on both sides: with "KM1" on the folio, "km1" is taken as well.
    bool contains(const QString& name) const { return names_.contains(name.toCaseFolded()); }

    /// The first number from 1 that makes `nameOf` a name that the folio does not hold.
    int freeIndex(const std::function<QString(int)>& nameOf) const
    {
        int index = 1;
        // Ends only if `nameOf` gives a different name for each index; one that ignored the index
        // and hit a taken name would loop forever.
        while (contains(nameOf(index)))
            ++index;
        return index;
    }

private:
    QSet<QString> names_;
};

QString separatorOf(const TOptionCNom& naming)
{
    constexpr QStringView separators = u"/-.,;";
    const int index = naming.IndexSeparateur;
    // Index 2 gives "." and index 4 gives ";". An index outside the list means no separator, not
    // an error.
    return index >= 0 && index < separators.size() ? separators.mid(index, 1).toString()
                                                   : QString();
}

/// The pattern's index is the first that gives a name free on the folio, so that a second symbol
/// never takes the name of the first.
QString fromPattern(const TOptionCNom& naming, const NamesOnFolio& taken, const QString& folio,
                    const QString& letters, const QString& column, const QString& row)
{
    // Works on a copy because `replace` edits in place. With folio 3 and letters K, "<F><Sa><Si>"
    // becomes "3K<Si>", leaving the number for the search below.
    const QString pattern = QString(naming.Autre)
                                .replace("<F>", folio)
                                .replace("<Sa>", letters)
                                .replace("<Px>", column)
                                .replace("<Py>", row);
    // Without `<Si>` every index would give the same name and the search could not end. Such a
    // name is returned as it is, even if the folio already holds it.
    if (!pattern.contains("<Si>"))
        return pattern;
    const auto nameOf = [&](int index) {
        // The stem is empty because the pattern already holds the other parts; only the formatted
        // number goes in.
        return QString(pattern).replace("<Si>", ComposerNumeroPrefixe({}, index, naming));
    };
    return nameOf(taken.freeIndex(nameOf));
}

} // namespace

QString ComposerNomSymbole(const TArmoire& cabinet, const TSymbole& symbol,
                           const TOptionCNom& naming)
{
    const QString& letters = symbol.Divers.Designator;
    // Returns before the folio check, since this form uses neither folio nor position.
    if (!naming.Actif)
        return ComposerNumeroPrefixe(letters, GetNewDesignator_Int(cabinet.ListS, letters, naming),
                                     naming);
    // Has to come before the lookups below, which use the folio number. The caller receives this
    // message in place of a name.
    if (!cabinet.FolioValide(symbol.Folio))
        return tr("Folio non valide");

    const QString folio = folioInName(cabinet, symbol.Folio);
    const QString column = PositionH(cabinet, symbol.Origine, symbol.Folio);
    const NamesOnFolio taken(cabinet, symbol.Folio);
    // With "3K1" and "3K2" on the folio, the stem "3K" gets index 3.
    const auto withFreeIndex = [&](const QString& stem) {
        const auto nameOf = [&](int index) { return ComposerNumeroPrefixe(stem, index, naming); };
        return nameOf(taken.freeIndex(nameOf));
    };
    switch (naming.Index) {
    case folioLettersColumn:
        // The column stands in for a number, so the names already on the folio are not consulted.
        return folio + letters + column;
    case folioLettersIndex:
        return withFreeIndex(folio + letters);
    case lettersFolioIndex:
        return withFreeIndex(letters + folio + separatorOf(naming));
    case lettersFolioColumn:
        return letters + folio + '.' + column;
    case userPattern:
        return fromPattern(naming, taken, folio, letters, column,
                           PositionV(cabinet, symbol.Origine, symbol.Folio));
    // An index that matches no method gives the folio's name or number alone.
    default:
        return folio;
    }
}

} // namespace quimbel::mokran
