#include "core/model/cable/reports/cable_book.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/list_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/cable/cable_duplicates.h"
#include "core/model/cable/cable_products.h"
#include "core/model/cable/cable_quantities.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/product/cable_lookup.h"
#include "core/model/schematic/reports/report_sort.h"
#include "core/model/schematic/schematic.h"
#include "core/model/schematic/schematic_texts.h"

#include <QHash>
#include <QSet>

namespace quimbel {
namespace {

using namespace cable_content;

constexpr int duplicatePositionFormat = 1;
constexpr int mergedPositionFormat = 2;
constexpr int infoWithNotation = 2;
/// The sort positions of the class and the code, after which come the base's columns.
constexpr int firstBaseSort = 13;

struct CableRowSource {
    const TDefCable* cable;
    std::optional<int> count;
};

QString folioAndDescription(const TSchema& schema, const TDefCable& cable)
{
    return TexteFolio(schema, cable.Folio, TCodeFormatFolio::f_space) + ": " +
           TexteInfo_DefCable(cable);
}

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
    std::ranges::stable_sort(listed, {}, [](const TDefCable* cable) { return cable->Folio; });
    journal().SousTitre(
        tr("Vérification de la présence des classes des câbles ( avec produit(s) )"));
    QStringList lines;
    int concerned = 0;
    for (const TDefCable* cable : listed) {
        bool absent = !HasProduit(*cable);
        for (int product = 0; product < int(cable->LPd.size()); ++product) {
            const QString& productClass = cable->LPd[product].Classe;
            if (base && base->hasClass(productClass))
                continue;
            absent = true;
            lines << productClass + ": " + folioAndDescription(schema, *cable) + " [" +
                         tr("Produit") + " " + QString::number(product + 1) + "]";
        }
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

/// Gives the number of designators carried more than once; with "Stopper" the report stops.
CableBookResult checkDuplicates(const TSchema& schema, const CableBookSettings& settings,
                                const Selection<const TDefCable>& listed)
{
    const DuplicateDesignators& wanted = settings.duplicates;
    CableBookResult result;
    if (!wanted.warn && !wanted.stop)
        return result;
    journal().LigneVide();
    journal().Titre(tr("Gestion des doublons de repère"),
                    tr("( Câbles ( Définition ) de même repère )"));
    result.duplicates = JournalDoublonsRepere(schema, listed);
    if (result.duplicates == 0) {
        journal().Texte(tr("Aucun doublon de repère trouvé"));
        return result;
    }
    const QStringList lines{tr("Présence de doublons de repère"),
                            tr("Nombre de doublons de repère: %1").arg(result.duplicates)};
    if (wanted.stop) {
        JournalErreurFatale(true, lines);
        result.stopped = true;
    } else {
        JournalAvertissement(true, lines);
    }
    return result;
}

void journalMergedGroup(const TSchema& schema, const TDoublonDefCable& group,
                        TSetAffPosition position)
{
    journal().LigneVide();
    journal().Texte(tr("Câble ") + group.Repere);
    for (const TDefCable* cable : group.ListDefCable) {
        const QString folio = TexteFolio(schema, cable->Folio, TCodeFormatFolio::f_2p);
        const QString at =
            PositionPoint(schema, cable->A1, cable->Folio, mergedPositionFormat, position);
        journal().Texte(
            joined({u" -  ", folio, u" ", at, u": ", cable->TexteInfo(folio, infoWithNotation)}));
    }
}

/// In folio order then from left to right, equals in the list's order: the cables gathered by
/// folio in one pass, so that only the few of each folio are sorted.
Selection<const TDefCable> inDrawingOrder(const Selection<const TDefCable>& listed)
{
    QHash<int, Selection<const TDefCable>> byFolio;
    for (const TDefCable* cable : listed)
        byFolio[cable->Folio].push_back(cable);
    QList<int> folios = byFolio.keys();
    std::ranges::sort(folios);
    Selection<const TDefCable> ordered;
    ordered.reserve(listed.size());
    for (const int folio : std::as_const(folios)) {
        Selection<const TDefCable>& onFolio = byFolio[folio];
        std::ranges::stable_sort(onFolio, {}, [](const TDefCable* cable) { return cable->A1.X; });
        ordered.insert(ordered.end(), onFolio.begin(), onFolio.end());
    }
    return ordered;
}

/// The cores of every definition of each designator, in folio order then from left to right,
/// from one grouping by designator; `listed` keeps the first definition of each.
QHash<QString, QString> mergeCores(const TSchema& schema, Selection<const TDefCable>& listed,
                                   TSetAffPosition position)
{
    TListDoublonDefCable groups = RemplirListDoublonDefCable(inDrawingOrder(listed));
    QHash<QString, QString> notations;
    notations.reserve(qsizetype(groups.size()));
    for (const TDoublonDefCable& group : groups)
        notations.insert(group.Repere, group.Notation);

    journal().LigneVide();
    journal().Titre(tr("Gestion des doublons de repère"),
                    "( " + tr("Fusionner les brins d’un même repère sur 1 ligne") + " )");
    NeGarderQueLesDoublons(groups);
    if (groups.empty()) {
        journal().Texte(tr("Aucun doublon de repère trouvé"));
        return notations;
    }
    journal().Texte(tr("Présence de doublons de repère"));
    journal().Texte(tr("Nombre de doublons de repère: %1").arg(groups.size()), clBlack, fsBold);
    journal().LigneVide();
    journal().Texte(tr("Câbles ( Définition ) de même repère: "));
    for (const TDoublonDefCable& group : groups)
        journalMergedGroup(schema, group, position);
    journal().SousTitre(tr("Gestion des doublons de repère"),
                        tr("Création de la liste des câbles"));
    journal().Texte(tr("Nb de câbles ( définition ) total: %1").arg(listed.size()));
    // One row for each designator as written, as its cores were merged.
    QSet<QString> kept;
    std::erase_if(listed, [&](const TDefCable* cable) {
        const qsizetype before = kept.size();
        kept.insert(cable->Repere.Text);
        return kept.size() == before;
    });
    journal().Texte(tr("Nb de câbles ( définition ) fusionnés: %1").arg(groups.size()));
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
    const auto keyOf = [key](const TDefCable* cable) {
        return Quantite(*cable, key, TModeGroupement::mgSymbole);
    };
    for (const Selection<const TDefCable>& group : groupByKey(listed, keyOf))
        sources.push_back({group.front(), int(group.size())});
    return sources;
}

void journalSorts(const CableBookSettings& settings)
{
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
    if (!base || product >= int(cable.LPd.size()))
        return;
    const TNewProduitData& reference = cable.LPd[product];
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
    const int contentColumns = report.NbColonne - (source.count ? 1 : 0);
    for (int column = 1; column <= contentColumns; ++column)
        row.Cell[column] = cells.text(cable, product, report.Contenu[column]);
    if (source.count)
        row.Cell[report.NbColonne] = QString::number(*source.count);
    row.Tri.ObjX = &cable;
    const ReportSort& sort = settings.columns.sort;
    for (int level = 0; level < sort.count; ++level)
        row.Tri.Chaine[level + 1] = cells.text(cable, product, cableSortCode(sort.criteria[level]));
    return row;
}

} // namespace

Selection<const TDefCable> FiltrerDefCables(const TSchema& schema, const CableBookFilter& filter)
{
    return schema.ListDCa.select([&](const TDefCable& cable) { return isListed(cable, filter); });
}

std::vector<Selection<const TDefCable>>
definitionsOfSameDesignator(const Selection<const TDefCable>& cables)
{
    std::vector<Selection<const TDefCable>> groups;
    for (TDoublonDefCable& cable : RemplirListDoublonDefCable(cables)) {
        if (cable.HasDoublon())
            groups.push_back(std::move(cable.ListDefCable));
    }
    return groups;
}

int JournalDoublonsRepere(const TSchema& schema, const Selection<const TDefCable>& cables)
{
    const std::vector<Selection<const TDefCable>> groups = definitionsOfSameDesignator(cables);
    // Made once: every definition of every group repeats them.
    const QString sameDesignator = tr("Câbles ( Définition ) de même repère");
    const JournalParagraph howToCheck(tr("Pour vérifier les doublons de brin, utiliser le menu "
                                         "Optimisation / Vérification VRE: "),
                                      clBlack, fsItalic);
    const JournalParagraph whatToCheck(
        tr("Câble ( définition ): Absence de doublons des brins utilisés"), clBlack, fsItalic);
    Journal& out = journal();
    for (const Selection<const TDefCable>& group : groups) {
        out.LigneVide();
        out.Texte(group.front()->Repere.Text + ": " + sameDesignator + " ( " +
                      QString::number(group.size()) + " )",
                  clBlack, fsBold);
        for (const TDefCable* cable : group) {
            // The position names the folio already; the designator and notation show none.
            const QString at =
                PositionPoint(schema, cable->A1, cable->Folio, duplicatePositionFormat);
            out.Texte(joined({at, u": ", cable->TexteInfo({}, infoWithNotation)}));
            out.Texte(howToCheck);
            out.Texte(whatToCheck);
        }
    }
    return int(groups.size());
}

bool ChoixProduitUtilise(const CableBookSettings& settings)
{
    if (!settings.base.used)
        return false;
    const ReportColumnsSettings& columns = settings.columns;
    const bool inColumns = std::ranges::any_of(
        columns.columns, [](const ReportColumn& column) { return column.content >= productClass; });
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
    setReportColumns(report, settings.columns);
    // Filtered once for the check and the book: a pass over the cables of a large schematic reads
    // them from memory again.
    Selection<const TDefCable> listed = FiltrerDefCables(schema, settings.filter);
    const CableBookResult result = checkDuplicates(schema, settings, listed);
    if (result.stopped)
        return result;

    QHash<QString, QString> merged;
    if (settings.mergeCores)
        merged = mergeCores(schema, listed, settings.position);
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
        cells.mergedNotation = [&merged](const TDefCable& cable) {
            return merged.value(cable.Repere.Text, cable.Brin.Notation);
        };
    }
    const bool lookUp = base && ChoixProduitUtilise(settings);
    report.Ligne.reserve(sources.size());
    for (const CableRowSource& source : sources) {
        const int rows = settings.base.used ? std::max(1, int(source.cable->LPd.size())) : 1;
        for (int product = 0; product < rows; ++product) {
            if (lookUp)
                journalMissingCode(schema, *source.cable, product, base);
            report.Ligne.push_back(makeRow(report, source, product, settings, cells));
        }
    }

    const ReportSort& sort = settings.columns.sort;
    report.TrierSelonOrdre_DefCable(sort.criteria, sort.count);
    if (sort.reversed) {
        std::ranges::reverse(report.Ligne);
        journal().SousTitre(tr("Inverser l'ordre de tri"));
        journal().Texte(tr("Nombre de lignes: %1").arg(report.Ligne.size()), clBlack, fsBold);
        journal().LigneVide();
    }
    return result;
}

} // namespace quimbel
