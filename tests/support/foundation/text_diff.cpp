/*
 * Compares two texts by trimming the lines they share at the start and at the end, then lists what
 * is left of each. It is no minimal diff: equal lines between two changes are listed on both
 * sides.
 */
#include "support/foundation/text_diff.h"

#include <QStringList>

#include <algorithm>

namespace quimbel::test {

namespace {

constexpr qsizetype mostLinesShown = 20;

QStringList linesOf(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

void appendSide(std::string& out, char mark, const QStringList& lines, qsizetype from, qsizetype to)
{
    const std::string prefix(1, mark);
    for (qsizetype index = from; index < std::min(to, from + mostLinesShown); ++index)
        out += prefix + std::to_string(index + 1) + ": " + lines[index].toStdString() + '\n';
    // With 25 lines to show, 20 are printed, followed by "5 more lines".
    if (to - from > mostLinesShown)
        out += prefix + " ... " + std::to_string(to - from - mostLinesShown) + " more lines\n";
}

} // namespace

std::string lineDiff(const QString& expected, const QString& actual)
{
    const QStringList before = linesOf(expected);
    const QStringList after = linesOf(actual);
    qsizetype start = 0;
    while (start < before.size() && start < after.size() && before[start] == after[start])
        ++start;
    // The common end may not reach back into the common start, or a line would count twice. For
    // "a", "a" against "a", start is 1 and end stays 0, which reports "-2: a".
    qsizetype end = 0;
    while (end < before.size() - start && end < after.size() - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;

    std::string out = "the texts differ from line " + std::to_string(start + 1) + ":\n";
    appendSide(out, '-', before, start, before.size() - end);
    appendSide(out, '+', after, start, after.size() - end);
    return out;
}

} // namespace quimbel::test
