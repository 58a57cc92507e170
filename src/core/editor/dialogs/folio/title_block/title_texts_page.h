#pragma once

#include "core/model/text/text.h"

#include <QWidget>

namespace quimbel {

class FolioDocument;
class TCAOGrid;

/// The labels, texts and heights of the visible folio's title block, sorted by label.
class TitleTextsPage : public QWidget {
public:
    explicit TitleTextsPage(const FolioDocument& document);

    /// Lists every height in the journal, which shows when one is wrong.
    bool checkHeights(const QString& operation) const;

    void storeLabels(FolioDocument& document) const;
    /// The labels too. What is ticked goes on to the other folios.
    void storeTexts(FolioDocument& document) const;

private:
    enum Column { label, text, textEverywhere, height, heightEverywhere };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void editLabel(int row);
    std::optional<int> heightOf(int row) const;

    QString fileName_;
    TListTexte texts_;
    TCAOGrid* grid_;
};

} // namespace quimbel
