/*
 * Finds the announced library date and program version in the text of a news page and compares
 * them with a folder's date and the running version. Both readers cut a fixed-length slice after
 * their marker and validate it before converting it.
 */
#include "core/model/library/library_news.h"

#include "core/foundation/text/date_text.h"
#include "core/foundation/text/number_parsing.h"

namespace quimbel {

namespace {

constexpr int markedLength = 5;

QString afterMarker(const QString& page, const QString& marker)
{
    const qsizetype at = page.indexOf(marker);
    if (at < 0)
        return {};
    return page.mid(at + marker.size(), markedLength);
}

} // namespace

std::optional<QDate> latestLibraryDate(const QString& page)
{
    const QString digits = afterMarker(page, "#libDT");
    // An absent marker gives an empty slice and the page's end may cut one short; both fail the
    // length test before any conversion.
    if (digits.size() != markedLength || !EstEntier(digits))
        return std::nullopt;
    return dateFromDayNumber(digits.toInt()).date();
}

AvailableVersion availableVersion(const QString& page)
{
    AvailableVersion version;
    version.found = page.contains("#ver");
    if (!version.found)
        return version;
    version.code = afterMarker(page, "#ver");
    const QStringList parts = version.code.split('.');
    // "02.06" gives 2 and 6; "2.0.1" has three parts, so it stays found but not comparable.
    if (parts.size() != 2)
        return version;
    version.major = EstEntier(parts[0]) ? parts[0].toInt() : 0;
    version.minor = EstEntier(parts[1]) ? parts[1].toInt() : 0;
    version.comparable = EstEntier(parts[0]) && EstEntier(parts[1]);
    return version;
}

VersionVerdict compareVersion(const TVersionLogiciel& running, const AvailableVersion& available)
{
    if (!available.comparable)
        return VersionVerdict::Incomparable;
    // The minor number counts only when the major ones are equal: running 3.1 against 2.9 is up to
    // date.
    if (running.Haute != available.major)
        return running.Haute < available.major ? VersionVerdict::Newer : VersionVerdict::UpToDate;
    return running.Basse < available.minor ? VersionVerdict::Newer : VersionVerdict::UpToDate;
}

bool isOlderThan(const QDateTime& folderDate, const QDate& latest)
{
    // The comparison is with midnight, so a folder dated at any hour of the announced day is not
    // older.
    return folderDate < latest.startOfDay();
}

} // namespace quimbel
