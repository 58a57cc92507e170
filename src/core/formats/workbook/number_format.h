#pragma once

#include <QDateTime>
#include <QString>

// The codes with which spreadsheets show numbers: "#,##0.00 €", "0%", "dd/mm/yyyy".

namespace quimbel {

/// What dates counted from 1904, as some workbooks have them, lack.
inline constexpr int daysFrom1900To1904 = 1462;

/// With the user's decimal separator. An empty format is the general one.
QString formatNumber(double value, const QString& format);
bool isDateFormat(const QString& format);
/// The day, the time or both, whichever the value has.
QString plainDateFormat(double days);
/// A format that XLS and XLSX files name only by its number.
QString builtInNumberFormat(int id);

/// Invalid outside the years that spreadsheets know.
QDateTime dateOfDays(double days);
double daysOfDate(const QDateTime& date);

} // namespace quimbel
