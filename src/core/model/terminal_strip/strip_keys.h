#pragma once

#include <QStringView>

/// The sections of a strip's block. Older files have the first three too.
namespace quimbel {

inline constexpr QStringView stripSettingsKey = u"#BorAutre";
inline constexpr QStringView stripHeaderDrawingsKey = u"#BorDstEnt";
inline constexpr QStringView stripTerminalDrawingsKey = u"#BorDstBor";
inline constexpr QStringView stripTerminalsKey = u"#BorLBorne";

} // namespace quimbel
