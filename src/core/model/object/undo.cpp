/*
 * Captures a whole document as one snapshot per list plus the header, and keeps a bounded stack of
 * these for undo. The Snapshot is taken before an operation changes the document and passed to
 * SauverActuel; Annuler writes the newest one back and drops it.
 */
#include "core/model/object/undo.h"

namespace quimbel {

namespace {
constexpr int fewestUndoLevels = 5;
constexpr int mostUndoLevels = 15;
} // namespace

Snapshot::Snapshot(Document& document) : header_(document.header())
{
    for (AnyList* list : document.lists())
        lists_.push_back(list->capture());
}

void Snapshot::restore(Document& document) const
{
    // Snapshots pair with lists by position alone, so the document must present the same lists in
    // the same order as at capture.
    auto saved = lists_.begin();
    for (AnyList* list : document.lists())
        list->restore(*saved++);
    document.setHeader(header_);
}

bool Snapshot::matches(Document& document) const
{
    return document.hasHeader(header_) && Snapshot(document).lists_ == lists_;
}

TAnnuler::TAnnuler(int levels)
    : levels_(levels >= fewestUndoLevels && levels <= mostUndoLevels ? levels : fewestUndoLevels)
{
}

QString TAnnuler::caption() const
{
    return Valide() ? steps_.front().Op : tr("Annuler la dernière action");
}

void TAnnuler::SauverActuel(Snapshot before, const QString& operation)
{
    steps_.push_front({std::move(before), tr("Annuler: ") + operation});
    // With 5 levels, six steps stay and a seventh push drops the oldest.
    if (int(steps_.size()) > levels_ + 1)
        steps_.pop_back();
}

void TAnnuler::Annuler(Document& document)
{
    if (!Valide())
        return;
    steps_.front().Ob.restore(document);
    steps_.pop_front();
}

} // namespace quimbel
