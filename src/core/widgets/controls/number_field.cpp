/*
 * Implements a number entry made of a line edit, two step buttons and a unit label. The text in
 * the edit is the only store of the current value: reading parses and checks it anew, and stepping
 * or writing replaces it. One check, entryFault, decides what counts as valid, and the accessors
 * differ in what they return when it fails. Changes to the options go through refresh, which
 * updates width, unit and tooltip but leaves the entered text alone.
 */
#include "core/widgets/controls/number_field.h"

#include "core/foundation/geometry/arithmetic.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/number_text.h"
#include "core/widgets/application/theme.h"
#include "core/widgets/form/binding.h"
#include "core/widgets/form/control_traits.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace quimbel {
namespace {

// Milliseconds a step button must be held before it repeats; the next constant is the pause
// between repeats.
constexpr int repeatDelay = 700;
constexpr int repeatInterval = 100;
constexpr int hintDecimals = 3;
constexpr int stepButtonWidth = 22;
constexpr int fewestDigitsShown = 6;
/// A bound as large as the largest real would make the field wider than any screen.
constexpr int mostDigitsShown = 16;
/// 0.1 + 0.2 must still reach a maximum of 0.3.
constexpr double stepTolerance = 1e-9;

} // namespace

TSaisieNombre::TSaisieNombre(const QString& caption, const NumberOptions& options, QWidget* parent)
    : Field(parent), caption_(caption), options_(options), edit_(new QLineEdit(this)),
      minus_(makeStepButton("minus", "−", &TSaisieNombre::Enlever)),
      plus_(makeStepButton("plus", "+", &TSaisieNombre::Ajouter)), unit_(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    layout->addWidget(edit_);
    layout->addWidget(minus_);
    layout->addWidget(plus_);
    layout->addWidget(unit_);
    unit_->setTextFormat(Qt::PlainText);
    unit_->setIndent(theme::radius);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    edit_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit_->installEventFilter(this);
    setFocusProxy(edit_);
    refresh();
    // Without a given value the field starts at the number nearest to zero within its range: 5 for
    // 5..10, and -2 for -10..-2.
    display(options.value.value_or(std::max(options.min, std::min(0.0, options.max))));
    if (options.defaultValue)
        SetValeursHint(options.value, options.defaultValue);

    // Connected after the first display, so that building the field emits no change.
    connect(edit_, &QLineEdit::textChanged, this, &Field::changed);
    addRule(this, [this] { return fault(); });
}

QToolButton* TSaisieNombre::makeStepButton(const QString& name, const QString& sign,
                                           void (TSaisieNombre::*step)(double))
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setText(sign);
    // Clicking a step button leaves the keyboard focus where it is.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(stepButtonWidth);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(repeatDelay);
    button->setAutoRepeatInterval(repeatInterval);
    // The step is read from the options at each click rather than fixed when the button is made.
    connect(button, &QToolButton::clicked, this, [this, step] { (this->*step)(options_.step); });
    return button;
}

void TSaisieNombre::setTexte1(const QString& caption)
{
    caption_ = caption;
    setCaption(this, caption);
}

void TSaisieNombre::setUnit(const QString& unit)
{
    options_.unit = unit;
    refresh();
}

// The entered text is not adjusted, so a value that was valid may fail the next check.
void TSaisieNombre::setRange(double min, double max)
{
    options_.min = min;
    options_.max = max;
    refresh();
}

void TSaisieNombre::setDecimals(int decimals)
{
    options_.decimals = decimals;
    refresh();
}

void TSaisieNombre::setButtonsVisible(bool visible)
{
    minus_->setVisible(visible);
    plus_->setVisible(visible);
}

void TSaisieNombre::SetValeursHint(double defaultValue)
{
    // Takes the number now in the field as the initial value, or the minimum if the entry is
    // invalid.
    SetValeursHint(ValeurR(), defaultValue);
}

void TSaisieNombre::SetValeursHint(std::optional<double> initial,
                                   std::optional<double> defaultValue)
{
    initialValue_ = initial;
    options_.defaultValue = defaultValue;
    refresh();
}

