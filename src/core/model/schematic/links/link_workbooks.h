#pragma once

#include "core/formats/workbook/workbook.h"
#include "core/model/product/text_code.h"

#include <map>

namespace quimbel {

class TSchema;
class TSymbole;

/// The cell that a link names, or why it has none.
struct LinkedCell {
    QString file;
    QString fault; ///< "Erreur lien XLS: Feuille absente"; empty when the cell was found.
    QString value;
};

/// The workbooks that links by position name, each read once, for replacing the links by their
/// values.
class LinkWorkbooks {
public:
    /// `documentWorkbook` serves the links that name no file, where no symbol's file does.
    LinkWorkbooks(const TSchema& schema, QString documentWorkbook);

    /// For the texts of a symbol, its first linked file comes before the document's workbook.
    LinkedCell cell(const TLienXLS& link, const TSymbole* symbol);

private:
    QString fileOf(const TLienXLS& link, const TSymbole* symbol) const;
    /// Null, with the fault, when the file cannot be read.
    const Workbook* workbook(const QString& path, QString& fault);

    const TSchema& schema_;
    QString documentWorkbook_;
    std::map<QString, Workbook> read_;
    std::map<QString, QString> faults_;
};

} // namespace quimbel
