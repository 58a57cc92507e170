#pragma once

#include "core/model/wiring/numbering/numbering_style.h"

#include <QWidget>

class QLabel;

namespace quimbel::zarvel {

/// The first six numbers of a numbering method, or why it gives none.
class NumberSamples : public QWidget {
public:
    NumberSamples();

    /// With `byFolio`, the last two are marked as those of a second folio.
    void showNumbers(const QStringList& numbers, bool byFolio = false);
    void showSeries(const QString& first, const std::function<QString(const QString&)>& next);
    void showStyle(TStyleNum style);
    void showError(const TErreurInfo& error);

private:
    std::array<QLabel*, 6> numbers_{};
    std::vector<QLabel*> folios_;
};

} // namespace quimbel::zarvel
