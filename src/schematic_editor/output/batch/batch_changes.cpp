/*
 * Applies the chosen batch changes to a schematic and reports them in the journal.
 * `AppliquerModifications` runs the groups in a fixed order: size, symbols, fonts, references,
 * numbers, then the objects outside the folio. Each change is made only if `announce` returns
 * true, which also puts its line in the journal ahead of the details. The order of execution is
 * not quite that of `Change`, which serves for listing, so a new change must be placed by what it
 * depends on.
 */
#include "schematic_editor/output/batch/batch_changes.h"

#include "core/editor/products/permanent_bases.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folios/folio_geometry.h"
#include "core/model/schematic/cross_references/linking.h"
#include "core/model/schematic/schematic.h"
#include "core/model/schematic/schematic_texts.h"
#include "core/model/symbol/list/symbol_edits.h"
#include "core/model/wiring/nets/reference_devices.h"
#include "core/model/wiring/numbering/number_rewriting.h"
#include "schematic_editor/options/color_roles.h"
#include "schematic_editor/options/options.h"

#include <QFileInfo>

namespace quimbel::zarvel {
namespace {

/// True, once the journal has the line that announces it, for a change that was chosen.
bool announce(const BatchChanges& changes, Change change, const QString& page = {})
{
    return announceChange(changes.has(change), page + changes.describe(change));
}

void changeSize(TSchema& schema, const BatchChanges& changes, TModeGeneration mode)
{
    // Only one of the two sizes is applied: if both are chosen, enlarging wins. If neither is,
    // `halve` is the one tested, and the function returns.
    const bool enlarge = changes.has(Change::enlarge);
    if (!announce(changes, enlarge ? Change::enlarge : Change::halve))
        return;
    // The resize is handed over as a function, together with the two lines that explain a refusal.
    resizeOrRefuse(schema, [&] { Agrandir(schema, enlarge); }, mode,
                   {tr("La taille de ce schéma ne peut être modifiée"),
                    tr("Certains symboles sont à leur taille limite")});
}

void changeSymbols(TSchema& schema, const BatchChanges& changes)
{
    if (announce(changes, Change::turn))
        Tourner(schema, schema.settings().Origine, 90);
    if (announce(changes, Change::symbolColor))
        ModifierColor(schema.ListS, changes.symbolColor);
    if (announce(changes, Change::shiftReferenceLists))
        ModifierPositionHRefC(schema.ListS, TAffRefCroise::aListe);
    if (announce(changes, Change::locationAboveName))
        ModifierLocalisation(schema.ListS);
    if (announce(changes, Change::normalPinSquares))
        RetablirTailleCarreRougeBroche(schema.ListS);
    if (announce(changes, Change::resetTimer))
        schema.Compteur.Compteur = 0;
    if (announce(changes, Change::outlineWidths))
        ModifierEpaisseurSymboleSelonFil(schema, changes.outlineFolios, changes.mixedWidths);
    // One function does both copies. By default `field3` and `field4` differ only in the flag that
    // names the field, so the two can be chosen separately or together.
    if (announce(changes, Change::copyField3))
        RefC_CopierChamp34(schema, changes.field3, permanentProducts());
    if (announce(changes, Change::copyField4))
        RefC_CopierChamp34(schema, changes.field4, permanentProducts());
}

void changeFonts(TSchema& schema, const BatchChanges& changes)
{
    // Several font changes can be chosen at once. They run one after the other, each on what the
    // previous one left.
    for (const FontChange change : {FontChange::missing, FontChange::sizes, FontChange::all}) {
        if (announce(changes, changeOf(change)))
            applyFontChange(schema, change, changes.fonts);
    }
}

void changeReferences(TSchema& schema, const BatchChanges& changes, const TOption& options)
{
    const QString page = tr("Renvoi de folio") + ": ";
    if (announce(changes, Change::forceDeviceReferences, page)) {
        ModifierRenvoiFolio_TA(schema, {.ForcerTypeEnTA = true,
                                        .colour = options.Couleur[ColorRole::deviceReference],
                                        .linkByNumber = options.LiaisonParNumero});
    }
    // Runs after the forced conversion, so references that have just changed type are already in
    // place. Linking by number follows the `options` passed in, not `OptionsCourantes`.
    if (announce(changes, Change::refreshDeviceReferences, page))
        ModifierRenvoiFolio_TA(schema,
                               {.QueActualisable = true, .linkByNumber = options.LiaisonParNumero});
    if (announce(changes, Change::indexReferences, page)) {
        // The three calls belong together in this order: the positions are updated between the two
        // halves of the indexing, so the second half works with current ones.
        schema.ListR.IndexerEtTexteLibre_Preparer();
        ActualiserPositionRenvoiFolio(schema);
        schema.ListR.IndexerEtTexteLibre_Realiser();
    }
}

/// Tells the journal of the file that names colours. False when it cannot serve.
bool JournalFichierRGBCor(const QString& path)
{
    journal().LigneVide();
    journal().Texte(colorFileCaption(), clBlack, fsBold);
    journal().Texte(path);
    journal().LigneVide();
    // A folder fails this test as well as a path that does not exist.
    if (!QFileInfo(path).isFile()) {
        journal().Texte(tr("Ce fichier est introuvable"), clRed, fsBold);
        JournalErreurImportante(true, {path, tr("Ce fichier est introuvable")});
        return false;
    }

    // Only UTF-16 is accepted; a file in UTF-8 is reported and turned down like any other
    // encoding.
    const bool unicode = EncodageFichier(path) == TextEncoding::Utf16;
    if (!unicode) {
        const QStringList fault{tr("Ce fichier n'est pas codé au format Unicode"),
                                tr("Il sera donc ignoré")};
        JournalErreurImportante(true, QStringList{path} + fault);
        journal().Texte(QStringList{fault.join(": "),
                                    tr("Il est conseillé de modifier le fichier [Unicode] RGB.Cor"),
                                    tr("livré à l'origine avec le bloc note pour"),
                                    tr("personnaliser les couleurs RGB.")},
                        clRed, fsBold);
    }
    journal().Texte(tr("Lecture du fichier: "), clBlack, fsBold);
    // The content is listed even when the encoding has been turned down. Removing the carriage
    // returns first lets files with Windows or Unix line ends split alike.
    journal().Texte_Petit_70(readTextFile(path).remove('\r').split('\n'));
    return unicode;
}

void changeNumbers(TSchema& schema, const BatchChanges& changes)
{
    // Without a change to the numbers, the function leaves before the sort, which reorders the
    // schematic's own list.
    if (!changes.has(Change::addDesignation) && !changes.has(Change::addColor) &&
        !changes.has(Change::removeSuffix))
        return;
    // Orders by folio first and compares the texts only within one folio. The list stays in this
    // order after the function returns.
    schema.ListN.sort([](const TNumero& a, const TNumero& b) {
        return a.Folio != b.Folio ? a.Folio < b.Folio : ComparerRepere(a.Text, b.Text) < 0;
    });

    // Replacement needs a marker to find the suffix, so an empty marker switches it off even if it
    // was asked for.
    bool replace = changes.replaceSuffix && !changes.suffixMarker.isEmpty();
    // With replacement on and both additions chosen, the designation gets `replace` as true and
    // the colour gets false. With the colour alone, the skipped designation does not use up the
    // flag, and the colour gets true.
    for (const Change change : {Change::addDesignation, Change::addColor, Change::removeSuffix}) {
        if (!announce(changes, change, tr("Numéro") + " / "))
            continue;
        if (replace || change == Change::removeSuffix)
            journal().Texte(tr("Caractère de début") + ": " + changes.suffixMarker);
        // The conditions are tested from left to right, so the colour file is read and reported
        // only while adding colours, and only if it was asked for. When it cannot serve, `named`
        // is false and the colours are added with no file.
        const bool named = change == Change::addColor && changes.useColorFile &&
                           JournalFichierRGBCor(changes.FichierRGBCor);
        journal().LigneVide();
        journal().Texte(tr("Liste des numéros"), clBlack, fsBold);

        if (change == Change::removeSuffix) {
            // Being last in the loop, the removal works on the numbers as the additions have left
            // them.
            EnleverAuxNumeros(schema, changes.suffixMarker);
            continue;
        }
        // Replacing only once keeps the colour from taking the place of the designation just added.
        AjouterAuxNumeros(schema, {.designation = change == Change::addDesignation,
                                   .colour = change == Change::addColor,
                                   .colourFile = named ? changes.FichierRGBCor : QString(),
                                   .replace = std::exchange(replace, false),
                                   .marker = changes.suffixMarker});
    }
}

} // namespace

void AppliquerModifications(TSchema& schema, const BatchChanges& changes, const TOption& options,
                            TModeGeneration mode)
{
    beginJournalReport(schema.FileName, batchTitle());
    journal().Titre(tr("Opération à réaliser"));
    changeSize(schema, changes, mode);
    changeSymbols(schema, changes);
    changeFonts(schema, changes);
    changeReferences(schema, changes, options);
    changeNumbers(schema, changes);
    // Placed after all the other changes so that objects are judged by their final size and
    // position.
    if (announce(changes, Change::deleteOutside))
        deleteObjectsOutsideAndReport(schema);
    JournalBilan();
    // The reports pass true here; this call does not, as the journal is not to be shown at this
    // point.
    journal().Terminer();
}

} // namespace quimbel::zarvel
