/*
 * Joins lists into one text, shortens long ones for display and adds items without duplicates.
 */
#include "core/foundation/text/list_text.h"

namespace quimbel {

QString TexteListeVirgules(const QStringList& items)
{
    return items.join(", ");
}

QString TexteListeLignes(const QStringList& items)
{
    return items.join(u'\r');
}

QString ResumerListe(const QStringList& lines)
{
    // Up to 11 lines are shown whole; from 12 on, the result is 9 lines, the marker and the last
    // 2.
    constexpr int head = 9;
    constexpr int tail = 2;
    QStringList shown = lines;
    if (lines.size() > head + tail)
        shown = lines.first(head) << "   .../..." << lines.last(tail);
    // The empty last item makes the join end with "\r".
    return TexteListeLignes(shown << QString());
}

void AjouterSansDoublon(QStringList& list, const QString& text)
{
    if (!list.contains(text, Qt::CaseInsensitive))
        list << text;
}

QString joined(std::initializer_list<QStringView> parts)
{
    // Adds up the sizes first, so that the appends below need no further allocation.
    qsizetype size = 0;
    for (const QStringView part : parts)
        size += part.size();
    QString text;
    text.reserve(size);
    for (const QStringView part : parts)
        text += part;
    return text;
}

} // namespace quimbel
