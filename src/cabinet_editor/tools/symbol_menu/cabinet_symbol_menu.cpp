/*
 * Builds the cabinet's pop-up for a mounted symbol and carries out its own entries. The shared
 * menu is given callbacks for modifying and replacing, and two more that add the cabinet's entries
 * after the attributes and at the end. The actions open their edit only when they run, so showing
 * the menu changes nothing. Drawing order is simply the order of the symbol list, which both the
 * replacement and the front and back entries rely on.
 */
#include "cabinet_editor/tools/symbol_menu/cabinet_symbol_menu.h"

#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/library/dialogs/symbol_chooser_dialog.h"
#include "core/editor/tools/symbol/symbol_menu.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet_operations.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/operations/replacement.h"
#include "core/widgets/application/failure.h"

#include <QMenu>

namespace quimbel::mokran {

namespace {

TZoneUnite ZoneUnite(const CabinetHost& host)
{
    return host.viewport().inInches() ? TZoneUnite::zuAngloSax : TZoneUnite::zuMetrique;
}

QString replacementQuestion(const TSymbole& old, const TDossierFichier& from,
                            const TDossierFichier& to)
{
    return tr("Remplacement d'une vue armoire ( déjà placée ) par une autre: \r\rSymbole ") +
           old.Nom() + ": \r\r" + tr("La vue armoire") + " " + from.Fichier + " ( " + from.Dossier +
           " )\r" + tr("est remplacée par") + " " + to.Fichier + " ( " + to.Dossier + " ).\r\r" +
           tr("Voulez vous mettre à jour la liste du matériel importé ?");
}

/// The placed entry of the equipment list that the old view stands for follows the new one.
void followInEquipmentList(TArmoire& cabinet, const TSymbole& old, const TDossierFichier& view)
{
    TMkli* entry = cabinet.ListMkli.SymboleExiste(old.Nom(), old.Divers.Fichier.Fichier);
    // The tests run from left to right, so the user is asked only when an entry exists and is
    // marked as placed. A refusal leaves the entry on the old view, while the replacement itself
    // still goes ahead.
    if (entry && entry->EnPlace &&
        confirm(replacementQuestion(old, old.Divers.Fichier, view), MessageKind::Confirmation))
        entry->SymboleArmoire = view;
}

void addOwnEntries(QMenu& menu, CabinetHost& host, const SymbolHit& hit)
{
    menu.addAction(tr("Centrer l'origine du symbole"),
                   guarded([&host, hit] { CentrerOrigine(host, *hit); }));
    const QString adding = tr("Ajouter à la liste du matériel importé");
    // The hit and the caption are copied into the action, which runs after this function has
    // returned; the host is held by reference and must outlive the menu.
    menu.addAction(adding, guarded([&host, hit, adding] {
                       CabinetEdit edit(host, adding);
                       TArmoire& cabinet = edit.document();
                       const TSymbole& symbol = *hit;
                       // Commits only when the list reports that it took the symbol; otherwise the
                       // edit ends without a step.
                       if (cabinet.ListMkli.AjouterSymboleDepuisArmoire(
                               symbol, TexteFolio(cabinet, symbol.Folio, TCodeFormatFolio::f_)))
                           edit.commit();
                   }));
}

void addOrderEntries(QMenu& menu, CabinetHost& host, const SymbolHit& hit)
{
    menu.addSeparator();
    menu.addAction(tr("Mettre devant"),
                   guarded([&host, hit] { MenuContextuelSymDevantDerriere(host, *hit, true); }));
    menu.addAction(tr("Mettre derrière"),
                   guarded([&host, hit] { MenuContextuelSymDevantDerriere(host, *hit, false); }));
}

} // namespace

void MenuSymbole(CabinetHost& host, const SymbolHit& hit, const SymbolModifier& modify)
{
    // An empty `modify` is passed on as an empty function instead of being wrapped, since a
    // wrapper would look callable and then throw `std::bad_function_call` when used.
    quimbel::MenuSymbole(
        host, hit,
        {.modify = modify ? [&host, modify](const SymbolHit& symbol) { modify(host, symbol); }
                          : std::function<void(const SymbolHit&)>(),
         .replace = [&host](const TSymbole& symbol) { RemplacerSymbole(host, symbol); },
         .afterAttributes = [&host](QMenu& menu,
                                    const SymbolHit& symbol) { addOwnEntries(menu, host, symbol); },
         .atEnd = [&host](QMenu& menu,
                          const SymbolHit& symbol) { addOrderEntries(menu, host, symbol); }});
}

void RemplacerSymbole(CabinetHost& host, const TSymbole& symbol)
{
    TDlg100 dialog(host.widget(), host.options(),
                   {.Mode = TModeDlg100::mRemplacerSymbole, .ZoneUnite = ZoneUnite(host)});
    if (!dialog.run())
        return;

    TSymbole chosen = dialog.symbol();
    // The chosen symbol is brought to the folio's scale before the replacement is built from it.
    MettreSymboleAEchelleDuFolio(host.document(), chosen);
    TSymbole replacement = replacementOf(symbol, chosen);

    CabinetEdit edit(host, tr("Remplacer le symbole..."));
    TArmoire& cabinet = edit.document();
    // Must come before the two list changes below: it reads the old symbol, which is about to be
    // removed, and the replacement's file, which is about to be moved from.
    followInEquipmentList(cabinet, symbol, replacement.Divers.Fichier);
    // Appended, the new drawing comes in front of the others.
    cabinet.ListS.remove(&symbol);
    cabinet.ListS.push_back(std::move(replacement));
    host.ActualiserTextesEtPositions();
    edit.commit();
}

void CentrerOrigine(CabinetHost& host, const TSymbole& symbol)
{
    // The origin is stored: moving it is a change of the cabinet like any other.
    CabinetEdit edit(host, tr("Centrer l'origine du symbole"));
    TSymbole& changed = edit.change(symbol);
    // The right-hand side is evaluated first, so the centre is the one found with the old origin.
    changed.Origine = changed.Centre();
    edit.commitIfChanged();
}

void MenuContextuelSymDevantDerriere(CabinetHost& host, const TSymbole& symbol, bool inFront)
{
    CabinetEdit edit(host, inFront ? tr("Mettre devant") : tr("Mettre derrière"));
    TListSym& symbols = edit.document().ListS;
    const int index = symbols.indexOf(&symbol);
    // A symbol that is not in the list has no place to move from, and the edit is left
    // uncommitted.
    if (index < 0)
        return;
    // The last in the list is drawn on top. With 5 symbols, in front means index 4 and behind
    // means index 0. A symbol already there does not move, which is why the commit below is
    // conditional.
    symbols.move(index, inFront ? int(symbols.size()) - 1 : 0);
    edit.commitIfChanged();
}

} // namespace quimbel::mokran
