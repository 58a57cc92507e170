/*
 * Words the refusal of a text that fails TexteSansCaractereInterdit, alone or with the text and
 * its position, and shows it through AfficherMessage. The grid check builds on these and stops at
 * the first bad cell.
 */
#include "core/foundation/line_format/forbidden_characters.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/line_format/syntax.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

void MessageCaracteresInterdits()
{
    AfficherMessage(TexteCaracteresInterdits());
}

QString TexteCaracteresInterditsCellule(const QString& text, const QString& position)
{
    return TexteCaracteresInterdits() + "\r\r" + tr("Texte concerné") + ": " + text +
           tr("Position") + ": " + position;
}

void MessageCaracteresInterditsCellule(const QString& text, const QString& position)
{
    AfficherMessage(TexteCaracteresInterditsCellule(text, position));
}

bool GrilleSansCaractereInterdit(const QList<QStringList>& rows)
{
    const QStringList titles = rows.value(0);
    // Goes down each titled column in turn, so a bad cell in column 1, row 5 is reported before
    // one in column 2, row 1. An empty grid passes.
    for (qsizetype column = 1; column < titles.size(); ++column) {
        for (qsizetype row = 1; row < rows.size(); ++row) {
            if (const QString cell = rows[row].value(column); !TexteSansCaractereInterdit(cell)) {
                MessageCaracteresInterditsCellule(
                    cell, QString("[%1,%2]").arg(titles[column], rows[row].value(0)));
                return false;
            }
        }
    }
    return true;
}

} // namespace quimbel
