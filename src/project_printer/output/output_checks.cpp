/*
 * Runs the checks that come before printing or exporting: objects outside the folio, fonts, the
 * target folder and the wire tables of Zarvel. The document checks look only at folios in the
 * merged list, the schematic before the cabinet. Checks that can stop the output return false or
 * an empty optional, and those that find a problem with the folder or the tables tell the user
 * themselves. Removing objects changes the open documents, so the project state is marked as
 * modified.
 */
#include "project_printer/output/output_checks.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/options/wire_type_keys.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/checks/font_checks.h"
#include "core/model/document/checks/outside_folio.h"
#include "project_printer/project/folio_entry.h"

#include <QDir>
#include <QFileInfo>

namespace quimbel::tessup {
namespace {

using enum TNatureFolio;

const QString fontReminder = QObject::tr(
    "L'impression et/ou la génération PDF peuvent poser problème.\r\rRappel: Pour remplacer les "
    "polices absentes:\rMenu Optimisation / Modifier && Exporter le schéma / Police.");

// The cast gives both branches the common base type, as the two pointers are of different classes.
// The result is null when that document is not open.
FolioDocument* documentOf(ProjectState& state, TNatureFolio nature)
{
    return nature == nfSchema ? static_cast<FolioDocument*>(state.Sch.get()) : state.Arm.get();
}

QString introOf(TNatureFolio nature, const FolioDocument& document)
{
    return (nature == nfSchema ? tr("Schéma: ") : tr("Armoire: ")) + document.FileName + "\r\r";
}

void markChanged(ProjectState& state, TNatureFolio nature)
{
    (nature == nfSchema ? state.SchemaSale : state.ArmoireSale) = true;
    // The project is marked along with the document, so that both are known to have unsaved
    // changes.
    state.ProjetSale = true;
}

/// The CAD export names the document a little differently before its question.
QString cadIntroOf(TNatureFolio nature, const FolioDocument& document)
{
    return TexteNatureFolio(nature) + ": " + document.FileName + ": " + "\r\r";
}

using IntroOf = QString (*)(TNatureFolio, const FolioDocument&);

/// `showFileName` heads each question with the file, which the CAD intro already names.
bool askAboutOutside(ProjectState& state, OutsideDetection detection, IntroOf intro,
                     bool showFileName)
{
    // The schematic is asked about first, and cancelling there skips the cabinet. Cancelling at
    // the cabinet does not bring back objects already removed from the schematic, which stays
    // marked as changed.
    for (const TNatureFolio nature : {nfSchema, nfArmoire}) {
        FolioDocument* document = documentOf(state, nature);
        const bool asked = nature == nfSchema ? detection.schematic : detection.cabinet;
        if (!document || !asked)
            continue;
        // Just the folios of the merged list are checked, so objects on other folios of the same
        // document are not touched.
        const TSetFolio folios = state.Fusion.LFusion.FolioDansListe(nature);
        switch (ObjetHorsFolio(*document, folios, intro(nature, *document), showFileName)) {
        case OutsideChoice::Cancelled:
            return false;
        case OutsideChoice::Removed:
            markChanged(state, nature);
            break;
        case OutsideChoice::NoneFound:
        case OutsideChoice::Kept:
            break;
        }
    }
    return true;
}

} // namespace

bool VerifierObjetsHorsFolio(ProjectState& state, OutsideDetection detection)
{
    return askAboutOutside(state, detection, introOf, true);
}

bool ObjetsHorsFolioCAD(ProjectState& state)
{
    // The braces take the default flags of OutsideDetection, so a change to those defaults also
    // changes which documents the CAD export asks about.
    return askAboutOutside(state, {}, cadIntroOf, false);
}

void VerifierPolicesFusion(const ProjectState& state)
{
    // A document that is not open is skipped. The check returns nothing, so its findings inform
    // the user but cannot stop the output.
    for (const TNatureFolio nature : {nfSchema, nfArmoire}) {
        if (const FolioDocument* document = state.document(nature))
            VerifierPolice(*document, state.Fusion.LFusion.FolioDansListe(nature),
                           {.EffacerJournal = true,
                            .ShowMessage = true,
                            .ShowFileName = true,
                            .InfoSup = fontReminder});
    }
}

std::optional<QString> dossierCible(const QString& typed)
{
    // The empty text is tested before a separator is added, because afterwards it could no longer
    // be told from a real path. In both refusals the user has already seen a message, so the
    // caller only has to stop.
    if (typed.isEmpty()) {
        AfficherMessage(tr("Le dossier cible ne doit pas être vide."));
        return std::nullopt;
    }
    const QString folder = AjouterSeparateurChemin(typed);
    if (!QFileInfo(folder).isDir()) {
        AfficherMessage(tr("Répertoire non valide: ") + QDir::toNativeSeparators(folder));
        return std::nullopt;
    }
    // The folder is returned with its separator, the form that CadRun expects.
    return folder;
}

QString emptyFileOrder()
{
    return QObject::tr("Onglet Fusion Schéma / Armoire : liste Fusion:\r\rCette liste est vide : "
                       "Il n'y a donc aucun fichier à générer.");
}

QString zarvelOptionsPath()
{
    // Zarvel's file is looked for in the same folder as this program's own options file.
    return DossierFichiersIni(SettingsFile::Options) + "Zarvel" + TexteSuffixeVersion() +
           "_option.ini";
}

bool ChargerTablesFilsZarvel(PrintedWireTables& tables)
{
    const QString path = zarvelOptionsPath();
    // A folder of that name counts as missing too. `tables` is then left as the caller passed it,
    // and false means printing goes on without the separate wire settings.
    if (!QFileInfo(path).isFile()) {
        AfficherMessage(
            tr("Option ( Schéma ) / Couleur / Conducteurs && Câbles : Imprimer différemment: "
               "\rCette option est cochée, mais le fichier des options de Zarvel est "
               "introuvable.\r( ") +
            path + " )" + "\r\r" + tr("Il faut lancer Zarvel et définir ces options.") + "\r\r" +
            tr("L'impression va se poursuivre, mais sans cette option."));
        return false;
    }
    const TCAOIniFile file(path);
    IniReader reader(file);
    // The reader fills the caller's tables in place. It works on `file`, which must stay alive
    // until this call is done.
    typeSetKeys(reader, tables);
    return true;
}

} // namespace quimbel::tessup
