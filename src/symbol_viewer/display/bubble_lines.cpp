/*
 * Picks the texts of a symbol to show in a bubble, and decides from a line's text alone what a
 * click on it may open. No state is kept, so the same line can be classified when it is displayed
 * and again when it is clicked.
 */
#include "symbol_viewer/display/bubble_lines.h"

#include "core/foundation/desktop/runnable_files.h"
#include "core/foundation/text/cutting.h"
#include "core/model/symbol/symbol.h"

#include <QFileInfo>
#include <QUrl>

namespace quimbel::ombrix {

namespace {

constexpr int mostLines = 8;
constexpr int firstField = 3;
constexpr int lastField = 6;

std::optional<QString> webPage(const QString& line)
{
    const auto link = ExtraireLienWeb(line);
    if (!link)
        return {};
    const QString address =
        link->startsWith("www", Qt::CaseInsensitive) ? "https://" + *link : *link;
    // Strict parsing makes a malformed address invalid instead of repairing it; the host test
    // below also drops a scheme with nothing after it.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
        return {};
    return url.toString();
}

} // namespace

QStringList bubbleLines(const TSymbole& symbol)
{
    QStringList values;
    for (int field = firstField; field <= lastField; ++field)
        values << symbol.Champ[field].Text;
    values << symbol.RefConstr.Nom << symbol.RefConstr.Ref1 << symbol.RefConstr.Ref2;
    values << symbol.LienExterne.Internet1 << symbol.LienExterne.Internet2;
    values << symbol.LienExterne.Fichier1 << symbol.LienExterne.Fichier2;
    // Blanks go before the cut, so they take none of the eight places. With all 11 texts filled,
    // the second web link and both files are dropped.
    values.removeIf([](const QString& value) { return value.trimmed().isEmpty(); });
    return values.mid(0, mostLines);
}

bool isDocumentFile(const QString& path)
{
    return QFileInfo(path).isFile() && !isRunnableFile(path);
}

LineTarget lineTarget(const QString& line)
{
    if (const auto page = webPage(line))
        return {LineTarget::webPage, *page};
    if (isDocumentFile(line))
        return {LineTarget::document, QFileInfo(line).absoluteFilePath()};
    return {};
}

} // namespace quimbel::ombrix
