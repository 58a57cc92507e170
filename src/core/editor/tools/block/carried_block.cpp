#include "core/editor/tools/block/carried_block.h"

#include "core/editor/library/automatic_name.h"
#include "core/editor/marks/highlights.h"
#include "core/foundation/geometry/distance.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/document/number_text.h"
#include "core/model/symbol/list/symbol_sorting.h"
#include "core/render/folio/block_painter.h"

#include <span>

namespace quimbel {

namespace {

std::vector<int> objectCountsOn(const FolioDocument& document, int folio)
{
    std::vector<int> counts;
    for (const AnyFolioList* list : document.folioLists())
        counts.push_back(list->NombreObjet(folio));
    return counts;
}

void highlightAppended(EditorHost& host, const std::vector<int>& formerCounts)
{
    const auto lists = host.document().folioLists();
    for (std::size_t kind = 0; kind < lists.size(); ++kind) {
        const auto objects = lists[kind]->objectsOn(host.activeFolio());
        host.extension<Highlights>().addAll(std::span(objects).subspan(formerCounts[kind]));
    }
}

} // namespace

CarriedBlock::CarriedBlock(EditorHost& host, std::unique_ptr<FolioBlock> block,
                           std::optional<TPoint> grabbedAt)
    : host_(host), block_(std::move(block)), last_(grabbedAt)
{
}

void CarriedBlock::follow(const PointerEvent& event)
{
    if (!last_ || block_->Folio != host_.activeFolio())
        block_->ChangerDeFolio(host_.activeFolio());
    if (!last_)
        block_->Positionner(event.snapped);
    else if (*last_ != event.snapped)
        block_->Deplacer(VecteurContraint(*last_, event.snapped, event.modifiers));
    last_ = event.snapped;
}

void CarriedBlock::turn()
{
    block_->Tourner(block_->PMilieu);
}

void CarriedBlock::paint(const PaintContext& context) const
{
    if (last_)
        DessinerExt(context, *block_);
}

bool CarriedBlock::mayLand(const QSet<const TVisible*>& ignored) const
{
    const auto touches = [&](const TSymbole& symbol) {
        return !ignored.contains(&symbol) && block().contents().ListS.JuxtaSymbole(symbol);
    };
    if (!host_.options().Symbole.Juxta ||
        !host_.document().ListS.firstOnFolio(block_->Folio, touches))
        return true;
    host_.AfficherMessageStatut(tr("Juxtaposition d'un des symboles"));
    return false;
}

void CarriedBlock::PoserBloc(const QString& operation)
{
    if (!mayLand())
        return;
    const TOptionCopieBloc& copying = host_.options().CopieBloc;
    TListSym& sources = block_->contents().ListS;
    if (copying.Nom_Inc && copying.Nom_Unique)
        TrierSelonOrdre(sources, sortByCentreX);

    Edit edit(host_, operation);
    FolioDocument& document = edit.document();
    const int firstCopy = document.ListS.size();
    const std::vector<int> formerCounts = objectCountsOn(document, block_->Folio);
    block_->Ajouter(document, {copying.ExclureRefC, copying.ExclurerRenvoiF});
    if (copying.Nom_Inc) {
        for (int index = 0; index < sources.size(); ++index)
            renameCopy(document.ListS[firstCopy + index], sources[index]);
        ++Ctr_PoseBlock;
    }
    host_.ActualiserTextesEtPositions();
    edit.commit();

    if (host_.options().Edition.Surbrillance)
        highlightAppended(host_, formerCounts);
}

void CarriedBlock::renameCopy(TSymbole& copy, const TSymbole& source)
{
    QString& name = copy.Champ[1].Text;
    if (source.IsMaitreOrEsclave())
        name += "( " + tr("Copié") + " )";
    else if (!host_.options().CopieBloc.Nom_Unique)
        name = NumeroSuivantIncrement(name, 1, Ctr_PoseBlock);
    else
        NomAutomatique(host_, copy);
}

} // namespace quimbel
