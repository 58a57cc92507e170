#pragma once

#include "core/model/table/exchange/sheet_cells.h"

// A report as text or as a worksheet. In the texts, a row always has its 24 fields.

namespace quimbel {

class TTabString;

QString TextePourPressePapier(const TTabString& report);
void ExporterCSV(const TTabString& report, const QString& path, const TOptionOExport& options);
void ExporterTXT(const TTabString& report, const QString& path, const TOptionOExport& options);
void ExporterOExport(const TTabString& report, Workbook& workbook, const TOptionOExport& options);
void ExporterAuFormat(const TTabString& report, const QString& path, const TOptionOExport& options);

} // namespace quimbel
