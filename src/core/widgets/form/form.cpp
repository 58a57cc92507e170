#include "core/widgets/form/form.h"

#include "core/widgets/application/icons.h"
#include "core/widgets/application/theme.h"
#include "core/widgets/controls/alignment_combo.h"
#include "core/widgets/controls/forbidden_characters.h"
#include "core/widgets/form/form_layout.h"

#include <QButtonGroup>

namespace quimbel {
namespace {

constexpr int indentation = 24;
constexpr int narrowestCombo = 120;
constexpr int narrowestText = 180;
constexpr int narrowestParagraph = 260;

/// A list or memo that asks for a given number of lines, where Qt would ask for a dozen.
template <typename View>
class WithLines : public View {
public:
    explicit WithLines(int lines) : lines_(lines) {}

    QSize sizeHint() const override
    {
        return {View::sizeHint().width(), this->fontMetrics().lineSpacing() * lines_ + 12};
    }

    QSize minimumSizeHint() const override { return View::minimumSizeHint().boundedTo(sizeHint()); }

private:
    int lines_;
};

QLabel* makePlainLabel(const QString& text, Tone tone)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    writeControl(label, text);
    if (tone != Tone::normal)
        setTone(label, tone);
    return label;
}

QLabel* makeParagraph(const QString& text, Tone tone)
{
    QLabel* label = makePlainLabel(text, tone);
    label->setWordWrap(true);
    label->setMinimumWidth(
        std::min(narrowestParagraph, label->fontMetrics().horizontalAdvance(text) + 4));
    return label;
}

QButtonGroup* currentRadioSet(QWidget* scope)
{
    const auto sets = scope->findChildren<QButtonGroup*>(Qt::FindDirectChildrenOnly);
    return sets.isEmpty() ? new QButtonGroup(scope) : sets.last();
}

} // namespace

Form::Form(QWidget* container) : Form(container, container)
{
    if (!container->layout())
        new StackLayout(container, 1);
}

Form::Form(QWidget* container, QWidget* radioScope) : container_(container), radioScope_(radioScope)
{
}

void Form::place(QWidget* control, const QString& name, const QString& caption) const
{
    if (!name.isEmpty())
        control->setObjectName(name);
    control->setParent(container_);
    QLabel* label = caption.isEmpty() ? nullptr : makeCaption(control, caption);

    QLayout* layout = container_->layout();
    if (auto* stack = dynamic_cast<StackLayout*>(layout))
        stack->append(label, control);
    else if (auto* row = dynamic_cast<RowLayout*>(layout))
        row->append(label, control);
    else
        layout->addWidget(control);
}

Form Form::group(const QString& title, int columns) const
{
    QGroupBox* frame = add(new QGroupBox(title.trimmed()));
    auto* layout = new StackLayout(frame, columns);
    layout->setContentsMargins(theme::padding, theme::padding, theme::padding, theme::padding);
    return Form(frame);
}

Form Form::checkGroup(const QString& name, const QString& title) const
{
    const Form form = group(title);
    form.box().named(name)->setCheckable(true);
    return form;
}

Control<QGroupBox> Form::box() const
{
    return qobject_cast<QGroupBox*>(container_);
}

Form Form::row(const QString& caption) const
{
    auto* strip = new QWidget;
    new RowLayout(strip);
    return {add(strip, {}, caption), radioScope_};
}

Form Form::column() const
{
    return grid(1);
}

Form Form::grid(int columns) const
{
    auto* block = new QWidget;
    new StackLayout(block, columns);
    return {add(block), radioScope_};
}

Form Form::indented() const
{
    const Form form = column();
    form.widget()->layout()->setContentsMargins(indentation, 0, 0, 0);
    return form;
}

TJppPageControl* Form::tabs(const QString& name) const
{
    return add(new TJppPageControl(TFonctionnement::tfNormal), name);
}

TJppPageControl* Form::pageTree(const QString& name) const
{
    return add(new TJppPageControl(TFonctionnement::tfAvecTreeView), name);
}

Control<QLabel> Form::label(const QString& text, Tone tone) const
{
    return add(makePlainLabel(text, tone));
}

Control<QLabel> Form::note(const QString& text) const
{
    return add(makeParagraph(text, Tone::muted)).unreported();
}

Control<QLabel> Form::heading(const QString& text) const
{
    return label(text, Tone::heading).reportedAs(text);
}

Control<QLabel> Form::banner(const QString& text, Tone tone) const
{
    QLabel* strip = makeParagraph(text, tone);
    QPalette palette = strip->palette();
    const QColor ink = tone == Tone::normal ? QColor(theme::accent) : palette.windowText().color();
    palette.setColor(QPalette::Window,
                     QColor::fromHslF(ink.hslHueF(), ink.hslSaturationF(), 0.92F));
    strip->setPalette(palette);
    strip->setAutoFillBackground(true);
    strip->setMargin(theme::spacing);
    return add(strip);
}

Control<QLabel> Form::info(const QString& name, const QString& caption, const QString& text) const
{
    QLabel* value = makePlainLabel(text, Tone::normal);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return add(value, name, caption);
}

