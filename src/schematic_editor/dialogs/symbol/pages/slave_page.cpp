/*
 * Edits the contacts that a slave draws and, on request, cuts its link to its master. The contact
 * controls write into the draft, while the release choice waits in release_ and staysAvailable_
 * until preview() or applyToSchema() carries it out on the symbol they are given. The release
 * boxes also decide whether field editors 1 and 2 are open, so those editors must exist before
 * this page is built.
 */
#include "schematic_editor/dialogs/symbol/pages/slave_page.h"

#include "core/editor/dialogs/symbol/contact_dialog.h"
#include "core/model/symbol/list/symbol_links.h"
#include "core/model/symbol/operations/fields.h"
#include "schematic_editor/dialogs/symbol/fields/symbol_summary.h"

namespace quimbel::zarvel {

SlavePage::SlavePage(SchematicSymbolForm& shared, const Form& page) : SchematicSymbolPage(shared)
{
    addContacts(page.group(tr("Contact")));
    addRelease(page.group(tr("Liaison")));
    // Both calls read widgets made by the two add methods above, so they come last.
    showContacts();
    ActualiserNomEsclave();
}

void SlavePage::addContacts(const Form& group)
{
    TParamRefCroise& link = draft_.RefCroise;
    const auto single = group.radio("RB100", tr("Ce symbole comporte un contact unique"))
                            .bind(link.Contact.Plusieur, false);
    const Form kind = group.indented().row();
    kind.combo("CoB2", tr("NO / NC"), contactPositionChoices()).bind(link.TypNoNc);
    kind.combo("CoB3", tr("Type"), contactTypeChoices()).bind(link.TypCta);
    enableWhen(single, kind.widget());

    const auto several = group.radio("RB110", tr("Ce symbole comporte plusieurs contacts"))
                             .bind(link.Contact.Plusieur, true);
    const Form list = group.indented();
    list.label(tr("[ NO/NC - Type - Bornes ]"), Tone::muted).named("Label17");
    addContactList(list.row());
    enableWhen(several, list.widget());
}

void SlavePage::addContactList(const Form& row)
{
    contacts_ = row.list("LBc");
    const Form buttons = row.column();
    buttons.button("Btn1", tr("Ajouter..."), [this] { addContact(); });
    const auto edit = buttons.button("Btn2", tr("Modifier..."), [this] { editContact(); });
    // The button is off without a selection, so the row is a valid index here: the list shows the
    // contacts in the order of LCt.
    const auto remove = buttons.button("Btn3", tr("Supprimer..."), [this] {
        draft_.LCt.erase(draft_.LCt.begin() + contacts_->currentRow());
        showContacts();
    });
    buttons.stretch();
    enableIf([this] { return contacts_->currentRow() >= 0; }, {contacts_}, {edit, remove});
}

void SlavePage::addRelease(const Form& group)
{
    group.info("LabRC4a", tr("Ce symbole a pour maître:"), masterText(shared_.schema(), draft_));
    const auto follow = [this] { ActualiserNomEsclave(); };
    releaseBox_ = group.check("CB30", tr("Supprimer la liaison et rendre indépendant ce symbole"))
                      .bind(release_);
    const Form fate = group.indented();
    available_ = fate.radio("RB31a", tr("Rendre disponible ce symbole ( dans la liste \"Reste à "
                                        "placer\" du maître )"))
                     .bind(staysAvailable_, true);
    fate.radio("RB31b", tr("Renommer ce symbole ( ---> Ex - Nom ) et le rendre indisponible"))
        .bind(staysAvailable_, false);
    enableWhen(releaseBox_, fate.widget());
    Control(releaseBox_).onChange(follow);
    Control(available_).onChange(follow);
}

void SlavePage::addContact()
{
    if (TContact contact; TDlg16(&shared_.dialog, tr("Ajouter un contact"), contact).run()) {
        draft_.LCt.push_back(contact);
        showContacts();
    }
}

// The dialog works on the draft's own contact, so after OK only the shown texts need rebuilding.
void SlavePage::editContact()
{
    if (TDlg16(&shared_.dialog, tr("Modifier un contact"), draft_.LCt.at(contacts_->currentRow()))
            .run())
        showContacts();
}

// Rebuilds the whole list and leaves no row selected, which is the state where "Modifier" and
// "Supprimer" are off.
void SlavePage::showContacts()
{
    contacts_->setCurrentRow(-1);
    contacts_->clear();
    for (const TContact& contact : draft_.LCt)
        contacts_->addItem(contact.TexteInfo(0));
}

// Puts the placed symbol's texts back into fields 1 and 2, dropping what was typed there, and
// opens them only for a slave that is released and stays available. Released but renamed, for
// example, they stay closed with the tip "( Symbole renommé )". It reads the boxes themselves, so
// it does not depend on when the bound flags are updated.
void SlavePage::ActualiserNomEsclave()
{
    const bool released = releaseBox_->isChecked();
    const bool free = released && available_->isChecked();
    for (const int number : {1, 2}) {
        QComboBox* editor = shared_.fieldEditors[number];
        editor->setEditText(shared_.placed().Champ[number].Text);
        editor->setEnabled(free);
        editor->setToolTip(free       ? QString()
                           : released ? tr("( Symbole renommé )")
                                      : tr("( Symbole esclave )"));
    }
}

// An empty list is refused only when several contacts are chosen; with a single contact, LCt is
// not looked at.
bool SlavePage::validate()
{
    if (!draft_.RefCroise.Contact.Plusieur || !draft_.LCt.empty())
        return true;
    revealControl(contacts_);
    AfficherMessage(tr("Ce symbole esclave comporte plusieurs contacts, \r"
                       "mais la liste des contacts est vide."));
    return false;
}

// Makes the release visible on the given symbol alone, without telling the master. applyToSchema()
// reuses it, so the preview and the final result cannot drift apart.
void SlavePage::preview(TSymbole& symbol) const
{
    if (!release_)
        return;
    symbol.InitRefC_SupLien();
    symbol.Champ[2].Visible = false;
    if (!staysAvailable_)
        RenommerEx(symbol);
}

void SlavePage::applyToSchema(TSchema& schema, TSymbole& symbol)
{
    // The master is informed first, while the symbol still has the cross-reference data that
    // preview() resets.
    if (release_)
        InformerLeMaitre(schema.ListS, symbol, staysAvailable_);
    preview(symbol);
}

} // namespace quimbel::zarvel
