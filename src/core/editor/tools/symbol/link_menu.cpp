/*
 * Fills a symbol's pop-up with items that lead to its slaves, its master, its web addresses and
 * its files. The cross-reference items look up the other symbol by ID while the menu is being
 * built, and a click hands the pointer found to showSymbol. Those pointers belong to the document,
 * so the menu must be done with before its symbols change.
 */
#include "core/editor/tools/symbol/link_menu.h"

#include "core/editor/host/editor_host.h"
#include "core/editor/marks/blinking_marks.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/cutting.h"
#include "core/model/document/position_text.h"
#include "core/widgets/application/failure.h"

#include <QFileInfo>
#include <QMenu>

namespace quimbel {

namespace {

/// The caption comes from the document: an "&" in it is no mnemonic.
QAction* addLinkItem(QMenu& menu, QString caption, std::function<void()> follow)
{
    // Qt shows "&&" as one "&": "R&D" is passed as "R&&D" and reads "R&D" in the menu.
    return menu.addAction(caption.replace('&', "&&"), guarded(std::move(follow)));
}

} // namespace

void showSymbol(EditorHost& host, const TSymbole* symbol, const QString& whyNot)
{
    if (!symbol) {
        AfficherMessage(whyNot, MessageKind::Information);
        return;
    }
    // The folio is changed first, so that the zoom and the centring apply to the one that holds
    // the symbol.
    host.ChangerFolio(symbol->Folio);
    host.ChangerZoom(1, false);
    host.ZoomerSurPoint(symbol->Centre());
    host.extension<TListCligno>().AjouterSymbole(*symbol);
}

void addSlaveItems(QMenu& menu, EditorHost& host, const TSymbole& master)
{
    for (const TRefCroise& entry : master.LRe) {
        // A free entry, or one whose slave is not found, gives a null pointer. Its item is still
        // listed, and a click on it tells that the symbol is not placed.
        const TSymbole* slave =
            entry.Libre ? nullptr : host.document().ListS.SymboleID(entry.Esclave.ID);
        addLinkItem(menu, entry.TexteInfoMenu(), [&host, slave] {
            showSymbol(host, slave, tr("Ce symbole n'est pas encore placé."));
        });
    }
}

void addMasterItem(QMenu& menu, EditorHost& host, const TSymbole& slave)
{
    const TSymbole* master = host.document().ListS.SymboleID(slave.RefCroise.Maitre.ID);
    if (!master) {
        menu.addAction(tr("Symbole maître non trouvé"))->setEnabled(false);
        return;
    }
    const QString place = PositionSymbole(host.document(), *master, 2, {rFo, rHo, rVe});
    // The empty reason is not shown, since master is known to be non-null here.
    addLinkItem(menu, "--> " + place + " [" + master->Divers.Fichier.Fichier + "]",
                [&host, master] { showSymbol(host, master, {}); });
}

void addExternalLinkItems(QMenu& menu, EditorHost& host, const TSymbole& symbol)
{
    const TLienExterne& links = symbol.LienExterne;
    for (const QString& text : {links.Internet1, links.Internet2}) {
        if (text.isEmpty())
            continue;
        // A text without a recognisable address keeps its item, but disabled, so the dereference
        // in the handler is not reached by a click.
        const std::optional<QString> address = ExtraireLienWeb(text);
        addLinkItem(menu, RaccourcirChemin(text), [address] {
            OuvrirNavigateur(*address);
        })->setEnabled(address.has_value());
    }
    // Taken as a copy by each file item, so that a click searches from the folder the document had
    // when the menu was built.
    const QString folder = QFileInfo(host.document().FileName).path();
    for (const QString& path : {links.Fichier1, links.Fichier2}) {
        if (!path.isEmpty()) {
            addLinkItem(menu, QFileInfo(nativePath(path)).fileName(),
                        [path, folder] { OuvrirFichierDansDossiers(path, folder); });
        }
    }
}

} // namespace quimbel
