/*
 * Makes a safe file name, then counts up from 2 until its case-folded form is new to this object;
 * files already on the disk are not looked at.
 */
#include "core/output/distinct_paths.h"

#include "core/foundation/files/file_names.h"

namespace quimbel {

QString DistinctPaths::next(const QString& name, const QString& extension)
{
    const QString stem = safeFileName(name);
    QString file = stem + extension;
    // After "Plan.pdf", the name "PLAN" gives "PLAN (2).pdf": the comparison ignores case, but the
    // result keeps it.
    for (int rank = 2; given_.contains(file.toCaseFolded()); ++rank)
        file = stem + " (" + QString::number(rank) + ')' + extension;
    given_.insert(file.toCaseFolded());
    return folder_ + file;
}

} // namespace quimbel
