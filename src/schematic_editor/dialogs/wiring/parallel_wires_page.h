#pragma once

#include "core/widgets/form/form.h"
#include "schematic_editor/options/options.h"

namespace quimbel {
class TScrollBoxPaint;
}

namespace quimbel::zarvel {

class WireSample;

/// The number, the types and the spacing of the wires that are drawn side by side.
class ParallelWiresPage : public QWidget {
public:
    /// `sample` shows the type that was last chosen for one of them.
    ParallelWiresPage(const TOption& options, WireSample& sample);

    TOptionPFil entered() const;

private:
    void addTypes(const Form& group, WireSample& sample);
    void refresh();
    void paintBundle(QPainter& painter) const;

    const TOption& options_;
    Control<RadioGroup> count_;
    std::vector<QComboBox*> types_;
    Control<TSaisieNombre> betweenVerticals_;
    Control<TSaisieNombre> betweenHorizontals_;
    TScrollBoxPaint* picture_;
};

} // namespace quimbel::zarvel
