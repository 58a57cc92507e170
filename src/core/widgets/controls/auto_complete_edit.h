#pragma once

#include <QLineEdit>

class QStringListModel;

namespace quimbel {

/// Words to search by any part of them, whatever the letter case.
class TListWord {
public:
    void AddWord(const QString& word) { words_ += word; }
    void AddStrings(const QStringList& words) { words_ += words; }
    void LoadFromFile(const QString& path);

    /// In the order they were added; none for an empty text.
    QStringList matches(const QString& part) const;
    bool IsRecognized(const QString& part) const { return !matches(part).isEmpty(); }

private:
    QStringList words_;
};

/// A text field that lists, under itself, the known words that contain what is typed.
class TAutoCompleteEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TAutoCompleteEdit(QWidget* parent = nullptr);

    /// Position of the word last chosen in the list then shown; -1 before any choice.
    int ItemIndex() const { return itemIndex_; }
    void setWordListHeight(int pixels);
    void HideWordList();

    TListWord ListWord;

signals:
    void wordChosen(const QString& word);

private:
    void propose(const QString& typed);

    QStringListModel* proposals_;
    QCompleter* list_;
    int itemIndex_ = -1;
};

} // namespace quimbel
