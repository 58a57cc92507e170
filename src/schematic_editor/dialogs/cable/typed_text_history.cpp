/*
 * Keeps a short list of texts per row in memory and copies it from and to the dialog state.
 * Nothing is saved until write() is called.
 */
#include "schematic_editor/dialogs/cable/typed_text_history.h"

#include "core/widgets/dialog/dialog_state.h"

namespace quimbel::zarvel {

namespace {

constexpr auto historySection = "#TabTexte174";

QString historyKey(int row, int slot)
{
    return QString::number(row) + "_" + QString::number(slot);
}

} // namespace

void TypedTextHistory::remember(int row, const QString& text)
{
    // Row 7 is element 6 of the array; at() throws for a row outside 1 to rowCount.
    QStringList& texts = rows_.at(row - 1);
    if (text.isEmpty() || texts.contains(text, Qt::CaseInsensitive))
        return;
    texts.prepend(text);
    while (texts.size() > slotCount)
        texts.removeLast();
}

void TypedTextHistory::read()
{
    const DialogState state(historySection);
    if (!state.exists())
        return;
    for (int row = 1; row <= rowCount; ++row) {
        QStringList& texts = rows_[row - 1];
        texts.clear();
        for (int slot = 0; slot < slotCount; ++slot) {
            // Empty slots are skipped, so texts in slots 0 and 2 become neighbours in the row.
            if (QString text = state.LireTexte(historyKey(row, slot)); !text.isEmpty())
                texts << text;
        }
    }
}

void TypedTextHistory::write() const
{
    DialogState state(historySection);
    for (int row = 1; row <= rowCount; ++row) {
        const QStringList& texts = rows_[row - 1];
        // Writes the unused slots too: value() gives an empty text past the end, which replaces
        // what a longer row left there.
        for (int slot = 0; slot < slotCount; ++slot)
            state.EcrireTexte(historyKey(row, slot), texts.value(slot));
    }
}

} // namespace quimbel::zarvel
