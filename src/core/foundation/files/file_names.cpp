/*
 * Cuts and joins paths as plain text. `fileNameStart` finds where the name begins, and name,
 * folder and extension are cut by it, so that the three agree on what a separator is. The
 * functions that abridge, compare or extend a path build on those cuts. For names, `fileNameFault`
 * words the first objection it meets, while `safeFileName` replaces what is forbidden.
 */
#include "core/foundation/files/file_names.h"

#include "core/foundation/text/characters.h"
#include "core/foundation/text/translate.h"

#include <algorithm>

namespace quimbel {
namespace {

constexpr QStringView forbiddenInFileName = u"\"*/:<>?\\|";

bool isPathSeparator(QChar c)
{
    return c == u'/' || c == u'\\';
}

qsizetype fileNameStart(const QString& path)
{
    // Without a separator both searches give -1, so the name starts at 0 and is the whole path.
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1;
}

QString fileNameFault(const QString& name)
{
    if (name.isEmpty())
        return tr("Ce nom est vide");
    if (CompterCaracteresEnsemble(forbiddenInFileName, name) > 0)
        return tr("Ce nom comporte des caractères non valides ( /,\\,:,*,?,\",<,>,| )");
    if (name.count(u'.') > 1)
        return tr("Ce nom comporte 2 points");
    if (name.count(u',') > 1)
        return tr("Ce nom comporte 2 virgules");
    return {};
}

} // namespace

QString fileNameOf(const QString& path)
{
    return path.sliced(fileNameStart(path));
}

QString folderOf(const QString& path)
{
    return path.first(fileNameStart(path));
}

QString extensionOf(const QString& path)
{
    const qsizetype point = path.lastIndexOf(u'.');
    // A point before the name belongs to a folder: "a.b/plan" has no extension. A missing point,
    // -1, also lies before any start.
    return point < fileNameStart(path) ? QString() : path.sliced(point);
}

QString SansExtension(const QString& path)
{
    return path.chopped(extensionOf(path).size());
}

QString NomFichierSansExtension(const QString& path)
{
    return SansExtension(fileNameOf(path));
}

QString ExtensionSansPoint(const QString& extension)
{
    return extension.startsWith(u'.') ? extension.sliced(1) : extension;
}

bool ExtensionEgale(const QString& path, const QString& extension)
{
    return extensionOf(path).compare(extension, Qt::CaseInsensitive) == 0;
}

QString AjouterExtension(const QString& path, const QString& extension)
{
    return ExtensionEgale(path, extension) ? path : path + extension;
}

QString AjouterSeparateurChemin(const QString& folder)
{
    return folder.isEmpty() || isPathSeparator(folder.back()) ? folder : folder + u'/';
}

QString EnleverAntiSlashFinal(const QString& path)
{
    return !path.isEmpty() && isPathSeparator(path.back()) ? path.chopped(1) : path;
}

QString DossierParent(const QString& folder)
{
    // The final separator goes first, or the folder would be its own parent: "a/b/" becomes "a/b",
    // then "a/".
    return folderOf(EnleverAntiSlashFinal(folder));
}

bool EstCheminReseau(const QString& path)
{
    return path.startsWith("\\\\") || path.startsWith("//");
}

QString AbregerChemin(const QString& path)
{
    const qsizetype first = std::ranges::find_if(path, isPathSeparator) - path.begin();
    const qsizetype last = fileNameStart(path) - 1;
    // "C:/a/b/plan.txt" becomes "C:/.../plan.txt". With a single separator `first` equals `last`,
    // and with none `last` is -1, so such a path stays whole.
    return first < last ? path.first(first + 1) + "..." + path.sliced(last) : path;
}

QString CheminCourt(const QString& path)
{
    constexpr int longest = 50;
    return path.size() <= longest ? path : AbregerChemin(path);
}

QString CheminCourtDossier(const QString& folder)
{
    constexpr int longest = 40;
    // The final separator is set aside and put back, since otherwise the part kept after the dots
    // would be that separator alone.
    return folder.size() <= longest ? folder : AbregerChemin(folder.chopped(1)) + folder.back();
}

QString RaccourcirChemin(const QString& text)
{
    constexpr int longest = 30;
    if (text.size() <= longest)
        return text;
    const qsizetype slash = text.lastIndexOf(u'/');
    return slash < 0 ? text.first(10) + "..." + text.last(11) : "..." + text.sliced(slash);
}

bool NomFichierValide(const QString& name, QString* reason)
{
    const QString fault = fileNameFault(name);
    if (reason)
        *reason = fault;
    return fault.isEmpty();
}

QString safeFileName(QString text)
{
    for (QChar& c : text) {
        if (c < u' ' || forbiddenInFileName.contains(c))
            c = u'_';
    }
    // These two would name a folder although their characters are allowed; they become "_" and
    // "__".
    return text == u"." || text == u".." ? text.fill(u'_') : text;
}

} // namespace quimbel
