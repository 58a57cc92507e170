/*
 * Draws the symbols and answers the mouse and keyboard over them. DessinerSymboles() is the common
 * refresh: it copies the panel's boxes into options_, then passes captions and the current list to
 * the gallery and the grid style to the view. Hovering goes through hoverCell() in the grid and
 * hoverSymbol() in the single view; both set IndiceSymbole, an index into ListeCourante(), and end
 * in showInformation(). The menu actions later find their file through actedOnPath(). Two caches
 * avoid repeated reads: OldFile for the symbol on view, OldFichierIF with Sif for the one
 * described.
 */
#include "symbol_viewer/window/viewer_window.h"

#include "core/editor/library/entry_list.h"
#include "core/editor/library/library_browser.h"
#include "core/editor/library/symbol_gallery.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/symbol_file.h"
#include "core/widgets/controls/number_field.h"
#include "symbol_viewer/display/info_bubble.h"
#include "symbol_viewer/display/info_rectangle.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>

namespace quimbel::ombrix {

namespace {

const QPoint menuShift(-50, -20);
constexpr double captionShare = 1.0 / 20;
constexpr double captionWithFolderShare = 1.0 / 30;

} // namespace

// The boxes hold the true state and options_ is a copy of it, renewed here before each drawing.
// Turning the bubble or rectangle off hides it at once, without waiting for the next mouse move.
void TChild::LireOptionsAffichage()
{
    options_.Afficher = {.Nom = showName_->isChecked(),
                         .Dossier = showFolder_->isChecked(),
                         .Numero = showNumber_->isChecked(),
                         .Taille = showSize_->isChecked()};
    options_.CopierNomDansPP = copyName_->isChecked();
    options_.AfficherRect8Info = showRectangle_->isChecked();
    options_.AfficherHint8Info = showBubble_->isChecked();
    if (!options_.AfficherHint8Info)
        bubble_->hide();
    if (!options_.AfficherRect8Info)
        rectangle_->hide();
    view_->setGridStyle(gridPoints_->isChecked()  ? TModeGrille::mPoint
                        : gridLines_->isChecked() ? TModeGrille::mLigneC
                                                  : TModeGrille::mLigneP);
}

void TChild::DessinerSymboles()
{
    LireOptionsAffichage();
    view_->setShowSize(options_.Afficher.Taille);
    // The gallery is never given fewer than one symbol per row, whatever the field returns.
    gallery_->setNbSymboleParLigne(std::max(1, perRow_->ValeurI()));
    SymbolGallery::Captions captions;
    if (options_.Afficher.Nom) {
        // Left unset when names are off. The caption is composed when the gallery asks for it, so
        // it uses the list and labels of that moment.
        captions.text = [this](int cell, const TSymbole& symbol) {
            return TexteNomCellule(cell, symbol);
        };
        // A caption with its folder is longer, so it takes a smaller share: 1/30 instead of 1/20.
        captions.share = options_.Afficher.Dossier ? captionWithFolderShare : captionShare;
    }
    if (options_.Afficher.Taille)
        captions.footer = [](const TSymbole& symbol) { return TexteTaille(symbol); };
    gallery_->setCaptions(std::move(captions));
    gallery_->setPaths(ListeCourante());
    const auto& symbol = view_->symbol();
    PanSpecial->setVisible(ModeVisu == TModeVisu::mvUn && symbol && symbol->IsSpecial());
    // The label can be visible only if the line above found a symbol, so reading the symbol here
    // is sound.
    if (PanSpecial->isVisible())
        PanSpecial->setText(" " + TexteSpecial(*symbol));
    view_->update();
    gallery_->update();
}

// Number per row, names and printing concern the grid only, and the grid style only the single
// view; the controls of the other mode are disabled. The mode must be stored first, because the
// two refreshes at the end read it.
void TChild::setMode(TModeVisu mode)
{
    ModeVisu = mode;
    drawing_->setCurrentWidget(mode == TModeVisu::mvUn ? static_cast<QWidget*>(view_) : gallery_);
    const bool grid = mode == TModeVisu::mvTous;
    for (QWidget* control :
         {static_cast<QWidget*>(showName_), static_cast<QWidget*>(perRow_), printButton_})
        control->setEnabled(grid);
    for (QRadioButton* style : {gridPoints_, gridLines_, gridDotted_})
        style->setEnabled(!grid);
    DessinerSymboles();
    AfficherChampsSymbole();
}

void TChild::ChargerSymbole(const QString& path)
{
    if (path == OldFile || !QFileInfo::exists(path))
        return;
    // Stored before the read, so a file that cannot be read gives its message once and is not
    // tried again while it stays the last one asked for. The view is then left without a symbol.
    OldFile = path;
    try {
        view_->setSymbol(readSymbolFile(path));
    } catch (const Error& error) {
        view_->setSymbol({});
        AfficherMessage(error.message());
    }
    DessinerSymboles();
}

// For index 4, file "D1" and folder "Diodes", with folder and number on, the text grows from "D1"
// to "Diodes\D1" and then "5-Diodes\D1".
QString TChild::TexteNomCellule(int index, const TSymbole& symbol) const
{
    QString text;
    if (OldRecherche == TOldRecherche::orD) {
        // The folder list names its files directly, so an index outside it gives an empty caption.
        if (index < 0 || index >= SLC_D.size())
            return {};
        text = NomFichierSansExtension(SLC_D[index]);
        if (options_.Afficher.Dossier)
            text = LabDir2->text() + "\\" + text;
    } else {
        // Search results can come from many folders, so the folder and name are taken from the
        // symbol itself rather than from the label.
        text = symbol.Divers.Fichier.Fichier;
        if (options_.Afficher.Dossier)
            text = symbol.Divers.Fichier.Dossier + "\\" + text;
    }
    if (options_.Afficher.Numero)
        text = QString::number(index + 1) + "-" + text;
    return text;
}

// Keeps the last symbol read, because mouse moves ask for the same file again and again. An
// unreadable file is remembered with an empty Sif: it gives no information and no message, and is
// not read again at the next move.
std::optional<TSymbole> TChild::informationSymbol(const QString& path)
{
    const QString file = AjouterExtension(path, ".xsy");
    if (file != OldFichierIF && QFileInfo::exists(file)) {
        OldFichierIF = file;
        try {
            Sif = readSymbolFile(file);
        } catch (const Error&) {
            Sif.reset();
        }
    }
    // Existence is tested again, so a file deleted since it was read gives nothing although its
    // symbol is still cached.
    return QFileInfo::exists(file) ? Sif : std::nullopt;
}

void TChild::showInformation(const QString& path, QPoint bubbleAt)
{
    const auto symbol = informationSymbol(path);
    const bool bubble = options_.AfficherHint8Info && symbol;
    if (bubble) {
        bubble_->fill(NomFichierSansExtension(path), *symbol);
        // Keeps the bubble inside the drawing area. With an area 800 wide and a bubble 200 wide, x
        // = 700 becomes 600. If the area is only 150 wide, the limit is -50 and the outer max
        // gives 0, so the top left corner stays in sight.
        const QPoint farthest(drawing_->width() - bubble_->width(),
                              drawing_->height() - bubble_->height());
        bubble_->move(std::max(0, std::min(bubbleAt.x(), farthest.x())),
                      std::max(0, std::min(bubbleAt.y(), farthest.y())));
        bubble_->raise();
    }
    bubble_->setVisible(bubble);
    // The rectangle follows its option alone: without a symbol it stays in place but is cleared,
    // unlike the bubble, which is hidden.
    rectangle_->setVisible(options_.AfficherRect8Info);
    if (symbol)
        rectangle_->fill(*symbol);
    else
        rectangle_->clear();
}

void TChild::hoverCell(int index)
{
    // Stored even when negative, so that a later action does not fall on the cell the mouse has
    // left.
    IndiceSymbole = index;
    AfficherSymboleIndice(index);
    if (index < 0)
        return;
    const QRect cell = gallery_->cellRect(index);
    const int side = cell.width();
    // The bubble starts four fifths of the way into the cell, leaving most of the symbol
    // uncovered: a cell at (200, 100) with side 100 gives (280, 180), then moved into the
    // coordinates of drawing_.
    const QPoint inCell = cell.topLeft() + QPoint(4 * side / 5, 4 * side / 5);
    showInformation(ListeCourante()[index], gallery_->mapTo(drawing_, inCell));
}

void TChild::hoverSymbol()
{
    // The single view has no cells, so the index comes from the selected row of the list the
    // symbol was chosen from.
    IndiceSymbole = OldRecherche == TOldRecherche::orD ? browser_->files().currentRow()
                                                       : results_->currentRow();
    if (IndiceSymbole < 0 || IndiceSymbole >= ListeCourante().size()) {
        IndiceSymbole = -1;
        bubble_->hide();
        rectangle_->hide();
        return;
    }
    showInformation(ListeCourante()[IndiceSymbole], {drawing_->width() - bubble_->width(), 0});
}

void TChild::toggleCommandPanel()
{
    commandPanel_->setVisible(!commandPanel_->isVisible());
    DessinerSymboles();
}

void TChild::openPopupMenu(int index)
{
    panelAction_->setText(commandPanel_->isVisible() ? tr("Masquer le volet de commande")
                                                     : tr("Afficher le volet de commande"));
    const QString name = LabSym1->text();
    const QString prefix = name.isEmpty() ? QString() : name + ": ";
    openAction_->setText(prefix + tr("Ouvrir dans Plenor"));
    linkAction_->setText(prefix + tr("Suivre le lien Internet 1"));
    // In the single view the caller passes -1, which is ignored: the index set by hoverSymbol()
    // remains.
    if (ModeVisu == TModeVisu::mvTous)
        IndiceSymbole = index;
    // The single view always enables the actions; if it holds no symbol, actedOnPath() returns an
    // empty path and they do nothing.
    const bool onSymbol = ModeVisu == TModeVisu::mvUn ||
                          (IndiceSymbole >= 0 && IndiceSymbole < ListeCourante().size());
    for (QAction* action : {openAction_, linkAction_, deleteAction_})
        action->setEnabled(onSymbol);
    popup_->popup(QCursor::pos() + menuShift);
}

// In the grid the index is checked again against the current list, and one outside it cancels the
// action with a message. In the single view the file is the last one loaded, provided that it gave
// a symbol.
QString TChild::actedOnPath() const
{
    const QStringList& list = ListeCourante();
    if (ModeVisu == TModeVisu::mvTous) {
        if (IndiceSymbole >= 0 && IndiceSymbole < list.size())
            return list[IndiceSymbole];
        AfficherMessage(tr("Erreur interne PN-01") + "\r" + tr("L'action en cours est annulée."));
        return {};
    }
    return view_->symbol() ? OldFile : QString();
}

void TChild::runOnSymbol(void (*action)(const QString&))
{
    if (const QString path = actedOnPath(); !path.isEmpty())
        action(path);
}

// Serves three widgets. Events of the view are observed and still passed on, while the right click
// on the extra folder button and the P key on the footprint button are consumed, so those buttons
// do not handle them as well.
bool TChild::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_->viewport()) {
        if (event->type() == QEvent::MouseMove)
            hoverSymbol();
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* press = static_cast<QMouseEvent*>(event);
            // Compares the whole set of pressed buttons, so a press made while another button is
            // held does nothing here.
            if (press->buttons() == Qt::LeftButton)
                toggleCommandPanel();
            else if (press->buttons() == Qt::RightButton)
                openPopupMenu(-1);
        }
    }
    if (watched->objectName() == "SBX" && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->buttons() == Qt::RightButton) {
        ChoisirDossierX();
        return true;
    }
    if (watched == footprintButton_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_P) {
        journal().Afficher();
        return true;
    }
    return ProgramWindow::eventFilter(watched, event);
}

void TChild::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space)
        DessinerSymboles();
    ProgramWindow::keyPressEvent(event);
}

} // namespace quimbel::ombrix
