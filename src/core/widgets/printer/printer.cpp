/*
 * Keeps the one printer that the program prints with and answers questions about it: paper,
 * margins, resolution, name, port and abilities. Everything goes through activePrinter(), which
 * creates it on first use and falls back to PDF settings when there is no native printer. Lengths
 * are in hundredths of a millimetre, and the conversions to and from dots use the printer's
 * current resolution. The text functions build on these queries, and ConfigurerImprimante() lets
 * the user change the shared printer.
 */
#include "core/widgets/printer/printer.h"

#include "core/foundation/geometry/arithmetic.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace quimbel {
namespace {

// An inch is 25.4 mm, hence 2540 hundredths. Being a double, it also keeps the conversions out of
// integer division.
constexpr double hundredthsPerInch = 2540;
constexpr int builtInResolution = 600;

QString millimetresOf(int hundredths)
{
    return millimetreText(hundredths) + "mm";
}

} // namespace

QPrinter& activePrinter()
{
    // It must go before the application, whose print support it uses.
    static std::unique_ptr<QPrinter> printer;
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        qAddPostRoutine([] { printer.reset(); });
        // Qt chooses PDF output when it finds no default printer; the resolution and paper are
        // then fixed here.
        if (printer->outputFormat() == QPrinter::PdfFormat) {
            printer->setResolution(builtInResolution);
            printer->setPageSize(QPageSize(QPageSize::A4));
        }
    }
    return *printer;
}

bool ImprimantePresente()
{
    // Asked of the printer each time, so the answer follows a later change of its output format.
    return activePrinter().outputFormat() == QPrinter::NativeFormat;
}

int ResolutionImprimante()
{
    return activePrinter().resolution();
}

int PointsEnCentiemes(int dots)
{
    // At 600 dpi, 300 dots give 300 * 2540 / 600 = 1270, or 12.7 mm. PixelsImprimante() is the
    // inverse and turns 1270 back into 300.
    return roundToInt(dots * hundredthsPerInch / ResolutionImprimante());
}

int PixelsImprimante(double hundredths)
{
    return roundToInt(hundredths * ResolutionImprimante() / hundredthsPerInch);
}

TPoint TaillePapierImprimante(bool landscape)
{
    // Sorting the sides makes the result independent of how the paper size is defined and of the
    // printer's own orientation. A4 gives 21000 by 29700 in portrait and 29700 by 21000 in
    // landscape.
    const QSizeF paper = activePrinter().pageLayout().pageSize().size(QPageSize::Millimeter) * 100;
    const int shorter = roundToInt(std::min(paper.width(), paper.height()));
    const int longer = roundToInt(std::max(paper.width(), paper.height()));
    return landscape ? TPoint{longer, shorter} : TPoint{shorter, longer};
}

TPage LireInfosImprimante(bool landscape, bool wholeMillimetres)
{
    // This is a copy, so changing its units leaves the printer alone. The units must be set before
    // the margins are read, since the code below counts on millimetres.
    QPageLayout layout = activePrinter().pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF unprintable = layout.minimumMargins();
    // Opposite margins get the larger of the two, which keeps the printed area centred. With 4.2
    // and 12.7 mm both become 1270, or 1200 when whole millimetres are asked for, as the integer
    // division drops the remainder.
    const auto margin = [=](double one, double opposite) {
        const int hundredths = roundToInt(std::max(one, opposite) * 100);
        return wholeMillimetres ? hundredths / 100 * 100 : hundredths;
    };

    const TPoint paper = TaillePapierImprimante(landscape);
    TPage page;
    page.X = paper.X;
    page.Y = paper.Y;
    page.mH = page.mB = margin(unprintable.top(), unprintable.bottom());
    page.mD = page.mG = margin(unprintable.left(), unprintable.right());
    // The page asked for, which may not be the one that the printer is set to.
    page.Orientation =
        landscape ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait;
    return page;
}

