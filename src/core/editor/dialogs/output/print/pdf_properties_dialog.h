/*
 * A tabbed dialog that works on the caller's PdfSettings through a reference, so those settings
 * must outlive it.
 */
#pragma once

#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

struct PdfSettings;

/// Edits the advanced properties of PDF files.
class PdfPropertiesDialog : public FormDialog {
public:
    // The values are also the indexes of the tabs.
    enum Page { general, information, protection };

    PdfPropertiesDialog(QWidget* parent, PdfSettings& settings, Page first);

private:
    void addGeneral(const Form& page);
    void addInformation(const Form& page);
    void addProtection(const Form& page);

    void apply() override;

    PdfSettings& settings_;
    QCheckBox* compressed_;
};

} // namespace quimbel
