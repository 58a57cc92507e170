/*
 * Shows the listing made by objectTree in a tree widget and saves the same listing as text. The
 * constructor builds the controls only, so AfficherListe must be called to fill the tree. Both the
 * display and the saved file are built anew from the symbol and the background, which are held by
 * reference and must outlive the dialog. A click on the top panel sets a flag that adds the
 * symbol's address to both.
 */
#include "symbol_editor/dialogs/objects/object_list_dialog.h"

#include "core/foundation/files/text_file.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/symbol/parts/mini_drawing.h"
#include "core/widgets/application/icons.h"
#include "core/widgets/dialog/file_chooser.h"
#include "symbol_editor/dialogs/objects/object_tree.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTreeWidget>

namespace quimbel::plenor {

namespace {

// Font sizes of the tree in points; the zoom buttons move between the limits one point at a time.
constexpr int initialPoints = 8;
constexpr int smallestPoints = 2;
constexpr int largestPoints = 15;
// Indexed by the value of TreeIcon, so the entries must keep the order of that enum and a new kind
// needs its name at the matching place.
const char* const iconNames[] = {"symbol-pin",     "symbol-pin",        "draw-line",
                                 "function-block", "view-grid",         "office-chart-line",
                                 "link",           "view-list-details", "text-line"};

QIcon iconOf(TreeIcon kind)
{
    // This kind has no entry in iconNames and must be caught before the lookup.
    if (kind == TreeIcon::none)
        return {};
    return icon(iconNames[int(kind)]);
}

// Recurses into the children, so the tree may have any depth. Each item is owned by its parent
// item, which is why nothing is deleted here and tree_->clear() frees them all.
void addLines(QTreeWidgetItem* parent, const std::vector<TreeLine>& lines)
{
    for (const TreeLine& line : lines) {
        auto* item = new QTreeWidgetItem(parent, {line.text});
        item->setIcon(0, iconOf(line.icon));
        addLines(item, line.children);
    }
}

/// A click on it lists the symbol's identity too.
class PointerPanel : public QLabel {
public:
    PointerPanel(const QString& text, std::function<void()> clicked)
        : QLabel(text), clicked_(std::move(clicked))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent*) override { clicked_(); }

private:
    std::function<void()> clicked_;
};

} // namespace

TDlg12::TDlg12(QWidget* parent, const TSymbole& symbol, const QString& fileName,
               const TImageAP& background)
    : FormDialog(parent, "Dlg12", tr("Liste des objets")), symbol_(symbol), fileName_(fileName),
      background_(background), fontPoints_(initialPoints)
{
    setHelpTopic("Dlg12_ListeObjet");
    setCloseOnly();
    setSizeGripEnabled(true);
    form().add(new PointerPanel(QFileInfo(fileName).fileName(), [this] { showPointers(); }),
               "PanHaut");
    tree_ = form().add(new QTreeWidget, "TV");
    tree_->setHeaderHidden(true);
    tree_->setMinimumSize(420, 360);
    // zoomTo sets the font on tree_, so it can only be called once the tree exists.
    zoomTo(initialPoints);

    const Form buttons = form().row();
    buttons.button("BtnDev", tr("Developper toute la liste"), [this] { tree_->expandAll(); });
    buttons.button("BtnRed", tr("Réduire la liste"), [this] { tree_->collapseAll(); });
    buttons.iconButton("BtnZm", "zoom-out", tr("Zoom -"), [this] { zoomTo(fontPoints_ - 1); });
    buttons.iconButton("BtnZ0", "zoom-original", tr("Zoom"), [this] { zoomTo(initialPoints); });
    buttons.iconButton("BtnZp", "zoom-in", tr("Zoom +"), [this] { zoomTo(fontPoints_ + 1); });
    buttons.stretch();
    buttons.button(
        "BtnTxt", tr("Sauver dans un fichier TXT"), [this] { save(); }, "document-save-as");
    rememberState({.controls = false, .placement = true});
}

void TDlg12::AfficherListe()
{
    // Override cursors are stacked, so this call must stay paired with the restore below; a return
    // in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    tree_->clear();
    addLines(tree_->invisibleRootItem(),
             objectTree(symbol_, fileName_, background_, AfficherPointer));
    QApplication::restoreOverrideCursor();
}

// Nothing resets the flag, so later refills and saved files keep the address until the dialog is
// gone.
void TDlg12::showPointers()
{
    setWindowTitle(tr("Liste des objets") + " " + tr("avec pointeur"));
    AfficherPointer = true;
    AfficherListe();
}

void TDlg12::zoomTo(int points)
{
    // Zooming past a limit has no effect: at 15 points, Zoom + asks for 16 and gets 15 again.
    fontPoints_ = std::clamp(points, smallestPoints, largestPoints);
    tree_->setFont(QFont(symbolFontName.toString(), fontPoints_));
}

void TDlg12::save()
{
    // Proposes the symbol's own folder and name. Only the last suffix is replaced: "pump.v2.sym"
    // becomes "pump.v2.txt".
    const QFileInfo file(fileName_);
    const std::optional<QString> path =
        chooseFileToSave(this, {.filter = tr("Fichier texte TXT|*.txt"),
                                .fileName = file.path() + '/' + file.completeBaseName() + ".txt",
                                .defaultSuffix = "txt"});
    // No path means that the choice was cancelled, and nothing is written.
    if (path)
        saveTo(*path);
}

void TDlg12::saveTo(const QString& path) const
{
    const TextEncoding encoding =
        OptionDossier.International.Unicode ? TextEncoding::Utf16 : TextEncoding::Ansi;
    // The text comes from a fresh listing and not from the widget, so branches that are folded on
    // screen are written too.
    writeTextFile(path, indentedText(objectTree(symbol_, fileName_, background_, AfficherPointer)),
                  encoding);
}

} // namespace quimbel::plenor
