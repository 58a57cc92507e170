/*
 * Compares a page with what the connected printer can take, and words the outcome as journal
 * warnings or as a question to the user. Without a printer nothing is compared.
 */
#include "core/editor/dialogs/folio/page/printer_fit.h"

#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/printer/printer.h"

namespace quimbel {
namespace {

QStringList narrowMarginLines(const QString& sides)
{
    return {tr("Marge(s) ( %1 )").arg(sides), tr("trop petite(s)"),
            tr("( Par comparaison à l'imprimante connectée )")};
}

QString pageTooLargeText()
{
    return tr("L'imprimante connectée ne peut imprimer une page aussi grande");
}

} // namespace

PrinterFit::PrinterFit(const TPage& page, const TPage& printer)
{
    constexpr int tolerance = 100;
    // Up to 100 units of excess are let through: against 21000, a side of 21100 passes and 21101
    // does not. The margins below have no such tolerance.
    tooLarge = printer.X + tolerance < page.X || printer.Y + tolerance < page.Y;
    for (const auto& [margin, side] : {std::pair(&TPage::mH, tr("Haute")),
                                       {&TPage::mB, tr("Basse")},
                                       {&TPage::mD, tr("Droite")},
                                       {&TPage::mG, tr("Gauche")}}) {
        if (page.*margin < printer.*margin)
            narrowSides += ' ' + side;
    }
}

void PrinterFit::warnInJournal() const
{
    if (!narrowSides.isEmpty())
        JournalAvertissement(true, narrowMarginLines(narrowSides));
    if (tooLarge)
        JournalAvertissement(true, {pageTooLargeText()});
}

// Meant for an outcome with a fault, since the text starts as the one about size whatever tooLarge
// says. Narrow sides replace it, and the size is then added again if both faults apply.
QString PrinterFit::question(const QString& printer) const
{
    QString text = pageTooLargeText() + "\r\r" + printer + '.';
    if (!narrowSides.isEmpty()) {
        const QStringList lines = narrowMarginLines(narrowSides);
        text = lines[0] + ' ' + lines[1] + '\r' + lines[2];
        if (tooLarge)
            text += tr("\r\ret\r\r") + pageTooLargeText() + ".\r\r" + printer;
    }
    return text + tr("\r\rPoursuivre  ?");
}

PrinterFit fitOnActivePrinter(const TPage& page)
{
    if (!ImprimantePresente())
        return {};
    return {page, LireInfosImprimante(page.Orientation == TPrinterOrientation::poLandscape, false)};
}

} // namespace quimbel
