#pragma once

#include "core/model/drawing_import/entity_kind.h"
#include "core/model/drawing_import/import_report.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;

namespace quimbel::bravik {

/// "Sélection des entités DXF/DWG": the kinds of entity to import, and how many of each the
/// preview found.
class TToolSel : public QWidget {
public:
    explicit TToolSel(QWidget* parent);
    ~TToolSel() override;

    EntityKinds LireSelection();
    const EntityKinds& selection() const { return selection_; }
    int NbCBChecked() const;
    void showCounts(const ImportReport& report);
    /// Brought back on the screen if it was left off it.
    void showOnScreen();

    /// The choice changed.
    std::function<void()> changed;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setAll(bool checked);
    void refreshInfo();

    std::array<QCheckBox*, entityKindCount> boxes_{};
    std::array<QLabel*, entityKindCount> counts_{};
    QLabel* info_ = nullptr;
    EntityKinds selection_ = allEntityKinds();
    bool firstShow_ = true;
    bool silent_ = false;
};

} // namespace quimbel::bravik
