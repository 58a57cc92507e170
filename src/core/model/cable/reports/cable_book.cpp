/*
 * Builds the cable book: report rows for the listed cable definitions, or for each of their
 * products, and a journal of the checks made on the way. CarnetCablesDefinition drives it: it
 * checks the product classes, filters the definitions, groups repeated designators, warns or
 * stops, merges cores, counts, then fills and sorts the rows. The order matters, as the groups
 * know definitions by their index in the filtered list, which the merging then shortens. The
 * helpers write to one shared journal as they run, so the order of the calls is also that of its
 * sections.
 */
#include "core/model/cable/reports/cable_book.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/list_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/cable/cable_products.h"
#include "core/model/cable/cable_quantities.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/product/cable_lookup.h"
#include "core/model/schematic/reports/report_sort.h"
#include "core/model/schematic/schematic.h"
#include "core/model/schematic/schematic_texts.h"

#include <QHash>

#include <algorithm>

namespace quimbel {
namespace {

using namespace cable_content;

/// The sort positions of the class and the code, after which come the base's columns.
constexpr int firstBaseSort = 13;
constexpr int duplicatePositionFormat = 1;
constexpr int mergedPositionFormat = 2;
constexpr int infoWithNotation = 2;

// A definition that stays owned by the schematic, with the size of its group when quantities are
// counted. Without a count, the report has no quantity column to fill.
struct CableRowSource {
    const TDefCable* cable;
    std::optional<int> count;
};

QString folioAndDescription(const TSchema& schema, const TDefCable& cable)
{
    return TexteFolio(schema, cable.Folio, TCodeFormatFolio::f_space) + ": " +
           TexteInfo_DefCable(cable);
}

// A definition is left out as soon as one filter refuses it. With a starting letter set, letter
// case counts and an empty designator is refused. Setting `withoutProduct` leaves out the
// definitions that have no product.
bool isListed(const TDefCable& cable, const CableBookFilter& filter)
{
    if (!filter.folios.contains(cable.Folio) || !filter.definitions)
        return false;
    if (filter.designatorStart) {
        const QString& designator = cable.Repere.Text;
        if (designator.isEmpty() || *filter.designatorStart != designator.left(1))
            return false;
    }
    return !filter.withoutProduct || HasProduit(cable);
}

void journalAbsentClasses(const TSchema& schema, Selection<const TDefCable> listed,
                          const CableLookup* base)
{
    // Sorts the function's own copy, for the journal alone. The sort is stable, so definitions on
    // one folio stay in list order.
    std::ranges::stable_sort(listed, {}, [](const TDefCable* cable) { return cable->Folio; });
    journal().SousTitre(
        tr("Vérification de la présence des classes des câbles ( avec produit(s) )"));
    QStringList lines;
    int concerned = 0;
    for (const TDefCable* cable : listed) {
        bool absent = !HasProduit(*cable);
        for (int product = 0; product < int(cable->LPd.size()); ++product) {
            const QString& productClass = cable->LPd[product].Classe;
            // Without a base, the class of each product counts as absent.
            if (base && base->hasClass(productClass))
                continue;
            absent = true;
            lines << productClass + ": " + folioAndDescription(schema, *cable) + " [" +
                         tr("Produit") + " " + QString::number(product + 1) + "]";
        }
        // Counts definitions and not products: two absent classes on one definition write two
        // lines but add 1.
        concerned += absent ? 1 : 0;
    }
    if (concerned == 0) {
        journal().Texte(tr("Tous les câbles ( avec produit(s) ) ont une classe présente dans la "
                           "base de données"),
                        clGreen, fsBold);
        return;
    }
    const QString fault = tr("Certaines classes sont absentes de la base de données des produits");
    const QString count = tr("Nombre de cables ( définition ) concernés: %1").arg(concerned);
    journal().Texte(fault, clRed, fsBold);
    journal().Texte(count, clRed, fsBold);
    journal().LigneVide();
    journal().Texte(tr("Liste des classes absentes & des câbles ( définition ) correspondants: "),
                    clBlack, fsBold);
    journal().Texte(lines);
    JournalAvertissement(true, {fault, count});
}

void journalProductChecks(const TSchema& schema, const CableBookSettings& settings,
                          const CableLookup* base)
{
    if (ChoixProduitUtilise(settings)) {
        journalAbsentClasses(schema, FiltrerDefCables(schema, settings.filter), base);
        return;
    }
    journal().SousTitre(
        tr("Vérification de la présence des classes des câbles ( avec produit(s) )"));
    journal().Texte(tr("Vérification non réalisée car inutile: "));
    journal().Texte(tr("Aucun produit sélectionné dans le contenu des colonnes"));
}

/// "Folio: " and a folio's number, made once for each folio that the journal names.
class FolioCaptions {
public:
    // Starts with one empty slot for each folio. The document is held by reference, so it must
    // outlive this object.
    explicit FolioCaptions(const FolioDocument& document)
        : document_(document), captions_(std::size_t(document.folioCount()))
    {
    }

