/*
 * Edits mimeapps.list as a list of lines, touching just the default applications group. The
 * constructor reads the file, `set` and `remove` change the lines in memory, and nothing reaches
 * the disk until `save`.
 */
#include "file_association/default_programs.h"

#include "core/foundation/files/text_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quimbel::kalvet {
namespace {

constexpr auto defaultsGroup = "[Default Applications]";

// Gives the number of lines when the group is absent, which makes `lineOf` find nothing and `set`
// append the header.
qsizetype groupLine(const QStringList& lines)
{
    const auto head =
        std::ranges::find(lines, defaultsGroup, [](const QString& line) { return line.trimmed(); });
    return head - lines.begin();
}

} // namespace

DefaultPrograms::DefaultPrograms()
    : path_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            "/mimeapps.list")
{
    if (QFileInfo::exists(path_))
        lines_ = QString::fromUtf8(readFile(path_)).trimmed().split('\n');
}

void DefaultPrograms::save() const
{
    QDir().mkpath(QFileInfo(path_).path());
    writeFileAtomically(path_, lines_.join('\n').toUtf8() + '\n');
}

QString DefaultPrograms::entriesFor(const QString& mimeType) const
{
    // An unknown type gives index -1, for which `value` returns an empty string.
    return lines_.value(lineOf(mimeType)).section('=', 1).trimmed();
}

void DefaultPrograms::set(const QString& mimeType, const QString& desktopEntry)
{
    // Drops the old line first, so that the new one replaces it.
    remove(mimeType);
    const qsizetype head = groupLine(lines_);
    if (head == lines_.size())
        lines_ += defaultsGroup;
    lines_.insert(head + 1, mimeType + '=' + desktopEntry);
}

void DefaultPrograms::remove(const QString& mimeType)
{
    if (const qsizetype line = lineOf(mimeType); line >= 0)
        lines_.removeAt(line);
}

qsizetype DefaultPrograms::lineOf(const QString& mimeType) const
{
    // Stops at the next header, as other groups may hold the same type.
    for (qsizetype i = groupLine(lines_) + 1; i < lines_.size() && !lines_[i].startsWith('[');
         ++i) {
        if (lines_[i].section('=', 0, 0).trimmed() == mimeType)
            return i;
    }
    return -1;
}

} // namespace quimbel::kalvet
