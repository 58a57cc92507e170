#pragma once

class QString;

namespace quimbel {

class Database;
class TTabString;

/// Writes the report as a new table, whose key may be its first column. Failures go to the journal;
/// after a row that is refused the others are still tried, but the answer is false.
bool SQL_Exporter(const TTabString& report, Database& base, const QString& table, bool primaryKey);

} // namespace quimbel