QString TSaisieNombre::Hint() const
{
    const bool real = Mode() == TModeSN::mReal;
    const auto shown = [real](double value) { return ReelEnTexte(real ? hintDecimals : 0, value); };
    const QString& unit = options_.unit;

    QString hint = options_.hint.isEmpty() ? QString() : options_.hint + '\r';
    hint += tr("Intervalle valide: ") + tr("De %1 à %2")
                                            .arg(ReelEnTexte(hintDecimals, options_.min),
                                                 ReelEnTexte(hintDecimals, options_.max));
    if (!unit.isEmpty())
        hint += ' ' + unit;
    if (initialValue_)
        hint += tr("\rValeur initiale: ") + shown(*initialValue_);
    if (options_.defaultValue)
        hint += tr("\rValeur par défaut: ") + shown(*options_.defaultValue);
    hint += real ? tr("\rType: Réel, %1 décimale(s)").arg(options_.decimals) : tr("\rType: Entier");
    return hint + (unit.isEmpty() ? tr(" ( sans unité )") : tr(", Unité: ") + unit);
}

void TSaisieNombre::refresh()
{
    const int digits =
        int(std::max(ReelEnTexte(0, options_.min).size(), ReelEnTexte(0, options_.max).size()));
    // Two digits and one decimal make 3, which is raised to 6; the 6 to 16 characters are then
    // measured as zeros.
    const int shown = std::clamp(digits + options_.decimals, fewestDigitsShown, mostDigitsShown);
    edit_->setFixedWidth(fontMetrics().horizontalAdvance('0') * shown + 2 * theme::padding);
    unit_->setText(options_.unit);
    unit_->setHidden(options_.unit.isEmpty());
    setPlainToolTip(edit_, Hint());
}

