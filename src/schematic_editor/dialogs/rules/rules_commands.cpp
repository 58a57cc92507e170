#include "schematic_editor/dialogs/rules/rules_commands.h"

#include "core/editor/marks/rule_findings.h"
#include "core/model/wiring/rules/rules_check.h"
#include "schematic_editor/dialogs/rules/rules_check_dialog.h"
#include "schematic_editor/window/schematic_host.h"

#include <QApplication>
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
    findings.clear();
    findings.show(
        checkElectricalRules(host.document(), dialog.OptionVRE(), host.options().LiaisonParNumero));
}

void bindRulesCommands(const Binder& bind)
{
    bind.onDocument(Cmd::RulesCheck, MenuVRE);
    bind.onDocument(Cmd::ClearRuleMarks, MenuEffacerErreursVRE);
}

} // namespace quimbel::zarvel
