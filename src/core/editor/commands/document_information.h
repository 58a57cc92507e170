#pragma once

#include <QString>

#include <vector>

namespace quimbel {

class FolioDocument;

/// One line of the summary: a kind of object and how many the document holds.
struct ObjectCount {
    QString label;
    qsizetype number = 0;
};

/// Tells how many objects of each kind the document holds, and how long it was worked on. The
/// document's own kinds come after its symbols, in the order given.
void Btn_Info(const FolioDocument& document, const QString& heading,
              const std::vector<ObjectCount>& own);

} // namespace quimbel
