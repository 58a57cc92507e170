#pragma once

#include "core/model/wiring/numbering/numbering_style.h"
#include "core/model/wiring/wire_list.h"
#include "core/widgets/form/form.h"

namespace quimbel {
class TSchema;
struct TSchDiv0;
} // namespace quimbel

namespace quimbel::zarvel {

class NumberSamples;
class SchematicHost;

/// Chooses the numbering method of a schematic. Choices are written at once, all in one undo step.
class NumberingMethodPage : public QWidget {
    Q_OBJECT

public:
    /// `style` is the dialog's copy of the personal style.
    NumberingMethodPage(SchematicHost& host, TStyleNum& style);

    bool goesByFolio() const;
    /// The first number of the method, for that net. The personal style starts again.
    QString restart(const Wires& net);

signals:
    void methodChanged();
    /// `restarted` when its counters went back to the initial number.
    void styleEdited(bool restarted);

private:
    const TSchDiv0& header() const;
    QRadioButton* addMethod(const Form& form, TMethodeNum method, const QString& name,
                            const QString& caption);
    void addPlainMethods(const Form& column);
    void addComposedMethods(const Form& column);
    void addPersonalMethod(const Form& column);

    void write(const std::function<void(TSchema&)>& change);
    void LireMethode();
    void editStyle();
    void refresh();
    void AfficherMethodePersonnalisee();
    void AfficherExemple();

    SchematicHost& host_;
    TStyleNum& style_;
    TMethodeNum Initial_MethodeNum;
    bool hasUndoStep_ = false;

    std::array<QRadioButton*, int(lastOf(TMethodeNum())) + 1> methods_{};
    QLineEdit* firstText_ = nullptr;
    QComboBox* separator_ = nullptr;
    QCheckBox* padded_ = nullptr;
    Control<TSaisieNombre> folioDigits_;
    Control<TSaisieNombre> numberDigits_;
    Control<TSaisieNombre> firstNumber_;
    Control<TSaisieNombre> increment_;
    QLabel* styleName_ = nullptr;
    QLabel* styleFile_ = nullptr;
    QLabel* folioNameNotice_ = nullptr;
    NumberSamples* samples_ = nullptr;
};

} // namespace quimbel::zarvel
