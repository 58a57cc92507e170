#pragma once

#include "core/model/document/text_search.h"
#include "core/widgets/dialog/form_dialog.h"

#include <functional>
#include <optional>

class QCheckBox;
class QListWidget;

namespace quimbel {

class EditorHost;

/// What a document with wire numbers adds to the search: a page of its numbers, and the
/// highlight of the net that a number names.
struct NumberSearch {
    std::function<std::vector<FoundText>(const QString& filter)> list;
    /// Highlights the number found, and its net when asked.
    std::function<void(const FoundText& found, bool withNet)> highlight;
};

/// What a kind of document searches.
struct ObjectSearch {
    QStringList kinds; ///< Of the text walk, for the page of any text.
    std::optional<NumberSearch> numbers;
};

/// "Chercher un objet": finds a symbol, a wire number or any text, then shows it and makes it
/// blink.
class TDlg121 : public FormDialog {
public:
    TDlg121(EditorHost& host, ObjectSearch search);

private:
    enum Page { symbolPage, numberPage, anyPage, pageCount };

    struct Results {
        QListWidget* list = nullptr;
        std::vector<FoundText> found;
    };

    void addSymbolPage(const Form& page);
    void addNumberPage(const Form& page);
    void addAnyPage(const Form& page);
    void addList(const Form& form, Page page, const QString& name);

    void listSymbols(const QString& filter);
    void listNumbers(const QString& filter);
    void searchEverywhere();
    void show(Page page, std::vector<FoundText> found);
    void saveList();

    /// The pages shown go in order, those that the document has not left out.
    Page page() const;
    const FoundText* selected() const;
    bool validate() override;
    void apply() override;
    void clearFormerMarks() const;
    void mark(const FoundText& found) const;

    EditorHost& host_;
    ObjectSearch search_;
    std::array<Results, pageCount> results_;
    QLineEdit* wanted_;
    QCheckBox* wholeText_;
    QCheckBox* clearSymbols_;
    QCheckBox* clearNetsByNumber_ = nullptr;
    QCheckBox* showNet_ = nullptr;
    QCheckBox* clearNets_ = nullptr;
    QCheckBox* clearFrames_;
};

/// Opens the search, unless the document has no symbol.
void Btn_Chercher(EditorHost& host, ObjectSearch search);

} // namespace quimbel
