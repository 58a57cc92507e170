#pragma once

#include "core/model/wiring/numbering/numbering_style.h"

#include <QWidget>

class QLabel;

namespace quimbel::zarvel {

/// The first six numbers of a numbering method, or why it gives none.
class NumberSamples : public QWidget {
public:
    explicit NumberSamples(int count = 6);

    /// With `byFolio`, those after the fourth are marked as those of a second folio, or hidden
    /// when there is no second folio.
    void showNumbers(const QStringList& numbers, bool byFolio = false, bool secondFolio = true);
    void showSeries(const QString& first, const std::function<QString(const QString&)>& next);
    void showStyle(TStyleNum style);
    void showError(const TErreurInfo& error);

private:
    std::vector<QLabel*> numbers_;
    std::vector<QLabel*> folios_;
};

} // namespace quimbel::zarvel
