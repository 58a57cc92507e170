#pragma once

#include "core/foundation/program/identity.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The maker's news page announces its latest library and program version with two markers:
// "#libDT" and five digits (a day number), "#ver" and a version such as "02.06".

namespace quimbel {

inline constexpr const char* newsPagePath = "/zarvel_news.htm";

/// The date after the first "#libDT"; nothing when the marker or its number is missing.
std::optional<QDate> latestLibraryDate(const QString& page);

struct AvailableVersion {
    bool found = false;      ///< The page holds "#ver".
    QString code;            ///< The five characters after it, or fewer at the page's end.
    bool comparable = false; ///< The code is two whole numbers joined by ".".
    int major = 0;
    int minor = 0;
};

AvailableVersion availableVersion(const QString& page);

enum class VersionVerdict { Incomparable, Newer, UpToDate };
VersionVerdict compareVersion(const TVersionLogiciel& running, const AvailableVersion& available);

/// Whether a folder of that date predates the announced library.
bool isOlderThan(const QDateTime& folderDate, const QDate& latest);

} // namespace quimbel
