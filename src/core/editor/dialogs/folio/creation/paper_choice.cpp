#include "core/editor/dialogs/folio/creation/paper_choice.h"

namespace quimbel {

PaperChoice::PaperChoice()
{
    const Form form(this);
    orientation_ =
        form.radios({}, tr("Orientation"),
                    {{TPrinterOrientation::poPortrait, tr("Mode Portrait"), "RBPortrait"},
                     {TPrinterOrientation::poLandscape, tr("Mode Paysage"), "RBPaysage"}},
                    Qt::Horizontal);

    const auto add = [this](const Form& row, TDimFormat format, const char* name,
                            const QString& text) {
        formats_.emplace_back(format, row.radio(name, text));
    };
    using enum TDimFormat;
    const Form sizes = form.row(tr("Taille")).column();
    const Form metric = sizes.row();
    add(metric, ftA4, "RBA4", "A4");
    add(metric, ftA3, "RBA3", "A3");
    add(metric, ftA2, "RBA2", "A2");
    add(metric, ftA1, "RBA1", "A1");
    add(metric, ftA0, "RBA0", "A0");
    const Form american = sizes.row();
    add(american, ftUSlettre, "RBUSLet", tr("Lettre US"));
    add(american, ftUSlegal, "RBUSLeg", tr("Legal US"));
    add(american, ftUSExecutif, "RBUSEx", tr("Exécutif US"));
}

TOptionNouveauFolio::Blank PaperChoice::paper() const
{
    TOptionNouveauFolio::Blank paper{.Orientation = orientation_.value<TPrinterOrientation>()};
    for (const auto& [format, button] : formats_) {
        if (button->isChecked())
            paper.DimFormat = format;
    }
    return paper;
}

void PaperChoice::setPaper(const TOptionNouveauFolio::Blank& paper)
{
    orientation_.set(paper.Orientation);
    for (const auto& [format, button] : formats_) {
        if (format == paper.DimFormat)
            button->setChecked(true);
    }
}

void PaperChoice::turn()
{
    orientation_->setIndex(1 - orientation_->index());
}

} // namespace quimbel
