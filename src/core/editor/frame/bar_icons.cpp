/*
 * Works on the command buttons of the tool bars, either to replace their icons with the user's own
 * pictures or to list them in the journal. Both uses go through commandButtons(), so the listed
 * names are exactly those for which a picture is looked up. The action's object name links the
 * two: it is printed in the list and forms part of the file name.
 */
#include "core/editor/frame/bar_icons.h"

#include "core/editor/frame/tool_bars.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/text/translate.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QToolBar>
#include <QWidgetAction>

namespace quimbel {
namespace {

constexpr int smallIcon = 16;
constexpr int largeIcon = 32;

/// The buttons that stand for commands: no separators, lists or other controls.
QList<QAction*> commandButtons(const QToolBar& bar)
{
    QList<QAction*> buttons;
    for (QAction* action : bar.actions()) {
        if (!action->isSeparator() && !qobject_cast<QWidgetAction*>(action) &&
            !action->objectName().isEmpty())
            buttons << action;
    }
    return buttons;
}

/// Without the marks of the keyboard shortcut, "&&" standing for "&".
QString plainCaption(const QAction& action)
{
    const QString ampersand(QChar::ObjectReplacementCharacter);
    QString caption = action.text();
    return caption.replace("&&", ampersand).remove('&').replace(ampersand, "&");
}

QString iconFile(const QString& prefix, const QAction& action, int size)
{
    // Prefix "zv_", name "Ouvrir" and size 16 give "zv_Ouvrir_16.bmp".
    return QStringLiteral("%1%2_%3.bmp").arg(prefix, action.objectName()).arg(size);
}

} // namespace

QString personalIconsPrefix(const QString& program)
{
    // The result ends in the start of a file name, not in a folder, and the command's name is
    // appended to it directly.
    return DossierDocumentsPublicsSuite() + "lang_FR/" + program;
}

void ChargerIconesBarre(const ToolBars& bars, const QString& prefix)
{
    for (const QToolBar* bar : bars.bars()) {
        for (QAction* action : commandButtons(*bar)) {
            QIcon icon;
            for (int size : {smallIcon, largeIcon}) {
                const QString file = iconFile(prefix, *action, size);
                if (QFileInfo::exists(file))
                    icon.addFile(file, QSize(size, size));
            }
            // One picture of either size is enough to replace the icon. With neither, the action
            // keeps the one it has.
            if (!icon.isNull())
                action->setIcon(icon);
        }
    }
}

QStringList ListerCommandesBarre(const ToolBars& bars)
{
    QStringList lines;
    for (const QToolBar* bar : bars.bars()) {
        for (const QAction* action : commandButtons(*bar)) {
            // The four values are filled in by a single arg() call, so a "%1" inside a caption is
            // not taken for a place to fill.
            lines << tr("%1: Nom: %2 / Titre: %3 ( %4 )")
                         .arg(bar->windowTitle(), action->objectName(), plainCaption(*action),
                              action->toolTip());
        }
    }
    return lines;
}

void ListerIcones(const ToolBars& bars, TSoft program, const QString& document)
{
    Journal& report = journal();
    report.EffacerTout();
    report.SetEnTete(program, document, tr("Icônes personnelles / Lister les icônes"));
    report.Texte(ListerCommandesBarre(bars));
    report.TerminerFin(true);
}

} // namespace quimbel
