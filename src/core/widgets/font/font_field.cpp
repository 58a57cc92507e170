/*
 * Shows a font as a line of text in a framed field and lets the user alter it by buttons, menu,
 * wheel or dialog. Buttons and menu share the same actions, and every edit works on a copy of
 * `police_` that is handed to `setPolice()`. That stores it, has `Actualiser()` derive the whole
 * display from the current state, and emits `changed()` only if the font differs. The free
 * functions at the end switch the small buttons on or off and describe a font in a plain label.
 */
#include "core/widgets/font/font_field.h"

#include "core/foundation/style/fonts.h"
#include "core/foundation/style/style_text.h"
#include "core/widgets/application/flat_shapes.h"
#include "core/widgets/application/icons.h"
#include "core/widgets/application/theme.h"
#include "core/widgets/color/color_dialog.h"
#include "core/widgets/font/font_dialog.h"
#include "core/widgets/font/font_sample.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace quimbel {
namespace {

constexpr int oneMillimetre = 100;
// Ten metres, in hundredths of a millimetre.
constexpr int tallestFont = 1'000'000;
constexpr int smallButtonSide = 22;
constexpr int narrowestDescription = 160;
// On the 0 to 255 scale of `qGray`. Colours at or above it would fade into a light field, so the
// description then uses the normal text colour.
constexpr int lightestReadable = 215;

// Read once by each constructor; changing it leaves existing fields as they are.
bool fontButtonsByDefault = true;

QString missingFontText(const TPolice& font)
{
    return font.Nom.trimmed().isEmpty()
               ? TSaisiePolice::tr("Police non définie (vide)")
               : font.Nom + ": " + TSaisiePolice::tr("Police non installée");
}

// The disabled group is left alone, so a disabled field still greys its text.
void setInk(QLabel* label, const QColor& ink)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, ink);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, ink);
    label->setPalette(palette);
}

} // namespace

