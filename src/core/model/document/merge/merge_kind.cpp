/*
 * Supplies the words and the symbol step of a schematic merge as a MergeKind, which header
 * declarations of the merge use as their default argument. The value is built afresh at each call
 * and shares no state.
 */
#include "core/model/document/merge/merge_kind.h"

#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/symbol/list/symbol_copies.h"

namespace quimbel {

namespace {

MergeWords schematicWords()
{
    // Designated initializers must keep the order in which MergeWords declares its fields.
    // renameNote is left out and so stays empty, which stands for no note.
    return {.caption = tr("Fusionner des schémas"),
            .document = tr("Schéma"),
            .filesTitle = tr("Schémas à fusionner"),
            .filesNote = tr("( Les schémas suivants seront ajoutés au schéma actuel )"),
            .keepHeading = tr("Sur le schéma, ne pas modifier:"),
            .copyPictures = tr("Copier les images des schémas ajoutés dans le dossier du schéma"),
            .backgroundsTitle = tr("Symboles d'arrière-plan ( des folios )"),
            .backgroundsBox = tr("Inclure les symboles d'arrière-plan"),
            .symbolNames = tr("Nom des symboles des schémas ajoutés"),
            .cannotAdd = tr("Ce schéma ne peut donc être ajouté"),
            .noneChosen = tr("Il faut sélectionner les schémas à ajouter."),
            .toAdd = tr("Liste des schémas à ajouter"),
            .adding = tr("Ajout du schéma"),
            .addFailed = tr("Erreur lors de l'ajout du schéma"),
            .pictureList = tr("Liste des images du schéma"),
            .refreshing = tr("Actualisation du schéma"),
            .copyingPictures = tr("Copie des images des schémas ajoutés")};
}

} // namespace

MergeKind schematicMerge()
{
    // hasPlate keeps its default false and copyFolio stays an empty std::function; calling an
    // empty one throws std::bad_function_call, so test it first.
    return {.words = schematicWords(),
            .addSymbols = [](FolioDocument& target, const FolioDocument& added, int shift) {
                // The added list goes before the target's here, the reverse of the lambda's own
                // parameters.
                RefC_AjouterSchema(added.ListS, target.ListS, shift);
            }};
}

} // namespace quimbel
