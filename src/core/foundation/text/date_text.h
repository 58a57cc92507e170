#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace quimbel {

/// Formats by a pattern as users and settings write them, in either letter case: d, dd, ddd and
/// dddd for the day, m to mmmm for the month, yy and yyyy; h, n (or m after h), s and z for the
/// time; quotes around literal text. Names are French.
QString formatDateTime(const QString& pattern, const QDateTime& when);

/// "Lundi 04/05/2026 à 09:30:00".
QString TexteJourDateHeure(const QString& dateFormat,
                           const QDateTime& when = QDateTime::currentDateTime());
QString TexteDateCreation(const QString& dateFormat);

/// Compares two "day/month/year" texts; nothing when either is malformed.
std::optional<int> ComparerDateTexte(const QString& a, const QString& b, QChar separator);

/// Files store dates as days since 30 December 1899, the time of day being the fraction.
QDateTime dateFromDayNumber(double days);
double dayNumberOf(const QDateTime& when);

} // namespace quimbel
