#pragma once

#include "schematic_editor/dialogs/symbol/symbol_page.h"

namespace quimbel::zarvel {

/// The letters, the price, the colour, the special kind, and links to pages and files.
class OtherPage : public SymbolPage {
public:
    OtherPage(SymbolForm& shared, const Form& page);

    void write(TSymbole& symbol) const override;
    void warn(const TSymbole& before, const TSymbole& after) const override;

private:
    void addColour(const Form& group);
    void addWebLink(const Form& page, int number, QString& text);
    void addFileLink(const Form& page, int number, QString& text);
    void chooseLinkedFile(QComboBox& editor);

    bool recolour_ = false;
    bool recolourTexts_ = false;
    TColor colour_ = clBlue;
};

} // namespace quimbel::zarvel
