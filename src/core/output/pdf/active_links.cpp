/*
 * Finds the named destinations and clickable areas of a schematic's PDF pages, one folio at a
 * time. `onFolio` first sets the folio and the transform to points, then lets each chosen kind
 * append to the page in hand, and returns that page. A link knows its destination only by name,
 * and that destination may lie on another folio. So both sides build the name with the same helper
 * from data they share, and no order between folios is needed.
 */
#include "core/output/pdf/active_links.h"

#include "core/model/schematic/schematic.h"
#include "core/render/symbol/cross_reference_painter.h"
#include "core/render/symbol/symbol_painter.h"
#include "core/render/wiring/folio_reference_painter.h"

namespace quimbel {
namespace {

constexpr double pointsInAnInch = 72;
/// The name of a slave, and where its master is.
constexpr std::array slaveReferenceFields{1, 2};

// A master with ID 7 on folio 3 is "EM3-7", and its slave with ID 12 is "ME3-12".
QString masterDestination(const TSymbole& master)
{
    return QString("EM%1-%2").arg(master.Folio).arg(master.RefCroise.ID);
}

// The folio is the master's, even when the slave stands on another one, so that the master's table
// and the slave arrive at the same name.
QString slaveDestination(const TSymbole& master, int slave)
{
    return QString("ME%1-%2").arg(master.Folio).arg(slave);
}

QString folioDestination(int folio)
{
    return 'F' + QString::number(folio);
}

QRectF areaOf(const PlacedText& text)
{
    return text.corners().boundingRect();
}

} // namespace

ActiveLinks::ActiveLinks(const TSchema& schematic, const PrintStyle& style, LinkChoices choices)
    : schematic_(schematic), style_(style), choices_(choices), symbols_(schematic.ListS),
      painting_(style.painting)
{
    painting_.document = &schematic;
    // In a schematic without a folio list nothing would lead to the folio destinations, so the
    // choice is switched off for the whole run.
    choices_.folioLists &= schematic.ListTab.Nombre(TNatureObjet::noZV_ListeFolio) > 0;
    int rank = 0;
    // The rank is the reference's place in the whole list and keeps names distinct when two
    // references bear the same text. References are known by address, so the list must not change
    // while this object lives.
    for (const TRenvoiFolio& reference : schematic.ListR)
        referenceRanks_.insert(&reference, rank++);
}

PdfPageLinks ActiveLinks::onFolio(int folio)
{
    painting_.folio = folio;
    toPoints_ = paperTransform({&schematic_, folio}, style_, pointsInAnInch / hundredthsInAnInch);

    if (choices_.folioReferences) {
        for (const TRenvoiFolio* reference : schematic_.ListR.onFolio(folio))
            addFolioReference(*reference);
    }
    if (choices_.crossReferences) {
        for (const TSymbole* symbol : schematic_.ListS.onFolio(folio)) {
            if (symbol->IsMaitre())
                addMaster(*symbol);
            else if (symbol->IsEsclave())
                addSlave(*symbol);
        }
    }
    if (choices_.folioLists) {
        // Each folio gets a destination, whether or not it holds a list itself, because a list on
        // another folio may link to it.
        page_.destinations.push_back({folioDestination(folio), {}});
        for (const TTableau* table : schematic_.ListTab.onFolio(folio)) {
            if (table->IsListeFolio() && !addFolioList(*table)) {
                // The flag is not cleared for later folios. The remaining tables of this folio are
                // passed over, while links already added stay.
                columnMissing_ = true;
                break;
            }
        }
    }
    // The exchange also empties the page, so the next folio does not repeat these links.
    return std::exchange(page_, {});
}

void ActiveLinks::addFolioReference(const TRenvoiFolio& reference)
{
    const QString rank = QString::number(referenceRanks_.value(&reference));
    const auto nameOf = [&](int end) -> QString {
        return (end == 1 ? 'D' : 'A') + rank + '-' + reference.R[end].Text;
    };
    // Both ends are tested, since they may lie on the same folio. An end places its own
    // destination and links to the other's: for rank 4 and the text "L1" at both ends, end 1 is
    // "D4-L1" and links to "A4-L1".
    for (const auto& [end, other] : {std::pair(1, 2), std::pair(2, 1)}) {
        if (reference.folioOf(end) != painting_.folio)
            continue;
        addDestination(nameOf(end), reference.R[end].Pos);
        addLink(nameOf(other), areaOf(placedText(painting_, reference, end)));
    }
}

void ActiveLinks::addMaster(const TSymbole& master)
{
    addDestination(masterDestination(master), master.Centre());
    const CrossReferenceLayout table = layOutCrossReferences(painting_, master);
    for (std::size_t i = 0; i < table.texts.size(); ++i) {
        // `texts` and `slaves` run in parallel; a text without a slave ID gets no link.
        if (table.slaves[i] != TParamRefCroise::noID)
            addLink(slaveDestination(master, table.slaves[i]), areaOf(table.texts[i]));
    }
}

void ActiveLinks::addSlave(const TSymbole& slave)
{
    const TSymbole* master = symbols_.masterOf(slave);
    // Without a master there is no name to build, so the slave gets neither destination nor link.
    if (!master)
        return;
    addDestination(slaveDestination(*master, slave.RefCroise.ID), slave.Centre());
    for (const int field : slaveReferenceFields) {
        if (slave.Champ[field].Visible)
            addLink(masterDestination(*master), areaOf(placedField(painting_, slave, field)));
    }
}

bool ActiveLinks::addFolioList(const TTableau& table)
{
    if (choices_.folioListRows != LinkChoices::ListRows::numberColumn) {
        addFolioListByRows(table);
        return true;
    }
    // A first pass reads the folio of each row, since the number may stand after other cells of
    // its row; the second links every cell of the row. Columns are chosen from 1 but stored from
    // 0, so column 1 is X = 0.
    QHash<int, int> folioOfRow;
    for (const TCase& cell : table.ListCase) {
        if (cell.Pos.X == choices_.folioColumn - 1)
            folioOfRow[cell.Pos.Y] =
                schematic_.folios().IndexDuFolioNumero(cell.ZText.Line.value(0));
    }
    for (const TCase& cell : table.ListCase) {
        // A row without a cell in the chosen column ends the search and is reported as a missing
        // column.
        if (!folioOfRow.contains(cell.Pos.Y))
            return false;
        const TTaille box = cell.CalculerTaille();
        if (const int folio = folioOfRow[cell.Pos.Y]; schematic_.FolioValide(folio))
            addLink(folioDestination(folio), toRectF(box.Min(), box.Max()));
    }
    return true;
}

void ActiveLinks::addFolioListByRows(const TTableau& table)
{
    const int titleRows = choices_.folioListRows == LinkChoices::ListRows::titleAtTop ? 1 : 0;
    for (const TCase& cell : table.ListCase) {
        // Under a row of titles, row 1 is folio 0, and the titles in row 0 come out as -1 and get
        // no link.
        const int folio = cell.Pos.Y - titleRows;
        if (folio < 0 || !schematic_.FolioValide(folio))
            continue;
        const TTaille box = cell.CalculerTaille();
        addLink(folioDestination(folio), toRectF(box.Min(), box.Max()));
    }
}

void ActiveLinks::addDestination(const QString& name, TPoint point)
{
    page_.destinations.push_back({name, toPoints_.map(toPointF(point))});
}

void ActiveLinks::addLink(const QString& destination, const QRectF& area)
{
    if (!area.isEmpty())
        page_.links.push_back({destination, toPoints_.map(area)});
}

} // namespace quimbel
