#include "cabinet_editor/tools/action_menu/terminal_twins.h"

#include "core/editor/host/editor_host.h"
#include "core/editor/tools/symbol/link_menu.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/position_text.h"
#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_list.h"

#include <QMenu>

namespace quimbel::mokran {

namespace {

/// "[X1] Borne 5" for a name that reads as strip and terminal; the whole name otherwise.
QString terminalCaption(const TSymbole& terminal)
{
    if (const ParsedTerminalName parsed = terminal.IsBorneFR())
        return "[" + parsed.Bornier + "]" + " " + tr("Borne") + " " + parsed.Borne;
    return tr("Borne") + " " + terminal.Nom();
}

} // namespace

void addTerminalTwinItems(QMenu& menu, EditorHost& host, const TSymbole& terminal)
{
    if (!terminal.IsBorne())
        return;
    const FolioDocument& document = host.document();
    const auto twins = document.ListS.BorneExiste(terminal.Nom(), &terminal);
    if (twins.empty())
        return;
    QMenu& list = *menu.addMenu(tr("Borne"));
    for (const TSymbole* twin : twins) {
        const QString place = PositionSymbole(document, *twin, 2, {rFo, rHo, rVe});
        // The caption comes from the document: an "&" in it is no mnemonic.
        QString caption = "-->  " + terminalCaption(*twin) + "  " + place;
        list.addAction(caption.replace('&', "&&"), [&host, twin] { showSymbol(host, twin, {}); });
    }
}

} // namespace quimbel::mokran
