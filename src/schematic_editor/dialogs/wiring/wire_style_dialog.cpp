/*
 * Edits a wire type through two sets of the same controls, one for the screen and one for paper.
 * Look::build() creates a set, show() fills it from a type and read() turns it back into one. The
 * samples call CaracEcran() or CaracImp() whenever they paint, so they show the values that a
 * caller would get. The look on paper has no name of its own: its designation carries the flag
 * that says whether it is used.
 */
#include "schematic_editor/dialogs/wiring/wire_style_dialog.h"

#include "core/foundation/options/editor_options.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/render/paint_context.h"
#include "schematic_editor/dialogs/wiring/wire_sample.h"
#include "schematic_editor/options/color_roles.h"

namespace quimbel::zarvel {

namespace {

constexpr int dashUnit = 100; ///< Dashes are entered in whole millimetres.

// Both the stored flag and the constructor's test for it come from here, so the two cannot drift
// apart.
QString printFlag(bool printedDifferently)
{
    return TexteBooleen(printedDifferently, BooleanWords::ON);
}

} // namespace

// `suffix` keeps the control names of the two looks apart, as in "SN0" and "SN0Imp".
void TDlg158::Look::build(const Form& form, const QString& suffix, const QString& widthUnit)
{
    style = form.combo("CoB1" + suffix, tr("Style"));
    // Rows are added in the order of the style codes, so row and code are the same number. show()
    // and read() convert between them by a plain cast and rely on this.
    for (int code = 0; code <= int(TStyloStyle::pPointBiColor); ++code)
        style->addItem(TexteStyloStyle(TStyloStyle(code), true));
    colour = form.color("CP0" + suffix, tr("Couleur"));
    width = form.number(
        "SN0" + suffix, tr("Epaisseur"),
        {.min = 1, .max = 1000, .value = 20, .step = 5, .unit = widthUnit, .defaultValue = 20});

    dashTitle = form.heading(tr("Pointillé")).named("Lab3" + suffix);
    for (const int run : {1, 2}) {
        dashLengths[run - 1] =
            form.number(QString("SNL%1").arg(run) + suffix, tr("Largeur%1").arg(run),
                        {.min = 1, .max = 100, .value = 5, .unit = "mm", .defaultValue = 5});
    }
    for (const int run : {1, 2})
        dashColours[run - 1] =
            form.color(QString("CP%1").arg(run) + suffix, tr("Couleur %1").arg(run));
}

void TDlg158::Look::show(const TCaracFil& type) const
{
    // A style code past the end of the list selects the last row.
    style->setCurrentIndex(std::min(int(type.StyleL), style->count() - 1));
    colour->setColor(type.Color);
    width->setValeurI(type.Width);
    // The division drops fractions of a millimetre: a stored 550 is shown as 5, and read() gives
    // back 500.
    dashLengths[0]->setValeurI(type.CaracP.Largeur1 / dashUnit);
    dashLengths[1]->setValeurI(type.CaracP.Largeur2 / dashUnit);
    dashColours[0]->setColor(type.CaracP.Color1);
    dashColours[1]->setColor(type.CaracP.Color2);
}

// The values are passed by position, so their order has to follow that of TCaracFil and of its
// dash part.
TCaracFil TDlg158::Look::read(const QString& designation) const
{
    return {designation,
            width->ValeurI(),
            colour->Color(),
            TStyloStyle(style->currentIndex()),
            {dashLengths[0]->ValeurI() * dashUnit, dashLengths[1]->ValeurI() * dashUnit,
             dashColours[0]->Color(), dashColours[1]->Color()}};
}

TDlg158::TDlg158(QWidget* parent, const EditorOptions& options, TTipeCableFil kind,
                 const TCaracFil& onScreen, const std::optional<TCaracFil>& onPaper)
    : FormDialog(parent, "Dlg158",
                 (kind == TTipeCableFil::cable ? tr("Personnaliser un câble [%1]")
                                               : tr("Personnaliser un conducteur [%1]"))
                     .arg(onScreen.Designation))
{
    setHelpTopic("Dlg158_PersonnaliserConducteur");
    const Form columns = form().row();
    const Form screen = columns.group(tr("Caractéristique ( Affichage écran )"));
    designation_ = screen.text("Edit1", tr("Désignation"), {.value = onScreen.Designation});
    screen_.build(screen, {}, tr("1/100 mm"));
    screen_.show(onScreen);
    screen.heading(tr("Aperçu ( écran )"));
    addSample(screen, "ImE", options.Couleur[ColorRole::background],
              [this] { return CaracEcran(); });

    const Form paper = columns.group(tr("Caractéristique ( Impression )"));
    // Without a type for paper the box is unchecked and disabled, and the look on paper below
    // starts from the screen's type.
    printDifferently_ = paper.check("CBImp", tr("Imprimer différemment "))
                            .set(onPaper && onPaper->Designation == printFlag(true))
                            .enabled(onPaper.has_value());
    printDifferently_->setMinimumHeight(designation_->sizeHint().height());
    const Form paperLook = paper.column();
    paper_.build(paperLook, "Imp", tr("100ème de mm"));
    paper_.show(onPaper.value_or(onScreen));
    enableWhen(printDifferently_, paperLook);
    paper.heading(tr("Aperçu ( impression )"));
    // While the box is unchecked, this sample shows the screen's type on white.
    addSample(paper, "IMI", clWhite,
              [this] { return printDifferently_->isChecked() ? CaracImp() : CaracEcran(); });

    // Hooked up only once both looks are filled; the refresh() that follows then sets the initial
    // state of the dash controls.
    onAnyChange(this, [this] { refresh(); });
    refresh();
}

// `type` is a function and not a value because the sample must read the controls afresh at each
// paint.
void TDlg158::addSample(const Form& form, const QString& name, TColor background,
                        std::function<TCaracFil()> type)
{
    const auto paintSteps = [type](QPainter& painter) {
        paintWireRun(PaintContext(painter, {}),
                     {{400, 600}, {4000, 600}, {4000, 1200}, {8000, 1200}}, type());
    };
    TScrollBoxPaint* sample = form.add(new TScrollBoxPaint(paintSteps), name);
    sample->Effacer(background);
    sample->setFixedSize(422, 92);
}

// Fits the screen's controls to the style. pPointPerso opens the two dash lengths and keeps the
// main colour; pPointBiColor opens the lengths and both dash colours, and disables the main
// colour.
void TDlg158::refresh()
{
    const TStyloStyle style = CaracEcran().StyleL;
    const bool twoColours = style == TStyloStyle::pPointBiColor;
    const bool ownDashes = twoColours || style == TStyloStyle::pPointPerso;
    screen_.colour->setEnabled(!twoColours);
    screen_.dashTitle->setEnabled(ownDashes);
    screen_.dashTitle->setText(ownDashes ? TexteStyloStyle(style, true) : tr("Pointillé"));
    for (const int run : {0, 1}) {
        screen_.dashLengths[run]->setEnabled(ownDashes);
        screen_.dashColours[run]->setEnabled(twoColours);
    }
    // Finding the samples as children of the dialog reaches both of them without a member for
    // either.
    for (TScrollBoxPaint* sample : findChildren<TScrollBoxPaint*>())
        sample->update();
}

TCaracFil TDlg158::CaracEcran() const
{
    return screen_.read(designation_->text());
}

TCaracFil TDlg158::CaracImp() const
{
    return paper_.read(printFlag(printDifferently_->isChecked()));
}

} // namespace quimbel::zarvel
