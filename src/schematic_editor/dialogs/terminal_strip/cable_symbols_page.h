#pragma once

#include "core/model/symbol/generated/cable_symbol.h"
#include "core/model/terminal_strip/generation/generation_settings.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace quimbel {
class Form;
class SymbolPreview;
class TSaisieNombre;
class TSaisiePolice;
} // namespace quimbel

namespace quimbel::zarvel {

class CableFieldDrag;

/// The page "Symboles câbles" of the strip generation dialog: the looks of the symbols that
/// gather the cores of each cable, what their fields show, and an example.
class CableSymbolsPage : public QWidget {
public:
    /// `fieldNames` are the user's names of a cable definition's six fields.
    explicit CableSymbolsPage(const QStringList& fieldNames);

    /// False, with the entry's warning, when one is not valid.
    bool read(CableSymbols& symbols, bool withWarnings) const;
    /// The captions follow the orientation of the automatic strips.
    void setHorizontal(bool horizontal);
    bool adds() const;
    /// The example needs the analysis of the automatic mode.
    void setManual(bool manual);
    void refreshExample();

    /// The window's snap step, in model units, on which dragged fields land, and its caption.
    void setSnap(double step, const QString& caption);
    /// Of the 8 fields from the symbol's origin, used when they are placed freely.
    const T8ValeurDecalage& fieldOffsets() const { return offsets_; }
    void setFieldOffsets(const T8ValeurDecalage& offsets);
    /// "Défaut": the fields side by side along a horizontal strip, one above the other beside a
    /// vertical one.
    void placeFieldsByDefault();

private:
    struct Information {
        QCheckBox* shown;
        QComboBox* content;
    };

    void addDimensions(const Form& page);
    void addInformation(const Form& page, const QStringList& fieldNames);
    void addFieldPlacement(const Form& page);
    void reset();
    void fieldDropped(int field, TPoint offset);
    void placeSnapCaption();

    QCheckBox* add_;
    TSaisieNombre* width_;
    TSaisieNombre* bodyLength_;
    TSaisieNombre* bodyWidth_;
    TSaisieNombre* combA_;
    TSaisieNombre* combB_;
    TSaisieNombre* combGap_;
    TSaisieNombre* exampleCores_;
    TSaisieNombre* fieldsOffset_;
    TSaisieNombre* textOffset_;
    TSaisieNombre* combOffset_;
    QRadioButton* cut_;
    QRadioButton* circle_;
    QRadioButton* arrow_;
    TSaisieNombre* arrowLength_;
    QComboBox* arrowSize_;
    QRadioButton* firstSide_;
    QRadioButton* secondSide_;
    QCheckBox* endTerminals_;
    QCheckBox* unwired_;
    QCheckBox* freePlacement_;
    QLabel* snapCaption_;
    TSaisiePolice* font_;
    std::array<Information, 8> fields_{};
    std::array<Information, 3> reference_{};
    QCheckBox* copyProducts_;
    QCheckBox* showNonEmpty_;
    QCheckBox* cableColour_;
    SymbolPreview* example_;
    CableFieldDrag* drag_ = nullptr;
    T8ValeurDecalage offsets_;
    bool horizontal_ = true;
    bool manual_ = false;
    double snapStep_ = 200;
};

} // namespace quimbel::zarvel
