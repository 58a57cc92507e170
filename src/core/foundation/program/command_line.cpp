#include "core/foundation/program/command_line.h"

#include "core/foundation/files/file_names.h"

#include <QFileInfo>
#include <QUrl>

namespace quimbel {
namespace {

/// Where a final "<...>" starts; the size of the argument when there is none.
qsizetype startOfParameter(const QString& argument)
{
    const qsizetype start = argument.endsWith(u'>') ? argument.lastIndexOf(u'<') : -1;
    return start < 0 ? argument.size() : start;
}

} // namespace

std::optional<QString> DocumentLigneCommande(const QStringList& arguments, const QString& extension)
{
    for (const QString& argument : arguments) {
        QString path = argument.first(startOfParameter(argument));
        if (path.startsWith("file://"))
            path = QUrl(path).toLocalFile();
        // A missing file is returned too: opening it tells the user what is wrong.
        if (ExtensionEgale(path, extension))
            return QFileInfo(path).absoluteFilePath();
    }
    return std::nullopt;
}

QString ParametreEntreChevrons(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (const qsizetype start = startOfParameter(argument); start < argument.size())
            return argument.sliced(start + 1).chopped(1);
    }
    return {};
}

} // namespace quimbel
