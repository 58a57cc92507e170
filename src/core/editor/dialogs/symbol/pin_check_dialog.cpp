/*
 * Checks the position of each pin against a grid step and writes the result as coloured text.
 * check() settles the step, clears the report and passes the pins one by one to reportPin(), whose
 * answers it counts to choose the closing lines. All the text goes through write(), so the report
 * reads in the order of the calls. Lengths are in hundredths of a millimetre until they are
 * formatted.
 */
#include "core/editor/dialogs/symbol/pin_check_dialog.h"

#include "core/foundation/text/number_text.h"
#include "core/model/symbol/parts/pin_list.h"
#include "core/model/symbol/symbol.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTextEdit>

namespace quimbel {

namespace {
// Marks the free choice among the radio values; being 0, it cannot be mistaken for a real step.
constexpr int typedStep = 0;
}

// The symbol is held by reference, for the copy button and for each check, so it must outlive the
// dialog.
TDlg24::TDlg24(QWidget* parent, const TSymbole& symbol, TPoint origin)
    : FormDialog(parent, "Dlg24", tr("Vérifier la position des broches")), S(symbol),
      Origine(origin)
{
    setHelpTopic("Dlg24_VerifierPositionBroche");
    const Form steps = addGroup(tr("Pas de contrôle"));
    step_ = steps.radios("Pas", {},
                         {{400, tr("4 mm"), "RB4"},
                          {200, tr("2 mm"), "RB2"},
                          {100, tr("1 mm"), "Rb1"},
                          {typedStep, tr("Autre valeur"), "RBA"}},
                         Qt::Horizontal);
    const Form row = steps.row();
    otherStep_ = row.number("SNA", tr("Pas"),
                            {.min = 1, .max = 800, .value = 5, .unit = tr("100ème de mm")});
    // The typed step counts only with the last radio button, so its box is enabled only then.
    enableIf([this] { return step_.value<int>() == typedStep; }, {step_}, {otherStep_});
    row.stretch();
    row.button("BitBtn4", tr("Vérifier"), [this] { check(); });

    report_ = addGroup(tr("Résultat de la vérification")).add(new QTextEdit, "RE").transient();
    report_->setReadOnly(true);
    report_->setMinimumSize(480, 300);

    const auto copy = [this] {
        const QString lines = S.PathName() + '\n' + report_->toPlainText() + '\n';
        QGuiApplication::clipboard()->setText(lines);
    };
    Control(addButton("BitBtn5", tr("&Copier tout"), copy, "edit-copy"))
        .tip(tr("Copier dans le presse papier"));
    setCloseOnly();
    rememberState();
}

void TDlg24::write(const QString& lines, const QColor& colour, bool bold)
{
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    // Moves to the end first, because the user may have placed the cursor elsewhere in the report.
    report_->moveCursor(QTextCursor::End);
    report_->textCursor().insertText(lines + '\n', format);
}

void TDlg24::check()
{
    // Leaving before the report is cleared keeps the previous result on screen when a field is
    // refused.
    if (!validateFields())
        return;
    const bool typed = step_.value<int>() == typedStep;
    // The radio value is the step itself, 400 for 4 mm; the typed one starts at 1, which keeps
    // zero out of the remainders in reportPin().
    const int step = typed ? otherStep_->ValeurI() : step_.value<int>();
    const QString stepText =
        typed ? tr("Autre valeur: %1 100ème de mm").arg(step) : millimetreText(step) + tr(" mm");

    report_->clear();
    write(windowTitle() + ": " + stepText + '\n', Qt::black, true);
    if (typed)
        remindOfSteps();

    // Sorts a copy, so the symbol keeps its own pin order.
    TListBro pins = S.LBr;
    TrierSelonOrdre(pins, 1);
    write(tr("Liste des broches du symbole ( %1 ): ").arg(pins.size()), Qt::black, true);
    int faults = 0;
    // reportPin() returns true for a pin on the grid, so the negation adds 1 for each pin off it.
    for (const TBroche& pin : pins)
        faults += !reportPin(pin, step);

    write();
    if (faults > 0)
        reportFaults(faults);
    else
        write(tr("Toutes les broches sont au pas ( %1 mm )").arg(millimetreText(step)),
              Qt::darkGreen, true);
    report_->moveCursor(QTextCursor::End);
}

bool TDlg24::reportPin(const TBroche& pin, int step)
{
    const QString name = tr("Broche %1 ( %2 ): ").arg(pin.Num, pin.Nom);
    // Both absolute coordinates must be multiples of the step: with 200, (600, 400) passes, while
    // (650, 400) leaves 50 and fails. Negative multiples also leave 0.
    if (pin.Pos.X % step == 0 && pin.Pos.Y % step == 0) {
        write(name + tr("OK"), Qt::darkGreen);
        return true;
    }
    // The origin only serves the second position shown; it has no part in the verdict.
    const TPoint relative = pin.Pos - Origine;
    write('\n' + name + tr("Non au pas"), Qt::red, true);
    write(tr("   Position absolue: [%1,%2]").arg(pin.Pos.X).arg(pin.Pos.Y), Qt::red);
    write(tr("   Position par rapport à l'origine du repère: [%1,%2]\n")
              .arg(millimetreText(relative.X), millimetreText(relative.Y)),
          Qt::red);
    return false;
}

void TDlg24::reportFaults(int count)
{
    write(tr("Nombre de broches non au pas: %1\n").arg(count), Qt::red, true);
    remindOfSteps();
    write(tr("Rappel 2: Pour mettre une broche au pas, dans Plenor: \n"
             "- 1 - Commande Accrochage: 4, 2 ou 1 mm\n"
             "- 2 - Commande Déplacer un objet: Saisir la broche\n"
             "- 3 - Repositionner la broche sur la grille"));
}

void TDlg24::remindOfSteps()
{
    write(tr("Rappel 1: Pour faciliter le raccordement des conducteurs\n"
             "aux broches du symbole dans Zarvel, les broches doivent\n"
             "être sur la grille, au pas de 4 mm, 2 mm, ou 1 mm.\n"
             "Les pas différents ou inférieurs sont très fortement déconseillés.\n"),
          Qt::red);
}

} // namespace quimbel
