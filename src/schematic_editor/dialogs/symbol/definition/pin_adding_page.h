#pragma once

#include "core/widgets/form/form.h"
#include "schematic_editor/dialogs/symbol/definition/symbol_definition.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

/// Adds pins to a symbol that is being defined, one by one or in rows.
class PinAddingPage {
public:
    /// `changed` learns whether a pin was reworked by hand.
    PinAddingPage(SchematicHost& host, TSymbole& symbol, const Form& page,
                  std::function<void(bool byHand)> changed);

    /// Of the next pin.
    PinPlace place() const;

private:
    void addPlace(const Form& page);
    void addCommands(const Form& page);
    void addPin();
    void addRow();
    QString refusalOf(const TBroche& pin, const PinPlace& place) const;
    void modifyPin();

    SchematicHost& host_;
    TSymbole& symbol_;
    QWidget* page_;
    std::function<void(bool)> changed_;
    Control<RadioGroup> side_;
    Control<RadioGroup> length_;
    Control<TSaisieNombre> offset_;
    Control<TSaisieNombre> count_;
    Control<TSaisieNombre> interval_;
    Control<QLineEdit> name_;
    Control<QLineEdit> number_;
    Control<QLineEdit> chosen_;
};

} // namespace quimbel::zarvel
