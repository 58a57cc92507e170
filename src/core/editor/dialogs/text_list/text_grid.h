#pragma once

#include "core/editor/dialogs/text/text_dialog_addition.h"
#include "core/editor/host/editor_host.h"
#include "core/widgets/grid/grid.h"

namespace quimbel {

enum class ListedTexts { texts, titleBlockTexts, zones };

inline constexpr std::array allListedTexts{ListedTexts::texts, ListedTexts::titleBlockTexts,
                                           ListedTexts::zones};

QString listedTextsName(ListedTexts kind);
Selection<TCustomTexte> textsOn(FolioDocument& document, ListedTexts kind, const TSetFolio& folios);

/// What the grids of the editor of all texts share.
struct TextListContext {
    EditorHost& host;
    Edit<EditorHost>& edit;
    TextDialogAddition addition;
    std::function<void(const QString&)> showHint;
    /// A text has joined or left a title block: no row can be trusted.
    std::function<void()> reload;
};

/// One kind of text, a row each. A click on a cell edits what it shows, one on a title sorts.
class TextGrid : public TCAOGrid {
public:
    enum Column { selection, position, wording, typeface, visibility, identifier };

    TextGrid(const TextListContext& context, ListedTexts kind);

    void list(const TSetFolio& folios);
    /// Keeps the rows that pass, with their ticks.
    void filter(const std::function<bool(const TCustomTexte&, bool ticked)>& keep);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSet<const TCustomTexte*> ticked() const;
    void fill(const QSet<const TCustomTexte*>& ticks);
    void showRow(int row);
    void sortBy(int column);
    void showCellHint(int column);
    void editCell(int row, int column);
    void editWording(int row);
    void editFont(TCustomTexte& text);
    void editVisibility(int row);

    const TextListContext& context_;
    ListedTexts kind_;
    int sortColumn_ = position;
    Selection<TCustomTexte> rows_;
    bool filling_ = false;
};

/// Drops the four visibilities, then `more`, over a cell; gives the index of the choice.
std::optional<int> chooseVisibility(const QTableWidget& grid, int row, int column, int current,
                                    const QStringList& more = {});

} // namespace quimbel
