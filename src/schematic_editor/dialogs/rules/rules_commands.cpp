/*
 * Runs the electrical check from the menu: the dialog supplies the rules, the model checks the
 * document, and RuleFindings shows the outcome. The journal then gets a handler that leads from a
 * finding's number back to its mark.
 */
#include "schematic_editor/dialogs/rules/rules_commands.h"

#include "core/editor/marks/rule_findings.h"
#include "core/foundation/journal/journal.h"
#include "core/model/wiring/rules/rules_check.h"
#include "schematic_editor/dialogs/rules/rules_check_dialog.h"
#include "schematic_editor/window/schematic_host.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>

namespace quimbel::zarvel {

void MenuVRE(SchematicHost& host)
{
    TDlg163 dialog(host.widget());
    if (!dialog.run())
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restored = qScopeGuard(QApplication::restoreOverrideCursor);
    RuleFindings& findings = host.extension<RuleFindings>();
    // Cleared only once the dialog is accepted, so cancelling keeps the earlier findings on view.
    findings.clear();
    findings.show(
        checkElectricalRules(host.document(), dialog.OptionVRE(), host.options().LiaisonParNumero));
    // The journal outlives windows: a link followed after this one closed does nothing.
    journal().Child = [window = QPointer<QWidget>(host.widget()),
                       &findings](const QString& number) {
        // The test also protects findings, a reference obtained from the host. Text that is not a
        // number reaches locate() as 0.
        if (window)
            findings.locate(number.toInt());
    };
}

void bindRulesCommands(const Binder& bind)
{
    bind.onDocument(Cmd::RulesCheck, MenuVRE);
    bind.onDocument(Cmd::ClearRuleMarks, MenuEffacerErreursVRE);
}

} // namespace quimbel::zarvel
