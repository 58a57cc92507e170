/*
 * Puts the frame together and keeps its parts in step. The constructor builds menu, bars and start
 * page, binds the commands, then connects the frame's signals to the information window and the
 * detection panel. Symbols arrive through addSymbol(), and each change of window, view or document
 * refreshes both panels from activeChild(). Closing saves the bars and, unless that was turned
 * off, the options.
 */
#include "symbol_editor/frame/main_frame.h"

#include "core/editor/commands/action_menu.h"
#include "core/editor/frame/bar_icons.h"
#include "core/editor/frame/bar_layout.h"
#include "core/editor/frame/document_frame.h"
#include "core/editor/frame/start_page.h"
#include "core/editor/frame/status_panels.h"
#include "symbol_editor/commands/command_specs.h"
#include "symbol_editor/frame/detection_panel.h"
#include "symbol_editor/frame/information_window.h"
#include "symbol_editor/frame/menus.h"
#include "symbol_editor/options/options_file.h"
#include "symbol_editor/window/symbol_snaps.h"

#include <QCloseEvent>

namespace quimbel::plenor {

TMDI::TMDI()
    : EditorFrame(commandSpecs()), files_(*this), bars_(*this),
      clipboard_([this] { commands().refresh(); }), info_(new TToolInfo(*this)),
      title_(*this, files_.recent(), "Plenor")
{
    setObjectName("MDI");
    addMainMenu(*this, mainMenu(), files_.recent());
    createBars();
    createStartPage();
    bindCommands(*this);

    resize(1366, 768);
    // The saved layout is loaded once createBars() has made the bars it applies to.
    bars_.load();
    if (OptionSymbole.Afficher.IconeLang_FR)
        ChargerIconesBarre(bars_, personalIconsPrefix("pn_"));
    connect(this, &EditorFrame::optionsChanged, this, &TMDI::applyOptions);
    connect(this, &EditorFrame::actionMenuRequested, this, [this] {
        // The same few tools whatever the mode: the symbol editor suggests nothing more.
        static const ActionMenuTable table{.always = actionMenu(), .suggestions = {}};
        MenuContextuelAction(*this, table, TMode::mNul, commands(), {},
                             OptionSymbole.Souris.Relacher);
    });
    auto* detection = new DetectionPanel(*this);
    statusPanels().addPermanentWidget(detection);
    for (const auto news : {&EditorFrame::activeWindowChanged, &EditorFrame::viewChanged,
                            &EditorFrame::documentChanged}) {
        // info_ is the context object, so the connection ends when it is destroyed. Scrolling and
        // zooming take the short path through showView(), which measures no symbol.
        connect(this, news, info_, [this, detection, news] {
            if (news == &EditorFrame::viewChanged)
                info_->showView(activeChild());
            else
                info_->showWindow(activeChild());
            // With no window the panel gets null and shows its resting look.
            detection->SetInfoDetection(activeChild() ? &activeChild()->detection() : nullptr);
        });
    }
    applyOptions();
    TMDI::SynchroniserCadre();
    info_->setVisible(OptionSymbole.ToolInfoVisible);
}

TMDI::~TMDI()
{
    // The windows go while the members still exist; left to the base class, they would outlast
    // files_, bars_ and title_.
    discardWindows();
}

void TMDI::applyOptions()
{
    bars_.showHints(OptionSymbole.Hint);
    for (EditorWindow* window : windows())
        static_cast<TChild*>(window)->applyOptions();
    // Sent although the list is the same, so that those who listen to it refresh under the new
    // options.
    emit files_.recent().changed();
}

void TMDI::createBars()
{
    addBars(*this, bars_, {{topBars()}, sideBars(), {}});
    // Kept because rebuildSnapList() needs the present list in order to replace it.
    snapList_ = addViewControls(*this, bars_, symbolSnapTable(OptionSymbole));
}

void TMDI::createStartPage()
{
    const auto openLatest = [this](const QString& path) { files_.open(path); };
    setStartPage(makeStartPage(*this, files_.recent(), title_, openLatest, Cmd::New, Cmd::Open,
                               StartPage::Look::engraved));
}

TChild* TMDI::activeChild() const
{
    // The cast holds because addSymbol() puts only TChild windows in the frame.
    return static_cast<TChild*>(activeWindow());
}

TChild& TMDI::addSymbol(TSymbole symbol, const QString& name, SymbolOrigin origin)
{
    title_.endInvitation();
    auto window = std::make_unique<TChild>(std::move(symbol), name, origin);
    // Taken before the pointer is moved. The window itself stays where it is, so the reference
    // remains good.
    TChild& added = *window;
    addWindow(std::move(window));
    title_.show();
    return added;
}

void TMDI::rebuildSnapList()
{
    snapList_ = replaceSnapList(*this, bars_, snapList_, symbolSnapTable(OptionSymbole));
    for (EditorWindow* window : windows())
        window->ChangerAccro(0);
}

void TMDI::receiveHandOver(const QStringList& arguments)
{
    // Comes first and does not depend on the arguments: a hand-over without a symbol still raises
    // the frame.
    bringToFront();
    files_.openCommandLine(arguments);
}

void TMDI::RetablirTitre()
{
    title_.endInvitation();
    title_.show();
}

void TMDI::SynchroniserCadre()
{
    EditorFrame::SynchroniserCadre();
    showUndoCaption(*this, Cmd::Undo);
    title_.show();
}

void TMDI::keepSettingsDeleted()
{
    bars_.reset();
    // closeEvent() tests this flag, so the options are not written back on exit.
    SauverOptionsEnSortie = false;
}

void TMDI::closeEvent(QCloseEvent* event)
{
    // The base class decides first whether the frame may close. If it refuses, nothing is saved
    // and the frame stays open.
    EditorFrame::closeEvent(event);
    if (!event->isAccepted())
        return;
    bars_.save();
    // Noted before the options are written, so that the next start can show or hide the window
    // accordingly.
    OptionSymbole.ToolInfoVisible = info_->isVisible();
    if (SauverOptionsEnSortie)
        EnregistrerOptionsPN();
}

} // namespace quimbel::plenor
