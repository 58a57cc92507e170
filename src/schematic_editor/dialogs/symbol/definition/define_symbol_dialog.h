#pragma once

#include "core/editor/tools/symbol/symbol_editor_session.h"
#include "core/widgets/dialog/form_dialog.h"
#include "schematic_editor/dialogs/symbol/definition/pin_adding_page.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel {
class SymbolPreview;
}

namespace quimbel::zarvel {

/// Builds a simple symbol without the symbol editor, from nothing or from a drawing.
class TDlg179 : public FormDialog {
public:
    TDlg179(SchematicHost& host, const TDessinDsT* drawing);
    ~TDlg179() override;

    const TSymbole& symbol() const { return Sc; }
    bool replacesDrawing() const { return replace_->isChecked(); }

private:
    void addShapePage(const Form& page);
    void addAdvancedPage(const Form& page);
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

    SchematicHost& host_;
    const TDessinDsT* DstInitial;
    TSymbole Sc;
    bool PN_ModifierAvec = false; ///< Reworked elsewhere: the controls no longer shape it.
    bool shownOnFolio_ = false;
    bool copyPlaced_ = false;
    SymbolEditorSession session_;
    std::optional<PinAddingPage> pins_;
    SymbolPreview* preview_ = nullptr;
    Control<RadioGroup> shape_;
    Control<TSaisieNombre> width_, height_, x_, y_;
    Control<QLineEdit> name_, value_, abbreviation_;
    Control<QCheckBox> nameShown_, valueShown_, sameLine_, replace_, refresh_;
    Control<QRadioButton> atCentre_, atPoint_;
    Control<QPushButton> accept_;
};

/// Opens the dialog, then places its symbol: with the mouse, or instead of the drawing.
void defineSymbol(SchematicHost& host, const TDessinDsT* drawing = nullptr);

} // namespace quimbel::zarvel
