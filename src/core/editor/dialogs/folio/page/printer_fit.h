#pragma once

#include "core/foundation/page.h"

#include <QString>

namespace quimbel {

/// What a printer could not print of a page.
struct PrinterFit {
    PrinterFit() = default;
    /// Both in the page's orientation.
    PrinterFit(const TPage& page, const TPage& printer);

    QString narrowSides; ///< " Haute Gauche"
    bool tooLarge = false;

    bool fits() const { return narrowSides.isEmpty() && !tooLarge; }
    void warnInJournal() const;
    /// `printer` names it.
    QString question(const QString& printer) const;
};

/// Everything fits when no printer is installed.
PrinterFit fitOnActivePrinter(const TPage& page);

} // namespace quimbel
