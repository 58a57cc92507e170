/*
 * Finds the objects that are not wholly on their page, describes them, asks the user what to do
 * and deletes them on request. The question and the deletion each search the document again
 * through `objectsOutside`; nothing is handed from one to the other but the folios. A document
 * changed between the two can therefore lose other objects than those that were listed.
 */
#include "core/model/document/checks/outside_folio.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/text/list_text.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/symbols/symbol_removal.h"

#include <functional>
#include <unordered_set>

namespace quimbel {

namespace {

// Gives pointers to the document's own objects, not copies, so the result must be used before they
// are deleted. A folio number that is not valid gives an empty selection.
Selection<const TAvecFolio> objectsOutside(const FolioDocument& document, int folio)
{
    Selection<const TAvecFolio> outside;
    if (!document.FolioValide(folio))
        return outside;
    const TTaille page = document.folio(folio).pageBox();
    for (const AnyFolioList* list : document.listsKeptOnPage()) {
        const auto objects = list->objectsOn(folio);
        // Each list is read backwards, so its last object comes first in the result. The list
        // supplies the extent, as the common base type is all that is known of the object here.
        std::copy_if(objects.rbegin(), objects.rend(), std::back_inserter(outside),
                     [&](auto* object) { return !TailleDansCadre(list->extentOf(*object), page); });
    }
    return outside;
}

QString describeOutside(const FolioDocument& document, const TAvecFolio& object)
{
    const QString folio = TexteFolio(document, object.Folio, TCodeFormatFolio::f_2p);
    // The first cast that succeeds decides. A type derived from one of these must be tested before
    // its base, or it would be described as the base. Whatever matches none is left to the
    // document.
    if (const auto* symbol = dynamic_cast<const TSymbole*>(&object)) {
        return tr("- Symbole: Folio ") + PositionSymbole(document, *symbol, 1) + ":  " +
               TexteInfo_Symbole(document, *symbol, 0);
    }
    if (const auto* text = dynamic_cast<const TTexte*>(&object))
        return tr("- Texte: ") + text->TexteInfo(folio);
    if (const auto* note = dynamic_cast<const TZoneNote*>(&object))
        return tr("- Note: ") + note->TexteInfo1();
    if (const auto* zone = dynamic_cast<const TZoneTexte*>(&object))
        return tr("- Zone de texte: ") + zone->TexteInfo(folio);
    if (const auto* drawing = dynamic_cast<const TDessinDsT*>(&object))
        return tr("- Dessin Dst: ") + drawing->TexteInfo(folio);
    if (const auto* drawing = dynamic_cast<const TDessinDaT*>(&object))
        return tr("- Dessin Dat: ") + drawing->TexteInfo(folio);
    if (const auto* curve = dynamic_cast<const TDessinCourbe*>(&object))
        return tr("- Courbe de Bezier: ") + curve->TexteInfo(folio);
    if (const auto* table = dynamic_cast<const TTableau*>(&object))
        return tr("- Tableau: ") + TexteInfo_Tableau(document, *table, 0);
    return document.describeOwnObject(object);
}

/// `lines` holds a heading line per folio before its objects; the count is of the objects.
QString outsideQuestion(const QStringList& lines, qsizetype objects)
{
    // The count is put in before the list is added, so a `%1` in the text of an object is not
    // taken for a marker.
    return tr("Il y a des objets en dehors des folios ( %1 ): \r\r").arg(objects) +
           ResumerListe(lines) +
           tr("\rLes choix possibles sont: \r\r"
              "OUI : Poursuivre en supprimant les objets hors folios.\r"
              "NON : Poursuivre sans supprimer les objets hors folio.\r"
              "Annuler : Annuler l'opération en cours.");
}

void journalObjectsOutside(const FolioDocument& document, const QStringList& lines)
{
    // Wipes what the journal held, so the list stands alone in it.
    journal().EffacerTout();
    journal().SetEnTete(LogicielActif(), document.FileName, tr("Recherche des objets hors folio"));
    journal().Titre(tr("Objets en dehors des folios"), document.FileName);
    for (const QString& line : lines)
        journal().Texte(line);
    journal().Terminer();
}

} // namespace

QStringList ObjetHorsFolio(const FolioDocument& document, int folio)
{
    QStringList lines;
    for (const TAvecFolio* object : objectsOutside(document, folio))
        lines << describeOutside(document, *object);
    // Added last, and only if there are objects: 3 objects give 4 lines, none gives an empty list.
    // The count in `askAboutObjectsOutside` relies on this.
    if (!lines.isEmpty())
        lines.prepend(TexteFolio(document, folio, TCodeFormatFolio::f_space).toUpper() + ": ");
    return lines;
}

void removeObjectsOutside(FolioDocument& document, const TSetFolio& folios)
{
    // Filled for all the folios before the first deletion, while every address in it still belongs
    // to the object that was found.
    std::unordered_set<const TAvecFolio*> outside;
    for (const int folio : folios)
        std::ranges::copy(objectsOutside(document, folio), std::inserter(outside, outside.end()));
    // Compares addresses, not contents: an equal object that lies on the page is kept.
    const auto isOutside = [&](const TAvecFolio& object) { return outside.contains(&object); };

    // Symbols go through their own removal, which also deals with their links; the plain lists
    // follow.
    removeSymbols(document, document.ListS.select(isOutside), TActionDlg134::SupFolio_SansDlg134);
    for (AnyFolioList* list : document.folioLists())
        list->removeObjects(isOutside);
}

OutsideChoice askAboutObjectsOutside(const FolioDocument& document, const TSetFolio& folios,
                                     const QString& intro, bool showFileName)
{
    QStringList lines;
    qsizetype objects = 0;
    for (const int folio : folios) {
        const QStringList found = ObjetHorsFolio(document, folio);
        lines << found;
        // Takes the heading off the count. A folio with 2 objects gives 3 lines and counts 2; one
        // with none would give -1, which is raised to 0.
        objects += std::max<qsizetype>(found.size() - 1, 0);
    }
    if (lines.isEmpty())
        return OutsideChoice::NoneFound;

    const QString heading = showFileName ? document.FileName + ": \r\r" : QString();
    const Answer answer = AfficherMessage(heading + intro + outsideQuestion(lines, objects),
                                          MessageKind::Confirmation, Buttons::YesNoCancel);
    // Anything but a Yes or a No cancels, and does so before the journal is wiped.
    if (answer != Answer::Yes && answer != Answer::No)
        return OutsideChoice::Cancelled;
    // Written for a No as well, and before any deletion, while the objects can still be described.
    journalObjectsOutside(document, lines);
    return answer == Answer::No ? OutsideChoice::Kept : OutsideChoice::Removed;
}

OutsideChoice ObjetHorsFolio(FolioDocument& document, const TSetFolio& folios, const QString& intro,
                             bool showFileName)
{
    const OutsideChoice choice = askAboutObjectsOutside(document, folios, intro, showFileName);
    if (choice == OutsideChoice::Removed)
        removeObjectsOutside(document, folios);
    return choice;
}

} // namespace quimbel
