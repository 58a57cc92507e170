#include "cabinet_editor/frame/main_frame.h"

#include "cabinet_editor/commands/command_specs.h"
#include "cabinet_editor/frame/menus.h"
#include "cabinet_editor/options/options_file.h"
#include "cabinet_editor/tools/action_menu/cabinet_action_menu.h"
#include "cabinet_editor/window/cabinet_snaps.h"
#include "core/editor/files/document_preview.h"
#include "core/editor/frame/bar_icons.h"
#include "core/editor/frame/start_page.h"
#include "core/editor/frame/view_controls.h"
#include "core/editor/frame/window_arrangement.h"
#include "core/model/cabinet/cabinet_operations.h"
#include "core/render/cabinet/cabinet_inks.h"
#include "core/widgets/font/font_field.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QToolBar>

namespace quimbel::mokran {

TMDI::TMDI()
    : EditorFrame(commandSpecs()), files_(*this), bars_(*this), autosave_(*this, OptionsCourantes),
      plateColour_(OptionsCourantes.Couleur[CabinetInk::plate]),
      InviteDernierFichier(QFileInfo::exists(files_.recent().files().value(0)))
{
    // Whoever hands equipment lists over looks for the frame under this name.
    setObjectName("TMDI_MOKRAN");
    createMenus();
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
    TMDI::SynchroniserCadre();
}

TMDI::~TMDI()
{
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
        static_cast<TChild*>(window)->documentWithoutUndo().RevLe = OptionsCourantes.RevisionLettre;
        window->Rafraichir(); // In the colours of the options.
    }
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
    listedSnaps_ = OptionsCourantes.AGPerso;
    snapList_ = bars_.bar("Accrochage").addWidget(makeSnapList(*this, cabinetSnapTable()));
    bars_.bar("Accrochage").addWidget(makeUnitButton(*this));
    bars_.bar("Folio").addWidget(makeFolioList(*this));
}

void TMDI::SetListeAccrochage()
{
    if (OptionsCourantes.AGPerso == listedSnaps_)
        return;
    listedSnaps_ = OptionsCourantes.AGPerso;
    QToolBar& bar = bars_.bar("Accrochage");
    QAction* replaced = std::exchange(
        snapList_, bar.insertWidget(snapList_, makeSnapList(*this, cabinetSnapTable())));
    bar.removeAction(replaced);
    delete replaced;
    for (EditorWindow* window : windows())
        window->setSnapTable(cabinetSnapTable());
    if (EditorWindow* window = activeWindow())
        window->ChangerAccro(0);
}

void TMDI::followPlateColour()
{
    const TColor colour = OptionsCourantes.Couleur[CabinetInk::plate];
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

TChild& TMDI::addCabinet(std::unique_ptr<TArmoire> cabinet, DocumentOrigin origin)
{
    InviteDernierFichier = false;
    auto window = std::make_unique<TChild>(std::move(cabinet), origin);
    TChild& added = *window;
    addWindow(std::move(window));
    return added;
}

void TMDI::receiveHandOver(const QStringList& arguments)
{
    bringToFront();
    files_.receive(arguments);
    showTitle();
}

void TMDI::showTitle()
{
    const TChild* window = activeChild();
    if (InviteDernierFichier)
        setWindowTitle(tr("Cliquer dans la fenêtre pour ouvrir le dernier fichier: ") +
                       files_.recent().files().front());
    else
        setWindowTitle(window ? window->document().FileName + "[*] - Mokran" : "Mokran");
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

void TMDI::forgetBarLayout()
{
    bars_.reset();
}

void TMDI::closeEvent(QCloseEvent* event)
{
    EditorFrame::closeEvent(event);
    if (!event->isAccepted())
        return;
    bars_.save();
    if (SauverOptionsEnSortie)
        EnregistrerOptionsMK();
    if (OptionsCourantes.AfficherApercuMDI)
        ApercuFichier_EffacerAncien(OptionsCourantes);
}

} // namespace quimbel::mokran
