#pragma once

#include "core/model/folio/new_folio_options.h"
#include "core/widgets/form/form.h"

namespace quimbel {

/// The orientation and the standard format of a new folio.
class PaperChoice : public QWidget {
public:
    PaperChoice();

    TOptionNouveauFolio::Blank paper() const;
    void setPaper(const TOptionNouveauFolio::Blank& paper);
    void turn();

private:
    Control<RadioGroup> orientation_;
    std::vector<std::pair<TDimFormat, QRadioButton*>> formats_;
};

} // namespace quimbel
