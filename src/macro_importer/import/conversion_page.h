/*
 * Reads its values straight from the controls of a settings page instead of keeping copies, so
 * each inline accessor gives the state at the moment of the call. The build methods take the same
 * Form as the constructor and cover one group of settings each. Edits reach the owner through two
 * callbacks, and the collected values leave through the reference passed to read().
 */
#pragma once

#include "core/model/drawing_import/conversion_run.h"
#include "core/widgets/form/form.h"

#include <functional>

namespace quimbel::bravik {

/// The page "Paramètres": how drawings convert.
class ConversionPage {
public:
    explicit ConversionPage(const Form& page);

    /// The options, or why a box holds no valid value.
    std::optional<QString> read(ConversionOptions& options) const;
    /// Enables the controls that the choices leave open, and shows the offset of texts.
    void ActualiserControlesConversion();
    void AfficherDecalageTextes();

    bool automaticFormat() const;
    bool saveBesideDrawings() const { return saveBeside_->isChecked(); }
    bool openSchematic() const { return open_->isChecked(); }
    QString fileName() const { return fileName_->text(); }
    // Text set by code makes QLineEdit emit textChanged but not textEdited, which matters to
    // whatever listens to this box.
    void setFileName(const QString& name) { fileName_->setText(name); }
    // The const protects the pointer and not the control, so a caller holding a const page can
    // still change the value through this reference. The same goes for distance() and slope().
    TSaisieNombre& drawingFactor() const { return *drawingFactor_; }
    TSaisieNombre& distance() const { return *distance_; }
    TSaisieNombre& slope() const { return *slope_; }
    QPoint margins() const;
    /// For the journal's report of the user's choices.
    QWidget* panel() const { return panel_; }

    /// Any option changed.
    std::function<void()> changed;
    /// "Calcul automatique: Utiliser le folio entier".
    std::function<void()> automaticFactor;

private:
    void buildFactors(const Form& page);
    void buildFormat(const Form& page);
    void buildTexts(const Form& page);
    void buildConversion(const Form& page);
    void buildFile(const Form& page);

    // These pointers start null and the class declares no destructor to delete them. The inline
    // accessors dereference theirs without a check, so the controls must exist before the first
    // call.
    QWidget* panel_ = nullptr;
    QCheckBox* singleFactor_ = nullptr;
    TSaisieNombre* drawingFactor_ = nullptr;
    QToolButton* autoFactor_ = nullptr;
    TSaisieNombre* textFactor_ = nullptr;
    QRadioButton* automatic_ = nullptr;
    QRadioButton* imposed_ = nullptr;
    QComboBox* size_ = nullptr;
    QComboBox* orientation_ = nullptr;
    QCheckBox* resolvedSize_ = nullptr;
    QCheckBox* forceFirst_ = nullptr;
    QCheckBox* blackTexts_ = nullptr;
    QCheckBox* shiftTexts_ = nullptr;
    TSaisieNombre* shiftX_ = nullptr;
    TSaisieNombre* shiftY_ = nullptr;
    QPushButton* verticalTexts_ = nullptr;
    QWidget* verticalPanel_ = nullptr;
    QCheckBox* shiftVertical_ = nullptr;
    TSaisieNombre* verticalX_ = nullptr;
    TSaisieNombre* verticalY_ = nullptr;
    QLabel* offsetSummary_ = nullptr;
    TSaisieNombre* splineParts_ = nullptr;
    TSaisieNombre* ellipseParts_ = nullptr;
    QCheckBox* bulges_ = nullptr;
    QCheckBox* alignOnGrid_ = nullptr;
    QCheckBox* blackOutlines_ = nullptr;
    QCheckBox* open_ = nullptr;
    TSaisieNombre* marginX_ = nullptr;
    TSaisieNombre* marginY_ = nullptr;
    QLineEdit* fileName_ = nullptr;
    QCheckBox* saveBeside_ = nullptr;
    QCheckBox* optimise_ = nullptr;
    TSaisieNombre* distance_ = nullptr;
    TSaisieNombre* slope_ = nullptr;
};

} // namespace quimbel::bravik
