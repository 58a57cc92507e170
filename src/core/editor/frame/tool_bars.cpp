/*
 * Builds the frame's tool bars from menu layouts, replaces their buttons on request and keeps
 * places and buttons in an ini file between runs. Each bar has an entry with its default and its
 * present tags. `setButtons` rewrites the present ones and relies on them matching the bar's
 * leading actions. `load` must run after the bars are added, since it walks the entries and
 * `restoreState` finds bars by object name.
 */
#include "core/editor/frame/tool_bars.h"

#include "core/editor/frame/editor_frame.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"

#include <QChildEvent>
#include <QFile>
#include <QToolBar>

namespace quimbel {

namespace {
const QString layoutSection = "Layout";
const QString buttonsSection = "Buttons";
} // namespace

QToolBar& ToolBars::add(const MenuItem& layout, Qt::ToolBarArea area)
{
    auto* bar = new QToolBar(tr(layout.title));
    // The object name is the key everywhere: for `bar`, for the stored buttons and for Qt's saved
    // state. Two bars with one title would collide.
    bar->setObjectName(layout.title);
    bar->installEventFilter(this);
    bar->setIconSize({22, 22});
    frame_.addToolBar(area, bar);

    Buttons defaults;
    for (const MenuItem& item : layout.items)
        defaults.push_back(item.tag ? item.tag->value : 0);
    // The entry goes in with no buttons, because `setButtons` looks it up and removes as many
    // actions as it lists.
    entries_.push_back({bar, defaults, {}});
    setButtons(*bar, defaults);
    return *bar;
}

bool ToolBars::eventFilter(QObject*, QEvent* event)
{
    // Tool tip events go to the buttons, not to the bar, so children get the filter as they
    // arrive.
    if (event->type() == QEvent::ChildAdded)
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    return event->type() == QEvent::ToolTip && !hints_;
}

QList<QToolBar*> ToolBars::bars() const
{
    QList<QToolBar*> all;
    for (const Entry& entry : entries_)
        all.push_back(entry.bar);
    return all;
}

QToolBar& ToolBars::bar(const QString& name) const
{
    return *frame_.findChild<QToolBar*>(name, Qt::FindDirectChildrenOnly);
}

std::size_t ToolBars::indexOf(const QToolBar& bar) const
{
    // An unknown bar gives the size of `entries_`, which makes `at` throw in the callers.
    return std::ranges::find(entries_, &bar, &Entry::bar) - entries_.begin();
}

const ToolBars::Buttons& ToolBars::buttonsOf(const QToolBar& bar) const
{
    return entries_.at(indexOf(bar)).buttons;
}

const ToolBars::Buttons& ToolBars::defaultButtonsOf(const QToolBar& bar) const
{
    return entries_.at(indexOf(bar)).defaults;
}

void ToolBars::setButtons(QToolBar& bar, const Buttons& buttons)
{
    Buttons& shown = entries_.at(indexOf(bar)).buttons;
    for (QAction* action : bar.actions().first(shown.size()))
        bar.removeAction(action);
    shown.clear();

    // The first action left is one added to the bar from outside. On an empty bar this is null,
    // and inserting before null appends.
    QAction* firstFixed = bar.actions().value(0);
    for (const int tag : buttons) {
        QAction* action = frame_.commands().find(CommandTag(tag));
        // With a known command 5, the tags 5 0 5 give a button and a separator: the second 5 is
        // already on the bar. Skipped tags stay out of `shown`, so its size remains the number of
        // actions to remove next time.
        if (tag == 0)
            bar.insertSeparator(firstFixed);
        else if (action && !bar.actions().contains(action))
            bar.insertAction(firstFixed, action);
        else
            continue;
        shown.push_back(tag);
    }
}

void ToolBars::load()
{
    const TCAOIniFile file(CheminFichierIni(SettingsFile::Toolbars));
    for (const Entry& entry : entries_) {
        // A bar with no stored value keeps the buttons it has.
        if (!file.ValueExists(buttonsSection, entry.bar->objectName()))
            continue;
        Buttons buttons;
        const QString stored = file.ReadString(buttonsSection, entry.bar->objectName());
        for (const QString& tag : stored.split(' ', Qt::SkipEmptyParts))
            buttons.push_back(tag.toInt());
        setButtons(*entry.bar, buttons);
    }
    const auto bytes = [&file](const QString& key) {
        return QByteArray::fromBase64(file.ReadString(layoutSection, key).toLatin1());
    };
    frame_.restoreGeometry(bytes("geometry"));
    frame_.restoreState(bytes("state"));
}

void ToolBars::save() const
{
    if (!SauverBarresEnSortie)
        return;
    TCAOIniFile file(CheminFichierIni(SettingsFile::Toolbars));
    file.WriteString(layoutSection, "geometry", frame_.saveGeometry().toBase64());
    file.WriteString(layoutSection, "state", frame_.saveState().toBase64());

    // A bar that the user left alone follows the defaults of later versions.
    file.EraseSection(buttonsSection);
    for (const Entry& entry : entries_) {
        QStringList tags;
        for (const int tag : entry.buttons)
            tags.push_back(QString::number(tag));
        if (entry.buttons != entry.defaults)
            file.WriteString(buttonsSection, entry.bar->objectName(), tags.join(' '));
    }
}

void ToolBars::reset()
{
    QFile::remove(CheminFichierIni(SettingsFile::Toolbars));
    // Without this, the next `save` would write the file again.
    SauverBarresEnSortie = false;
}

} // namespace quimbel
