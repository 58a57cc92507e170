/*
 * Keeps a working copy of a cable's cores, shows the notation before and after a change, and
 * writes the new names to the document on OK. Derived dialogs alter LBrinC and then call
 * showChange(), which needs the labels that addLabels() creates.
 */
#include "schematic_editor/dialogs/cable/core_dialog.h"

#include "core/model/cable/cable_cores.h"

namespace quimbel::zarvel {

CoreDialog::CoreDialog(SchematicHost& host, const QString& name, const QString& title,
                       const TDefCable& cable, int core)
    : SchematicDialog(host, name, title), cable_(cable), core_(core), LBrinC(cable.LBrinC)
{
}

void CoreDialog::addLabels(const QString& coreCaption, const QString& changeCaption)
{
    const Form about = addGroup({});
    about.label(tr("Repère du câble: ") + cable_.Repere.Text).named("Lab1");
    about.label(tr("Notation actuelle: ") + cable_.Brin.Notation).named("Lab2");
    about.label(coreCaption + coreName()).named("Lab3");
    const Form change = addGroup({}, 2);
    change.label(changeCaption, Tone::muted);
    change_ = change.label().named("Lab5");
    change.label(tr("Notation future:"), Tone::muted);
    future_ = change.label().named("Lab6");
    future_->setMinimumWidth(future_->fontMetrics().averageCharWidth() * 40);
}

QString CoreDialog::notationOf(const TListBrinCable& cores)
{
    QStringList names;
    for (const TBrinCable& core : cores)
        names << core.Texte;
    return names.join(coreSeparator);
}

void CoreDialog::showChange(const QString& change, const std::optional<TListBrinCable>& cores)
{
    change_->setText(change);
    future_->setText(cores ? notationOf(*cores)
                           : cable_.Brin.Notation + " ( " + tr("Identique !") + " )");
}

void CoreDialog::apply(DocumentEdit& edit)
{
    TDefCable& cable = edit.change(cable_);
    // Only the names are copied, so the other data of each core stays as the document has it. The
    // double bound keeps the index valid in both lists should their lengths differ.
    for (std::size_t index = 0; index < cable.LBrinC.size() && index < LBrinC.size(); ++index)
        cable.LBrinC[index].Texte = LBrinC[index].Texte;
    // Follows the loop so that the cable's notation matches the new names before the edit is
    // compared and committed.
    ActualiserNotationBrin(cable);
    edit.commitIfChanged();
}

} // namespace quimbel::zarvel
