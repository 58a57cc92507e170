#pragma once

#include <QWidget>

#include <functional>

namespace quimbel {
class TSaisieNombre;
}

namespace quimbel::bravik {

/// "Tableau à extraire": the numbers of rows and columns of the table laid over the preview.
class TToolTab : public QWidget {
public:
    explicit TToolTab(QWidget* parent);

    /// Shows the table's counts without reporting a change.
    void showCounts(int rows, int columns);

    /// Rows changed (true) or columns (false), with the new count.
    std::function<void(bool rows, int count)> changed;

private:
    TSaisieNombre* columns_ = nullptr;
    TSaisieNombre* rows_ = nullptr;
    bool DessinerTabExtraitValide = false;
};

} // namespace quimbel::bravik
