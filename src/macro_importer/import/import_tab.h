#pragma once

#include "core/model/drawing/drawing.h"
#include "core/widgets/form/form.h"

#include <QObject>

#include <memory>

class QAction;
class QActionGroup;
class QSplitter;
class QToolBar;

namespace quimbel {
struct ConversionOptions;
}

namespace quimbel::bravik {

class ConversionPage;
class DrawingFilesPage;
class DrawingView;
class SchematicPreview;
class TForm1;
class TToolSel;
class TToolTab;
struct WindowSettings;

/// The tab "Importation DXF / DWG": drawings of a folder converted into a schematic, the preview
/// of one of them, and the table drawn in it extracted to a workbook.
class ImportTab : public QObject {
public:
    ImportTab(TForm1& window, const Form& page);
    ~ImportTab() override;

    SchematicPreview& preview() const { return *preview_; }
    DrawingFilesPage& files() const { return *files_; }
    ConversionPage& conversion() const { return *conversion_; }
    TToolSel& entitySelection() const { return *selection_; }
    TToolTab& tableWindow() const { return *tableWindow_; }
    QAction* action(const QString& name) const;

    /// Converts the preview anew from the drawing in view and the options.
    void ActualiserApercuKVS();
    /// "Convertir".
    void BtnConvertirClick();
    /// "Sauver l'aperçu KVS sous...".
    void savePreview();
    void optimise();
    void undoOptimisation();
    void extractTable();
    void BtnDAutoClick();
    /// The options dialog has changed the program's options.
    void optionsChanged();
    /// Before the window writes its settings: the schematic's name and the selection window.
    void keepState();

protected:
    /// Gives the panels their kept widths once the tab is first shown at its real size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restorePanelWidths();
    void keepPanelWidths();
    template <class Slot>
    QAction* addButton(QToolBar* bar, const QString& name, const QString& icon, const QString& text,
                       Slot&& triggered, bool checkable = false);
    void addToolButton(QToolBar* bar, QActionGroup* tools, const QString& name, const QString& icon,
                       const QString& text);
    void buildToolsBar(QToolBar* bar, QActionGroup* tools);
    void buildTableBar(QToolBar* bar, QActionGroup* tools);
    void buildOptimisationBar(QToolBar* bar);
    void buildLeft(const Form& left);
    void DisposerApercus();
    bool readOptions(ConversionOptions& options, bool warn);
    void completeTable(const TDessinDsT& frame);
    void resizeTable(bool rows, int count);
    void chooseTool(const QString& name);
    bool drawingPressed();

    TForm1& window_;
    WindowSettings& settings_;
    std::unique_ptr<DrawingFilesPage> files_;
    std::unique_ptr<ConversionPage> conversion_;
    DrawingView* drawingView_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* drawingPanel_ = nullptr;
    SchematicPreview* preview_ = nullptr;
    QLabel* emptyViews_ = nullptr;
    QLabel* optimisationResult_ = nullptr;
    QLabel* dimensions_ = nullptr;
    TToolSel* selection_ = nullptr;
    TToolTab* tableWindow_ = nullptr;
    TListDst undoLines_;
    bool stopOptimisation_ = false;
    bool previewBuilt_ = false;
    bool widthsRestored_ = false;
    bool autoFactorNoticeShown_ = false;
};

} // namespace quimbel::bravik