TSaisiePolice::TSaisiePolice(const TOptionAfficher& offered, QWidget* parent)
    : Field(parent), police_(PoliceParDefaut()), offered_(offered), description_(new QLabel),
      sizeWarning_(new QLabel(tr("0 : Taille déconseillée"))), buttons_(new QWidget),
      menu_(new QMenu(this))
{
    setToolTip(tr("Roulette = Taille -/+"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    description_->setObjectName("LabP");
    description_->setTextFormat(Qt::PlainText);
    description_->setMinimumWidth(narrowestDescription);
    // A long description is cut off instead of widening the field.
    description_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    sizeWarning_->setObjectName("LabS");
    setTone(sizeWarning_, Tone::error);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(theme::spacing, 2, 2, 2);
    layout->setSpacing(0);
    layout->addWidget(description_, 1);
    layout->addWidget(sizeWarning_);
    layout->addWidget(buttons_);
    auto* strip = new QHBoxLayout(buttons_);
    strip->setContentsMargins({});
    strip->setSpacing(0);

    // Needs both layouts above, since `addButton()` fills the strip and the dialog button goes
    // into the outer one. `Actualiser()` must come later still, because it uses the actions
    // created here.
    buildCommands();
    setAfficherBtn(fontButtonsByDefault);
    Actualiser();
}

// The action joins the menu at once, so the order of the calls is the order of the menu entries.
QAction* TSaisiePolice::addCommand(const QString& text, const QString& iconName,
                                   std::function<void()> run)
{
    return menu_->addAction(iconName.isEmpty() ? QIcon() : icon(iconName), text, this,
                            guarded(std::move(run)));
}

void TSaisiePolice::buildCommands()
{
    QAction* dialog =
        addCommand(tr("Police..."), "view-more-horizontal-symbolic", [this] { openFontDialog(); });
    color_ = addCommand(tr("Couleur..."), {}, [this] { openColorDialog(); });
    menu_->addSeparator();

    const auto resizing = [this](const QString& text, const QString& iconName, int millimetres) {
        // Captures by value, because the command runs long after the arguments are gone.
        return addCommand(text, iconName,
                          [=, this] { ModifierTaille(millimetres * oneMillimetre); });
    };
    QAction* larger = resizing(tr("Taille +1 mm"), "format-font-size-more", 1);
    resizing(tr("Taille +2 mm"), {}, 2);
    QAction* smaller = resizing(tr("Taille -1 mm"), "format-font-size-less", -1);
    resizing(tr("Taille -2 mm"), {}, -2);
    menu_->addSeparator();

    const auto styling = [this](const QString& text, const QString& iconName, int bit) {
        QAction* toggle = addCommand(text, iconName, [this, bit] {
            TPolice font = police_;
            // Flips the bit in the font instead of reading the action's check mark, which
            // `Actualiser()` then sets from the font. Setting it there does not trigger the
            // command again.
            font.Style ^= bit;
            setPolice(font);
        });
        toggle->setCheckable(true);
        styles_.append({toggle, bit});
        return toggle;
    };
    addButton("BtnG", styling(tr("Gras"), "format-text-bold", fsBold));
    addButton("BtnI", styling(tr("Italique"), "format-text-italic", fsItalic));
    addButton("BtnS", styling(tr("Souligné"), "format-text-underline", fsUnderline));

    horizontal_ = addCommand(tr("Horizontale"), "text-horizontal", [this] { ModifierAngle(0); });
    vertical_ = addCommand(tr("Verticale"), "text-vertical", [this] { ModifierAngle(90); });
    horizontal_->setCheckable(true);
    vertical_->setCheckable(true);
    orientationButtons_ = {addButton("BtnH", horizontal_), addButton("BtnV", vertical_)};

    // Holding one of these down repeats the step after 700 ms, then every 100 ms.
    for (QToolButton* button : {addButton("BtnMoins", smaller), addButton("BtnPlus", larger)}) {
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(700);
        button->setAutoRepeatInterval(100);
    }
    addButton("BtnColor", color_);

    QToolButton* open = addButton("BtnDlg", dialog);
    layout()->addWidget(open); // It stays when the others are hidden.
    // The other buttons refuse focus, so this is the field's single tab stop, and focus given to
    // the field lands here.
    open->setFocusPolicy(Qt::TabFocus);
    setFocusProxy(open);
}

QToolButton* TSaisiePolice::addButton(const QString& name, QAction* command)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    // The button takes icon, check mark and enabled state from its action, so updating the action
    // updates menu and button together. Visibility is the button's own.
    button->setDefaultAction(command);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize({16, 16});
    button->setFixedSize(smallButtonSide, smallButtonSide);
    buttons_->layout()->addWidget(button);
    return button;
}

void TSaisiePolice::setPolice(const TPolice& font)
{
    const bool differs = font != police_;
    police_ = font;
    // Needed even when nothing differs: clicking the orientation already in force unchecks its
    // action, and this checks it again.
    Actualiser();
    if (differs)
        emit changed();
}

void TSaisiePolice::setAfficher(const TOptionAfficher& offered)
{
    offered_ = offered;
    Actualiser();
}

void TSaisiePolice::setModeApercu(TModeApercu mode)
{
    mode_ = mode;
    Actualiser();
}

void TSaisiePolice::setSansInfoFontColor(bool colourless)
{
    colourless_ = colourless;
    Actualiser();
}

void TSaisiePolice::setAfficherBtn(bool shown)
{
    buttons_->setHidden(!shown);
}

void TSaisiePolice::ModifierTaille(int change)
{
    TPolice font = police_;
    // Clamping first makes a negative height count as 0 and keeps the sum far from overflow for
    // the steps used here. The result stops at 0: 150 less 200 gives 0, which brings up the size
    // warning.
    font.Haut = std::max(0, std::clamp(font.Haut, 0, tallestFont) + change);
    setPolice(font);
}

void TSaisiePolice::ModifierNom(const QString& name)
{
    TPolice font = police_;
    font.Nom = name;
    setPolice(font);
}

void TSaisiePolice::ModifierAngle(int angle)
{
    TPolice font = police_;
    font.Angle = angle;
    setPolice(font);
}

QString TSaisiePolice::description() const
{
    // Tested before the installed check, so a colourless field does not report a missing face;
    // `Actualiser()` follows the same rule.
    if (colourless_)
        return "[ " + TexteInfoPoliceSansCouleur(police_) + " ]";
    if (!EstPoliceInstallee(police_.Nom))
        return missingFontText(police_);
    const QString text = TexteInfoPolice(police_);
    return text.endsWith(", ") ? text.chopped(2) : text; // A plain font has no style to name.
}

void TSaisiePolice::Actualiser()
{
    const bool missing = !colourless_ && !EstPoliceInstallee(police_.Nom);
    // A colourless field shows the face whatever the mode; otherwise the simple mode keeps the
    // interface font.
    const bool faithful = !missing && (colourless_ || mode_ == TModeApercu::maFidele);
    const QColor own = police_.Color.toQColor();
    // Pure yellow has a grey value of 215, so it is already too light and falls back to the text
    // colour.
    const bool inColour = faithful && !colourless_ && qGray(own.rgb()) < lightestReadable;

    QFont shown = faithful ? sampleFont(police_) : font();
    // The description keeps the field's own text size; the font's height appears only in words.
    shown.setPointSizeF(font().pointSizeF());
    shown.setBold(shown.bold() || missing);
    description_->setFont(shown);
    description_->setText(description());
    setInk(description_, missing ? QColor(theme::error) : inColour ? own : QColor(theme::text));
    sizeWarning_->setHidden(colourless_ || police_.Haut != 0);

    color_->setIcon(colorSwatch(police_.Color, {16, 16}));
    // This state combines both conditions, and `openFontDialog()` and `mousePressEvent()` read it
    // as the permission to change the colour.
    color_->setEnabled(offered_.Couleur && !colourless_);
    for (const auto& [toggle, bit] : styles_)
        toggle->setChecked(police_.Style & bit);
    // At an angle such as 45 neither orientation is checked.
    horizontal_->setChecked(police_.Angle == 0);
    vertical_->setChecked(police_.Angle == 90);
    // The horizontal command stays usable in the menu even when orientation is not offered.
    vertical_->setEnabled(offered_.OrientationV);
    for (QToolButton* button : orientationButtons_)
        button->setHidden(!offered_.OrientationV);
}

void TSaisiePolice::openFontDialog()
{
    TOptionAfficher offered = offered_;
    offered.Couleur = color_->isEnabled();
    TDlgPolice dialog(this, police_, offered, context);
    if (!dialog.run())
        return;
    setPolice(dialog.Police());
    // Emitted after the font is stored, so a receiver reads the new one, and also when the font
    // itself did not change.
    if (dialog.isCBoxChecked())
        emit cboxChecked();
}

void TSaisiePolice::openColorDialog()
{
    TPolice font = police_;
    // Without a chosen colour the old one is set again, which emits nothing.
    font.Color = chooseColor(this, font.Color).value_or(font.Color);
    setPolice(font);
}

void TSaisiePolice::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    flat::drawPanel(&painter, rect(), palette().base().color(),
                    isEnabled() ? theme::border : theme::faintBorder);
}

