#pragma once

#include "core/editor/products/database_options.h"
#include "core/widgets/dialog/form_dialog.h"
#include "project_printer/options/tessup_options.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace quimbel {
class TColorPanel;
class TSaisieNombre;
} // namespace quimbel

namespace quimbel::tessup {

/// "Options": colours, dimensions, printing methods, the product base and the start dialog. It
/// works on copies: OK writes them, Cancel leaves everything as it was.
class TDlgOptionZVP : public FormDialog {
public:
    /// `page` counts the pages from 1; any other number shows the first.
    TDlgOptionZVP(QWidget* parent, TOption& options, int page = 0);

private:
    void buildSchematicColours(const Form& page);
    void buildCabinet(const Form& page);
    void buildCabinetColours(const Form& page);
    void buildPrinting(const Form& page);
    void buildProductBase(const Form& page);
    void showColours();
    void showProductBase();
    void configureBase();
    void apply() override;

    TOption& options_;
    TOption edited_;
    TOptionZVBProduit base_;
    std::array<TColorPanel*, schematicColorCount> schematicSwatches_{};
    std::array<TColorPanel*, cabinetColorCount> cabinetSwatches_{}; ///< Null where none is shown.
    TSaisieNombre* gap_;
    TSaisieNombre* overshoot_;
    std::array<QRadioButton*, 3> verticalTexts_{};
    std::array<QRadioButton*, 2> bitmaps_{};
    std::array<QRadioButton*, 2> jpegs_{};
    std::array<QRadioButton*, 2> pngs_{};
    std::array<QRadioButton*, 3> transparentPngs_{};
    std::array<QRadioButton*, 3> svgs_{};
    QCheckBox* multiplyJunctions_;
    TSaisieNombre* junctionFactor_;
    QCheckBox* useBase_;
    QLineEdit* classTable_;
    QPlainTextEdit* connection_;
    QCheckBox* previews_;
};

} // namespace quimbel::tessup
