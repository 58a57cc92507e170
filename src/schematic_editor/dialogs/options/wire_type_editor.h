#pragma once

#include "core/widgets/form/form.h"
#include "schematic_editor/options/options.h"

namespace quimbel::zarvel {

class WireSample;

/// The thirty types of wire or of cable. Editing and moving them acts at once on the options.
class WireTypeEditor : public QWidget {
public:
    explicit WireTypeEditor(TOption& options);

    void refresh();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    TOptionFil& types() const { return cables_->isChecked() ? options_.Cable : options_.Fil; }
    void edit(int type);
    void move(int from, int to);
    void openSet();
    void saveSet();

    TOption& options_;
    std::array<WireSample*, wireTypeCount> samples_;
    QRadioButton* cables_;
    QRadioButton* inserting_;
};

} // namespace quimbel::zarvel
