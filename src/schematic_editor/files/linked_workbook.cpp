/*
 * Keeps in memory the workbook of the document's permanent link and answers cell lookups from it.
 * followed_ is a copy of the link settings as they stood at the last load. documentChanged()
 * compares the document with that copy and loads again when they differ. A schematic that has just
 * been read goes through open(), which loads the file or offers one found beside the schematic,
 * then reports the outcome. Lookups read the link settings from the document, not from followed_.
 */
#include "schematic_editor/files/linked_workbook.h"

#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/product/text_code.h"
#include "core/model/schematic/links/linked_cells.h"
#include "core/widgets/application/failure.h"
#include "schematic_editor/window/schematic_host.h"

#include <QFileInfo>

namespace quimbel::zarvel {

// Starting from the document's present link means that documentChanged() sees no difference at
// first, so the first load is left to open().
LinkedWorkbook::LinkedWorkbook(SchematicHost& host)
    : host_(host), followed_(host.document().LiaisonXLS)
{
}

std::optional<LinkedValue> LinkedWorkbook::cell(const QString& link) const
{
    const TLiaisonXLS& settings = host_.document().LiaisonXLS;
    if (!LiaisonXLS_IsPermanente(settings))
        return std::nullopt;
    // OExport() is null when no workbook is loaded. The lookup is still made, and its failed flag
    // goes to the caller with the text.
    const CellLookup found = lookUpCell(OExport(), link, settings.IsTextFormated);
    return LinkedValue{found.text, found.failed};
}

std::optional<LinkedValue> LinkedWorkbook::namedCell(const QString& link, TLienXLS& parts) const
{
    const TSchema& schema = host_.document();
    if (!LiaisonXLS_IsPermanente(schema.LiaisonXLS))
        return std::nullopt;
    const QString value = TexteLienXLSNom(schema, link, OExport(), parts);
    // Success is judged by what TexteLienXLSNom has put in parts, so this must follow the call.
    // Column 0 counts as found; a negative column, or none at all, counts as failed.
    const bool found = parts.has(data_Colonne) && parts.Valeur.Colonne >= 0;
    return LinkedValue{value, !found};
}

bool LinkedWorkbook::hasWorkbookLink() const
{
    // This asks whether a link is defined, while the lookups ask whether it is permanent, so true
    // here does not by itself promise a value from cell().
    return LiaisonXLS_IsDefinie(host_.document().LiaisonXLS);
}

void LinkedWorkbook::ChargerLiaisonXLS()
{
    // The settings are copied before the file is tried, so a link whose file is missing or
    // unreadable counts as followed and is not tried again at each change of the document.
    followed_ = host_.document().LiaisonXLS;
    // Dropped before the read, so that cells of the former file are not shown under the new link
    // when the load fails.
    workbook_.reset();
    const QString path = LiaisonXLS_Fichier(host_.document());
    if (LiaisonXLS_IsPermanente(followed_) && QFileInfo(path).isFile())
        attempt([&] { workbook_ = readWorkbook(path); });
    host_.Rafraichir();
}

void LinkedWorkbook::documentChanged()
{
    // The whole settings are compared, so an edit elsewhere in the document costs no reading of
    // the file.
    if (host_.document().LiaisonXLS != followed_)
        ChargerLiaisonXLS();
}

void LinkedWorkbook::open()
{
    const TSchema& schema = host_.document();
    if (!LiaisonXLS_IsPermanente(schema.LiaisonXLS))
        return;

    const QString path = LiaisonXLS_Fichier(schema);
    if (QFileInfo(path).isFile()) {
        ChargerLiaisonXLS();
    } else if (LiaisonXLS_ExisteDansDossierKVS(schema)) {
        lookBesideSchematic();
    } else {
        AfficherMessage(tr("Liaison XLS permanente: \r\r%1: Fichier non trouvé\r\r"
                           "Menu Fichier / Préférence / Onglet Liaison XLS\r"
                           "pour modifier la liaison XLS.")
                            .arg(path));
    }
    // Runs in all three cases, also after a refusal, and must come last because it reads the state
    // in which they leave workbook_.
    reportOpening();
}

void LinkedWorkbook::lookBesideSchematic()
{
    const TSchema& schema = host_.document();
    const QString folder = folderOf(schema.FileName);
    const QString name = fileNameOf(schema.LiaisonXLS.FileName);
    const QString question = tr("Liaison XLS permanente: \r\rFichier non trouvé: %1\r\r"
                                "Toutefois un fichier XLS de même nom ( %2 )\r"
                                "est présent dans le dossier du schéma.\r( %3 )\r\r"
                                "Voulez-vous utiliser ce fichier pour la liaison XLS ?");
    // A refusal leaves both the link and workbook_ as they were.
    if (!confirm(question.arg(LiaisonXLS_Fichier(schema), name, folder), MessageKind::Warning))
        return;

    {
        // The document is saved with its link: the user who agreed to change it keeps it so.
        Edit edit(host_, tr("Liaison XLS permanente"));
        TLiaisonXLS& link = edit.document().LiaisonXLS;
        link.Emplacement = TEmplacementXLS::exlsSchema;
        // The two parts are joined without a separator, so folder has to end with one.
        link.FileName = folder + name;
        edit.commit();
    }
    AfficherMessage(
        tr("Liaison XLS permanente: \r\rLe fichier tableau lié est donc maintenant: \r\r") +
            folder + name,
        MessageKind::Information);
    // The load takes its path from the document, so it has to wait until the edit is committed.
    ChargerLiaisonXLS();
}

void LinkedWorkbook::reportOpening() const
{
    const QString title = tr("Liaison XLS permanente");
    const QString path = LiaisonXLS_Fichier(host_.document());
    journal().LigneVide();
    journal().SousTitre(title, path);
    // Only the presence of a workbook counts: a missing file, a refused replacement and a failed
    // read are all reported as a loading error.
    if (workbook_) {
        journal().Texte({tr("Utilisation du fichier lié: "), path}, clGreen, fsBold);
    } else {
        journal().Texte({tr("Erreur lors du chargement du fichier lié: "), path}, clRed, fsBold);
        JournalAvertissement(true, {title, tr("Erreur lors du chargement du fichier lié"), path});
    }
}

void LinkedWorkbook::reload()
{
    if (!LiaisonXLS_IsPermanente(host_.document().LiaisonXLS))
        return host_.AfficherTexteBarreEtat(tr("Liaison XLS non définie"));

    const QString path = LiaisonXLS_Fichier(host_.document());
    if (!QFileInfo(path).isFile()) {
        // Unlike ChargerLiaisonXLS(), a reload that fails keeps the workbook already loaded, since
        // workbook_ is assigned only once the read has succeeded.
        AfficherMessage(tr("Fichier non trouvé: ") + path);
    } else if (attempt([&] { workbook_ = readWorkbook(path); })) {
        host_.Rafraichir();
        host_.AfficherTexteBarreEtat(tr("Relecture du fichier XLS lié"));
    }
}

} // namespace quimbel::zarvel
