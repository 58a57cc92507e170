#pragma once

#include "core/editor/dialogs/output/print/print_order_dialog.h"
#include "project_printer/options/tessup_options.h"
#include "project_printer/preview/tab_preview.h"
#include "project_printer/project/folio_entry.h"

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace quimbel {
class Form;
}

namespace quimbel::tessup {

struct OptionTabHooks {
    std::function<void()> redraw;          ///< This document's previews.
    std::function<void()> printerSet;      ///< The printer changed: every preview.
    std::function<void(int page)> colours; ///< The options dialog on that page.
    std::function<void()> pageSetup;       ///< "Mise en page..." of the document.
    std::function<void()> editTexts;       ///< "Editer les textes..." of the document.
};

/// "Option ( Schéma )" or "Option ( Armoire )": what is printed, on which page, in which colours.
class OptionTab {
public:
    /// `linkedFields` gives the previews the values of linked texts.
    OptionTab(const Form& page, TNatureFolio nature, TOption& options,
              const TextResolver& linkedFields, OptionTabHooks hooks);

    PrintChoices choices() const;
    /// Of each code of the document's print order, whether its box lets it be drawn.
    std::vector<bool> present() const;
    void showPrinter();
    bool detectsOutsideObjects() const;
    /// "Imprimer différemment " is ticked; it is only offered on the schematic's tab.
    bool printsDifferently() const;
    bool inCurrentColours() const;
    /// Unticks it, when the looks it needs cannot be read.
    void stopPrintingDifferently();

private:
    struct KindBox {
        QCheckBox* box;
        std::vector<int> codes;
    };

    void buildKinds(const Form& form);
    void buildSchematicKinds(const Form& form);
    void buildCabinetKinds(const Form& form);
    void buildChoices(const Form& form);
    void buildButtons(const Form& form);
    QCheckBox* add(const Form& form, const QString& text, std::vector<int> codes);
    void tickAll(bool ticked);
    void editOrder();
    void configurePrinter();

    TNatureFolio nature_;
    TOption& options_;
    const TextResolver& linkedFields_;
    OptionTabHooks hooks_;
    std::vector<KindBox> kinds_;
    QCheckBox* symbols_ = nullptr;
    QCheckBox* pinSquares_ = nullptr;
    QCheckBox* plainBackgrounds_ = nullptr;
    QCheckBox* railAxis_ = nullptr;
    QCheckBox* outside_ = nullptr;
    QCheckBox* printDifferently_ = nullptr;
    QRadioButton* respectPage_;
    QRadioButton* fitPrinter_;
    QRadioButton* blackWhite_;
    QRadioButton* grey_;
    QRadioButton* colours_;
    QLabel* printer_;
};

} // namespace quimbel::tessup
