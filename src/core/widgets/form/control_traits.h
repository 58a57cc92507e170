#pragma once

#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QWidget;

// What a form knows of a control beyond its value: caption, look, and when it is available.

namespace quimbel {

/// Makes the label that goes before a control; it is disabled and hidden with the control.
QLabel* makeCaption(QWidget* control, const QString& text);
QLabel* captionOf(const QWidget* control);
void setCaption(QWidget* control, const QString& text);
/// A caption as it reads: "&&" is one ampersand, and a lone one marks the shortcut.
QString withoutMnemonic(const QString& caption);

/// A tool tip that is never taken for HTML, so it may hold a document's text.
void setPlainToolTip(QWidget* control, const QString& text);

enum class Tone { normal, muted, heading, success, warning, error };

/// Colours a label for what it says.
void setTone(QLabel* label, Tone tone);

/// Keeps the controls enabled while `condition` holds; it is asked again whenever one of `watched`
/// changes or is enabled. Several conditions on one control must all hold.
void enableIf(std::function<bool()> condition, const std::vector<QWidget*>& watched,
              const std::vector<QWidget*>& controls);

/// For a check box, a radio button or a checkable group.
bool isOn(const QWidget* toggle);
bool isAvailable(const QWidget* control);

/// Keeps the controls enabled while the toggle is both on and enabled.
template <typename... Controls>
void enableWhen(QWidget* toggle, const Controls&... controls)
{
    enableIf([toggle] { return isOn(toggle) && isAvailable(toggle); }, {toggle}, {controls...});
}

/// Keeps the controls enabled while the toggle is off.
template <typename... Controls>
void disableWhen(QWidget* toggle, const Controls&... controls)
{
    enableIf([toggle] { return !isOn(toggle); }, {toggle}, {controls...});
}

/// Runs `changed` whenever the value of a control inside `root` changes: the way to keep a
/// preview current. Call it once the form is built.
void onAnyChange(QWidget* root, std::function<void()> changed);

void setTransient(QWidget* control);
bool isTransient(const QWidget* control);

void setReportLabel(QWidget* control, const QString& label);
/// The label given, else the caption, else the tool tip.
QString reportLabel(const QWidget* control);
void setUnreported(QWidget* control);
bool isUnreported(const QWidget* control);

} // namespace quimbel
