#pragma once

class QMenu;

namespace quimbel {
class EditorHost;
class TSymbole;
} // namespace quimbel

namespace quimbel::mokran {

/// The pop-up's "Borne" list: a line for each other terminal of the cabinet that bears the
/// terminal's name, which leads to it. Nothing when the symbol is no terminal or has no twin.
void addTerminalTwinItems(QMenu& menu, EditorHost& host, const TSymbole& terminal);

} // namespace quimbel::mokran
