/*
 * Builds the window's widgets: the command panel with its tabs, display group, information and
 * output buttons, then the drawing area with its overlays and popup menu. Each builder keeps its
 * widgets in members that the other TChild methods read, and wires their signals to those methods.
 * The constructor builds the panel first, so a signal handled while the panel is being built would
 * reach a view, gallery and bubble that do not exist yet. For that reason the display group sets
 * its initial radio buttons before connecting them.
 */
#include "core/editor/library/entry_list.h"
#include "core/editor/library/library_browser.h"
#include "core/editor/library/symbol_gallery.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/widgets/controls/elided_label.h"
#include "core/widgets/controls/page_control.h"
#include "core/widgets/printer/printer.h"
#include "symbol_viewer/actions/symbol_actions.h"
#include "symbol_viewer/display/info_bubble.h"
#include "symbol_viewer/display/info_rectangle.h"
#include "symbol_viewer/window/viewer_window.h"

#include <QMenu>
#include <QStackedWidget>

namespace quimbel::ombrix {

namespace {

constexpr int fewestPerRow = 1;
constexpr int mostPerRow = 50;
constexpr int defaultPerRow = 8;
constexpr int infoWidth = 220;
constexpr int browsingWidth = 460;
QString notChosen()
{
    return QObject::tr("[Non sélectionné]");
}

} // namespace

// The first column chooses symbols, the second sets how they are drawn, and the third describes
// the current one and holds the output buttons.
QWidget* TChild::buildCommandPanel()
{
    auto* panel = new QWidget;
    panel->setObjectName("Panel1");
    const Form columns = Form(panel).row();
    const Form browsing = columns.column();
    browsing.widget()->setMinimumWidth(browsingWidth);
    buildKindRow(browsing);
    // The order of the pages matters: the constructor opens the advanced page by index 2, and
    // AfficherNomLibrairie() retitles the page at index 0.
    tabs_ = browsing.tabs("JPP");
    buildFolderTab(tabs_->page(tr("Dossier")));
    buildSearchTab(tabs_->page(tr("Recherche")));
    buildAdvancedTab(tabs_->page(tr("Avancé")));
    buildDisplayGroup(columns.column());
    const Form information = columns.column();
    buildInfoPanel(information);
    buildOutputButtons(information);
    return panel;
}

// Neither radio button is checked here. SoftDossier() takes the kind to be ZV unless the second
// button is checked, so having neither checked is a valid state too.
void TChild::buildKindRow(const Form& form)
{
    const Form row = form.row();
    kindZV_ = row.radio("RBZV", tr("Zarvel")).onChange([this] { AppliquerLogiciel(); });
    kindQH_ = row.radio("RBQH", tr("Lurvex")).onChange([this] { AppliquerLogiciel(); });
    row.stretch();
    libraryButton_ = row.button("BtnLib", tr("Lib+"), [this] { BtnLibClick(); });
    libraryButton_->setToolTip(tr("Librairie+"));
    row.iconButton("BtnActu", "view-refresh", tr("Actualiser les listes"),
                   [this] { BtnActuClick(); });
    row.iconButton("SBcDx", "folder-open", tr("Configurer Dx"), [this] { ChoisirDossierX(); });
}

void TChild::buildFolderTab(const Form& page)
{
    browser_ = page.add(new LibraryBrowser(u'D'), "Browser");
    browser_->setExtraFolder(options_.DossierX);
    browser_->showNemaIecFilter(true);
    connect(browser_, &LibraryBrowser::familyChosen, this, [this] { ChoisirSousDossier(); });
    connect(browser_, &LibraryBrowser::libraryChanged, this, [this] { AfficherNomLibrairie(); });
    connect(browser_, &LibraryBrowser::fileChosen, this,
            [this](const QString& path) { FLBClick(path); });
    // The button belongs to the browser and is found by its object name, which must exist because
    // the result is used at once. eventFilter() looks for the same name to turn a right click into
    // the choice of the extra folder.
    auto* extra = browser_->libraryButtons()->findChild<QWidget*>("SBX");
    extra->installEventFilter(this);
}

void TChild::buildSearchTab(const Form& page)
{
    const Form row = page.row();
    searched_ = row.text("EditC", {}, {.placeholder = tr("Chercher")});
    connect(searched_, &QLineEdit::returnPressed, this, [this] { BitBtnC1Click(); });
    searchButton_ = row.button(
        "BitBtnC1", tr("Chercher"), [this] { BitBtnC1Click(); }, "edit-find");
    // Only raises a flag: the running searchFolder() sees it before it takes the next file.
    // BitBtnC1Click() enables the button for the length of a search.
    stopButton_ =
        row.iconButton("BitBtnC2", "process-stop", tr("Stop"), [this] { search_.stop(); });
    stopButton_->setEnabled(false);
    const Form folders = page.grid(2);
    // Position is the link between boxes, labels and folders: indexes 0 to 2 are libraries 1 to 3
    // and index 3 is the extra folder, the order in which searchFolders() returns them. Changing
    // the order here means changing it there too.
    for (const char* mark : {"1", "2", "3", "x"}) {
        searchBoxes_.push_back(folders.check(QString("CBC") + mark, QString("D") + mark));
        searchFolderLabels_.push_back(folders.add(new ElidedLabel("- -", Qt::ElideMiddle)));
    }
    searchBoxes_.back()->setObjectName("CBDx");
    // Libraries 1 and 2 are searched by default. AfficherDossiersRecherche() later unchecks a box
    // whose library has no folder.
    searchBoxes_[0]->setChecked(true);
    searchBoxes_[1]->setChecked(true);
    results_ = page.list("LBC");
    connect(results_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { LBCClick(results_->row(item)); });
}

void TChild::buildAdvancedTab(const Form& page)
{
    copyName_ = page.check("CBPP", tr("Copier le nom du symbole dans le presse papier"));
    showRectangle_ =
        page.check("CBRect8Info", tr("Afficher le rectangle d'information ( 8 champs )"));
    showBubble_ = page.check("CBHint8Info", tr("Afficher la bulle jaune d'information"));
    for (QCheckBox* box : {copyName_, showRectangle_, showBubble_})
        connect(box, &QCheckBox::clicked, this, [this] { LireOptionsAffichage(); });
}

void TChild::buildDisplayGroup(const Form& form)
{
    const Form shown = form.group(tr("Affichage"));
    // Starts a set of its own, so that choosing the display mode leaves the grid style alone.
    shown.newRadioSet();
    oneSymbol_ = shown.radio("RB1", tr("Un symbole"));
    allSymbols_ = shown.radio("RB2", tr("Tous les symboles"));
    // Checked before the connection below: setMode() uses controls that are created further down
    // and the drawing area, which is built later.
    allSymbols_->setChecked(true);
    // One connection covers both buttons, since checking either one toggles this one: on means the
    // single symbol, off the whole grid.
    connect(oneSymbol_, &QRadioButton::toggled, this,
            [this](bool on) { setMode(on ? TModeVisu::mvUn : TModeVisu::mvTous); });
    perRow_ = shown
                  .number("SN1", tr("Nb de symbole / ligne"),
                          {.min = fewestPerRow,
                           .max = mostPerRow,
                           .value = defaultPerRow,
                           .defaultValue = defaultPerRow})
                  .onChange([this] { DessinerSymboles(); });
    showName_ =
        shown.check("CBNom", tr("Afficher le nom")).onChange([this] { DessinerSymboles(); });
    // Folder and number are parts of the name caption that TexteNomCellule() composes, so they
    // have no effect without the name and are enabled along with it.
    const Form captions = shown.indented();
    showFolder_ = captions.check("CBDossier", tr("Afficher le dossier"))
                      .enabledBy(showName_)
                      .onChange([this] { DessinerSymboles(); });
    showNumber_ = captions.check("CBNumero", tr("Numéroter")).enabledBy(showName_).onChange([this] {
        DessinerSymboles();
    });
    showSize_ = shown.check("CBTaille", tr("Afficher les dimensions")).onChange([this] {
        DessinerSymboles();
    });
    const Form grid = form.group(tr("Grille"));
    grid.newRadioSet();
    gridPoints_ = grid.radio("RBG1", tr("Point"));
    gridLines_ = grid.radio("RBG2", tr("Ligne continue"));
    gridDotted_ = grid.radio("RBG3", tr("Ligne pointillée"));
    // Checked before the styles are connected, because DessinerSymboles() needs the view and the
    // gallery. When the style changes later, two buttons toggle and the drawing is refreshed
    // twice, with the same final result.
    gridLines_->setChecked(true);
    for (QRadioButton* style : {gridPoints_, gridLines_, gridDotted_})
        connect(style, &QRadioButton::toggled, this, [this] { DessinerSymboles(); });
    LabNb = form.label("[ 0 ]").named("LabNb");
}

void TChild::buildInfoPanel(const Form& form)
{
    const Form panel = form.group(tr("Information"));
    panel.box()->setObjectName("PanInfo");
    LabDir0 = panel.info("LabDir0", tr("Librairie:"), notChosen());
    LabDir1 = panel.info("LabDir1", tr("Dossier:"), notChosen());
    LabDir2 = panel.info("LabDir2", tr("Sous-dossier:"), notChosen());
    LabSym1 = panel.info("LabSym1", tr("Symbole:"), notChosen());
    LabSym2 = panel.info("LabSym2", tr("Nom/Val./Emp.:"), notChosen());
    for (QLabel* label : {LabDir0, LabDir1, LabDir2, LabSym1, LabSym2}) {
        // The texts come from file names and symbol fields. Without this, Qt would guess the
        // format and could render a text that looks like markup as rich text.
        label->setTextFormat(Qt::PlainText);
        // Long paths are cut rather than widen the panel.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // An ignored width hint would let the layout shrink the labels to nothing; the minimum
        // keeps a readable part.
        label->setMinimumWidth(infoWidth);
    }
    rectangle_ = form.add(new InfoRectangle, "PanRect8Info");
}

void TChild::buildOutputButtons(const Form& form)
{
    const Form printing = form.row();
    printButton_ = printing.button(
        "BtnPrint", tr("Imprimer"), [this] { ImprimerGrille(); }, "document-print");
    printing.button("BitBtn4", tr("Configurer"), [this] { ConfigurerImprimante(this); });
    printing.button("BitBtn6", tr("Information"),
                    [] { AfficherMessage(ResumeImprimante(false), MessageKind::Information); });
    const Form lists = form.row();
    lists
        .button(
            "BitBtn3", tr("Copier liste"), [this] { copyList(); }, "edit-copy")
        ->setToolTip(tr("Copier la liste dans le presse papier"));
    footprintButton_ =
        lists.iconButton("BitBtnEmp", "dialog-ok", tr("Vérifier si l'empreinte associée existe"),
                         [this] { VerifierEmpreintes(); });
    // Lets eventFilter() catch the P key while this button has the focus and open the journal.
    footprintButton_->installEventFilter(this);
    journalButton_ = lists.iconButton("BitBtnJ", "text-x-generic", tr("Afficher le Journal"),
                                      [] { journal().Afficher(); });
    withSurfaceMount_ = lists.check("CBEmp4", tr("Avec Emp.CMS"));
    withSurfaceMount_->setToolTip(tr("Avec Empreinte CMS"));
}

// Stacks the single view and the gallery as two pages; setMode() chooses between them. Both pages
// offer the same mouse actions by different routes: the gallery reports its cells through signals,
// while the view's mouse events are caught by eventFilter().
QWidget* TChild::buildDrawingArea()
{
    drawing_ = new QStackedWidget;
    drawing_->setObjectName("SBP");
    drawing_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view_ = new SymbolView;
    gallery_ = new SymbolGallery({});
    gallery_->setObjectName("SBPTous");
    gallery_->Effacer(clSilver);
    // The number per row is the panel's to set.
    gallery_->setWheelZooms(false);
    drawing_->addWidget(view_);
    drawing_->addWidget(gallery_);
    drawing_->setCurrentWidget(gallery_);
    // A scroll area receives its mouse events on the viewport, so the filter goes there and not on
    // the view itself.
    view_->viewport()->installEventFilter(this);
    connect(gallery_, &SymbolGallery::hovered, this, [this](int cell) { hoverCell(cell); });
    connect(gallery_, &SymbolGallery::pressed, this, [this](int cell, Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            toggleCommandPanel();
        else if (button == Qt::RightButton)
            openPopupMenu(cell);
    });
    // This label and the bubble are children of the stack but not pages of it. They float over
    // whichever page is current, and their positions are in the coordinates of drawing_.
    PanSpecial = new QLabel(drawing_);
    PanSpecial->setObjectName("PanSpecial");
    PanSpecial->setFixedSize(185, 20);
    PanSpecial->setStyleSheet("background: rgb(255, 170, 0); font-weight: bold");
    PanSpecial->hide();
    bubble_ = new InfoBubble(drawing_);
    buildPopupMenu();
    return drawing_;
}

void TChild::buildPopupMenu()
{
    popup_ = new QMenu(this);
    popup_->setObjectName("PPm1");
    // openPopupMenu() rewrites the texts of the open, link and panel actions each time, so the
    // ones given here are only initial.
    openAction_ = popup_->addAction(tr("Ouvrir dans Plenor"), this, [this] {
        // runOnSymbol() takes a plain function pointer, which a lambda can become only while it
        // captures nothing.
        runOnSymbol([](const QString& path) { openInSymbolEditor(path); });
    });
    linkAction_ = popup_->addAction(tr("Lien Internet 1"), this,
                                    [this] { runOnSymbol(&followFirstWebLink); });
    popup_->addSeparator();
    deleteAction_ = popup_->addAction(tr("Supprimer le symbole"), this, [this] {
        // An empty path means that there is no symbol to act on, so nothing is deleted.
        if (const QString path = actedOnPath(); !path.isEmpty())
            SupprimerSymbole(path);
    });
    panelAction_ = popup_->addAction(tr("Masquer le volet de commande"), this,
                                     [this] { toggleCommandPanel(); });
    popup_->addSeparator();
    popup_->addAction(tr("Sauver l'image sous..."), this, [this] {
        // Saves the page on show. The suggested name is the symbol's in single mode and the
        // folder's in grid mode.
        saveWidgetPicture(*drawing_->currentWidget(),
                          ModeVisu == TModeVisu::mvUn ? LabSym1->text() : LabDir2->text());
    });
}

} // namespace quimbel::ombrix
