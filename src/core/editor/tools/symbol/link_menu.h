#pragma once

#include <QString>

class QMenu;

// The pop-up items that lead from a symbol to what it is linked to.

namespace quimbel {

class EditorHost;
class TSymbole;

/// Shows the symbol blinking, at zoom 1; without one, tells why.
void showSymbol(EditorHost& host, const TSymbole* symbol, const QString& whyNot);

void addSlaveItems(QMenu& menu, EditorHost& host, const TSymbole& master);
void addMasterItem(QMenu& menu, EditorHost& host, const TSymbole& slave);
/// Its web addresses and its files.
void addExternalLinkItems(QMenu& menu, EditorHost& host, const TSymbole& symbol);

} // namespace quimbel
