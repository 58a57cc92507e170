#pragma once

#include "core/render/text_resolver.h"

namespace quimbel {

/// A cabinet reaches neither a workbook nor the product base from its texts: a text that links to
/// either says so in place of its code.
class CabinetTextResolver final : public TextResolver {
public:
    std::optional<LinkedValue> cell(const QString& link) const override;
    std::optional<LinkedValue> freeField(const QString& code) const override;
};

const CabinetTextResolver& cabinetTextResolver();

} // namespace quimbel
