#pragma once

#include "core/widgets/color/color_panel.h"
#include "core/widgets/controls/number_field.h"
#include "core/widgets/controls/page_control.h"
#include "core/widgets/controls/path_field.h"
#include "core/widgets/controls/radio_group.h"
#include "core/widgets/font/font_field.h"
#include "core/widgets/form/choice.h"
#include "core/widgets/form/control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace quimbel {

struct TextOptions {
    QString value;
    int width = 0; ///< In characters; 0 takes all the room there is.
    int maxLength = 0;
    bool anyCharacter = false; ///< For texts that go into no document: "·" and "¤" are allowed.
    bool readOnly = false;
    bool password = false;
    QString placeholder;
};

struct MemoOptions {
    int lines = 5;
    bool anyCharacter = false;
    bool readOnly = false;
};

/// Lays controls out in a widget, one call for each. A Form is a light handle: copy it freely.
///
///     auto grid = form.group(tr("Grille"));
///     auto zoom = grid.check("CB1", tr("Agrandir les points")).bind(options.Zoom);
///     grid.number("SN1", tr("Coefficient"), {.min = 0.1, .max = 5, .step = 0.1, .decimals = 2})
///         .bind(options.Coef)
///         .enabledBy(zoom);
///
/// `name` becomes the objectName, by which tests and the remembered state find the control. An
/// empty caption gives the control the whole width. A caption follows its control's setEnabled and
/// setVisible. Radio buttons exclude each other within their group or page.
class Form {
public:
    Form() = default;
    /// Fills a widget, with no margin. A second Form on it carries on below.
    explicit Form(QWidget* container);

    QWidget* widget() const { return container_; }
    operator QWidget*() const { return container_; }

    /// A titled frame; with several columns it is filled left to right, then downward.
    Form group(const QString& title, int columns = 1) const;
    /// A group with a check box in its title, which enables its contents; see `box`.
    Form checkGroup(const QString& name, const QString& title) const;
    /// The frame of a Form made by `group` or `checkGroup`.
    Control<QGroupBox> box() const;
    /// What is added to it stands side by side.
    Form row(const QString& caption = {}) const;
    /// A stack, to put in a row.
    Form column() const;
    Form grid(int columns) const;
    /// A stack set in from the left, for what depends on the check box or radio button above.
    Form indented() const;
    /// Add their pages with `page(title)`.
    TJppPageControl* tabs(const QString& name = {}) const;
    TJppPageControl* pageTree(const QString& name = {}) const;

    /// Plain text on as many lines as it holds; "&" shows as it stands.
    Control<QLabel> label(const QString& text = {}, Tone tone = Tone::normal) const;
    /// An explanation in grey, wrapped to the width of the form.
    Control<QLabel> note(const QString& text) const;
    Control<QLabel> heading(const QString& text) const;
    /// A wrapped message on a tinted strip.
    Control<QLabel> banner(const QString& text, Tone tone = Tone::warning) const;
    /// A read-only value after its caption.
    Control<QLabel> info(const QString& name, const QString& caption, const QString& = {}) const;
    void separator() const;
    /// Pushes what follows to the right of a row, or to the bottom of a stack.
    void stretch() const;

    Control<TSaisieNombre> number(const QString& name, const QString& caption,
                                  const NumberOptions& options) const;
    /// The options are in millimetres; an `int` set, bound or read is in hundredths.
    Control<TSaisieNombre> millimetres(const QString& name, const QString& caption,
                                       NumberOptions options) const;
    Control<QLineEdit> text(const QString& name, const QString& caption,
                            const TextOptions& options = {}) const;
    /// Several lines; binds to a QString or a QStringList.
    Control<QPlainTextEdit> memo(const QString& name, const QString& caption,
                                 const MemoOptions& options = {}) const;
    Control<QCheckBox> check(const QString& name, const QString& text, bool checked = false) const;
    /// The first of a set starts checked.
    Control<QRadioButton> radio(const QString& name, const QString& text) const;
    /// The radio buttons that follow are independent of those before.
    void newRadioSet() const;
    /// A set of radio buttons over an enum or a number.
    Control<RadioGroup> radios(const QString& name, const QString& caption, const Choices& choices,
                               Qt::Orientation orientation = Qt::Vertical) const;
    Control<QComboBox> combo(const QString& name, const QString& caption,
                             const Choices& choices = {}) const;
    /// A text with a list of suggestions.
    Control<QComboBox> editableCombo(const QString& name, const QString& caption,
                                     const QStringList& suggestions = {}) const;
    /// Left, centred or right; its values are the alignment codes 0, 6 and 2.
    Control<QComboBox> alignment(const QString& name, const QString& caption,
                                 bool offerUnchanged = false) const;
    Control<QListWidget> list(const QString& name, const QString& caption = {},
                              const Choices& choices = {}) const;
    Control<TSaisiePolice> font(const QString& name, const QString& caption,
                                const TOptionAfficher& offered = {}) const;
    Control<TColorPanel> color(const QString& name, const QString& caption) const;
    Control<PathField> file(const QString& name, const QString& caption,
                            const FileRequest& request = {}) const;
    Control<PathField> fileToSave(const QString& name, const QString& caption,
                                  const FileRequest& request = {}) const;
    Control<PathField> folder(const QString& name, const QString& caption) const;
    Control<QPushButton> button(const QString& name, const QString& text, Callback clicked,
                                const QString& iconName = {}) const;
    Control<QToolButton> iconButton(const QString& name, const QString& iconName,
                                    const QString& tip, Callback clicked) const;

    /// Any other widget; the form takes ownership.
    template <typename Widget>
    Control<Widget> add(Widget* control, const QString& name = {},
                        const QString& caption = {}) const
    {
        place(control, name, caption);
        return control;
    }

private:
    Form(QWidget* container, QWidget* radioScope);
    void place(QWidget* control, const QString& name, const QString& caption) const;

    QWidget* container_ = nullptr;
    QWidget* radioScope_ = nullptr;
};

/// A button that Enter does not trigger, and whose failure becomes a message.
QPushButton* makeButton(const QString& text, Callback clicked, const QString& iconName = {});

} // namespace quimbel
