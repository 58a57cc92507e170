#pragma once

#include <QStringList>

#include <functional>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

// How each kind of control exchanges its value with a variable and tells of a change. A new kind
// of control gets `bind`, `set` and `onChange` by declaring these three beside its class.

namespace quimbel {

using Callback = std::function<void()>;

void writeControl(QAbstractButton* button, bool checked);
void readControl(const QAbstractButton* button, bool& checked);
void watchControl(QAbstractButton* button, Callback changed);

void writeControl(QGroupBox* group, bool checked);
void readControl(const QGroupBox* group, bool& checked);
void watchControl(QGroupBox* group, Callback changed);

void writeControl(QLabel* label, const QString& text);

void writeControl(QLineEdit* edit, const QString& text);
void readControl(const QLineEdit* edit, QString& text);
void watchControl(QLineEdit* edit, Callback changed);

void writeControl(QPlainTextEdit* edit, const QString& text);
void writeControl(QPlainTextEdit* edit, const QStringList& lines);
void readControl(const QPlainTextEdit* edit, QString& text);
void readControl(const QPlainTextEdit* edit, QStringList& lines);
void watchControl(QPlainTextEdit* edit, Callback changed);

/// A number is the value of an item's Choice, or else its position.
void writeControl(QComboBox* combo, int value);
void writeControl(QComboBox* combo, const QString& text);
void readControl(const QComboBox* combo, int& value);
void readControl(const QComboBox* combo, QString& text);
void watchControl(QComboBox* combo, Callback changed);

void writeControl(QListWidget* list, int value);
void writeControl(QListWidget* list, const QString& text);
void readControl(const QListWidget* list, int& value);
void readControl(const QListWidget* list, QString& text);
void watchControl(QListWidget* list, Callback changed);

} // namespace quimbel
