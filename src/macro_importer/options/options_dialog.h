#pragma once

#include "core/widgets/dialog/form_dialog.h"
#include "macro_importer/options/bravik_options.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace quimbel::bravik {

/// Bravik's options: the macros, the drawing import and its line-type correspondences. It edits
/// the record it is given, which OK alone changes.
class TDlgOptionZVE : public FormDialog {
public:
    TDlgOptionZVE(QWidget* parent, TOption& options);

    /// "Défaut": the correspondences alone go back to the defaults.
    void restoreCorrespondence();

protected:
    void apply() override;

private:
    void buildMacroPage(const Form& page);
    void buildImportPage(const Form& page);
    void buildPreviewGroup(const Form& page);
    void buildConversionGroup(const Form& page);
    void buildTableGroup(const Form& page);
    void buildFontGroup(const Form& page);
    void buildLayerGroup(const Form& page);
    void buildCorrespondencePage(const Form& page);
    void showCorrespondence(const TOption& source);
    void followTextList();
    void configurePrinter();

    TOption& options_;
    QLabel* printer_ = nullptr;
    QCheckBox* generate_ = nullptr;
    QCheckBox* openTexts_ = nullptr;
    QComboBox* font_ = nullptr;
    QCheckBox* useCorrespondence_ = nullptr;
    std::array<QLineEdit*, correspondenceCount> typeNames_{};
    std::array<QComboBox*, correspondenceCount> styles_{};
};

} // namespace quimbel::bravik
