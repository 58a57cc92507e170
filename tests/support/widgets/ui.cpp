#include "support/widgets/ui.h"

#include "core/widgets/form/form.h"
#include "support/widgets/layout_check.h"

#include <QApplication>

namespace quimbel::test {
namespace {

[[noreturn]] void stop(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

/// Nested layouts need a pass each.
void settleLayouts()
{
    constexpr int deepestNesting = 8;
    for (int pass = 0; pass < deepestNesting; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

QWidget& keyboardTarget(QWidget& control)
{
    if (const auto* combo = qobject_cast<QComboBox*>(&control); combo && combo->lineEdit())
        return *combo->lineEdit();
    return control.focusProxy() ? *control.focusProxy() : control;
}

QPoint clickPoint(const QWidget& control)
{
    constexpr int indicator = 8;
    if (qobject_cast<const QGroupBox*>(&control))
        return {indicator, indicator};
    if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control))
        return {indicator, control.height() / 2};
    return control.rect().center();
}

QWidget& mouseTarget(QWidget& control)
{
    if (const auto* area = qobject_cast<QAbstractScrollArea*>(&control))
        return *area->viewport();
    return qobject_cast<TColorPanel*>(&control) ? *control.focusProxy() : control;
}

QPoint cellCentre(QAbstractItemView& view, int row, int column)
{
    const QModelIndex cell = view.model()->index(row, column, view.rootIndex());
    if (!cell.isValid())
        stop(view.objectName() + " has no row " + QString::number(row));
    view.scrollTo(cell);
    return (view.visualRect(cell) & view.viewport()->rect()).center();
}

} // namespace

Ui::Ui(QWidget& window) : window_(window)
{
    window_.show();
    window_.activateWindow();
    QCoreApplication::processEvents();
}

QWidget& Ui::find(const QString& name) const
{
    QWidget* found = &window_;
    for (const QString& part : name.split('/')) {
        found = found->findChild<QWidget*>(part);
        if (!found)
            stop("No control named " + name);
    }
    return *found;
}

QWidget& Ui::reach(const QString& name) const
{
    QWidget& control = find(name);
    if (!control.isEnabled() || isWithdrawn(&control))
        stop(name + " is disabled or hidden");
    if (!control.isVisible())
        revealControl(&control);
    settleLayouts();
    return control;
}

Ui& Ui::click(const QString& name, Qt::MouseButton button)
{
    QWidget& target = mouseTarget(reach(name));
    QTest::mouseClick(&target, button, {}, clickPoint(target));
    return *this;
}

Ui& Ui::check(const QString& name, bool on)
{
    return isChecked(name) == on ? *this : click(name);
}

Ui& Ui::type(const QString& name, const QString& text)
{
    QWidget& target = keyboardTarget(reach(name));
    target.setFocus();
    QTest::keyClick(&target, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(&target, Qt::Key_Backspace);
    // QTest::keyClicks knows only ASCII.
    for (const QChar character : text) {
        const int key = character == '\n' ? int(Qt::Key_Return) : character.toUpper().unicode();
        QTest::sendKeyEvent(QTest::Click, &target, Qt::Key(key), QString(character), {});
    }
    return *this;
}

Ui& Ui::press(const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&keyboardTarget(reach(name)), key, modifiers);
    return *this;
}

Ui& Ui::choose(const QString& name, int index)
{
    QWidget& control = reach(name);
    if (index < 0 || index >= items(name).size())
        stop(name + " has no such item");

    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        emit combo->textActivated(combo->currentText());
    } else if (const auto* group = qobject_cast<RadioGroup*>(&control)) {
        QRadioButton* button = group->buttonAt(index);
        QTest::mouseClick(button, Qt::LeftButton, {}, clickPoint(*button));
    } else {
        clickCell(name, index);
    }
    return *this;
}

Ui& Ui::choose(const QString& name, const QString& text)
{
    const QStringList offered = items(name);
    if (!offered.contains(text))
        stop(name + " offers " + offered.join(" | ") + " but not " + text);
    return choose(name, int(offered.indexOf(text)));
}

Ui& Ui::clickCell(const QString& name, int row, int column)
{
    auto& view = dynamic_cast<QAbstractItemView&>(reach(name));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cellCentre(view, row, column));
    return *this;
}

Ui& Ui::doubleClickCell(const QString& name, int row, int column)
{
    clickCell(name, row, column);
    auto& view = get<QAbstractItemView>(name);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cellCentre(view, row, column));
    return *this;
}

Ui& Ui::wheel(const QString& name, int steps)
{
    QWidget& target = mouseTarget(reach(name));
    const QPointF at = target.rect().center();
    QWheelEvent event(at, target.mapToGlobal(at), {},
                      {0, steps * QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&target, &event);
    return *this;
}

bool Ui::ok()
{
    click("OK");
    return !window_.isVisible();
}

void Ui::cancel()
{
    click("Cancel");
}

QString Ui::text(const QString& name) const
{
    QWidget& control = find(name);
    if (const auto* combo = qobject_cast<QComboBox*>(&control))
        return combo->currentText();
    if (const auto* memo = qobject_cast<QPlainTextEdit*>(&control))
        return memo->toPlainText();
    if (const auto* view = qobject_cast<QAbstractItemView*>(&control))
        return view->currentIndex().data().toString();
    if (const auto* font = qobject_cast<TSaisiePolice*>(&control))
        return font->description();
    if (const auto* group = qobject_cast<RadioGroup*>(&control))
        return items(name).value(group->index());
    if (const auto* frame = qobject_cast<QGroupBox*>(&control))
        return frame->title();
    return keyboardTarget(control).property("text").toString();
}

QStringList Ui::items(const QString& name) const
{
    QWidget& control = find(name);
    QStringList texts;
    if (const auto* group = qobject_cast<RadioGroup*>(&control)) {
        while (const QRadioButton* button = group->buttonAt(int(texts.size())))
            texts += button->text();
        return texts;
    }
    const auto* combo = qobject_cast<QComboBox*>(&control);
    const QAbstractItemModel* model = combo ? combo->model() : get<QAbstractItemView>(name).model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts += model->index(row, 0).data().toString();
    return texts;
}

bool Ui::isChecked(const QString& name) const
{
    return isOn(&find(name));
}

bool Ui::isShown(const QString& name) const
{
    return !isWithdrawn(&find(name));
}

bool Ui::hasFocus(const QString& name) const
{
    const QWidget& control = find(name);
    const QWidget* focused = window_.focusWidget();
    return focused && (focused == &control || control.isAncestorOf(focused));
}

Ui& Ui::gallery(const QString& name)
{
    const auto save = [this](const QString& file) {
        settleLayouts();
        saveToGallery(window_.grab().toImage(), file);
        expectWholeLayout(window_, file);
    };
    int pictures = 0;
    for (TJppPageControl* pages : window_.findChildren<TJppPageControl*>()) {
        if (pages->window() != window_.window() || isWithdrawn(pages))
            continue;
        const int inFront = pages->currentIndex();
        if (!pages->isVisible())
            revealControl(pages);
        for (int index = 0; index < pages->count(); ++index) {
            pages->setCurrentIndex(index);
            if (pages->isPageVisible(index))
                save(name + '-' + QString::number(++pictures));
        }
        pages->setCurrentIndex(inFront);
    }
    if (pictures == 0)
        save(name);
    return *this;
}

} // namespace quimbel::test
