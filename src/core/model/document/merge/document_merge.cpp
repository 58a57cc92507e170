/*
 * Appends the folios, symbols and folio references of other documents to a target document and
 * reports each step in the journal. All files are read and their folios counted before the target
 * changes; then each readable document is added in turn, and one refresh at the end serves them
 * all. Added folios go at the end, so the folio count taken before a document is added is the
 * shift for its folio indexes. The caller gets the list of pictures met, which copyMergedPictures
 * can then copy to a folder.
 */
#include "core/model/document/merge/document_merge.h"

#include "core/foundation/error.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/field_text.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/folios/folio_copy.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/document/links/file_copy.h"
#include "core/model/document/merge/merged_symbol_names.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/folio/folio_reports.h"
#include "core/model/folio/new_folio_options.h"

#include <QFileInfo>

namespace quimbel {

namespace {

/// The field that shows what a terminal-strip link says, which a merge does not refresh.
constexpr int stripLinkField = 21;
// Put before a name or number that the options do not keep, so folio 12 arrives as Ex-12.
const QString formerPrefix = QStringLiteral("Ex-");

struct MergedFile {
    QString path;
    std::unique_ptr<FolioDocument> document; ///< Null when it could not be read.
    QString fault;
};

std::vector<MergedFile> readAll(const QStringList& files, const DocumentReader& read)
{
    std::vector<MergedFile> all;
    for (const QString& path : files) {
        // The fault starts as "not found" and is replaced only by a reader's Error, so it has a
        // meaning only while `document` is null.
        MergedFile file{path, nullptr, tr("Ce fichier est introuvable")};
        try {
            if (QFileInfo::exists(path))
                file.document = read(path);
        } catch (const Error& error) {
            // Caught for each file, so one that cannot be read does not keep the others from being
            // merged. Only Error is handled here; other exceptions leave the function.
            file.fault = error.message();
        }
        all.push_back(std::move(file));
    }
    return all;
}

void refuseOverLimit(const FolioDocument& target, const std::vector<MergedFile>& files)
{
    // Adds up the whole run: a target of 10 folios with files of 4 and 5 is tested as 19. Files
    // that could not be read count for nothing.
    int count = target.folioCount();
    for (const MergedFile& file : files) {
        if (file.document)
            count += file.document->folioCount();
    }
    if (count > maxFolioCount)
        throw Error(folioLimitText());
}

void reportFieldTexts(const FolioDocument& added)
{
    const auto count = std::ranges::count(added.ListT, stripLinkField, &TTexte::IndexChamp);
    if (count == 0)
        return;
    JournalAvertissement(true, {tr("Ce schéma comporte des textes champs ( %1 )").arg(count),
                                tr("( Textes sur les liaisons des borniers )"),
                                tr("Ces textes ne sont pas automatiquement actualisés lors de "
                                   "la fusion")});
    journal().LigneVide();
}

void addFolios(FolioDocument& target, const FolioDocument& added, const TOptionFusion& options,
               const MergeKind& kind)
{
    journal().Texte(tr("Ajout des folios ( %1 ): ").arg(added.folioCount()), clBlack, fsBold);
    for (int index = 0; index < added.folioCount(); ++index) {
        const TFolio& source = added.folio(index);
        AjouterUnFolio(target, {});
        // The new folio is appended, so it is the last one. It is made active too, which leaves
        // the last added folio active when the loop ends.
        const int folio = target.folioCount() - 1;
        target.setActiveFolio(folio);
        journal().Texte(source.Numero + " - " + source.Nom);
        TFolio& copy = target.folio(folio);
        copy.CopierMiseEnPage(source);
        DupliquerUnFolio(target, added,
                         {.source = index,
                          .target = folio,
                          .mode = TModeDuplication::mdFusionSchema,
                          .InclureSymboleSupport = options.SymbolesSupport});
        // Set after the duplication, so these values are the ones that remain on the new folio.
        copy.Nom = options.GarderNom ? source.Nom : formerPrefix + source.Nom;
        copy.Numero = options.GarderNumero ? source.Numero : formerPrefix + source.Numero;
        // This hook may be left unset, unlike addSymbols, which addDocument calls without a test.
        if (kind.copyFolio)
            kind.copyFolio(copy, source, options);
        copy.Vue = source.Vue;
        copy.Verrou = source.Verrou;
    }
}

/// The references between folios lie in the document's own lists.
void addFolioReferences(FolioDocument& target, const FolioDocument& added, int shift)
{
    const auto targets = target.folioLists();
    const auto sources = added.folioLists();
    // Lists are paired by position, so both documents have to give theirs in the same order.
    for (std::size_t kind = 0; kind < targets.size(); ++kind) {
        // Lists that hold no folio references are passed over here; copying them as well is not
        // the task of this step.
        if (!target.holdsFolioReferences(*targets[kind]))
            continue;
        // Each copy is shifted at once: with 10 folios in the target beforehand, a reference to
        // folio 2 of the added document points to folio 12.
        for (const TAvecFolio* object : sources.at(kind)->objects())
            targets[kind]->appendCopy(*object).remapFolios(
                [shift](int folio) { return folio + shift; });
    }
}

void collectPictures(const FolioDocument& added, const MergeWords& words, QStringList& pictures)
{
    if (added.ListLo.empty())
        return;
    Selection<const TLogoQH> byFolio = added.ListLo.pointers();
    std::ranges::stable_sort(byFolio, {}, &TLogoQH::Folio);
    journal().Texte(words.pictureList, clBlack, fsBold);
    for (const TLogoQH* picture : byFolio) {
        // The label comes from the added document, so the journal shows the folio as it was
        // numbered there, not its new place.
        journal().Texte(TexteFolioPublic(added, picture->Folio) + ": " + picture->Fichier);
        // Every use is written to the journal, but a path enters the list once, whatever its
        // letter case. The list runs through all merged documents, so a picture they share is
        // copied once.
        if (!pictures.contains(picture->Fichier, Qt::CaseInsensitive))
            pictures << picture->Fichier;
    }
}

void addDocument(FolioDocument& target, FolioDocument& added, const TOptionFusion& options,
                 const MergeKind& kind, QStringList& pictures)
{
    reportFieldTexts(added);
    // Has to be read before addFolios, which makes the target longer; afterwards it would no
    // longer be the index of the first added folio.
    const int shift = target.folioCount();
    addFolios(target, added, options, kind);
    // Receives both symbol lists before addSymbols is called, while the names of the target and
    // those of the added document can still be told apart.
    nameAddedSymbols(
        target.ListS, added.ListS, options.NomSymbole,
        [&](const TSymbole& symbol) { return TexteInfo_Symbole(target, symbol, 8); },
        kind.words.symbolNames);
    // Comes after addFolios, so the folios that the shifted indexes point to already exist.
    kind.addSymbols(target, added, shift);
    addFolioReferences(target, added, shift);
    if (options.CopierImages)
        collectPictures(added, kind.words, pictures);
}

void refresh(FolioDocument& target, const TOptionFusion& options, const MergeWords& words)
{
    journal().Titre(words.refreshing, target.FileName);
    // The folio order is set up before ActualiserPositionObjet, which works from positions.
    target.folios().InitOrdreFolio();
    // These three lines announce the single ActualiserPositionObjet call below them.
    journal().Texte(tr("Actualisation : Références croisées"));
    journal().Texte(tr("Actualisation : Renvois de folios"));
    journal().Texte(tr("Actualisation : Texte champs"));
    ActualiserPositionObjet(target);
    // With kept numbers the folios stay as their sources had them; otherwise the prefixed numbers
    // are brought up to date where folios go by position.
    if (!options.GarderNumero) {
        journal().Texte(tr("Actualisation : Numéro des folios"));
        ActualiserNumeroFolio(target);
    }
}

} // namespace

QStringList FusionnerSchemas(FolioDocument& target, const QStringList& files,
                             const TOptionFusion& options, const DocumentReader& read,
                             const MergeKind& kind)
{
    const MergeWords& words = kind.words;
    std::vector<MergedFile> all = readAll(files, read);
    // Throws before the target is touched, so a refused merge leaves it as it was.
    refuseOverLimit(target, all);

    journal().Titre(words.toAdd, words.filesNote);
    journal().Texte(files);
    QStringList pictures;
    for (MergedFile& file : all) {
        journal().Titre(words.adding, file.path);
        // The file is reported and skipped, and the run goes on with the next one.
        if (!file.document) {
            journal().Texte({file.path + ": ", words.addFailed});
            JournalAvertissement(true, {file.path, file.fault, words.addFailed});
            continue;
        }
        addDocument(target, *file.document, options, kind, pictures);
    }
    // Runs before the refresh, so it sees the numbers as the merge gave them, before
    // ActualiserNumeroFolio can rewrite them.
    if (options.ControlerNumeros) {
        journal().Titre(tr("Contrôler et avertir si des doublons de numéros existent"));
        VerifierDoublonNumero(target.folios());
    }
    refresh(target, options, words);
    // Stays empty unless the options ask for pictures to be copied; the copying itself is left to
    // the caller.
    return pictures;
}

void copyMergedPictures(const QStringList& files, const QString& folder, const MergeWords& words)
{
    // Nothing to copy also means no title in the journal.
    if (files.isEmpty())
        return;
    journal().Titre(words.copyingPictures, tr("Dossier cible: ") + folder);
    CopierFichiers(files, folder, ExistingFile::AskIfOther);
}

} // namespace quimbel
