#pragma once

#include "core/model/wiring/wire_number.h"
#include "core/widgets/form/form.h"

namespace quimbel {
class TSchema;
}

namespace quimbel::zarvel {

class SchematicHost;

/// Gives a font and an alignment to many wire numbers at once.
class NumberFontPage : public QWidget {
public:
    NumberFontPage(const SchematicHost& host, const TNumero& number);

    void setPolice(const TPolice& font) { font_->setPolice(font); }
    /// `number` says which potential and which folio are meant.
    void apply(TSchema& schema, TNumero number) const;

private:
    void addScopes(const Form& group, const TSchema& schema, const TNumero& number);
    void addOrientation(const Form& group);

    TSaisiePolice* font_;
    Control<QComboBox> alignment_;
    std::array<QCheckBox*, 3> scopes_{}; ///< In the order of NumberFontCopy::Scope.
    QCheckBox* horizontal_ = nullptr;
    QCheckBox* vertical_ = nullptr;
    QCheckBox* keepAngle_ = nullptr;
    QCheckBox* followWire_ = nullptr;
};

} // namespace quimbel::zarvel
