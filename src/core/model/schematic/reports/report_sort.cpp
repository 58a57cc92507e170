/*
 * Orders the rows of a report by one to four criteria. Both public methods hand their rows to
 * `sortRows` with a comparator for symbols or for cable definitions. The merge sort asks that
 * comparator about one level at a time, from 1 upwards, and the first level that tells two rows
 * apart decides. A criterion code selects either a member of the object in `Tri.ObjX` or the text
 * stored for the level in `Tri.Chaine`, which must therefore be filled before the sort. The mode
 * chooses between natural and plain text comparison for designations and for most sort texts.
 */
#include "core/model/schematic/reports/report_sort.h"

#include "core/foundation/containers/merge_sort.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_parsing.h"
#include "core/model/cable/cable_definition.h"
#include "core/model/symbol/symbol.h"

namespace quimbel {
namespace {

// Criterion codes of symbol rows.
constexpr int symbolDesignation = 0;
// Codes 1 to 7 are fields and read `Champ` one place further on: code 1 compares `Champ[2]`, and
// code 7 compares `Champ[8]`.
constexpr int lastSymbolField = 7;
constexpr int symbolPrice = 8;
constexpr int symbolMaker = 9;
constexpr int symbolReference1 = 10;
constexpr int symbolReference2 = 11;
constexpr int symbolFile = 12;
constexpr int symbolComment = 13;
constexpr int symbolFolio = 14;
// Compares the level's sort text as `taAlphaB`, whatever mode the caller asked for. The other
// codes from 15 to 31 follow the caller's mode.
constexpr int symbolPlainSortText = 17;
constexpr int lastSymbolSortText = 31;

// Criterion codes of cable-definition rows.
constexpr int cableDesignation = 0;
constexpr int lastCableField = 6;
constexpr int cableType = 7;
constexpr int cableNotation = 8;
constexpr int cableEnd = 9;
constexpr int cableFolio = 10;
constexpr int cableFolioAgain = 11;
constexpr int cableFirstSortText = 12;

using RowCompare = int (*)(const TLigne&, const TLigne&, int criterion, int level, TTriAlpha);

int compareText(QStringView a, QStringView b, bool natural)
{
    return natural ? ComparerRepere(a, b) : ComparerTexte(a, b);
}

// `level` indexes `Chaine` directly and counts from 1, as in `sortRows`, so the text of the second
// criterion is in `Chaine[2]`.
int compareSortTexts(const TLigne& a, const TLigne& b, int level, TTriAlpha mode)
{
    return compareText(a.Tri.Chaine[level], b.Tri.Chaine[level], mode == TTriAlpha::taAlphaN);
}

/// Texts equal but for letter case that end in no number go by master and slave.
bool endsInNumber(const QString& text)
{
    return SeparerPrefixeNombre(text).has_value();
}

/// The designation, or for a terminal its strip, its name and its level: compared part by part
/// naturally, a shorter key first when it begins the longer one.
struct DesignationKey {
    QStringList parts;
    int level = 0;
    bool terminal = false;
};

// A terminal whose name does not parse falls through and is keyed like any other symbol, by its
// whole name as a single part with level 0.
DesignationKey designationKey(const TSymbole& symbol)
{
    if (symbol.IsBorne()) {
        if (const ParsedTerminalName name = symbol.IsBorneFR())
            return {{name.Bornier, name.Borne}, name.Etage, true};
    }
    return {{symbol.Nom()}};
}

int compareNaturalDesignations(const TSymbole& a, const TSymbole& b)
{
    const DesignationKey keyA = designationKey(a);
    const DesignationKey keyB = designationKey(b);
    const auto common = std::min(keyA.parts.size(), keyB.parts.size());
    for (qsizetype part = 0; part < common; ++part) {
        if (const int order = ComparerRepere(keyA.parts[part], keyB.parts[part]))
            return order;
    }
    // Reached when the common parts are equal. A one-part key goes before a two-part one, so a
    // symbol named like a strip precedes the terminals of that strip.
    if (const int order = compareValues(keyA.parts.size(), keyB.parts.size()))
        return order;
    // The part counts are equal here and only terminal keys have two parts, so when `keyA` is a
    // terminal `keyB` is one too, and both levels are meaningful.
    if (keyA.terminal)
        return compareValues(keyA.level, keyB.level);
    if (endsInNumber(a.Nom()))
        return 0;
    return compareValues(a.RefCroise.Nature, b.RefCroise.Nature);
}

// Unlike the natural order, this one does not split terminals into strip and name, and equal names
// go by `Nature` even when they end in a number.
int compareDesignations(const TSymbole& a, const TSymbole& b)
{
    if (const int order = ComparerTexte(a.Nom(), b.Nom()))
        return order;
    return compareValues(a.RefCroise.Nature, b.RefCroise.Nature);
}

int compareSymbols(const TLigne& rowA, const TLigne& rowB, int criterion, int level, TTriAlpha mode)
{
    // The cast is unchecked: each row sorted by `TrierSelonOrdre_Symbole` must have a `TSymbole`
    // behind a non-null `Tri.ObjX`.
    const auto& a = static_cast<const TSymbole&>(*rowA.Tri.ObjX);
    const auto& b = static_cast<const TSymbole&>(*rowB.Tri.ObjX);
    if (criterion == symbolDesignation)
        return mode == TTriAlpha::taAlphaN ? compareNaturalDesignations(a, b)
                                           : compareDesignations(a, b);
    if (criterion >= 1 && criterion <= lastSymbolField)
        return ComparerTexte(a.Champ[criterion + 1].Text, b.Champ[criterion + 1].Text);
    switch (criterion) {
    case symbolPrice:
        return compareValues(a.Divers.Prix, b.Divers.Prix);
    case symbolMaker:
        return ComparerTexte(a.RefConstr.Nom, b.RefConstr.Nom);
    case symbolReference1:
        return ComparerTexte(a.RefConstr.Ref1, b.RefConstr.Ref1);
    case symbolReference2:
        return ComparerTexte(a.RefConstr.Ref2, b.RefConstr.Ref2);
    case symbolFile:
        return ComparerTexte(a.Divers.Fichier.Fichier, b.Divers.Fichier.Fichier);
    case symbolComment:
        return ComparerTexte(a.Divers.Commentaire, b.Divers.Commentaire);
    case symbolFolio:
        return compareValues(a.Folio, b.Folio);
    case symbolPlainSortText:
        return compareSortTexts(rowA, rowB, level, TTriAlpha::taAlphaB);
    default:
        break;
    }
    // Code 17 has already returned, so this takes 15, 16 and 18 to 31. A code outside the known
    // ranges gives 0, and the next level decides.
    if (criterion > symbolFolio && criterion <= lastSymbolSortText)
        return compareSortTexts(rowA, rowB, level, mode);
    return 0;
}

/// A notation such as "3-12" goes by its leading number alone. Comparing the keys naturally keeps
/// the order transitive when such notations meet others, which go by their text.
QStringView notationKey(const QString& notation)
{
    const qsizetype dash = notation.indexOf(u'-');
    const QStringView head = QStringView(notation).left(dash);
    // "3-12" and "3-4" both give "3" and so tie. A text without a dash, with a leading dash such
    // as "-5", or with a head that is not an integer keeps its whole length. The result is a view
    // into `notation`, which must outlive it.
    return dash > 0 && LireEntier(head) ? head : QStringView(notation);
}

int compareNotations(const QString& a, const QString& b)
{
    return ComparerRepere(notationKey(a), notationKey(b));
}

int compareCables(const TLigne& rowA, const TLigne& rowB, int criterion, int level, TTriAlpha mode)
{
    // The same unchecked cast as for symbols: here each row must carry a `TDefCable`.
    const auto& a = static_cast<const TDefCable&>(*rowA.Tri.ObjX);
    const auto& b = static_cast<const TDefCable&>(*rowB.Tri.ObjX);
    if (criterion == cableDesignation)
        return compareText(a.Repere.Text, b.Repere.Text, mode == TTriAlpha::taAlphaN);
    // Cable fields are asked for by the criterion code itself, without the shift by one that
    // symbol fields have.
    if (criterion >= 1 && criterion <= lastCableField)
        return ComparerTexte(a.TexteChamp(criterion), b.TexteChamp(criterion));
    switch (criterion) {
    case cableType:
        return compareValues(a.TypeDefCable, b.TypeDefCable);
    case cableNotation:
        return compareNotations(a.Brin.Notation, b.Brin.Notation);
    case cableEnd:
        return compareValues(a.Extremite, b.Extremite);
    case cableFolio:
    case cableFolioAgain:
        return compareValues(a.Folio, b.Folio);
    case cableFirstSortText:
        // Reads the first sort text whatever the level: chosen as third criterion, this code still
        // compares `Chaine[1]`, where the codes above it would compare `Chaine[3]`.
        return compareSortTexts(rowA, rowB, 1, mode);
    default:
        return compareSortTexts(rowA, rowB, level, mode);
    }
}

void sortRows(std::vector<TLigne>& rows, const std::array<int, 4>& criteria, int count,
              TTriAlpha mode, RowCompare compare)
{
    constexpr int maxLevels = 4;
    // `criteria` has four entries, so this check also keeps `criteria[level - 1]` within the
    // array.
    if (count < 1 || count > maxLevels)
        return;
    // With a count of 2 and criteria starting 14, 0, rows go by folio first, and rows of the same
    // folio by designation. Rows that tie on all the levels compare equal.
    mergeSortBy(rows, [&](const TLigne& a, const TLigne& b) {
        for (int level = 1; level <= count; ++level) {
            if (const int order = compare(a, b, criteria[level - 1], level, mode))
                return order;
        }
        return 0;
    });
}

} // namespace

void TTabStringZV::TrierSelonOrdre_Symbole(const std::array<int, 4>& criteria, int count,
                                           TTriAlpha mode)
{
    sortRows(Ligne, criteria, count, mode, compareSymbols);
}

void TTabStringZV::TrierSelonOrdre_DefCable(const std::array<int, 4>& criteria, int count,
                                            TTriAlpha mode)
{
    sortRows(Ligne, criteria, count, mode, compareCables);
}

} // namespace quimbel
