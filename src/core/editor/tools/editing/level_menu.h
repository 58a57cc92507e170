#pragma once

#include "core/editor/host/editor_host.h"
#include "core/editor/tools/editing/object_menu.h"
#include "core/foundation/text/translate.h"

#include <QMenu>

#include <functional>

namespace quimbel {

/// "Mettre devant" and "Mettre derrière": lists are painted in order, so the end is on top. With
/// `toSymbol`, the pop-up also offers "Transformer en symbole".
template <typename List>
void offerOrder(EditorHost& host, const List& list, const typename List::value_type& object,
                const std::function<void()>& toSymbol = {})
{
    QMenu menu(host.widget());
    menu.setObjectName("PpMenuNiveau");
    const QAction* front = menu.addAction(tr("Mettre devant"));
    menu.addAction(tr("Mettre derrière"));
    const QAction* convert = toSymbol ? menu.addAction(tr("Transformer en symbole")) : nullptr;
    const QAction* chosen = execObjectMenu(menu);
    if (!chosen)
        return;
    if (chosen == convert)
        return toSymbol();
    const int index = list.indexOf(&object);
    if (index < 0)
        return;
    Edit edit(host, chosen->text());
    edit.change(list).move(index, chosen == front ? int(list.size()) - 1 : 0);
    edit.commitIfChanged();
}

} // namespace quimbel
