/*
 * Lets the user pick a font through controls whose current state is the single record of the
 * choice: `Police()` rebuilds the font from them whenever it is asked for. A change in a control
 * leads to `refresh()`, which restyles the two sample labels and schedules a repaint of the scaled
 * preview. Entering a sample with the mouse switches the preview between screen and print, while
 * the wheel and zoom buttons change only its scale. Heights and grid steps are in hundredths of a
 * millimetre, the scale in pixels per millimetre.
 */
#include "core/widgets/font/font_dialog.h"

#include "core/foundation/program/identity.h"
#include "core/foundation/style/font_mapping.h"
#include "core/foundation/style/fonts.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/widgets/controls/paint_box.h"
#include "core/widgets/font/font_sample.h"

#include <QEvent>
#include <QPainter>

namespace quimbel {
namespace {

// Marks the choice whose angle comes from the number field. Being negative, it cannot be taken for
// the real angles 0 and 90 that the other two buttons carry.
constexpr int freeAngle = -1;
constexpr int smallestScale = 2;
constexpr int largestScale = 200;
constexpr QSize fontPreviewSize(280, 190);
constexpr int sampleHeight = 26;

// Centres on x = 0 of the painter's current coordinates, so the caller translates and rotates
// first. `drawText` places the baseline, hence the ascent added to `top`.
void drawCentred(QPainter& painter, double top, const QString& text)
{
    const QFontMetricsF metrics(painter.font());
    painter.drawText(QPointF(-metrics.horizontalAdvance(text) / 2, top + metrics.ascent()), text);
}

} // namespace

TDlgPolice::TDlgPolice(QWidget* parent, const TPolice& font, const TOptionAfficher& offered,
                       const FontContext& context)
    : TDlgPolice(parent, "DlgPolice", false, font, offered, context)
{
}

TDlgPolice::TDlgPolice(QWidget* parent, const QString& name, bool paged, const TPolice& font,
                       const TOptionAfficher& offered, const FontContext& context)
    : FormDialog(parent, name, tr("Police")), initial_(font), context_(context)
{
    setHelpTopic("Dlg_Police");
    // Both defaults must be in place before `buildPreview()`, which writes the grid step and the
    // sample text into labels.
    if (context_.PasGrille <= 0)
        context_.PasGrille = FontContext().PasGrille;
    if (context_.TexteEx.isEmpty())
        context_.TexteEx = tr("Exemple de police  -  ") + NomLogiciel();

    // Without pages the controls go straight into the dialog's own form.
    const Form page = paged ? addPage(tr("Police")) : form();
    const Form sides = page.row();
    const Form settings = sides.column();
    buildFont(settings);
    buildOrientation(settings, offered);
    buildPreview(sides.column());
    page.label(tr("Actuellement: ") + TexteInfoPolice(font), Tone::muted).named("LabInitial");
    extra_ = page.check("CBox", context.TexteCBox);
    extra_->setHidden(!offered.CBox);
    // Disabling the parent also disables the colour panel inside it.
    color_->parentWidget()->setEnabled(offered.Couleur);
    colorName_->setHidden(!offered.Couleur);

    // The controls were filled before this call, so the first display needs its own `refresh()`.
    onAnyChange(this, [this] { refresh(); });
    refresh();
}

void TDlgPolice::buildFont(const Form& column)
{
    const Form group = column.group(tr("Police"));
    face_ = group.combo("ComboBox1", tr("Nom"), availableFontNames());
    face_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // A missing face stays on offer, so that changing the size does not replace it.
    if (!initial_.Nom.trimmed().isEmpty() &&
        face_->findText(initial_.Nom, Qt::MatchFixedString) < 0)
        face_->insertItem(0, initial_.Nom);
    // The match ignores case, so "arial" selects "Arial" and `Police()` then returns the spelling
    // of the list. A blank name that matches nothing gives -1, which becomes the first entry.
    face_->setCurrentIndex(std::max(0, face_->findText(initial_.Nom, Qt::MatchFixedString)));
    if (!context_.TexteIn.isEmpty())
        group.note("( " + context_.TexteIn + " )").named("LabInfo");

    size_ = group.millimetres("SN1", tr("Taille"), {.min = 1, .max = 255, .defaultValue = 3});
    size_.set(initial_.Haut);
    const Form style = group.row(tr("Style"));
    bold_ = style.check("CB1", tr("Gras"), initial_.Style & fsBold);
    italic_ = style.check("CB2", tr("Italique"), initial_.Style & fsItalic);
    underline_ = style.check("CB3", tr("Souligné"), initial_.Style & fsUnderline);
    const Form colour = group.row(tr("Couleur"));
    color_ = colour.color("ColorPanel", {}).set(initial_.Color);
    colorName_ = colour.label({}, Tone::muted).named("LabColor");
    colour.stretch();
}

void TDlgPolice::buildOrientation(const Form& column, const TOptionAfficher& offered)
{
    const Form group = column.group(tr("Orientation"));
    orientation_ = group.radios({}, {},
                                {{0, tr("Horizontale"), "RB1"},
                                 {90, tr("Verticale"), "RB2"},
                                 {freeAngle, tr("Autre"), "RB3"}},
                                Qt::Horizontal);
    angle_ = group.number("SN2", tr("Angle"),
                          {.max = 360, .value = 45, .step = 5, .unit = "°", .defaultValue = 45});
    // Only exactly 0 and 90 have a button of their own; any other angle selects the free choice
    // and is brought into 0 to 359. For example -30 becomes 330, and 450 becomes 90 but stays
    // under the free choice.
    const bool square = initial_.Angle == 0 || initial_.Angle == 90;
    orientation_.set(square ? initial_.Angle : freeAngle);
    if (!square)
        angle_.set((initial_.Angle % 360 + 360) % 360);

    // Disabling a button does not uncheck it, so a font whose orientation is not offered still
    // opens with that orientation selected.
    orientation_->button(0)->setEnabled(offered.OrientationV);
    orientation_->button(90)->setEnabled(offered.OrientationV);
    orientation_->button(freeAngle)->setEnabled(offered.OrientationX);
    angle_.enabledBy(orientation_->button(freeAngle));
}

void TDlgPolice::buildPreview(const Form& column)
{
    const Form group = column.group(tr("Aperçu écran"));
    previewFrame_ = group.box().named("LabAp");
    const auto sample = [&](const QString& name, const QString& caption) {
        const auto label = group.info(name, caption, context_.TexteEx);
        label->setFrameShape(QFrame::StyledPanel);
        label->setAlignment(Qt::AlignCenter);
        // The fixed height and ignored width keep the layout still, whatever face or text the
        // sample shows.
        label->setFixedHeight(sampleHeight);
        label->setMinimumWidth(1);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Lets `eventFilter()` see the mouse enter the label.
        label->installEventFilter(this);
        return label;
    };
    screenSample_ = sample("PPolice1", tr("Aperçu écran"));
    printSample_ = sample("PPolice2", tr("Aperçu impression"));

    // The callback runs at each repaint and reads the members then, so a change needs only
    // `update()`.
    preview_ = group.add(new TScrollBoxPaint([this](QPainter& painter) { paintPreview(painter); }),
                         "Image");
    preview_->setMinimumSize(fontPreviewSize);
    connect(preview_, &TScrollBoxPaint::wheelTurned, this, &TDlgPolice::zoom);

    const Form bar = group.row();
    gridStep_ = bar.label(tr("Grille: ") + millimetreText(context_.PasGrille) + " mm", Tone::muted);
    bar.stretch();
    bar.iconButton("BitBtn4", "zoom-out", tr("Zoom -"), [this] { zoom(-1); });
    bar.iconButton("BitBtn5", "zoom-in", tr("Zoom+"), [this] { zoom(1); });
}

// The value of a square orientation is the angle itself; the number field counts only under the
// free choice. The style is put together from the three check boxes alone.
TPolice TDlgPolice::Police() const
{
    const int orientation = orientation_->value();
    return {.Nom = face_->currentText(),
            .Haut = size_->hundredths(),
            .Angle = orientation == freeAngle ? angle_->ValeurI() : orientation,
            .Color = color_->Color(),
            .Style = (bold_->isChecked() ? fsBold : 0) | (italic_->isChecked() ? fsItalic : 0) |
                     (underline_->isChecked() ? fsUnderline : 0)};
}

void TDlgPolice::refresh()
{
    const TPolice font = Police();
    showSample(screenSample_, font, context_.CouleurApercuEcran);
    showSample(printSample_, font, clWhite);
    colorName_.set("( " + TexteCouleur(font.Color) + " )");
    previewFrame_->setTitle(onScreen_ ? tr("Aperçu écran") : tr("Aperçu impression"));
    // The step is told only while `paintPreview()` draws the grid.
    gridStep_->setHidden(!onScreen_);
    preview_->update();
}

// Neither samples nor texts depend on the scale, so a repaint is enough. From the initial 6, four
// steps down reach the limit of 2.
void TDlgPolice::zoom(int steps)
{
    scale_ = std::clamp(scale_ + steps, smallestScale, largestScale);
    preview_->update();
}

bool TDlgPolice::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the label changes nothing: the preview keeps its mode until the other sample is
    // entered. The event still goes on to the base class.
    if (event->type() == QEvent::Enter && (watched == screenSample_ || watched == printSample_)) {
        onScreen_ = watched == screenSample_;
        refresh();
    }
    return FormDialog::eventFilter(watched, event);
}