void TSaisiePolice::mousePressEvent(QMouseEvent* event)
{
    // A disabled button passes its press on to this field, where it would otherwise open a dialog.
    if (buttons_->isVisible() && buttons_->geometry().contains(event->pos()))
        return; // On a disabled button.
    if (event->button() == Qt::LeftButton)
        openFontDialog();
    else if (event->button() == Qt::MiddleButton && color_->isEnabled())
        openColorDialog();
}

void TSaisiePolice::wheelEvent(QWheelEvent* event)
{
    // Fine wheels and touchpads send fractions of a notch, which is 120 units. Three events of 50
    // add up to 150: one step is applied and 30 is carried over. Division and remainder both round
    // towards zero, so turning back works alike.
    wheelRest_ += event->angleDelta().y();
    ModifierTaille(wheelRest_ / QWheelEvent::DefaultDeltasPerStep * wheelStep_);
    wheelRest_ %= QWheelEvent::DefaultDeltasPerStep;
}

void TSaisiePolice::contextMenuEvent(QContextMenuEvent* event)
{
    menu_->exec(event->globalPos());
}

void AfficherBoutonsSaisiePolice(QWidget* window, bool shown)
{
    for (TSaisiePolice* field : window->findChildren<TSaisiePolice*>())
        field->setAfficherBtn(shown);
}

void setFontButtonsByDefault(bool shown)
{
    fontButtonsByDefault = shown;
}

void AfficherPolicePanneau(QLabel* panel, const TPolice& font, TColor background)
{
    const bool installed = EstPoliceInstallee(font.Nom);
    // Keeps a font name that looks like markup from being interpreted.
    panel->setTextFormat(Qt::PlainText);
    panel->setText(installed ? TexteInfoPoliceCrochets(font) : missingFontText(font));
    // A missing face cannot be shown, so the message appears in bold white on the error colour.
    if (installed)
        showSample(panel, font, background);
    else
        showSample(panel, {.Color = clWhite, .Style = fsBold}, TColor::fromQColor(theme::error));
}

} // namespace quimbel