std::optional<double> TSaisieNombre::parsed() const
{
    QString text = edit_->text();
    // Only the first comma becomes a point: "1,5" is read as 1.5, while "1,2,3" still fails to
    // convert.
    if (const qsizetype comma = text.indexOf(','); comma >= 0)
        text[comma] = '.';
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<double> TSaisieNombre::number() const
{
    // Uses entryFault rather than fault, so a disabled field's text is checked as well.
    return entryFault({}).isEmpty() ? parsed() : std::nullopt;
}

int TSaisieNombre::ValeurI() const
{
    return roundToInt(ValeurR());
}

double TSaisieNombre::ValeurR() const
{
    // An invalid entry gives the minimum, so callers that must notice a bad entry should use
    // number() instead.
    return number().value_or(options_.min);
}

int TSaisieNombre::hundredths() const
{
    return roundToInt(ValeurR() * 100);
}

double TSaisieNombre::ValeurPourSomme() const
{
    // A disabled or invalid field adds nothing to a total, even where its minimum is not zero.
    return isEnabled() ? number().value_or(0) : 0;
}

int TSaisieNombre::ValeurI_Absolue() const
{
    // Neither the range nor the enabled state is looked at here; only text that is no whole
    // number, such as "2.5", falls back to the minimum.
    bool isInteger = false;
    const int value = edit_->text().toInt(&isInteger);
    return isInteger ? value : roundToInt(options_.min);
}

void TSaisieNombre::setValeurR(double value)
{
    // A value outside the range is dropped, not clamped: with a maximum of 10, adding 3 to 9
    // leaves 9.
    if (value >= options_.min - stepTolerance && value <= options_.max + stepTolerance)
        display(value);
}

// Does not check the range, so writeControl can show an out-of-range value, which entryFault then
// reports.
void TSaisieNombre::display(double value)
{
    edit_->setText(ReelEnTexte(options_.decimals, value));
}

void TSaisieNombre::Ajouter(double amount)
{
    const std::optional<double> value = number();
    // From an invalid entry a step up goes to the maximum, and a step down in Enlever to the
    // minimum.
    setValeurR(value ? *value + amount : options_.max);
}

void TSaisieNombre::Enlever(double amount)
{
    const std::optional<double> value = number();
    setValeurR(value ? *value - amount : options_.min);
}

QString TSaisieNombre::fault(const QString& context) const
{
    // A disabled field has no fault, whatever its text.
    return isEnabled() ? entryFault(context) : QString();
}

// Returns the first fault found, or an empty text. The tests on characters come before the
// conversion: "2.5" in an integer field would convert well and could lie within the range, so it
// has to be refused by its point.
QString TSaisieNombre::entryFault(const QString& context) const
{
    const QString text = edit_->text();
    const QString name = caption_.isEmpty() ? reportLabel(this) : caption_;
    const auto brief = [&](const QString& reason) -> QString {
        return (context.isEmpty() ? context : context + ": ") + reason + ": \"" + name + '"';
    };
    const auto detailed = [&](const QString& reason) -> QString {
        const QString invalid = tr("Valeur non valide");
        const QString unit = options_.unit.isEmpty() ? QString() : ' ' + options_.unit;
        return name + ": " + text + unit + ": " + invalid + ".\r\r" + brief(invalid) + "\r\r( " +
               reason + ": " + Hint() + " )";
    };

    if (text.isEmpty())
        return brief(tr("Valeur non définie"));
    if (options_.min >= 0 && text.contains('-'))
        return detailed(tr("Nombre négatif interdit"));
    if (Mode() == TModeSN::mLongint && (text.contains(',') || text.contains('.')))
        return detailed(tr("Nombre réel interdit"));
    const std::optional<double> value = parsed();
    if (!value)
        return brief(tr("Valeur non valide"));
    if (*value < options_.min || *value > options_.max)
        return detailed(tr("Nombre hors limite"));
    return {};
}

// With showWarning false the check is silent; otherwise the field is revealed before the message
// that names it.
bool TSaisieNombre::ValeurValide(bool showWarning, const QString& context) const
{
    const QString message = fault(context);
    if (showWarning && !message.isEmpty()) {
        revealControl(edit_);
        AfficherMessage(message);
    }
    return message.isEmpty();
}

bool TSaisieNombre::accepts(QChar typed) const
{
    if (typed == ',' || typed == '.')
        return Mode() == TModeSN::mReal;
    if (typed == '-')
        return options_.min < 0;
    // Unprintable characters such as Backspace pass, so that editing keys keep working.
    return (typed >= '0' && typed <= '9') || !typed.isPrint();
}

bool TSaisieNombre::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Returning false lets the edit handle the key, and true swallows it. Up and Down step the
    // value, Ctrl shortcuts pass, and a refused character only beeps. Pasted text is not filtered
    // here, which is why entryFault tests the characters again.
    if (key->key() == Qt::Key_Up)
        Ajouter(options_.step);
    else if (key->key() == Qt::Key_Down)
        Enlever(options_.step);
    else if (key->text().isEmpty() || key->modifiers() & Qt::ControlModifier ||
             accepts(key->text()[0]))
        return false;
    else
        QApplication::beep();
    return true;
}

void writeControl(TSaisieNombre* field, int value)
{
    // The field shows the stored integer divided by the scale: with a scale of 100, 250 appears as
    // 2.5, and readControl turns it back into 250.
    writeControl(field, double(value) / field->options().scale);
}

void writeControl(TSaisieNombre* field, double value)
{
    field->display(value);
    // The written value becomes the initial value in the tooltip, but only for fields that also
    // have a default.
    if (field->options().defaultValue)
        field->SetValeursHint(value, field->options().defaultValue);
}

void readControl(const TSaisieNombre* field, int& value)
{
    // An invalid entry leaves the caller's variable untouched. Rounding matters: 0.29 * 100 comes
    // out just under 29 in floating point, and cutting it off would give 28.
    if (const std::optional<double> entered = field->number())
        value = roundToInt(*entered * field->options().scale);
}

void readControl(const TSaisieNombre* field, double& value)
{
    value = field->number().value_or(value);
}

} // namespace quimbel
