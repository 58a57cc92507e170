#pragma once

#include <QStringList>

#include <vector>

namespace quimbel {

class FolioDocument;

/// One line of the summary: a kind of object and how many the document holds.
struct ObjectCount {
    QString label;
    qsizetype number = 0;
};

/// Tells how many objects of each kind the document holds, and how long it was worked on. The
/// document's own kinds come after its symbols, in the order given; its own lines, if any, come
/// in a paragraph before the time.
void Btn_Info(const FolioDocument& document, const QString& heading,
              const std::vector<ObjectCount>& own, const QStringList& ownLines = {});

} // namespace quimbel
