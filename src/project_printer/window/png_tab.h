#pragma once

#include "core/output/pictures/png_job.h"
#include "core/widgets/form/form.h"

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace quimbel {
class TSaisieNombre;
}

namespace quimbel::tessup {

struct PngTabHooks {
    std::function<QString()> schematicFolder; ///< Empty while no schematic is open.
    std::function<QString()> cabinetFolder;
    std::function<void()> generate;
};

/// The tab "Génération PNG": where the pictures go and how large they are.
class PngTab {
public:
    PngTab(const Form& page, PngTabHooks hooks);

    QString folderTyped() const;
    /// None, after the field's own warning, when the size is not valid.
    std::optional<PictureSize> size() const;
    QString sideCaption() const;
    bool showsJournal() const;

private:
    void browse();

    PngTabHooks hooks_;
    QWidget* page_;
    QLineEdit* folder_;
    TSaisieNombre* pixels_;
    QRadioButton* longer_;
    QRadioButton* width_;
    QRadioButton* height_;
    QCheckBox* journal_;
};

} // namespace quimbel::tessup
