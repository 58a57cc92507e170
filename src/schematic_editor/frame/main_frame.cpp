/*
 * Builds the main window and carries it from start to close. The constructor makes menu, bars and
 * start page, binds the commands, then loads the saved bar state and applies the options.
 * Schematics come in through addSchematic(), each in a TChild window of its own. closeEvent()
 * saves the settings once the base class has agreed to close.
 */
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/window/schematic_snaps.h"

#include "core/editor/files/document_preview.h"
#include "core/editor/frame/bar_icons.h"
#include "core/editor/frame/document_frame.h"
#include "core/editor/frame/view_controls.h"
#include "core/widgets/font/font_field.h"
#include "schematic_editor/commands/command_specs.h"
#include "schematic_editor/frame/action_menu.h"
#include "schematic_editor/frame/menus.h"
#include "schematic_editor/options/options_file.h"
#include "schematic_editor/window/schematic_window.h"

#include <QCloseEvent>
#include <QToolBar>

namespace quimbel::zarvel {

// Members are built in the order of their declaration, so files_ exists by the time title_ takes
// its recent list.
TMDI::TMDI()
    : EditorFrame(commandSpecs()), files_(*this), bars_(*this), autosave_(*this, OptionsCourantes),
      title_(*this, files_.recent(), "Zarvel")
{
    setObjectName("MDI");
    addMainMenu(*this, mainMenu(), files_.recent());
    createBars();
    createStartPage();
    bindCommands(*this);

    resize(1366, 768);
    bars_.load();
    if (OptionsCourantes.Afficher.IconeLang_FR)
        ChargerIconesBarre(bars_, personalIconsPrefix("zv_"));
    connect(this, &EditorFrame::optionsChanged, this, &TMDI::applyOptions);
    connect(this, &EditorFrame::actionMenuRequested, this, [this] { MenuContextuelAction(*this); });
    // Called by hand because optionsChanged only reports later changes.
    applyOptions();
    TMDI::SynchroniserCadre();
}

TMDI::~TMDI()
{
    // The windows go while files_, bars_ and title_ still exist; the base destructor runs only
    // after these members are gone.
    discardWindows();
}

void TMDI::applyOptions()
{
    autosave_.restart();
    bars_.showHints(OptionsCourantes.Hint);
    setFontButtonsByDefault(OptionsCourantes.BtnSurgissant);
    // The cast is unchecked and relies on each window being a TChild, as addSchematic() makes
    // them.
    for (EditorWindow* window : windows())
        static_cast<TChild*>(window)->documentWithoutUndo().RevLe = OptionsCourantes.RevisionLettre;
    emit files_.recent().changed();
}

void TMDI::createBars()
{
    addBars(*this, bars_, barLayout());

    addViewControls(*this, bars_, schematicSnapTable());
    bars_.bar("Folio").addWidget(makeFolioList(*this));
}

void TMDI::createStartPage()
{
    const auto openLatest = [this](const QString& path) { files_.open(path); };
    setStartPage(makeStartPage(*this, files_.recent(), title_, openLatest, Cmd::New, Cmd::Open));
}

TChild* TMDI::activeChild() const
{
    // A cast of null stays null, so callers must test the result.
    return static_cast<TChild*>(activeWindow());
}

TChild& TMDI::addSchematic(std::unique_ptr<TSchema> schematic, DocumentOrigin origin)
{
    title_.endInvitation();
    auto window = std::make_unique<TChild>(std::move(schematic), origin);
    // Taken before the move, which leaves window null.
    TChild& added = *window;
    addWindow(std::move(window));
    return added;
}

void TMDI::receiveHandOver(const QStringList& arguments)
{
    bringToFront();
    files_.openCommandLine(arguments);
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
    SauverOptionsEnSortie = false;
}

void TMDI::closeEvent(QCloseEvent* event)
{
    EditorFrame::closeEvent(event);
    // A refused close keeps the frame running, so nothing is saved or deleted.
    if (!event->isAccepted())
        return;
    bars_.save();
    if (SauverOptionsEnSortie)
        EnregistrerOptions();
    if (OptionsCourantes.AfficherApercuMDI)
        ApercuFichier_EffacerAncien(OptionsCourantes);
}

} // namespace quimbel::zarvel
