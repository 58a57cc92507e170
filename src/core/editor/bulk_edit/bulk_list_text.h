#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QTextEdit;
class QWidget;

namespace quimbel {

class TListEnr;

/// The list page of a bulk editor: a head of a few lines, then one line per group.
struct BulkListText {
    QStringList lines;
    /// The lines of the head that stand out in blue and bold, such as the file and the folios.
    std::function<bool(int index)> heading;
};

/// The groups after the head, tab-separated when asked; `letterBreaks` puts an empty line before
/// a group whose first letter differs from the one before.
QStringList groupLines(const TListEnr& groups, bool tabs, bool letterBreaks);

/// Every line followed by CR, to the clipboard.
void copyListLines(const QStringList& lines);

void showListText(QTextEdit& view, const BulkListText& list);

/// Asks where to save the list as TXT or RTF, proposing the document's name with that extension,
/// writes it, and opens it when asked. A failed write is told with the file's name.
void saveListText(QWidget* parent, const BulkListText& list, const QString& documentFile, bool rich,
                  bool open);

} // namespace quimbel
