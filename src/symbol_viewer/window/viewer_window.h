/*
 * Declares the main window of the symbol viewer, which ties a command panel of options, folder
 * browsing and search to a drawing area. The window keeps two lists of paths side by side, and
 * OldRecherche, ModeVisu and IndiceSymbole record which list, which display mode and which
 * position are current. Browsing, search and drawing methods share that state, so a change to one
 * of these fields concerns all three groups. The widget pointers start null, so the building
 * methods have to assign them before code that uses the controls can run.
 */
#pragma once

#include "core/foundation/program/identity.h"
#include "core/widgets/program_window/program_window.h"
#include "symbol_viewer/display/symbol_view.h"
#include "symbol_viewer/search/symbol_search.h"
#include "symbol_viewer/window/viewer_options.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QRadioButton;
class QStackedWidget;

namespace quimbel {
class LibraryBrowser;
class SymbolGallery;
class TJppPageControl;
class TSaisieNombre;
} // namespace quimbel

namespace quimbel::ombrix {

class InfoBubble;
class InfoRectangle;

enum class TModeVisu { mvUn, mvTous };
/// Which list is shown: the browsed folder's or the search results.
enum class TOldRecherche { orD, orR };

/// Ombrix's window: the libraries and a search above, one symbol or a grid of them below.
class TChild : public ProgramWindow {
public:
    TChild();
    ~TChild() override;

    // The list comes back by reference, so take a copy before calling anything that may change the
    // window's lists.
    const QStringList& ListeCourante() const;
    TModeVisu modeVisu() const { return ModeVisu; }
    TSoft SoftDossier() const;
    QString DossierRacine() const;
    // Dereferences browser_ without a check, and browser_ starts null, so this may be called only
    // once the command panel has been built.
    LibraryBrowser& browser() const { return *browser_; }
    /// The symbol that the pop-up menu acts on; empty, after a warning, when there is none.
    QString actedOnPath() const;

    void BitBtnC1Click();
    void ImprimerGrille();
    void VerifierEmpreintes();
    void SupprimerSymbole(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Qt calls this just for objects on which the window was installed as an event filter.
    // Returning true stops the event there; returning false lets the watched object handle it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building, in command_panel.cpp.
    QWidget* buildCommandPanel();
    void buildKindRow(const Form& form);
    void buildFolderTab(const Form& page);
    void buildSearchTab(const Form& page);
    void buildAdvancedTab(const Form& page);
    void buildDisplayGroup(const Form& form);
    void buildInfoPanel(const Form& form);
    void buildOutputButtons(const Form& form);
    QWidget* buildDrawingArea();
    void buildPopupMenu();

    // Browsing, in viewer_window.cpp.
    void restoreSettings();
    void saveSettings();
    void AppliquerLogiciel();
    void ChoisirSousDossier();
    void FLBClick(const QString& path);
    void BtnActuClick();
    void BtnLibClick();
    void ChoisirDossierX();
    void AfficherNomLibrairie();
    void AfficherInfosDossiers();
    void AfficherDossiersRecherche();
    void AfficherNombreSymboles(int count);
    void AfficherSymboleIndice(int index);
    void AfficherChampsSymbole();
    void copyList();

    // Drawing, in viewer_display.cpp.
    void LireOptionsAffichage();
    void DessinerSymboles();
    void setMode(TModeVisu mode);
    void ChargerSymbole(const QString& path);
    QString TexteNomCellule(int index, const TSymbole& symbol) const;
    void hoverCell(int index);
    void hoverSymbol();
    void showInformation(const QString& path, QPoint bubbleAt);
    // The result is optional, so a caller has to handle the case where there is no symbol to
    // describe.
    std::optional<TSymbole> informationSymbol(const QString& path);
    void toggleCommandPanel();
    void openPopupMenu(int index);
    // Takes a plain function pointer, so a lambda passed here cannot capture anything; the path is
    // all that the action receives.
    void runOnSymbol(void (*action)(const QString&));

    // Search, in viewer_search.cpp.
    std::vector<SearchFolder> searchFolders() const;
    void LBCClick(int row);

    TOption options_;
    // These pointers carry no ownership of their own: Qt deletes a child widget together with its
    // parent.
    QWidget* commandPanel_ = nullptr;
    LibraryBrowser* browser_ = nullptr;
    TJppPageControl* tabs_ = nullptr;
    QRadioButton* kindZV_ = nullptr;
    QRadioButton* kindQH_ = nullptr;
    QWidget* libraryButton_ = nullptr;
    QRadioButton* oneSymbol_ = nullptr;
    QRadioButton* allSymbols_ = nullptr;
    TSaisieNombre* perRow_ = nullptr;
    QCheckBox* showName_ = nullptr;
    QCheckBox* showFolder_ = nullptr;
    QCheckBox* showNumber_ = nullptr;
    QCheckBox* showSize_ = nullptr;
    QRadioButton* gridPoints_ = nullptr;
    QRadioButton* gridLines_ = nullptr;
    QRadioButton* gridDotted_ = nullptr;
    QCheckBox* copyName_ = nullptr;
    QCheckBox* showRectangle_ = nullptr;
    QCheckBox* showBubble_ = nullptr;
    QLabel* LabNb = nullptr;
    QLabel* LabDir0 = nullptr;
    QLabel* LabDir1 = nullptr;
    QLabel* LabDir2 = nullptr;
    QLabel* LabSym1 = nullptr;
    QLabel* LabSym2 = nullptr;
    QLabel* PanSpecial = nullptr;
    InfoRectangle* rectangle_ = nullptr;
    InfoBubble* bubble_ = nullptr;
    QWidget* footprintButton_ = nullptr;
    QWidget* journalButton_ = nullptr;
    QCheckBox* withSurfaceMount_ = nullptr;
    QWidget* printButton_ = nullptr;

    QLineEdit* searched_ = nullptr;
    QWidget* searchButton_ = nullptr;
    QWidget* stopButton_ = nullptr;
    // The order is a rule, since a box is told from the others by its position alone: index 0 is
    // D1 and index 3 is Dx.
    std::vector<QCheckBox*> searchBoxes_; ///< D1, D2, D3, then Dx.
    std::vector<QLabel*> searchFolderLabels_;
    QListWidget* results_ = nullptr;

    QStackedWidget* drawing_ = nullptr;
    SymbolView* view_ = nullptr;
    SymbolGallery* gallery_ = nullptr;
    QMenu* popup_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* linkAction_ = nullptr;
    QAction* deleteAction_ = nullptr;
    QAction* panelAction_ = nullptr;

    QStringList SLC_D;
    QStringList SLC_R;
    SymbolSearch search_;
    // The window starts with all symbols shown, from the browsed folder's list.
    TModeVisu ModeVisu = TModeVisu::mvTous;
    TOldRecherche OldRecherche = TOldRecherche::orD;
    // List positions start at 0, so -1 means that no symbol is current; test for it before
    // indexing a list.
    int IndiceSymbole = -1;
    QString OldFile;
    QString OldFichierIF;
    // Empty until a symbol is stored, so check it before reading it.
    std::optional<TSymbole> Sif;
    bool kindChanged_ = false;
};

} // namespace quimbel::ombrix
