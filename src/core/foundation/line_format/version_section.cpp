/*
 * Writes and reads the section that tells which program version made a document, and saves plain
 * lists of lines. Writer and reader share one key and one order of numbers, Haute before Basse;
 * changing either on one side alone would make the version unreadable.
 */
#include "core/foundation/line_format/version_section.h"

#include "core/foundation/desktop/system_info.h"
#include "core/foundation/line_format/document_reader.h"
#include "core/foundation/line_format/document_writer.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/folder_options_text.h"

namespace quimbel {
namespace {

constexpr QStringView versionKey = u"#Version";

} // namespace

void writeVersionSection(DocumentWriter& writer, bool withSystemLines)
{
    const TVersionLogiciel& version = VersionActive();
    writer.section(versionKey, version.Haute, version.Basse);
    writer.line(TexteAuteur());
    // Drops the first character of the version text, which therefore must not be empty.
    writer.line("Version " + TexteVersionLogiciel().sliced(1));
    if (!withSystemLines)
        return;

    QStringList lines = {TexteEtatUnicode()};
    AjouterInfosSysteme(lines);
    for (const QString& line : lines)
        writer.rawLine(line);
}

std::optional<FileVersion> readVersionSection(const Block& document)
{
    const Section section = document.LireSection(versionKey);
    // A missing version stays distinct from 0.0, the value of a default FileVersion.
    if (section.empty())
        return std::nullopt;
    FileVersion version;
    section.read(version.Haute, version.Basse);
    return version;
}

QString TexteAuteur()
{
    return "Suite Quimbel";
}

void EnregistrerListeFichier(const QStringList& lines, const QString& path)
{
    // In one string of the right size: a journal of thousands of findings holds megabytes.
    constexpr QStringView lineEnd = u"\r\n";
    // Every line counts its break, the last one too: lines of 3 and 5 units take 12.
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + lineEnd.size();
    QString text;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += lineEnd;
    }
    writeTextFile(path, text, documentEncoding());
}

} // namespace quimbel
