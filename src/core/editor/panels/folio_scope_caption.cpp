/*
 * Finds the panel's texts in the dialog by control name and joins them into a caption for the
 * present choice.
 */
#include "core/editor/panels/folio_scope_caption.h"

#include "core/editor/panels/folio_scope.h"

#include <QLabel>
#include <QRadioButton>

namespace quimbel {

namespace {

QString textOf(const QWidget& dialog, const char* name)
{
    const auto* widget = dialog.findChild<QWidget*>(name);
    if (const auto* button = qobject_cast<const QRadioButton*>(widget))
        return button->text();
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label ? label->text() : QString();
}

} // namespace

QString folioScopeCaption(const QWidget& dialog, const FolioScope& scope)
{
    // The names are those that `FolioScope` gives with a `number` of 500 and no suffix; a name
    // that is not found adds no text.
    switch (scope.choice()) {
    case FolioScope::Choice::visible:
        return textOf(dialog, "RB500") + " " + textOf(dialog, "Label500");
    case FolioScope::Choice::all:
        return textOf(dialog, "RB510");
    case FolioScope::Choice::some:
        return textOf(dialog, "RB520") + " " + textOf(dialog, "Label520");
    }
    return {};
}

} // namespace quimbel
