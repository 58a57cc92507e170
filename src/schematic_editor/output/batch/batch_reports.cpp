/*
 * Produces reports on a document or on the options without changing either. Missing fonts and
 * objects outside the folio go to the journal, each report running from `beginJournalReport` to
 * `Terminer`. The list of wire colours goes to a text file instead, which is then opened in the
 * editor that the options name.
 */
#include "schematic_editor/output/batch/batch_reports.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/checks/font_checks.h"
#include "core/model/document/checks/outside_folio.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "schematic_editor/options/options.h"

namespace quimbel::zarvel {
namespace {

// A two-colour type takes its colours from `CaracP`, so `Color` is left out; the built-in earth
// wire is described by its yellow and lime. Any other type gives its RGB components, with a remark
// unless the line is solid.
QString wireColorText(const TCaracFil& type)
{
    if (type.StyleL == TStyloStyle::pPointBiColor)
        return TexteCouleur(type.CaracP.Color1) + " + " + TexteCouleur(type.CaracP.Color2) +
               tr("( Pointillé bicolore )");
    return TexteComposantesRGB(type.Color) +
           (type.StyleL == TStyloStyle::pSolid ? QString() : tr("( Pointillé )"));
}

} // namespace

void reportMissingFonts(const FolioDocument& document)
{
    beginJournalReport(document.FileName,
                       tr("Contrôle du schéma") + ": " + tr("Chercher les polices absentes"));
    JournalDebutOperation(tr("Vérification de la présence des polices"));
    VerifierPolice(document, document.folios().SetFolioTous(), {.ShowFileName = true});
    JournalBilan();
    journal().Terminer(true);
}

void reportObjectsOutside(const FolioDocument& document)
{
    beginJournalReport(document.FileName, tr("Afficher les objets hors folio"));
    for (int folio = 0; folio < document.folioCount(); ++folio) {
        // A folio with nothing outside gets no heading at all.
        if (const QStringList lines = ObjetHorsFolio(document, folio); !lines.isEmpty()) {
            journal().SousTitre(TexteFolioPublic(document, folio), tr("Objets hors folio"));
            // Leaves out the first of the lines, the subtitle above serving as their heading.
            journal().Texte(lines.mid(1));
        }
    }
    journal().Terminer(true);
}

void listWireColors(const TOption& options)
{
    const QString title = tr("Couleurs RGB des conducteurs");
    QStringList lines{title};
    // The title is already in `lines`, so its size gives the next number: 1 for the first type, 2
    // for the second, matching the way wire types are counted.
    for (const TCaracFil& type : options.Fil.CaracEcran)
        lines << QString::number(lines.size()) + " - " + type.Designation + ": " +
                     wireColorText(type);

    // The name is the same each time, so a new list takes the place of the former one. It is
    // appended directly, which requires the folder to end with a separator.
    const QString path = DossierTemporaire() + title + ".txt";
    writeTextFile(path, QString(lines.join('\n') + '\n'), TextEncoding::Utf8);
    OuvrirFichierAvecProgramme(options.Editeur, path);
}

} // namespace quimbel::zarvel
