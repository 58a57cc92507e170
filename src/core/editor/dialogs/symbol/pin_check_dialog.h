#pragma once

#include "core/widgets/dialog/form_dialog.h"

class QTextEdit;

namespace quimbel {

class TBroche;
class TSymbole;

/// Tells which pins lie off the grid, where wires could not reach them.
class TDlg24 : public FormDialog {
public:
    TDlg24(QWidget* parent, const TSymbole& symbol, TPoint origin);

private:
    void check();
    bool reportPin(const TBroche& pin, int step);
    void reportFaults(int count);
    void remindOfSteps();
    void write(const QString& lines = {}, const QColor& colour = Qt::black, bool bold = false);

    const TSymbole& S;
    TPoint Origine;
    Control<RadioGroup> step_;
    TSaisieNombre* otherStep_;
    QTextEdit* report_;
};

} // namespace quimbel
