/*
 * Takes, paints, checks and inserts the blocks of a document made of folios. The longest path is
 * `place`: it checks the landing, appends the block's contents within one `Edit`, renames the
 * copies and, after the commit, highlights what was added. New objects are recognised by position
 * alone, as those past the counts and the symbol index noted beforehand, so both must be read
 * before `Ajouter`.
 */
#include "core/editor/tools/block/folio_block_site.h"

#include "core/editor/library/automatic_name.h"
#include "core/editor/marks/highlights.h"
#include "core/editor/tools/block/block_tools.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/document/number_text.h"
#include "core/model/symbol/list/symbol_sorting.h"
#include "core/render/folio/block_painter.h"

#include <algorithm>
#include <span>
#include <unordered_set>

namespace quimbel {

namespace {

// One count per list, in the order of `folioLists()`; `highlightAppended` pairs them with the
// lists again by index.
std::vector<int> objectCountsOn(const FolioDocument& document, int folio)
{
    std::vector<int> counts;
    for (const AnyFolioList* list : document.folioLists())
        counts.push_back(list->NombreObjet(folio));
    return counts;
}

/// Where the visible pins of some symbols lie.
class VisiblePins {
public:
    explicit VisiblePins(const Selection<const TSymbole>& symbols)
    {
        for (const TSymbole* symbol : symbols) {
            for (const TBroche& pin : symbol->LBr) {
                if (symbol->BrocheVisible(pin))
                    places_.insert(key(pin.Pos));
            }
        }
    }

    /// Whether a visible pin of the symbol lies on one of them.
    bool meets(const TSymbole& symbol) const
    {
        return std::ranges::any_of(symbol.LBr, [&](const TBroche& pin) {
            return symbol.BrocheVisible(pin) && places_.contains(key(pin.Pos));
        });
    }

private:
    // X fills the upper 32 bits and Y the lower ones. The cast to `quint32` keeps a negative Y
    // from spreading its sign over X: (1, -1) gives 0x00000001FFFFFFFF.
    static qint64 key(TPoint point) { return (qint64(point.X) << 32) ^ quint32(point.Y); }

    std::unordered_set<qint64> places_;
};

void highlightAppended(EditorHost& host, const std::vector<int>& formerCounts)
{
    const auto lists = host.document().folioLists();
    for (std::size_t kind = 0; kind < lists.size(); ++kind) {
        const auto objects = lists[kind]->objectsOn(host.activeFolio());
        // Relies on new objects standing at the end of their list: with 5 on the folio before and
        // 8 now, `subspan(5)` leaves the last 3.
        host.extension<Highlights>().addAll(std::span(objects).subspan(formerCounts[kind]));
    }
}

} // namespace

std::unique_ptr<EditorBlock> FolioBlockSite::take(TPoint corner1, TPoint corner2,
                                                  const BlockChoice& choice) const
{
    std::unique_ptr<FolioBlock> block = host_.document().createBlock();
    // A null block tells the selection tool that the rectangle held nothing.
    if (!block->Creer(host_.document(), corner1, corner2, choice))
        return nullptr;
    return block;
}

void FolioBlockSite::paint(const PaintContext& context, const EditorBlock& block) const
{
    DessinerExt(context, folioBlock(block));
}

void FolioBlockSite::prepareForPlacing(EditorBlock& block) const
{
    if (rules_.prepareForPlacing)
        rules_.prepareForPlacing(folioBlock(block));
}

void FolioBlockSite::follow(EditorBlock& block, bool starting) const
{
    FolioBlock& carried = folioBlock(block);
    // Checked at each move, so that a block still in hand goes along when the user turns to
    // another folio.
    if (starting || carried.Folio != host_.activeFolio())
        carried.ChangerDeFolio(host_.activeFolio());
}

bool FolioBlockSite::mayLand(const EditorBlock& block, const QSet<const TVisible*>& ignored) const
{
    if (!host_.options().Symbole.Juxta)
        return true;
    const FolioBlock& carried = folioBlock(block);
    // The block's pins are hashed once, so that a large block on a full folio costs one pass
    // over each.
    const VisiblePins blockPins(carried.contents().ListS.onFolio(carried.Folio));
    const auto touches = [&](const TSymbole& symbol) {
        return !ignored.contains(&symbol) && blockPins.meets(symbol);
    };
    if (!host_.document().ListS.firstOnFolio(carried.Folio, touches))
        return true;
    host_.AfficherMessageStatut(tr("Juxtaposition d'un des symboles"));
    return false;
}

void FolioBlockSite::place(EditorBlock& block, const QString& operation, int& placed)
{
    // Checked before the edit opens: a refused drop changes no name, adds nothing and does not
    // advance `placed`.
    if (!mayLand(block, {}))
        return;
    FolioBlock& carried = folioBlock(block);
    const TOptionCopieBloc& copying = host_.options().CopieBloc;
    TListSym& sources = carried.contents().ListS;
    // Sorted before the copies are appended, because the loop below pairs each copy with its
    // source by index and hands out names in that order.
    if (copying.Nom_Inc && copying.Nom_Unique)
        TrierSelonOrdre(sources, sortByCentreX);

    Edit edit(host_, operation);
    FolioDocument& document = edit.document();
    // Index of the first copy: with 10 symbols in the document and 3 in the block, the copies are
    // 10, 11 and 12.
    const int firstCopy = document.ListS.size();
    const std::vector<int> formerCounts = objectCountsOn(document, carried.Folio);
    carried.Ajouter(document, {copying.ExclureRefC, copying.ExclurerRenvoiF});
    if (copying.Nom_Inc) {
        // One set of names serves the whole paste, so a name given to one copy is taken for the
        // next.
        PasteNames names(host_);
        for (int index = 0; index < sources.size(); ++index)
            renameCopy(document.ListS[firstCopy + index], sources[index], placed, names);
        // Counts drops, not symbols: all copies of the first drop are renamed with 0, those of the
        // second with 1.
        ++placed;
    }
    host_.ActualiserTextesEtPositions();
    edit.commit();

    if (host_.options().Edition.Surbrillance)
        highlightAppended(host_, formerCounts);
}

void FolioBlockSite::renameCopy(TSymbole& copy, const TSymbole& source, int placed,
                                PasteNames& names)
{
    QString& name = copy.Champ[1].Text;
    // Masters and slaves are marked instead of numbered, whatever `Nom_Unique` says: "K1" becomes
    // "K1( Copié )" in the untranslated text.
    if (source.IsMaitreOrEsclave())
        name += "( " + tr("Copié") + " )";
    else if (!host_.options().CopieBloc.Nom_Unique)
        name = NumeroSuivantIncrement(name, 1, placed);
    else
        names.name(copy);
}

void FolioBlockSite::replaceOriginals(const EditorBlock& block, const QString& operation)
{
    Edit edit(host_, operation);
    folioBlock(block).replaceOriginals(edit.document());
    host_.ActualiserTextesEtPositions();
    edit.commitIfChanged();
}

bool FolioBlockSite::deleteOriginals(const EditorBlock& block, const QString& operation,
                                     const QString& journalTitle)
{
    return quimbel::deleteOriginals(host_, folioBlock(block), operation, journalTitle,
                                    rules_.journalDeletedSymbols);
}

QString FolioBlockSite::inventory(const EditorBlock& block) const
{
    return rules_.inventory ? rules_.inventory(folioBlock(block)) : QString();
}

} // namespace quimbel
