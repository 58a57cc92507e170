#pragma once

#include "core/foundation/text/translate.h"
#include "core/model/symbol/parts/pin.h"
#include "core/widgets/dialog/form_dialog.h"

#include <array>
#include <optional>

namespace quimbel {

class RadioGroup;
class TSymbole;

/// What a program's pin dialog offers beyond the pin itself.
struct PinFormOptions {
    /// Boxes that give the drawing, the length and the two types to every pin of the symbol.
    bool shapeForAll = false;
    /// Boxes that show or hide the names and the numbers of every pin of the symbol.
    bool displayFlags = false;
    QString priorityGroup = tr("Génération de borniers");
};

/// What a pin dialog gives to every pin of the symbol, taken from one model pin.
struct PinWideChanges {
    /// The properties that the boxes may give, in the order they are given.
    enum class ForAll { nameFont, numberFont, drawing, length, simulationType, functionType };
    static constexpr int forAllCount = 6;

    TBroche model;
    std::array<bool, forAllCount> forAll{};
    /// The symbol's two display flags, when the dialog offers them.
    std::optional<bool> showNames;
    std::optional<bool> showNumbers;

    bool gives(ForAll property) const { return forAll[int(property)]; }
    void applyTo(TSymbole& symbol) const;
    /// Other pins than the model look different after `applyTo`; the types change nothing shown.
    bool Rafraichir(const TSymbole& before) const;
};

/// The properties of one pin on the pages of a dialog: direction, texts and fonts, length,
/// drawing, types and priority. The symbol changes only through `applyToSymbol`.
class PinForm : public QObject {
public:
    using ForAll = PinWideChanges::ForAll;

    PinForm(FormDialog& dialog, const TBroche& pin, const TSymbole& symbol,
            PinFormOptions options = {});

    void addTextsPage();
    void addShapePage();
    void addPriorityPage();

    /// The pin as the controls were last stored, at its length.
    TBroche pin() const;
    bool givesToAll(ForAll property) const { return forAll_[int(property)]; }
    /// What the boxes ask of the whole symbol, with the pin as its model.
    PinWideChanges wideChanges() const;
    void applyToSymbol(TSymbole& symbol) const { wideChanges().applyTo(symbol); }

    TBroche& edited() { return pin_; }
    QCheckBox* box(ForAll property) const { return boxes_[int(property)]; }

private:
    Control<QCheckBox> addForAll(const Form& form, const QString& name, ForAll property);

    FormDialog& dialog_;
    RadioGroup* lengths_ = nullptr;
    PinFormOptions options_;
    TBroche pin_;
    int length_;
    std::array<bool, PinWideChanges::forAllCount> forAll_{};
    std::array<QCheckBox*, PinWideChanges::forAllCount> boxes_{};
    bool showNames_;
    bool showNumbers_;
};

} // namespace quimbel
