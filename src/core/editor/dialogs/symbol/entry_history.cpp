/*
 * Offers earlier entries in editable combo boxes and stores new ones in a dialog state section,
 * under keys such as 3_0 for the newest text of row 3. Attaching registers an editor; storing
 * reads its text later, so the editor must still exist then.
 */
#include "core/editor/dialogs/symbol/entry_history.h"

#include <QComboBox>

namespace quimbel {

namespace {

constexpr int historyLength = 10;

QString historyKey(int row, int entry)
{
    return QStringLiteral("%1_%2").arg(row).arg(entry);
}

QStringList historyRow(const DialogState& state, int row)
{
    QStringList texts;
    for (int entry = 0; entry < historyLength; ++entry)
        texts << state.LireTexte(historyKey(row, entry));
    texts.removeAll(QString());
    return texts;
}

} // namespace

void EntryHistory::attach(int row, QComboBox* editor, bool offered)
{
    editors_[row] = editor;
    if (!offered)
        return;
    // Filling the list can change the shown text, so it is saved first and put back last.
    const QString text = editor->currentText();
    editor->addItems(historyRow(DialogState(section_), row));
    editor->setCurrentIndex(-1);
    editor->setEditText(text);
}

void EntryHistory::MemoriserHistorique() const
{
    DialogState state(section_);
    for (const auto& [row, editor] : editors_) {
        QStringList texts = historyRow(state, row);
        const QString text = editor->currentText();
        if (text.isEmpty() || texts.contains(text, Qt::CaseInsensitive))
            continue;
        // With ten texts stored, the new one makes eleven and the loop writes the first ten,
        // dropping the oldest.
        texts.prepend(text);
        for (int entry = 0; entry < std::min<int>(texts.size(), historyLength); ++entry)
            state.EcrireTexte(historyKey(row, entry), texts[entry]);
    }
}

} // namespace quimbel
