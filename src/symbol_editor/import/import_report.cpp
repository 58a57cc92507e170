/*
 * Puts into words, for a message box or the journal, what the import of a drawing left out,
 * changed or did not use. The box and the journal build on the same phrases, so both describe
 * ignored entities alike.
 */
#include "symbol_editor/import/import_report.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"

namespace quimbel::plenor {
namespace {

// In characters. The journal's list is cut there, even in the middle of an entry, while the
// message box shows it whole.
constexpr qsizetype longestJournalList = 260;

QString someEntities()
{
    return tr("Certains objets ( entités DXF/DWG) de ce fichier DXF/DWG");
}

QString areIgnored()
{
    return tr("sont ignorés lors de l'importation");
}

QString ignoredList()
{
    return tr("Liste et nombre des entités DXF/DWG ignorés");
}

} // namespace

QString ignoredEntitiesMessage(const QString& fileName, const IgnoredCounts& ignored)
{
    return fileName + ": " + "\r\r" + someEntities() + "\r" + areIgnored() + "." + "\r\r" +
           ignoredList() + ": " + "\r\r" + ignored.listText();
}

void AvertirPresentations(const WalkedDrawing& drawing)
{
    // A count of exactly one is the case that needs no warning.
    if (drawing.layoutCount() == 1)
        return;
    AfficherMessage(tr("Ce fichier comporte plusieurs présentations ( Layouts ).\r\r"
                       "Seule la présentation par défaut est visible et utilisée.\r\r"
                       "Nombre de présentations: ") +
                        QString::number(drawing.layoutCount()) + "\r" +
                        tr("Présentation utilisée") + ": " + drawing.defaultLayoutName(),
                    MessageKind::Information);
}

void journalConversion(const QString& fileName, const ConversionReport& report)
{
    if (report.ignored.total() != 0) {
        JournalAvertissement(false, {fileName, someEntities(), areIgnored(), ignoredList() + ": ",
                                     report.ignored.listText().left(longestJournalList)});
        // This empty line closes the warning on ignored entities; repaired texts are not followed
        // by one.
        journal().LigneVide();
    }
    // One warning for each text, quoting it as it was before the replacement.
    for (const QString& text : report.repairedTexts) {
        JournalAvertissement(
            false, {fileName, tr("Texte importé: ") + "\"" + text + "\"",
                    tr("Les caractères réservés ( ¤ · et les retours à la ligne ) sont remplacés "
                       "par des espaces.")});
    }
}

} // namespace quimbel::plenor