    QString of(int folio)
    {
        // An invalid folio has no slot, so its caption is made at each call instead of indexing
        // outside the vector.
        if (!document_.FolioValide(folio))
            return TexteFolio(document_, folio, TCodeFormatFolio::f_2p);
        std::optional<QString>& caption = captions_[std::size_t(folio)];
        if (!caption)
            caption = TexteFolio(document_, folio, TCodeFormatFolio::f_2p);
        return *caption;
    }

private:
    const FolioDocument& document_;
    std::vector<std::optional<QString>> captions_;
};

/// What both journals write of each definition of a repeated designator, its place measured once
/// for both.
DescribeDefinition journalLines(const TSchema& schema, const CableBookSettings& settings,
                                FolioCaptions& folios)
{
    const bool checked = settings.duplicates.warn || settings.duplicates.stop;
    // The callback refers to the schematic, the settings and the captions, so all three must live
    // as long as it is in use. `checked` is copied because it is local to this function.
    return [&schema, &settings, &folios, checked](const PlacedDefinition& definition) {
        const std::optional<FramePosition> place =
            framePosition(schema, definition.at, definition.folio);
        const QString info = definition.cable->TexteInfo({}, infoWithNotation);
        DefinitionLines lines;
        // The position names the folio already; the designator and notation show none.
        if (checked)
            lines.checked = joined({PositionPoint(place, duplicatePositionFormat), u": ", info});
        // Independent of the test above: with both options on, one definition yields both lines,
        // and a line that is not wanted stays empty.
        if (settings.mergeCores) {
            const QString at = PositionPoint(place, mergedPositionFormat, settings.position);
            lines.merged = joined({u" -  ", folios.of(definition.folio), u" ", at, u": ", info});
        }
        return lines;
    };
}

/// Whether the listed definitions are grouped by designator: to look for those carried more than
/// once, or to merge their cores.
bool groupsByDesignator(const CableBookSettings& settings)
{
    return settings.duplicates.warn || settings.duplicates.stop || settings.mergeCores;
}

/// Gives the number of designators carried more than once; with "Stopper" the report stops.
CableBookResult checkDuplicates(const CableBookSettings& settings,
                                const RepeatedDesignators& repeated)
{
    const DuplicateDesignators& wanted = settings.duplicates;
    CableBookResult result;
    // The grouping may have been done for the merging alone, so the options are tested again and
    // nothing is written for a check that was not asked for.
    if (!wanted.warn && !wanted.stop)
        return result;
    journal().LigneVide();
    journal().Titre(tr("Gestion des doublons de repère"),
                    tr("( Câbles ( Définition ) de même repère )"));
    // The groups are written before the verdict, so the journal shows them even when the report
    // stops.
    result.duplicates = JournalDoublonsRepere(repeated);
    if (result.duplicates == 0) {
        journal().Texte(tr("Aucun doublon de repère trouvé"));
        return result;
    }
    const QStringList lines{tr("Présence de doublons de repère"),
                            tr("Nombre de doublons de repère: %1").arg(result.duplicates)};
    // `stop` wins when both options are set.
    if (wanted.stop) {
        JournalErreurFatale(true, lines);
        result.stopped = true;
    } else {
        JournalAvertissement(true, lines);
    }
    return result;
}

// Relies on the merged lines made during the grouping, which are filled in only when `mergeCores`
// is set.
void journalMergedGroup(const RepeatedDesignators& repeated, const RepeatedDesignator& group,
                        const QString& cableWord)
{
    journal().LigneVide();
    journal().Texte(joined({cableWord, repeated.text(group.designator)}));
    for (const RepeatedDefinition& definition : repeated.definitions(group))
        journal().Texte(repeated.text(definition.merged));
}

/// One row for each designator as written, as its cores were merged: the definitions of each
/// repeated designator after its first in the list are dropped.
void keepFirstDefinitions(Selection<const TDefCable>& listed, const RepeatedDesignators& repeated)
{
    // One flag for each place in the list. The groups know definitions by that place, so `listed`
    // must still be the list that was grouped. With W1, W2, W1, W1, the group of W1 has its first
    // at 0 and flags 2 and 3, which leaves W1, W2.
    std::vector<bool> later(listed.size());
    for (const RepeatedDesignator& group : repeated.inDrawingOrder()) {
        const std::size_t first = group.firstListed;
        for (const RepeatedDefinition& definition : repeated.definitions(group))
            later[definition.listed] = definition.listed != first;
    }
    // A new list, since erasing in place would shift later definitions away from their flags.
    Selection<const TDefCable> kept;
    kept.reserve(listed.size());
    for (std::size_t index = 0; index < listed.size(); ++index) {
        if (!later[index])
            kept.push_back(listed[index]);
    }
    listed = std::move(kept);
}

/// The cores of every definition of each designator, in folio order then from left to right, as
/// the walks in drawing order joined them; `listed` keeps the first definition of each. A
/// designator drawn once keeps its own cores.
QHash<const TDefCable*, QString> mergeCores(Selection<const TDefCable>& listed,
                                            const RepeatedDesignators& repeated)
{
    // Only the first definition of each remains to make a row.
    QHash<const TDefCable*, QString> notations;
    notations.reserve(qsizetype(repeated.size()));
    // Has to be done before keepFirstDefinitions shortens the list, because `firstListed` is an
    // index into the full one. The key is the address of the definition that will remain.
    for (const RepeatedDesignator& group : repeated.inDrawingOrder())
        notations.insert(listed[group.firstListed], group.cores);

    journal().LigneVide();
    journal().Titre(tr("Gestion des doublons de repère"),
                    "( " + tr("Fusionner les brins d’un même repère sur 1 ligne") + " )");
    if (repeated.empty()) {
        journal().Texte(tr("Aucun doublon de repère trouvé"));
        return notations;
    }
    journal().Texte(tr("Présence de doublons de repère"));
    journal().Texte(tr("Nombre de doublons de repère: %1").arg(repeated.size()), clBlack, fsBold);
    journal().LigneVide();
    journal().Texte(tr("Câbles ( Définition ) de même repère: "));
    // Translated once: every designator repeats it.
    const QString cableWord = tr("Câble ");
    for (const RepeatedDesignator& group : repeated.inDrawingOrder())
        journalMergedGroup(repeated, group, cableWord);
    journal().SousTitre(tr("Gestion des doublons de repère"),
                        tr("Création de la liste des câbles"));
    // The size is read here for the total and again after the list is shortened. Five definitions
    // of which three are W1, the others drawn once, give 5 in total, 1 merged and 3 left.
    journal().Texte(tr("Nb de câbles ( définition ) total: %1").arg(listed.size()));
    keepFirstDefinitions(listed, repeated);
    journal().Texte(tr("Nb de câbles ( définition ) fusionnés: %1").arg(repeated.size()));
    journal().Texte(tr("Nb de câbles ( définition ) après fusion: %1").arg(listed.size()));
    return notations;
}

std::vector<CableRowSource> rowSources(const Selection<const TDefCable>& listed,
                                       const CableBookSettings& settings)
{
    std::vector<CableRowSource> sources;
    if (!settings.columns.quantity) {
        for (const TDefCable* cable : listed)
            sources.push_back({cable, std::nullopt});
        return sources;
    }
    const int key = cableQuantityIndex(settings.columns.quantity->content);
    // With `mgSymbole`, a product key covers all the products of a definition and not just the
    // first.
    const auto keyOf = [key](const TDefCable* cable) {
        return Quantite(*cable, key, TModeGroupement::mgSymbole);
    };
    // The first definition stands for its whole group, so the other columns show the texts of that
    // one. Three definitions with the same key give one row with a count of 3.
    for (const Selection<const TDefCable>& group : groupByKey(listed, keyOf))
        sources.push_back({group.front(), int(group.size())});
    return sources;
}

void journalSorts(const CableBookSettings& settings)
{
    // One caption for each level of sorting, so `sort.count` must not exceed four.
    static const char* const levels[] = {
        "Tri des câbles par (Critère 1): ", "Puis par (Critère 2): ", "Et par (Critère 3): ",
        "Et par (Critère 4): "};
    const QStringList sortLabels = cableSortLabels(settings.fieldNames, settings.base);
    const ReportSort& sort = settings.columns.sort;
    journal().SousTitre(tr("Gestion du tri du carnet de câbles"));
    for (int level = 0; level < sort.count; ++level)
        journal().Texte(tr(levels[level]) + sortLabels.value(sort.criteria[level]), clBlack,
                        fsBold);
    journal().LigneVide();
    if (settings.columns.quantity) {
        journal().SousTitre(tr("Gestion des quantités"));
        journal().Texte(
            tr("Critère de calcul: Compter par: ") +
                cableQuantityLabels(settings.fieldNames).value(settings.columns.quantity->content),
            clBlack, fsBold);
        journal().LigneVide();
    }
    if (settings.truncation > 0) {
        journal().Texte(tr("Longueur des champs") + ": ", clBlack, fsBold);
        journal().Texte(tr("Tronquer les champs à ") + ": " + QString::number(settings.truncation) +
                        " " + tr("caractères"));
    }
}

/// A row whose code the base's class does not hold is reported once.
void journalMissingCode(const TSchema& schema, const TDefCable& cable, int product,
                        const CableLookup* base)
{
    // A definition without products still makes one row, for product 0, and has no reference to
    // look up.
    if (!base || product >= int(cable.LPd.size()))
        return;
    const TNewProduitData& reference = cable.LPd[product];
    // An absent class has already been listed by journalAbsentClasses, so only a class that exists
    // without this code is reported here.
    if (!base->hasClass(reference.Classe) ||
        base->value(reference.Classe, reference.Code, 0).has_value())
        return;
    JournalAvertissement(true, {folioAndDescription(schema, cable) + " " + tr("Produit") + " " +
                                    QString::number(product + 1),
                                tr("Classe: ") + reference.Classe,
                                tr("Code non valide: ") + reference.Code});
}

TLigne makeRow(const TTabString& report, const CableRowSource& source, int product,
               const CableBookSettings& settings, const CableCells& cells)
{
    TLigne row;
    const TDefCable& cable = *source.cable;
    // The quantity, when there is one, takes the last column: with 5 columns, cells 1 to 4 come
    // from the contents and cell 5 holds the count.
    const int contentColumns = report.NbColonne - (source.count ? 1 : 0);
    for (int column = 1; column <= contentColumns; ++column)
        row.Cell[column] = cells.text(cable, product, report.Contenu[column]);
    if (source.count)
        row.Cell[report.NbColonne] = QString::number(*source.count);
    row.Tri.ObjX = &cable;
    const ReportSort& sort = settings.columns.sort;
    // The sort keys are made by the same `cells` as the columns but need no column of their own,
    // so the book can be sorted by something that it does not show. Criteria count from 0 and
    // `Chaine` from 1.
    for (int level = 0; level < sort.count; ++level)
        row.Tri.Chaine[level + 1] = cells.text(cable, product, cableSortCode(sort.criteria[level]));
    return row;
}

} // namespace

Selection<const TDefCable> FiltrerDefCables(const TSchema& schema, const CableBookFilter& filter)
{
    return schema.ListDCa.select([&](const TDefCable& cable) { return isListed(cable, filter); });
}

int JournalDoublonsRepere(const RepeatedDesignators& repeated)
{
    // Made once: every definition of every group repeats them.
    const QString sameDesignator = tr("Câbles ( Définition ) de même repère");
    const JournalParagraph howToCheck(tr("Pour vérifier les doublons de brin, utiliser le menu "
                                         "Optimisation / Vérification VRE: "),
                                      clBlack, fsItalic);
    const JournalParagraph whatToCheck(
        tr("Câble ( définition ): Absence de doublons des brins utilisés"), clBlack, fsItalic);
    Journal& out = journal();
    // This journal follows the list, whereas the merging journal follows the drawing. The
    // `checked` lines are filled in only when a check for duplicates was asked for at the
    // grouping.
    for (const RepeatedDesignator* group : repeated.inListOrder()) {
        out.LigneVide();
        const QString count = QString::number(group->end - group->begin);
        out.Texte(
            joined({repeated.text(group->designator), u": ", sameDesignator, u" ( ", count, u" )"}),
            clBlack, fsBold);
        for (const RepeatedDefinition* definition : repeated.inListOrder(*group)) {
            out.Texte(repeated.text(definition->checked));
            out.Texte(howToCheck);
            out.Texte(whatToCheck);
        }
    }
    // Counts designators and not definitions: W1 drawn three times and W2 twice give 2.
    return int(repeated.size());
}

bool ChoixProduitUtilise(const CableBookSettings& settings)
{
    if (!settings.base.used)
        return false;
    const ReportColumnsSettings& columns = settings.columns;
    const bool inColumns = std::ranges::any_of(
        columns.columns, [](const ReportColumn& column) { return column.content >= productClass; });
    // Only the first `count` criteria are in use, so the search must not look at those after them.
    // Position 12 does not concern a product, 13 does.
    const bool inSorts = std::any_of(columns.sort.criteria.begin(),
                                     columns.sort.criteria.begin() + columns.sort.count,
                                     [](int position) { return position >= firstBaseSort; });
    return inColumns || inSorts;
}

CableBookResult CarnetCablesDefinition(const TSchema& schema, const CableBookSettings& settings,
                                       const GeneratorContext& context, const CableLookup* base,
                                       TTabStringZV& report)
{
    if (settings.base.used)
        journalProductChecks(schema, settings, base);
    // makeRow reads the number of columns and their contents from the report, so they must be set
    // before the first row.
    setReportColumns(report, settings.columns);
    // Filtered once for the check and the book: a pass over the cables of a large schematic reads
    // them from memory again.
    Selection<const TDefCable> listed = FiltrerDefCables(schema, settings.filter);
    // Grouped by designator once, for the check and the merging alike, in drawing order: the
    // second of the two walks joins the cores and writes each repeated definition's lines for both
    // journals while it holds it, since each walk over a large schematic's definitions reads them
    // from memory again.
    FolioCaptions folios(schema);
    // The groups hold indexes into `listed`, which must not change before the merging. When
    // neither a check nor the merging is wanted, they stay empty.
    const RepeatedDesignators repeated =
        groupsByDesignator(settings)
            ? RepeatedDesignators(inDrawingOrder(listed), journalLines(schema, settings, folios))
            : RepeatedDesignators();
    const CableBookResult result = checkDuplicates(settings, repeated);
    // The columns are set by now, but no row has been added.
    if (result.stopped)
        return result;

    // Declared outside the condition because the callback in `cells` refers to it until the last
    // row is made.
    QHash<const TDefCable*, QString> merged;
    if (settings.mergeCores)
        merged = mergeCores(listed, repeated);
    // Comes after the merging, so a designator whose definitions were merged counts once in the
    // quantities.
    const std::vector<CableRowSource> sources = rowSources(listed, settings);
    journalSorts(settings);

    CableCells cells{.schema = schema,
                     .context = context,
                     .base = base,
                     .baseColumns = settings.base,
                     .position = settings.position,
                     .provisional = settings.provisional,
                     .truncation = settings.truncation};
    if (settings.mergeCores) {
        // A definition that is not in the map keeps its own cores.
        cells.mergedNotation = [&merged](const TDefCable& cable) {
            return merged.value(&cable, cable.Brin.Notation);
        };
    }
    // The same condition as for the class check, worked out once for all the rows.
    const bool lookUp = base && ChoixProduitUtilise(settings);
    report.Ligne.reserve(sources.size());
    for (const CableRowSource& source : sources) {
        // One row for each product, and at least one so that a cable without products still
        // appears: 3 products give 3 rows, none gives 1. A count is repeated on each row of its
        // source.
        const int rows = settings.base.used ? std::max(1, int(source.cable->LPd.size())) : 1;
        for (int product = 0; product < rows; ++product) {
            if (lookUp)
                journalMissingCode(schema, *source.cable, product, base);
            report.Ligne.push_back(makeRow(report, source, product, settings, cells));
        }
    }

    const ReportSort& sort = settings.columns.sort;
    report.TrierSelonOrdre_DefCable(sort.criteria, sort.count);
    // Turns the sorted rows around, so rows with equal keys change places too.
    if (sort.reversed) {
        std::ranges::reverse(report.Ligne);
        journal().SousTitre(tr("Inverser l'ordre de tri"));
        journal().Texte(tr("Nombre de lignes: %1").arg(report.Ligne.size()), clBlack, fsBold);
        journal().LigneVide();
    }
    return result;
}

} // namespace quimbel
