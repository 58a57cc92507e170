#pragma once

#include "core/editor/dialogs/symbol/symbol_form.h"

namespace quimbel {
enum class SpecialSymbol;

/// The eight fields of a symbol, four on each of two pages: texts, visibility, fonts, alignment,
/// the special signs and the clearing buttons. A program adds its own tools through the hooks.
class FieldsPage : public SymbolPage {
public:
    static constexpr int fieldsPerPage = 4;
    static constexpr int firstFreeField = 3; ///< Unused by a power supply from here on.

    void follow() override;
    bool validate() override;
    void write(TSymbole& symbol) const override;
    void warn(const TSymbole& before, const TSymbole& after) const override;

    static QString fieldCaption(int number);

protected:
    explicit FieldsPage(SymbolForm& shared);
    /// Lays out both pages. A derived page calls it once its own members are ready, so that the
    /// hooks reach it.
    void build(const Form& first, const Form& second);

    /// Beside the name, in its row.
    virtual void addNameTools(const Form& /*row*/) {}
    /// At the end of the row of a field, after its alignment.
    virtual void addFieldTools(const Form& /*row*/, int /*number*/) {}
    /// Under the four fields of the first page.
    virtual void addBelowFields(const Form& /*first*/) {}
    /// After the clearing buttons of a page (0 or 1).
    virtual void addActions(const Form& /*row*/, int /*page*/) {}
    /// Under the buttons of a page.
    virtual void addBelowButtons(const Form& /*page*/, int /*page*/) {}
    /// At the end of the first page.
    virtual void addBelowAll(const Form& /*first*/) {}
    /// A field was entered or changed.
    virtual void analyse(int /*number*/) {}

    QComboBox& editor(int number) const { return *shared_.fieldEditors[number]; }

    /// The list of the product base's columns, whose choice appends "#" and the column to the
    /// field last entered.
    QComboBox* addProductColumns(const Form& page, const QString& name);
    /// Four buttons, named from "BitBtn" + `firstNumber`, that spread the name's spreadsheet link
    /// over fields 2 to 4 or 2 to 8, to the right or downwards.
    Form addLinkSpreading(const Form& page, int firstNumber);
    /// Fields 2 to `lastField` take the cells after the name's, or say that it is no link.
    void fillFromLink(bool rightward, int lastField);

    struct Row {
        QCheckBox* visible = nullptr;
        TSaisiePolice* font = nullptr;
    };
    std::array<Row, SymbolFields::count + 1> rows_; ///< From 1.
    int current_ = 0;                               ///< The field last entered.

private:
    void addField(const Form& page, int number);
    void addFoot(const Form& page, int index);
    void addSignButtons(const Form& row, int index);
    void addClearButton(const Form& row, const QString& name, int first, int last);
    void enter(int number);
    void InsererCaractereSpecial(SpecialSymbol sign);
    bool ConfirmerChampVide(int number) const;

    bool powerSupply_;
    std::array<QCheckBox*, 2> alignUnderName_{};
};

} // namespace quimbel
