#pragma once

#include "core/model/schematic/text_search.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel::zarvel {

class SchematicHost;

/// Finds a symbol, a wire number or any text, then shows it and makes it blink.
class TDlg121 : public FormDialog {
public:
    explicit TDlg121(SchematicHost& host);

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

    Page page() const { return Page(pages()->currentIndex()); }
    const FoundText* selected() const;
    bool validate() override;
    void apply() override;
    void clearFormerMarks() const;
    void mark(const FoundText& found) const;

    SchematicHost& host_;
    std::array<Results, pageCount> results_;
    QLineEdit* wanted_;
    QCheckBox* wholeText_;
    QCheckBox* clearSymbols_;
    QCheckBox* clearNetsByNumber_;
    QCheckBox* showNet_;
    QCheckBox* clearNets_;
    QCheckBox* clearFrames_;
};

void Btn_Chercher(SchematicHost& host);

} // namespace quimbel::zarvel