bool DefinirOrientationImprimante(bool landscape)
{
    // Changes the shared printer, so it holds for later print jobs too; false means that the
    // orientation was not accepted.
    return activePrinter().setPageOrientation(landscape ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
}

bool ImprimanteCouleur()
{
    // PDF output counts as colour, and the printer's modes are then not queried.
    return !ImprimantePresente() ||
           QPrinterInfo(activePrinter()).supportedColorModes().contains(QPrinter::Color);
}

bool ImprimanteRectoVerso()
{
    // Single-sided printing is itself one of the modes, so it takes a second one to mean that both
    // sides can be printed.
    return QPrinterInfo(activePrinter()).supportedDuplexModes().size() > 1;
}

QString NomImprimanteActive()
{
    return ImprimantePresente() ? activePrinter().printerName() : tr("Imprimante PDF intégrée");
}

QString PortImprimanteActive()
{
    if (!ImprimantePresente())
        return tr("Fichier PDF");
    // The print system keeps a queue's device to itself; its place is what users know it by.
    const QPrinterInfo info(activePrinter());
    // No printer known to the system matches the active one, so there is no location to ask for.
    if (info.isNull())
        return tr("Port non valide");
    if (!info.location().isEmpty())
        return info.location();
    return info.isRemote() ? tr("Réseau") : tr("Local");
}

QString TexteImprimanteEtPort()
{
    return NomImprimanteActive() + " [" + PortImprimanteActive() + ']';
}

QString TexteImprimanteConnectee()
{
    return tr("( Imprimante connectée: ") + TexteImprimanteEtPort() + " )";
}

bool AfficherImprimanteLabel(QLabel* label)
{
    label->setText(ImprimantePresente() ? "( " + TexteImprimanteEtPort() + " )"
                                        : tr("( Aucune imprimante connectée )"));
    return ImprimantePresente();
}

QString ResumeImprimante(bool landscape)
{
    // Exact margins are wanted here, so they are not cut to whole millimetres.
    const TPage page = LireInfosImprimante(landscape, false);
    QStringList lines{
        tr("Imprimante active: ") + NomImprimanteActive(),
        {},
        tr("Port de connexion") + ": " + PortImprimanteActive(),
        page.Orientation == TPrinterOrientation::poLandscape ? tr("Orientation: Paysage")
                                                             : tr("Orientation: Portrait"),
        tr("Dimensions: X = %1, Y = %2").arg(millimetresOf(page.X), millimetresOf(page.Y)),
        tr("Marges: Haute=%1, Basse=%2, Droite=%3, Gauche=%4")
            .arg(millimetresOf(page.mH), millimetresOf(page.mB), millimetresOf(page.mD),
                 millimetresOf(page.mG)),
        tr("Résolution: %1 dpi").arg(ResolutionImprimante()),
        ImprimanteCouleur() ? tr("Imprimante couleur") : tr("Imprimante Noir & Blanc"),
        tr("Recto verso: ") + TexteBooleen(ImprimanteRectoVerso(), BooleanWords::OuiNon),
        tr("Nombre de copies: %1").arg(activePrinter().copyCount())};
    if (!ImprimantePresente())
        lines.prepend(tr("Aucune imprimante"));
    // Joined with "\r", as the suite's texts are; a Qt widget needs them passed through
    // withLineFeeds() first.
    return lines.join('\r');
}

bool ConfigurerImprimante(QWidget* parent)
{
    // With no printer installed there is none to choose, so just the page setup of the PDF output
    // is offered.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        QPageSetupDialog paper(&activePrinter(), parent);
        paper.setObjectName("PrinterSetup");
        paper.setWindowTitle(NomImprimanteActive() + " - " + tr("Aucune imprimante connectée"));
        return paper.exec() == QDialog::Accepted;
    }
    QPrintDialog dialog(&activePrinter(), parent);
    dialog.setObjectName("PrinterSetup");
    dialog.setWindowTitle(tr("Configuration de l'imprimante"));
    // Replaces the whole set of options, so page ranges and printing to a file, on by default, are
    // not offered.
    dialog.setOptions(QPrintDialog::PrintShowPageSize);
    // Accepting prints nothing: the dialog has stored the choices in the shared printer, and the
    // result tells the caller that they may have changed.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace quimbel
