#pragma once

#include "core/widgets/controls/field.h"

#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace quimbel {

struct NumberOptions {
    double min = 0;
    double max = 10;
    std::optional<double> value; ///< Else the valid number nearest to 0.
    double step = 1;
    int decimals = 0; ///< None makes it an integer field.
    QString unit;
    std::optional<double> defaultValue; ///< Only told in the tool tip.
    QString hint;                       ///< First line of the tool tip.
    int scale = 1;                      ///< An `int` variable holds the number shown times this.
};

enum class TModeSN { mLongint, mReal };

/// The number field: it refuses wrong keys as they are typed, and explains a wrong entry on OK.
class TSaisieNombre : public Field {
    Q_OBJECT

public:
    /// The caption names the field in its messages; the form shows it.
    explicit TSaisieNombre(const QString& caption = {}, const NumberOptions& options = {},
                           QWidget* parent = nullptr);

    const NumberOptions& options() const { return options_; }
    TModeSN Mode() const { return options_.decimals > 0 ? TModeSN::mReal : TModeSN::mLongint; }
    QLineEdit* edit() const { return edit_; }

    QString Texte1() const { return caption_; }
    void setTexte1(const QString& caption);
    void setUnit(const QString& unit);
    void setRange(double min, double max);
    void setDecimals(int decimals);
    void setStep(double step) { options_.step = step; }
    void setButtonsVisible(bool visible);
    /// Tells the present value and this default in the tool tip.
    void SetValeursHint(double defaultValue);
    void SetValeursHint(std::optional<double> initial, std::optional<double> defaultValue);
    QString Hint() const;

    /// The minimum when the entry is not valid.
    int ValeurI() const;
    double ValeurR() const;
    /// For a length in millimetres.
    int hundredths() const;
    /// The entry, when it is a number within the range.
    std::optional<double> number() const;
    /// 0 when the field is disabled or not valid.
    double ValeurPourSomme() const;
    /// The entry whatever the range; the minimum when it is not an integer.
    int ValeurI_Absolue() const;

    /// A value outside the range is ignored.
    void setValeurI(int value) { setValeurR(value); }
    void setValeurR(double value);
    void setHundredths(int value) { setValeurR(value / 100.0); }
    /// Shows the value even outside the range, for OK to refuse.
    void display(double value);

    void Ajouter(double amount);
    void Enlever(double amount);

    /// What is wrong with the entry, as a message; empty when it is valid or the field disabled.
    QString fault(const QString& context = {}) const;
    bool ValeurValide(bool showWarning = false, const QString& context = {}) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* makeStepButton(const QString& name, const QString& sign,
                                void (TSaisieNombre::*step)(double));
    QString entryFault(const QString& context) const;
    std::optional<double> parsed() const;
    bool accepts(QChar typed) const;
    void refresh();

    QString caption_;
    NumberOptions options_;
    std::optional<double> initialValue_;
    QLineEdit* edit_;
    QToolButton* minus_;
    QToolButton* plus_;
    QLabel* unit_;
};

void writeControl(TSaisieNombre* field, int value);
void writeControl(TSaisieNombre* field, double value);
void readControl(const TSaisieNombre* field, int& value);
void readControl(const TSaisieNombre* field, double& value);

} // namespace quimbel
