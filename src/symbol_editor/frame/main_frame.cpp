#include "symbol_editor/frame/main_frame.h"

#include "core/editor/commands/action_menu.h"
#include "core/editor/frame/bar_icons.h"
#include "core/editor/frame/start_page.h"
#include "core/editor/frame/status_panels.h"
#include "core/editor/frame/view_controls.h"
#include "core/editor/frame/window_arrangement.h"
#include "symbol_editor/commands/command_specs.h"
#include "symbol_editor/frame/detection_panel.h"
#include "symbol_editor/frame/information_window.h"
#include "symbol_editor/frame/menus.h"
#include "symbol_editor/options/options_file.h"
#include "symbol_editor/window/symbol_snaps.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QToolBar>

namespace quimbel::plenor {

TMDI::TMDI()
    : EditorFrame(commandSpecs()), files_(*this), bars_(*this),
      clipboard_([this] { commands().refresh(); }), info_(new TToolInfo(*this)),
      InviteDernierFichier(QFileInfo::exists(files_.recent().files().value(0)))
{
    setObjectName("MDI");
    createMenus();
    createBars();
    createStartPage();
    bindCommands(*this);

    resize(1366, 768);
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
        connect(this, news, info_, [this, detection] {
            info_->showWindow(activeChild());
            detection->SetInfoDetection(activeChild() ? &activeChild()->detection() : nullptr);
        });
    }
    applyOptions();
    TMDI::SynchroniserCadre();
    info_->setVisible(OptionSymbole.ToolInfoVisible);
}

TMDI::~TMDI()
{
    discardWindows();
}

void TMDI::applyOptions()
{
    bars_.showHints(OptionSymbole.Hint);
    for (EditorWindow* window : windows())
        static_cast<TChild*>(window)->applyOptions();
    emit files_.recent().changed();
}

void TMDI::createMenus()
{
    addMenuItems(*menuBar(), mainMenu(), commands());
    files_.recent().showIn(*menuBar()->findChild<QMenu*>("&Fichier"));
    appendWindowList(*menuBar()->findChild<QMenu*>("Fe&nêtre"), *this);
}

void TMDI::createBars()
{
    addToolBarBreak(Qt::TopToolBarArea);
    for (const MenuItem& bar : topBars())
        bars_.add(bar, Qt::TopToolBarArea);
    for (const MenuItem& bar : sideBars()) {
        addToolBarBreak(Qt::LeftToolBarArea);
        bars_.add(bar, Qt::LeftToolBarArea);
    }
    bars_.bar("Ecran").addWidget(makeZoomList(*this));
    snapList_ =
        bars_.bar("Accrochage").addWidget(makeSnapList(*this, symbolSnapTable(OptionSymbole)));
    bars_.bar("Accrochage").addWidget(makeUnitButton(*this));
}

void TMDI::createStartPage()
{
    auto* page =
        new StartPage(files_.recent(), commands().action(Cmd::New), commands().action(Cmd::Open));
    connect(page, &StartPage::backgroundClicked, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton && InviteDernierFichier)
            files_.open(files_.recent().files().front());
        else if (button == Qt::RightButton)
            commands().trigger(Cmd::New);
        RetablirTitre();
    });
    setStartPage(page);
}

TChild* TMDI::activeChild() const
{
    return static_cast<TChild*>(activeWindow());
}

TChild& TMDI::addSymbol(TSymbole symbol, const QString& name, SymbolOrigin origin)
{
    InviteDernierFichier = false;
    auto window = std::make_unique<TChild>(std::move(symbol), name, origin);
    TChild& added = *window;
    addWindow(std::move(window));
    showTitle();
    return added;
}

void TMDI::rebuildSnapList()
{
    QToolBar& bar = bars_.bar("Accrochage");
    QAction* former = snapList_;
    snapList_ = bar.insertWidget(former, makeSnapList(*this, symbolSnapTable(OptionSymbole)));
    bar.removeAction(former);
    delete former;
    for (EditorWindow* window : windows())
        window->ChangerAccro(0);
}

void TMDI::receiveHandOver(const QStringList& arguments)
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    files_.openCommandLine(arguments);
}

void TMDI::RetablirTitre()
{
    InviteDernierFichier = false;
    showTitle();
}

void TMDI::showTitle()
{
    const TChild* window = activeChild();
    if (InviteDernierFichier)
        setWindowTitle(tr("Cliquer dans la fenêtre pour ouvrir le dernier fichier: ") +
                       files_.recent().files().front());
    else
        setWindowTitle(window ? window->fileName() + "[*] - Plenor" : "Plenor");
    setWindowModified(window && window->isWindowModified());
}

void TMDI::SynchroniserCadre()
{
    EditorFrame::SynchroniserCadre();
    const QString undo =
        activeChild() ? activeChild()->history().undoCaption() : tr("Annuler la dernière action");
    commands().action(Cmd::Undo).setText(QString(undo).replace('&', "&&"));
    commands().action(Cmd::Undo).setToolTip(undo);
    showTitle();
}

void TMDI::keepSettingsDeleted()
{
    bars_.reset();
    SauverOptionsEnSortie = false;
}

void TMDI::closeEvent(QCloseEvent* event)
{
    EditorFrame::closeEvent(event);
    if (!event->isAccepted())
        return;
    bars_.save();
    OptionSymbole.ToolInfoVisible = info_->isVisible();
    if (SauverOptionsEnSortie)
        EnregistrerOptionsPN();
}

} // namespace quimbel::plenor
