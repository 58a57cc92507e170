/*
 * Gathers a document as encoded text and writes it out. Lines go to text_, which is moved to
 * pieces_ once it is large enough, so the document is always pieces_ in order followed by text_.
 * Both text() and save() rely on that order, and inRuns keeps it when several writers share the
 * work.
 */
#include "core/foundation/line_format/document_writer.h"

#include "core/foundation/containers/parallel_runs.h"

#include <QIODevice>

#include <algorithm>
#include <iterator>

namespace quimbel {

namespace {

constexpr qsizetype pieceSize = 256 * 1024;
constexpr std::size_t cacheLine = 64;

/// The writer of one run, on cache lines of its own: its thread changes it for every field, and
/// a line shared with another run's writer would go back and forth between their cores.
struct alignas(cacheLine) RunWriter {
    DocumentWriter writer;
};

bool writeAll(QIODevice& file, QByteArrayView bytes)
{
    return file.write(bytes.data(), bytes.size()) == bytes.size();
}

} // namespace

void DocumentWriter::head(QStringView key)
{
    text_.append(headMark);
    text_.append(key);
    text_.append(headMark);
    endLine();
}

void DocumentWriter::head(QStringView kind, int index)
{
    text_.append(headMark);
    text_.append(kind);
    text_.append(fieldMark);
    text_.appendDecimal(index);
    text_.append(headMark);
    endLine();
}

void DocumentWriter::rawLine(QStringView text)
{
    // A line break inside the text would split the line in two. The frame is tested afterwards, on
    // the line as it will be written: "¤Fil¤" would read back as a head, so it becomes " Fil ".
    QString safe = text.toString().replace(u'\r', u' ').replace(u'\n', u' ');
    if (EstLigneBalise(safe))
        safe.replace(headMark, u' ');
    text_.append(safe);
    endLine();
}

QString DocumentWriter::text() const
{
    QByteArray bytes;
    for (const QByteArray& piece : pieces_)
        bytes += piece;
    bytes += text_.bytes();
    return decodeText(bytes, encoding());
}

void DocumentWriter::save(const QString& path) const
{
    writeFileAtomically(path, [this](QIODevice& file) {
        // The chain stops at the first short write and returns false.
        return writeAll(file, byteOrderMark(encoding())) &&
               std::ranges::all_of(
                   pieces_, [&](const QByteArray& piece) { return writeAll(file, piece); }) &&
               writeAll(file, text_.bytes());
    });
}

void DocumentWriter::inRuns(int count, const std::function<void(DocumentWriter&, int)>& write)
{
    // Takes the same count and minimum as forEachRun below, so that there is a writer for each run
    // number.
    std::vector<RunWriter> runs(runCountFor(std::size_t(count), fewestPerRun),
                                RunWriter{DocumentWriter(encoding())});
    forEachRun(std::size_t(count), fewestPerRun,
               [&](std::size_t run, std::size_t first, std::size_t last) {
                   for (std::size_t index = first; index < last; ++index)
                       write(runs[run].writer, int(index));
               });
    // What this writer already holds must precede the runs, whose pieces are then added in run
    // order, whichever thread finished first.
    closePiece();
    for (RunWriter& run : runs) {
        run.writer.closePiece();
        std::ranges::move(run.writer.pieces_, std::back_inserter(pieces_));
    }
}

void DocumentWriter::endLine()
{
    text_.append(u"\r\n");
    // Tested at the end of a line, so a piece may exceed pieceSize but does not split a line.
    if (text_.size() >= pieceSize)
        closePiece();
}

void DocumentWriter::closePiece()
{
    if (text_.size() > 0)
        pieces_.push_back(text_.take());
}

} // namespace quimbel
