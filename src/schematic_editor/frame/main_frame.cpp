#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/window/schematic_snaps.h"

#include "core/editor/files/document_preview.h"
#include "core/editor/frame/bar_icons.h"
#include "core/editor/frame/start_page.h"
#include "core/editor/frame/view_controls.h"
#include "core/editor/frame/window_arrangement.h"
#include "core/widgets/font/font_field.h"
#include "schematic_editor/commands/command_specs.h"
#include "schematic_editor/frame/action_menu.h"
#include "schematic_editor/frame/menus.h"
#include "schematic_editor/options/options_file.h"
#include "schematic_editor/window/schematic_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QToolBar>

namespace quimbel::zarvel {

TMDI::TMDI()
    : EditorFrame(commandSpecs()), files_(*this), bars_(*this), autosave_(*this, OptionsCourantes),
      InviteDernierFichier(QFileInfo::exists(files_.recent().files().value(0)))
{
    setObjectName("MDI");
    createMenus();
    createBars();
    createStartPage();
    bindCommands(*this);

    resize(1366, 768);
    bars_.load();
    if (OptionsCourantes.Afficher.IconeLang_FR)
        ChargerIconesBarre(bars_, personalIconsPrefix("zv_"));
    connect(this, &EditorFrame::optionsChanged, this, &TMDI::applyOptions);
    connect(this, &EditorFrame::actionMenuRequested, this, [this] { MenuContextuelAction(*this); });
    applyOptions();
    TMDI::SynchroniserCadre();
}

TMDI::~TMDI()
{
    discardWindows();
}

void TMDI::applyOptions()
{
    autosave_.restart();
    bars_.showHints(OptionsCourantes.Hint);
    setFontButtonsByDefault(OptionsCourantes.BtnSurgissant);
    for (EditorWindow* window : windows())
        static_cast<TChild*>(window)->documentWithoutUndo().RevLe = OptionsCourantes.RevisionLettre;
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
    addBars(*this, bars_, barLayout());

    bars_.bar("Ecran").addWidget(makeZoomList(*this));
    bars_.bar("Accrochage").addWidget(makeSnapList(*this, schematicSnapTable()));
    bars_.bar("Accrochage").addWidget(makeUnitButton(*this));
    bars_.bar("Folio").addWidget(makeFolioList(*this));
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
        InviteDernierFichier = false;
        showTitle();
    });
    setStartPage(page);
}

TChild* TMDI::activeChild() const
{
    return static_cast<TChild*>(activeWindow());
}

TChild& TMDI::addSchematic(std::unique_ptr<TSchema> schematic, DocumentOrigin origin)
{
    InviteDernierFichier = false;
    auto window = std::make_unique<TChild>(std::move(schematic), origin);
    TChild& added = *window;
    addWindow(std::move(window));
    return added;
}

void TMDI::receiveHandOver(const QStringList& arguments)
{
    bringToFront();
    files_.openCommandLine(arguments);
}

void TMDI::showTitle()
{
    const TChild* window = activeChild();
    if (InviteDernierFichier)
        setWindowTitle(tr("Cliquer dans la fenêtre pour ouvrir le dernier fichier: ") +
                       files_.recent().files().front());
    else
        setWindowTitle(window ? window->document().FileName + "[*] - Zarvel" : "Zarvel");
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
    if (SauverOptionsEnSortie)
        EnregistrerOptions();
    if (OptionsCourantes.AfficherApercuMDI)
        ApercuFichier_EffacerAncien(OptionsCourantes);
}

} // namespace quimbel::zarvel
