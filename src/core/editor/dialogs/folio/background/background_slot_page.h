#pragma once

#include "core/model/folio/folio.h"
#include "core/widgets/form/form.h"

namespace quimbel {

struct DocumentWords;

/// The settings of one of a folio's three background symbols.
class BackgroundSlotPage : public QWidget {
    Q_OBJECT

public:
    /// `slot` counts from 0.
    BackgroundSlotPage(const TFolio& folio, int slot, const DocumentWords& words);

    void load(const TSymboleSupport& support);
    /// Only what belongs to the symbol itself.
    void loadSymbol(const TSymbole& symbol);
    /// False, and nothing is written, while an offset is not valid.
    bool store(TSymboleSupport& support) const;
    void storeFields(TSymbole& symbol) const;

    bool isSymbolVisible() const { return visible_->isChecked(); }
    void setSymbolVisible() { visible_->setChecked(true); }

signals:
    void selectClicked();
    void modifyClicked();
    void eraseClicked();
    /// The symbol is to be tried on the folio.
    void placementChanged();
    void visibilityChanged();

private:
    void addSymbol(const Form& group);
    void addPosition(const Form& group, const TFolio& folio, const DocumentWords& words);
    QString numbered(const char* name) const { return name + QString::number(number_); }

    int number_;
    QLabel* state_;
    QLabel* folder_;
    QLabel* file_;
    QPushButton* modify_;
    QPushButton* erase_;
    Control<RadioGroup> situation_;
    Control<TSaisieNombre> x_;
    Control<TSaisieNombre> y_;
    QLineEdit* comment_;
    QCheckBox* visible_;
    std::array<QCheckBox*, 2> fields_;
};

} // namespace quimbel
