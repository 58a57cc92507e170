/*
 * Builds the summary as a list of text lines and shows it in one information message. Counts are
 * read from the sizes of the document's lists at the time of the call, and the document is not
 * changed. Empty strings in the list become the blank lines between the paragraphs.
 */
#include "core/editor/commands/document_information.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/text/field_codes.h"

namespace quimbel {

namespace {

QString line(const ObjectCount& count)
{
    return count.label + ": " + QString::number(count.number);
}

} // namespace

void Btn_Info(const FolioDocument& document, const QString& heading,
              const std::vector<ObjectCount>& own, const QStringList& ownLines)
{
    QStringList lines = {heading, line({tr("Symbole"), document.ListS.size()})};
    for (const ObjectCount& count : own)
        lines << line(count);
    lines << QString();
    for (const ObjectCount& count : {
             ObjectCount{tr("Texte"), document.ListT.size()},
             ObjectCount{tr("Zone de texte"), document.ListZt.size()},
             ObjectCount{tr("Tableau"), document.ListTab.size()},
             ObjectCount{tr("Dessin Dst"), document.ListDst.size()},
             ObjectCount{tr("Dessin Dat"), document.ListDat.size()},
             ObjectCount{tr("Image"), document.ListLo.size()},
             ObjectCount{tr("Note"), document.ListZn.size()},
         })
        lines << line(count);
    lines << QString() << line({tr("Folio"), document.folioCount()}) << QString();
    // Without this test an empty ownLines would still add its separator and leave two blank lines
    // before the time.
    if (!ownLines.isEmpty())
        lines << ownLines << QString();
    lines << tr("Compteur: %1").arg(FormaterDuree(document.Compteur.Compteur));
    AfficherMessage(lines.join('\r'), MessageKind::Information);
}

} // namespace quimbel
