/*
 * Turns a list of groups into plain lines and delivers them to the clipboard, a text view or a
 * file. The screen and RTF routes ask the list's heading function, line by line, which ones to set
 * in bold blue, while the clipboard and TXT routes carry text alone. Each route works from the
 * finished lines, so a caller builds them once and can reuse them for all three.
 */
#include "core/editor/bulk_edit/bulk_list_text.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/rtf_writer.h"
#include "core/foundation/text/translate.h"
#include "core/model/table/exchange/grouped_names.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QApplication>
#include <QClipboard>
#include <QTextCursor>
#include <QTextEdit>

namespace quimbel {

QStringList groupLines(const TListEnr& groups, bool tabs, bool letterBreaks)
{
    QStringList lines;
    QString letter;
    for (int index = 0; index < groups.size(); ++index) {
        const QString line = groups.Text(index, tabs);
        // The test on index keeps an empty line from opening the list: texts starting A, A, B
        // become A, A, empty, B.
        if (letterBreaks && index > 0 && line.left(1) != letter)
            lines << QString();
        letter = line.left(1);
        lines << line;
    }
    return lines;
}

void copyListLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + '\r';
    QApplication::clipboard()->setText(text);
}

void showListText(QTextEdit& view, const BulkListText& list)
{
    view.clear();
    QTextCursor cursor(view.document());
    for (int index = 0; index < list.lines.size(); ++index) {
        QTextCharFormat format;
        if (list.heading(index)) {
            format.setForeground(Qt::blue);
            format.setFontWeight(QFont::Bold);
        }
        // A cleared document already holds one empty block, so the first line goes there; a block
        // inserted for it too would leave a blank line on top.
        if (index > 0)
            cursor.insertBlock();
        cursor.insertText(list.lines[index], format);
    }
}

void saveListText(QWidget* parent, const BulkListText& list, const QString& documentFile, bool rich,
                  bool open)
{
    const QString extension = rich ? ".rtf" : ".txt";
    const auto path = chooseFileToSave(
        parent, {.filter = rich ? tr("Fichier formaté RTF|*.rtf") : tr("Fichier texte TXT|*.txt"),
                 .fileName = SansExtension(documentFile) + extension,
                 .defaultSuffix = extension.mid(1)});
    if (!path)
        return;
    try {
        if (rich) {
            RtfWriter writer;
            for (int index = 0; index < list.lines.size(); ++index) {
                const bool heading = list.heading(index);
                writer.addLine(list.lines[index], heading, heading ? clBlue : clBlack);
            }
            writeFileAtomically(*path, writer.bytes());
        } else {
            // join() puts CR LF between lines only, so the last one gets its own here.
            writeTextFile(*path, QString(list.lines.join("\r\n") + "\r\n"), documentEncoding());
        }
    } catch (const Error&) {
        AfficherMessage(tr("Erreur lors de l'écriture du fichier") + '\r' + *path);
        return;
    }
    if (open)
        OuvrirFichier(*path);
}

} // namespace quimbel
