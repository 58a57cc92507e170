/*
 * Filters a word list on each edit by the user and shows the matches in a completer's popup. The
 * completer only displays the list: the matching is done by the word list, whose result replaces
 * the model each time.
 */
#include "core/widgets/controls/auto_complete_edit.h"

#include "core/foundation/files/text_file.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QStringListModel>

namespace quimbel {

void TListWord::LoadFromFile(const QString& path)
{
    // Turning carriage returns into line feeds accepts all the usual line endings; the empty parts
    // that "\r\n" then leaves are skipped.
    AddStrings(readTextFile(path).replace('\r', '\n').split('\n', Qt::SkipEmptyParts));
}

QStringList TListWord::matches(const QString& part) const
{
    return part.isEmpty() ? QStringList() : words_.filter(part, Qt::CaseInsensitive);
}

TAutoCompleteEdit::TAutoCompleteEdit(QWidget* parent)
    : QLineEdit(parent), proposals_(new QStringListModel(this)),
      list_(new QCompleter(proposals_, this))
{
    list_->setWidget(this);
    list_->popup()->setObjectName("WordList");
    // textEdited is not emitted by setText, so putting a chosen word into the field does not open
    // the list again.
    connect(this, &QLineEdit::textEdited, this, &TAutoCompleteEdit::propose);
    connect(list_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& chosen) {
                itemIndex_ = chosen.row();
                setText(chosen.data().toString());
                emit wordChosen(text());
            });
}

void TAutoCompleteEdit::setWordListHeight(int pixels)
{
    // With a line spacing of 16, 100 pixels give 6 rows; the list keeps at least one.
    list_->setMaxVisibleItems(std::max(1, pixels / fontMetrics().lineSpacing()));
}

void TAutoCompleteEdit::HideWordList()
{
    list_->popup()->hide();
}

void TAutoCompleteEdit::propose(const QString& typed)
{
    proposals_->setStringList(ListWord.matches(typed));
    if (proposals_->rowCount() > 0)
        list_->complete();
    else
        HideWordList();
}

} // namespace quimbel
