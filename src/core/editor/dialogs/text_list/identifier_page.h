#pragma once

#include "core/editor/dialogs/text_list/text_grid.h"
#include "core/widgets/form/form.h"

namespace quimbel {

/// Lists the identifiers that texts bear, and changes all the texts of each at once.
class IdentifierPage : public QWidget {
public:
    /// `folios` is read at every listing.
    IdentifierPage(const TextListContext& context, const TSetFolio& folios);

    void list();
    TCAOGrid& grid() const { return *grid_; }

private:
    enum Column { identifier, count, newVisibility, newIdentifier };

    using Counts = std::array<int, allListedTexts.size()>;

    Selection<TCustomTexte> textsOf(ListedTexts kind) const;
    /// Gives the texts of each kind the grid's new attributes and identifiers; counts them.
    Counts applyGrid() const;
    void chooseNewVisibility(int row);
    void changeTexts();

    const TextListContext& context_;
    const TSetFolio& folios_;
    TCAOGrid* grid_;
    QPushButton* change_;
    std::array<QCheckBox*, allListedTexts.size()> kinds_;
    std::array<QLabel*, allListedTexts.size()> results_;
};

} // namespace quimbel
