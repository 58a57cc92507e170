#include "core/widgets/form/control_value.h"

#include "core/widgets/messages/message_box.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace quimbel {
namespace {

int valueOfRow(const QAbstractItemModel& model, int row)
{
    const QVariant value = model.index(row, 0).data(Qt::UserRole);
    return value.isValid() ? value.toInt() : row;
}

int rowOfValue(const QAbstractItemModel& model, int value)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        if (valueOfRow(model, row) == value)
            return row;
    }
    return -1;
}

} // namespace

void writeControl(QAbstractButton* button, bool checked)
{
    button->setChecked(checked);
}

void readControl(const QAbstractButton* button, bool& checked)
{
    checked = button->isChecked();
}

void watchControl(QAbstractButton* button, Callback changed)
{
    QObject::connect(button, &QAbstractButton::toggled, button, std::move(changed));
}

void writeControl(QGroupBox* group, bool checked)
{
    group->setChecked(checked);
}

void readControl(const QGroupBox* group, bool& checked)
{
    checked = group->isChecked();
}

void watchControl(QGroupBox* group, Callback changed)
{
    QObject::connect(group, &QGroupBox::toggled, group, std::move(changed));
}

void writeControl(QLabel* label, const QString& text)
{
    label->setText(withLineFeeds(text));
}

void writeControl(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
}

void readControl(const QLineEdit* edit, QString& text)
{
    text = edit->text();
}

void watchControl(QLineEdit* edit, Callback changed)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, std::move(changed));
}

void writeControl(QPlainTextEdit* edit, const QString& text)
{
    edit->setPlainText(withLineFeeds(text));
}

void writeControl(QPlainTextEdit* edit, const QStringList& lines)
{
    edit->setPlainText(lines.join('\n'));
}

void readControl(const QPlainTextEdit* edit, QString& text)
{
    text = edit->toPlainText();
}

void readControl(const QPlainTextEdit* edit, QStringList& lines)
{
    const QString text = edit->toPlainText();
    lines = text.isEmpty() ? QStringList() : text.split('\n');
}

void watchControl(QPlainTextEdit* edit, Callback changed)
{
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, std::move(changed));
}

void writeControl(QComboBox* combo, int value)
{
    combo->setCurrentIndex(rowOfValue(*combo->model(), value));
}

void writeControl(QComboBox* combo, const QString& text)
{
    if (combo->isEditable())
        combo->setEditText(text);
    else
        combo->setCurrentIndex(combo->findText(text));
}

void readControl(const QComboBox* combo, int& value)
{
    if (combo->currentIndex() >= 0)
        value = valueOfRow(*combo->model(), combo->currentIndex());
}

void readControl(const QComboBox* combo, QString& text)
{
    if (combo->isEditable() || combo->currentIndex() >= 0)
        text = combo->currentText();
}

void watchControl(QComboBox* combo, Callback changed)
{
    if (combo->isEditable())
        QObject::connect(combo, &QComboBox::currentTextChanged, combo, std::move(changed));
    else
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, std::move(changed));
}

void writeControl(QListWidget* list, int value)
{
    list->setCurrentRow(rowOfValue(*list->model(), value));
}

void writeControl(QListWidget* list, const QString& text)
{
    list->setCurrentItem(list->findItems(text, Qt::MatchExactly).value(0));
}

void readControl(const QListWidget* list, int& value)
{
    if (list->currentRow() >= 0)
        value = valueOfRow(*list->model(), list->currentRow());
}

void readControl(const QListWidget* list, QString& text)
{
    if (list->currentItem())
        text = list->currentItem()->text();
}

void watchControl(QListWidget* list, Callback changed)
{
    QObject::connect(list, &QListWidget::currentRowChanged, list, std::move(changed));
}

} // namespace quimbel
