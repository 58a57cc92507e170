/*
 * Tells the general merge of folio documents what is particular to cabinets. cabinetMerge bundles
 * the captions, the mention of a plate and two callbacks, one to append the symbols and one to
 * complete each copied folio. The callbacks receive base types and cast them back, so everything
 * merged this way must be a cabinet.
 */
#include "core/model/cabinet/cabinet_merge.h"

#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/document/merge/document_merge.h"
#include "core/model/symbol/list/symbol_copies.h"

namespace quimbel {

namespace {

// Built on each call, so the captions are in the language in force at that time. The designated
// initialisers must keep the order in which MergeWords declares its members.
MergeWords cabinetWords()
{
    return {.caption = tr("Fusionner des armoires"),
            .document = tr("Armoire"),
            .filesTitle = tr("Armoires à fusionner"),
            .filesNote = tr("( Les armoires suivantes seront ajoutées à l'armoire actuelle )"),
            .keepHeading = tr("Sur l'armoire, ne pas modifier:"),
            .copyPictures =
                tr("Copier les images des armoires ajoutées dans le dossier de l'armoire"),
            .backgroundsTitle = tr("Symboles supports ( des folios )"),
            .backgroundsBox = tr("Inclure les symboles supports"),
            .symbolNames = tr("Nom des symboles des armoires ajoutés"),
            .renameNote = tr("( sinon \" Ex- \" sera ajouté devant )"),
            .cannotAdd = tr("Cette armoire  ne peut donc être ajoutée"),
            .noneChosen = tr("Il faut sélectionner les armoiress à ajouter."),
            .toAdd = tr("Liste des armoires à ajouter"),
            .adding = tr("Ajout de l'armoire"),
            .addFailed = tr("Erreur lors de l'ajout de l'armoire"),
            .pictureList = tr("Liste des images de l'armoire"),
            .refreshing = tr("Actualisation de l'armoire"),
            .copyingPictures = tr("Copie des images des armoires ajoutées")};
}

void copyCabinetFolio(TFolio& copy, const TFolio& source, const TOptionFusion& options)
{
    // A cast to a reference throws std::bad_cast when the folio is of another type, so a wrong
    // pairing cannot pass unnoticed.
    auto& cabinetCopy = dynamic_cast<TFolioMK&>(copy);
    const auto& cabinetSource = dynamic_cast<const TFolioMK&>(source);
    // The scale is copied without asking, because the folio's rails and ducts are drawn at it; the
    // plate depends on the option.
    cabinetCopy.CopierEchelle(cabinetSource);
    if (options.CopierSupport)
        cabinetCopy.CopierSupport(cabinetSource);
}

} // namespace

void RefC_AjouterArmoire(const TArmoire& source, TArmoire& target, int folioShift)
{
    // Only the symbols are handled here. With a shift of 3, those of the source's folio 0 land on
    // folio 3 of the target.
    RefC_AjouterSchema(source.ListS, target.ListS, folioShift);
}

MergeKind cabinetMerge()
{
    return {.words = cabinetWords(),
            .hasPlate = true,
            .addSymbols =
                [](FolioDocument& target, const FolioDocument& added, int shift) {
                    // The arguments change places: the callback gets the target first,
                    // RefC_AjouterArmoire the source.
                    RefC_AjouterArmoire(dynamic_cast<const TArmoire&>(added),
                                        dynamic_cast<TArmoire&>(target), shift);
                },
            .copyFolio = copyCabinetFolio};
}

} // namespace quimbel