void Form::separator() const
{
    auto* line = new QFrame;
    const bool inRow = dynamic_cast<RowLayout*>(container_->layout());
    line->setFrameShape(inRow ? QFrame::VLine : QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette faint = line->palette();
    faint.setColor(QPalette::WindowText, QColor(theme::faintBorder));
    line->setPalette(faint);
    add(line);
}

void Form::stretch() const
{
    auto* gap = new QWidget;
    if (dynamic_cast<RowLayout*>(container_->layout()))
        gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    else
        gap->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    add(gap);
}

Control<TSaisieNombre> Form::number(const QString& name, const QString& caption,
                                    const NumberOptions& options) const
{
    return add(new TSaisieNombre(caption, options), name, caption);
}

Control<TSaisieNombre> Form::millimetres(const QString& name, const QString& caption,
                                         NumberOptions options) const
{
    options.unit = "mm";
    options.decimals = options.decimals > 0 ? options.decimals : 2;
    options.scale = 100;
    return number(name, caption, options);
}

Control<QLineEdit> Form::text(const QString& name, const QString& caption,
                              const TextOptions& options) const
{
    auto* edit = new QLineEdit(options.value);
    edit->setReadOnly(options.readOnly);
    edit->setPlaceholderText(options.placeholder);
    if (options.maxLength > 0)
        edit->setMaxLength(options.maxLength);
    if (options.width > 0) {
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance('0') * (options.width + 2));
        edit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    } else {
        edit->setMinimumWidth(narrowestText);
    }
    if (options.password) {
        edit->setEchoMode(QLineEdit::Password);
        setTransient(edit);
        setUnreported(edit);
    }
    if (!options.anyCharacter && !options.readOnly && !options.password)
        addRule(edit, [edit] { return forbiddenCharacterFault(edit->text()); });
    return add(edit, name, caption);
}

Control<QPlainTextEdit> Form::memo(const QString& name, const QString& caption,
                                   const MemoOptions& options) const
{
    QPlainTextEdit* edit = new WithLines<QPlainTextEdit>(options.lines);
    edit->setReadOnly(options.readOnly);
    edit->setTabChangesFocus(true);
    if (!options.anyCharacter && !options.readOnly)
        addRule(edit, [edit] { return forbiddenCharacterFault(edit->toPlainText().remove('\n')); });
    return add(edit, name, caption);
}

Control<QCheckBox> Form::check(const QString& name, const QString& text, bool checked) const
{
    return add(new QCheckBox(text), name).set(checked);
}

Control<QRadioButton> Form::radio(const QString& name, const QString& text) const
{
    const auto button = add(new QRadioButton(text), name);
    QButtonGroup* set = currentRadioSet(radioScope_);
    set->addButton(button);
    return button.set(set->buttons().size() == 1);
}

void Form::newRadioSet() const
{
    new QButtonGroup(radioScope_);
}

Control<RadioGroup> Form::radios(const QString& name, const QString& caption,
                                 const Choices& choices, Qt::Orientation orientation) const
{
    return add(new RadioGroup(choices, orientation), name, caption);
}

Control<QComboBox> Form::combo(const QString& name, const QString& caption,
                               const Choices& choices) const
{
    auto* box = new QComboBox;
    box->setMaxVisibleItems(20);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    box->setMinimumWidth(narrowestCombo);
    for (const Choice& choice : choices.items)
        box->addItem(choice.text, choice.value ? QVariant(*choice.value) : QVariant());
    return add(box, name, caption);
}

Control<QComboBox> Form::editableCombo(const QString& name, const QString& caption,
                                       const QStringList& suggestions) const
{
    const auto box = combo(name, caption, suggestions);
    box->setEditable(true);
    box->setCompleter(nullptr); // It would change the letter case of what is typed.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumWidth(narrowestText);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->setCurrentIndex(-1);
    return box.rule([box] { return forbiddenCharacterFault(box->currentText()); });
}

Control<QComboBox> Form::alignment(const QString& name, const QString& caption,
                                   bool offerUnchanged) const
{
    const auto box = combo(name, caption);
    RemplirComboAlignement(box, offerUnchanged);
    return box;
}

Control<QListWidget> Form::list(const QString& name, const QString& caption,
                                const Choices& choices) const
{
    QListWidget* view = new WithLines<QListWidget>(9);
    view->setUniformItemSizes(true);
    for (const Choice& choice : choices.items) {
        auto* item = new QListWidgetItem(choice.text, view);
        if (choice.value)
            item->setData(Qt::UserRole, *choice.value);
    }
    return add(view, name, caption);
}

Control<TSaisiePolice> Form::font(const QString& name, const QString& caption,
                                  const TOptionAfficher& offered) const
{
    return add(new TSaisiePolice(offered), name, caption);
}

Control<TColorPanel> Form::color(const QString& name, const QString& caption) const
{
    return add(new TColorPanel, name, caption);
}

Control<PathField> Form::file(const QString& name, const QString& caption,
                              const FileRequest& request) const
{
    return add(new PathField(PathField::Kind::fileToOpen, request), name, caption);
}

Control<PathField> Form::fileToSave(const QString& name, const QString& caption,
                                    const FileRequest& request) const
{
    return add(new PathField(PathField::Kind::fileToSave, request), name, caption);
}

Control<PathField> Form::folder(const QString& name, const QString& caption) const
{
    return add(new PathField(PathField::Kind::folder), name, caption);
}

Control<QPushButton> Form::button(const QString& name, const QString& text, Callback clicked,
                                  const QString& iconName) const
{
    return add(makeButton(text, std::move(clicked), iconName), name);
}

Control<QToolButton> Form::iconButton(const QString& name, const QString& iconName,
                                      const QString& tip, Callback clicked) const
{
    auto* button = new QToolButton;
    button->setIcon(icon(iconName));
    button->setAccessibleName(tip);
    if (clicked)
        QObject::connect(button, &QToolButton::clicked, button, guarded(std::move(clicked)));
    return add(button, name).tip(tip);
}

QPushButton* makeButton(const QString& text, Callback clicked, const QString& iconName)
{
    auto* button = new QPushButton(text);
    button->setAutoDefault(false);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (!iconName.isEmpty())
        button->setIcon(icon(iconName));
    if (clicked)
        QObject::connect(button, &QPushButton::clicked, button, guarded(std::move(clicked)));
    return button;
}

} // namespace quimbel
