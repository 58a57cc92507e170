/*
 * Turns the links between master and slave symbols into rows for a tree, and checks each link on
 * the way. The masters come first, with their slaves and faults as children, then the slaves for
 * which no master is found. One builder serves the whole run, so its symbol index is shared and
 * its error numbers run on from the masters to the orphans. Rows hold plain pointers to the
 * document's symbols and do not own them.
 */
#include "core/editor/tool_windows/link_tree.h"

#include "core/editor/tool_windows/symbol_list_window.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/symbol/list/symbol_index.h"
#include "core/model/wiring/rules/rule_marks.h"

namespace quimbel {

namespace {

class LinkTreeBuilder {
public:
    LinkTreeBuilder(const FolioDocument& document, const PaintOptions& painting)
        : document_(document), painting_(painting), index_(document.ListS)
    {
    }

    // Also the number printed in an error message: the error is added to the list first, so the
    // first message reads 1.
    int errors() const { return ListVRE.size(); }

    Row masterRow(const TSymbole& master)
    {
        // The name fills both places of %2. Folio 3, name K1, file F and text T give "3: K1, F:
        // K1, T". Passing the four texts in one call keeps a % inside one of them from being taken
        // for a place marker.
        const QString name = TexteChamp1Symbole(painting_, master);
        Row row{QStringLiteral("%1: %2, %3: %2, %4")
                    .arg(folioText(master.Folio), name, master.Divers.Fichier.Fichier,
                         master.Champ[2].Text),
                &master};
        // The position in LRe goes along with the entry because the slave stores the same index,
        // and mismatch compares the two.
        for (int entry = 0; entry < int(master.LRe.size()); ++entry) {
            if (master.LRe[entry].NonLibre())
                addEntry(row.children, master, entry);
        }
        return row;
    }

    std::optional<Row> orphanRow(const TSymbole& slave, int rank)
    {
        // The order counts: isFirstErrorAt records an error, so it must not run for a slave whose
        // master is found. A slave at a place already recorded gets no row.
        if (index_.masterOf(slave) || !isFirstErrorAt(slave))
            return {};
        const auto& master = slave.RefCroise.Maitre;
        const Row error =
            errorRow(tr("Symbole maître|non trouvé"),
                     tr("Symbole esclave testé: ") + located(slave, {rFo, rHo, rVe, rPa}),
                     tr("Maître non trouvé: %1, ID:%2")
                         .arg(folioText(master.Folio), QString::number(master.ID)));
        return Row{tr("Symbole %1: %2: %3, %4")
                       .arg(QString::number(rank), TexteInfo_Symbole(document_, slave, 3),
                            TexteChamp1Symbole(painting_, slave), slave.Champ[2].Text),
                   &slave,
                   Row::Mark::Doubtful,
                   {error}};
    }

private:
    QString folioText(int folio) const
    {
        return TexteFolio(document_, folio, TCodeFormatFolio::f_space);
    }

    QString located(const TSymbole& symbol, TSetAffPosition parts = {rFo, rHo, rVe}) const
    {
        return PositionPoint(document_, symbol.Centre(), symbol.Folio, 2, parts) + ": " +
               TexteInfo_Symbole(document_, symbol, 6);
    }

    // Not a plain test: it adds an error for this folio and origin to the list, and its result
    // decides whether a message is shown. Call it once a fault is certain, and before errorRow,
    // which prints the new count.
    bool isFirstErrorAt(const TSymbole& symbol)
    {
        return ListVRE.AjouterVre(symbol.Folio, symbol.Origine, TVREType::vreER, {});
    }

    Row errorRow(const QString& message, const QString& first, const QString& second) const
    {
        return {tr("Erreur n°%1: ").arg(errors()) + RemplacerBarreParEspace(message),
                nullptr,
                Row::Mark::Error,
                {{first}, {second}}};
    }

    void addEntry(std::vector<Row>& rows, const TSymbole& master, int position)
    {
        const TRefCroise& entry = master.LRe[position];
        const TSymbole* slave = index_.slaveOf(entry);
        // The entry names a slave that the index does not find. Its row appears just for the first
        // error at this master, so a second such entry there adds nothing.
        if (!slave) {
            if (isFirstErrorAt(master))
                rows.push_back({TexteInfo_RefCroise(document_, entry), nullptr, Row::Mark::Error});
            return;
        }

        Row& row = rows.emplace_back(slaveRow(*slave, entry));
        const QString fault = mismatch(master, position, *slave);
        // The slave's row stays even when its fault is not reported; only the error child is left
        // out. An empty fault stops the test before anything is recorded.
        if (fault.isEmpty() || !isFirstErrorAt(master))
            return;
        // The master that the slave itself leads to, which may be another than the one being
        // listed, or none.
        const TSymbole* named = index_.masterOf(*slave);
        row.children.push_back(errorRow(fault,
                                        named ? tr("Symbole maître ") + located(*named)
                                              : tr("Erreur: Maître non trouvé"),
                                        tr("Symbole esclave ") + located(*slave)));
    }

    // Returns the first disagreement, or an empty text for a sound link. The master is compared
    // first, then the index, then the folio: a slave that stores index 2 but is found at position
    // 1 reports the index. The bar in the texts becomes a space in errorRow.
    QString mismatch(const TSymbole& master, int position, const TSymbole& slave) const
    {
        if (index_.masterOf(slave) != &master)
            return tr("Non concordance de|la liaison (ID)");
        if (slave.RefCroise.Maitre.Index != position)
            return tr("Non concordance de|la liaison (Index)");
        if (slave.RefCroise.Maitre.Folio != master.Folio)
            return tr("Non concordance de|la liaison (Folio)");
        return {};
    }

    Row slaveRow(const TSymbole& slave, const TRefCroise& entry) const
    {
        Row row{folioText(slave.Folio) + ": " + entry.Fichier.Fichier, &slave};
        if (!slave.RefCroise.Contact.Plusieur)
            return row;
        const int count = int(slave.LCt.size());
        row.text +=
            QStringLiteral(" ( %1 %2 )").arg(count).arg(AccorderPluriel(tr("Contact"), count));
        // Contacts are numbered from 1, and their rows carry the slave, so they lead to the same
        // symbol as their parent.
        for (int index = 0; index < count; ++index) {
            row.children.push_back(
                {tr("Contact %1: ").arg(index + 1) + slave.LCt[index].TexteInfo(0), &slave});
        }
        return row;
    }

    const FolioDocument& document_;
    const PaintOptions& painting_;
    ConstSymbolIndex index_;
    TListVRE ListVRE;
};

} // namespace

LinkTree buildLinkTree(const FolioDocument& document, const Selection<const TSymbole>& masters,
                       const TSetFolio& folios, const PaintOptions& painting)
{
    LinkTreeBuilder builder(document, painting);
    LinkTree tree;
    for (const TSymbole* master : masters)
        tree.rows.push_back(builder.masterRow(*master));
    // The rank shown in an orphan's row is its index in the whole ListS, from 0, and skipped
    // symbols count too.
    for (int rank = 0; rank < document.ListS.size(); ++rank) {
        const TSymbole& symbol = document.ListS[rank];
        if (!symbol.IsEsclave() || !folios.contains(symbol.Folio))
            continue;
        if (auto orphan = builder.orphanRow(symbol, rank))
            tree.rows.push_back(std::move(*orphan));
    }
    // Read last, once masters and orphans have both added their errors.
    tree.errors = builder.errors();
    return tree;
}

} // namespace quimbel
