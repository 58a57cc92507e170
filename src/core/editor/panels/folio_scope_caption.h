#pragma once

#include <QString>

class QWidget;

namespace quimbel {

class FolioScope;

/// The folios that `scope` chooses, in the words of the report dialog that holds it: its radio
/// button's text, and the label beside it where the choice has one.
QString folioScopeCaption(const QWidget& dialog, const FolioScope& scope);

} // namespace quimbel
