#include "symbol_viewer/display/bubble_lines.h"

#include "core/foundation/text/cutting.h"
#include "core/model/symbol/symbol.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

namespace quimbel::ombrix {

namespace {

constexpr int mostLines = 8;
constexpr int firstField = 3;
constexpr int lastField = 6;

/// Suffixes of what a desktop would run rather than show.
const QStringList runnableSuffixes = {
    "sh",  "bash", "zsh", "csh", "ksh", "py",  "pl",  "rb",  "php", "js",       "jar", "desktop",
    "exe", "com",  "bat", "cmd", "vbs", "ps1", "msi", "run", "bin", "appimage", "so",  "elf"};

/// Mime types that name a program or a script, whatever the suffix says.
bool isRunnableType(const QString& path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    for (const char* runnable :
         {"application/x-executable", "application/x-sharedlib", "application/x-shellscript",
          "application/x-desktop", "application/x-pie-executable", "text/x-python",
          "application/x-msdownload", "text/x-script"})
        if (type.inherits(runnable))
            return true;
    return false;
}

std::optional<QString> webPage(const QString& line)
{
    const auto link = ExtraireLienWeb(line);
    if (!link)
        return {};
    const QString address =
        link->startsWith("www", Qt::CaseInsensitive) ? "https://" + *link : *link;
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
    values.removeIf([](const QString& value) { return value.trimmed().isEmpty(); });
    return values.mid(0, mostLines);
}

bool isDocumentFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || file.isSymLink() || file.isExecutable())
        return false;
    return !runnableSuffixes.contains(file.suffix().toLower()) && !isRunnableType(path);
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
