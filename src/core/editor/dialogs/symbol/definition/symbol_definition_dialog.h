#pragma once

#include "core/editor/host/editor_host.h"
#include "core/editor/tools/symbol/symbol_editor_session.h"
#include "core/foundation/text/translate.h"
#include "core/model/symbol/generated/simple_outline.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class PaintContext;
class SymbolPreview;
class TDessinDsT;
class TJppPageControl;

/// What differs between the editors that define a simple symbol.
struct SymbolDefinitionSetup {
    QString name; ///< The objectName and the dialog-state section.
    QString helpTopic;
    QString shapeGroup = tr("Forme");
    QString fileGroup = tr("Fichier");
    QString placeGroup = tr("Position");
    QString placeButton = "BitBtn10";
    /// "Annuler les modifications" in a group of its own, not under the symbol editor's buttons.
    bool undoGroupApart = false;
    /// Whether another symbol's name is the same one whatever its case.
    Qt::CaseSensitivity names = Qt::CaseSensitive;
    /// A drawing of no size leaves the remembered dimensions, rather than the smallest.
    bool keepSizeOfEmptyDrawing = false;
    /// The window opens where it was last left, at the size it had.
    bool remembersPlacement = false;
};

/// Builds a simple symbol without the symbol editor, from nothing or from a drawing: a rectangle,
/// a rounded rectangle or a circle, its name, value and abbreviation. It shows the symbol in a
/// preview and, on demand, over the folio; "Placer" puts copies on the active folio at once,
/// each as one step of its own.
///
/// Each editor adds its pages and finishes the symbol; its constructor calls `build`.
class SymbolDefinitionDialog : public FormDialog {
public:
    ~SymbolDefinitionDialog() override;

    const TSymbole& symbol() const { return Sc; }
    bool replacesDrawing() const;

protected:
    SymbolDefinitionDialog(EditorHost& host, const TDessinDsT* drawing,
                           SymbolDefinitionSetup setup);

    /// Lays the form out; the pages of `addOwnPages` come between "Forme" and "Avancé".
    void build();
    virtual void addShapeExtras(const Form& /*page*/) {}
    virtual void addOwnPages(TJppPageControl& /*tabs*/) {}
    /// Whether a rounded rectangle is filled.
    virtual bool fillsOutline() const { return false; }
    /// After the outline and the fields, on each rebuild from the controls.
    virtual void completeSymbol(TSymbole& /*symbol*/) {}
    virtual void paintPreviewOverlay(const PaintContext& /*context*/) const {}

    /// A page that changed the symbol: `byHand` keeps the shape controls from rebuilding it.
    void symbolChanged(bool byHand);
    TSymbole& symbolInProgress() { return Sc; }
    const TDessinDsT* initialDrawing() const { return DstInitial; }
    SymbolOutline::Shape shape() const;

private:
    void addShapePage(const Form& page);
    void addAdvancedPage(const Form& page);
    void addPlacingGroup(const Form& page);
    void addPreview(const Form& column);
    void takeInitialDrawing();
    void ConstruireSymbole();
    void Apercu();
    TPoint PositionPlacement() const;
    TSymbole copyToPlace() const;
    void placeCopy();
    void saveAsFile();
    void startSymbolEditor();
    void acceptEditedSymbol();
    void discardChanges();
    bool validate() override;

    EditorHost& host_;
    const TDessinDsT* DstInitial;
    SymbolDefinitionSetup setup_;
    TSymbole Sc;
    bool PN_ModifierAvec = false; ///< Reworked elsewhere: the controls no longer shape it.
    bool shownOnFolio_ = false;
    bool copyPlaced_ = false;
    SymbolEditorSession session_;
    SymbolPreview* preview_ = nullptr;
    Control<RadioGroup> shape_;
    Control<TSaisieNombre> width_, height_, x_, y_;
    Control<QLineEdit> name_, value_, abbreviation_;
    Control<QCheckBox> nameShown_, valueShown_, sameLine_, replace_, refresh_;
    Control<QRadioButton> atCentre_, atPoint_;
    Control<QPushButton> accept_;
};

/// Puts the defined symbol where the drawing was, centred on it, in place of it: one step.
void replaceDrawingBySymbol(EditorHost& host, TSymbole symbol, const TDessinDsT& drawing,
                            const QString& operation);

} // namespace quimbel