void TDlgPolice::paintPreview(QPainter& painter) const
{
    const QRect area = preview_->area();
    painter.fillRect(area, (onScreen_ ? context_.CouleurApercuEcran : clWhite).toQColor());
    // With a step of 500 and a scale of 6 the dots lie 30 pixels apart. The floor of 2 keeps the
    // loops advancing when the division gives 0, and leaves gaps between the dots.
    const int step = std::max(2, context_.PasGrille * scale_ / 100);
    for (int y = 0; onScreen_ && y <= area.height(); y += step) {
        for (int x = 0; x <= area.width(); x += step)
            painter.fillRect(x, y, 1, 1, Qt::black);
    }

    const TPolice font = Police();
    // A height of 300 at 6 pixels per millimetre is drawn 18 pixels high.
    const double height = font.Haut * scale_ / 100.0;
    painter.setFont(qtFontOf(font, height));
    painter.setPen(font.Color.toQColor());
    // The two lines turn together, or at a right angle they would fall on each other.
    painter.translate(QRectF(area).center());
    // Qt turns clockwise for positive angles; the minus sign makes the font's angle
    // counter-clockwise, so 90 reads upwards.
    painter.rotate(-font.Angle);
    // The tops are placed so that two lines of this height lie evenly about the centre: at 18
    // pixels they span -27 to -9 and 9 to 27.
    drawCentred(painter, -1.5 * height, context_.TexteEx);
    drawCentred(painter, 0.5 * height, TexteInfoPolice(font));
}

} // namespace quimbel
