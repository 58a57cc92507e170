/*
 * Assembles the cabinet editor's window and carries changed options to what depends on them. The
 * constructor builds menu, bars and start page, binds the commands, then restores the bars and
 * applies the options once; later changes arrive by the optionsChanged signal. Snap steps and
 * plate colour are remembered as last applied, so that the snap list and the plates are redone
 * only when these differ. Settings are written on closing, once the base class has let the close
 * event stand.
 */
#include "cabinet_editor/frame/main_frame.h"

#include "cabinet_editor/commands/command_specs.h"
#include "cabinet_editor/frame/menus.h"
#include "cabinet_editor/options/options_file.h"
#include "cabinet_editor/tools/action_menu/cabinet_action_menu.h"
#include "cabinet_editor/window/cabinet_snaps.h"
#include "core/editor/files/document_preview.h"
#include "core/editor/frame/bar_icons.h"
#include "core/editor/frame/document_frame.h"
#include "core/editor/frame/view_controls.h"
#include "core/model/cabinet/cabinet_operations.h"
#include "core/render/cabinet/cabinet_inks.h"
#include "core/widgets/font/font_field.h"

#include <QCloseEvent>
#include <QToolBar>

namespace quimbel::mokran {

// Members are made in the order of their declaration: files_ must stay ahead of title_, which
// takes its recent files.
TMDI::TMDI()
    : EditorFrame(commandSpecs()), files_(*this), bars_(*this), autosave_(*this, OptionsCourantes),
      plateColour_(OptionsCourantes.Couleur[CabinetInk::plate]),
      title_(*this, files_.recent(), "Mokran")
{
    // Whoever hands equipment lists over looks for the frame under this name.
    setObjectName("TMDI_MOKRAN");
    addMainMenu(*this, mainMenu(), files_.recent());
    createBars();
    createStartPage();
    bindCommands(*this);

    resize(1366, 768);
    bars_.load();
    if (OptionsCourantes.Afficher.IconeLang_FR)
        ChargerIconesBarre(bars_, personalIconsPrefix("mk_"));
    connect(this, &EditorFrame::optionsChanged, this, &TMDI::applyOptions);
    connect(this, &EditorFrame::actionMenuRequested, this, [this] { MenuContextuelAction(*this); });
    applyOptions();
    // Named with its class because a virtual call in a constructor does not reach a further
    // derived class anyway.
    TMDI::SynchroniserCadre();
}

TMDI::~TMDI()
{
    // The members are destroyed before the base class is, so windows left to the base would
    // outlive files_, bars_ and title_.
    discardWindows();
}

void TMDI::applyOptions()
{
    autosave_.restart();
    SetListeAccrochage();
    followPlateColour();
    bars_.showHints(OptionsCourantes.Hint);
    setFontButtonsByDefault(OptionsCourantes.BtnSurgissant);
    for (EditorWindow* window : windows()) {
        // The revision setting goes into the document past the undo history, so that changing the
        // options adds no step to undo.
        static_cast<TChild*>(window)->documentWithoutUndo().RevLe = OptionsCourantes.RevisionLettre;
        window->Rafraichir(); // In the colours of the options.
    }
    emit files_.recent().changed();
}

void TMDI::createBars()
{
    addBars(*this, bars_, barLayout());

    listedSnaps_ = OptionsCourantes.AGPerso;
    snapList_ = addViewControls(*this, bars_, cabinetSnapTable());
    bars_.bar("Folio").addWidget(makeFolioList(*this));
}

void TMDI::SetListeAccrochage()
{
    if (OptionsCourantes.AGPerso == listedSnaps_)
        return;
    listedSnaps_ = OptionsCourantes.AGPerso;
    snapList_ = replaceSnapList(*this, bars_, snapList_, cabinetSnapTable());
    for (EditorWindow* window : windows())
        window->setSnapTable(cabinetSnapTable());
    if (EditorWindow* window = activeWindow())
        window->ChangerAccro(0);
}

void TMDI::followPlateColour()
{
    const TColor colour = OptionsCourantes.Couleur[CabinetInk::plate];
    // Stores the new colour and compares the old one in one go; equal colours leave the documents
    // and their undo histories alone.
    if (std::exchange(plateColour_, colour) == colour)
        return;
    for (EditorWindow* window : windows()) {
        CabinetEdit edit(*static_cast<TChild*>(window), tr("Options"));
        ModifierColorSupport(edit.document(), colour);
        edit.commitIfChanged();
    }
}

void TMDI::createStartPage()
{
    const auto openLatest = [this](const QString& path) { files_.open(path); };
    setStartPage(makeStartPage(*this, files_.recent(), title_, openLatest, Cmd::New, Cmd::Open));
}

TChild* TMDI::activeChild() const
{
    return static_cast<TChild*>(activeWindow());
}

TChild& TMDI::addCabinet(std::unique_ptr<TArmoire> cabinet, DocumentOrigin origin)
{
    title_.endInvitation();
    auto window = std::make_unique<TChild>(std::move(cabinet), origin);
    // Taken before the move: the window itself stays where it is on the heap, while the pointer is
    // empty afterwards.
    TChild& added = *window;
    addWindow(std::move(window));
    return added;
}

void TMDI::receiveHandOver(const QStringList& arguments)
{
    bringToFront();
    files_.receive(arguments);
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
    SauverOptionsEnSortie = false;
}

void TMDI::closeEvent(QCloseEvent* event)
{
    EditorFrame::closeEvent(event);
    // A refused close leaves the editor running, so neither bars nor options are saved and no
    // preview is removed.
    if (!event->isAccepted())
        return;
    bars_.save();
    if (SauverOptionsEnSortie)
        EnregistrerOptionsMK();
    if (OptionsCourantes.AfficherApercuMDI)
        ApercuFichier_EffacerAncien(OptionsCourantes);
}

} // namespace quimbel::mokran
