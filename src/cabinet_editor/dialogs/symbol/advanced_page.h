#pragma once

#include "cabinet_editor/dialogs/symbol/cabinet_symbol_form.h"
#include "core/editor/dialogs/symbol/pages/symbol_redrawing.h"
#include "core/editor/tools/symbol/symbol_editor_session.h"

namespace quimbel::mokran {

/// What acts on a mounted symbol at once: its round trip through the symbol editor, its saving
/// as a symbol file, its attributes given to others, its becoming a support symbol; and what OK
/// applies to its background, its origin and the equipment list.
class AdvancedPage : public BasicSymbolPage<CabinetSymbolForm> {
public:
    AdvancedPage(CabinetSymbolForm& shared, const Form& page);

    bool validate() override;
    void write(TSymbole& symbol) const override;
    void apply(FolioDocument& document, TSymbole& symbol) override;

private:
    /// How far the background's changes reach.
    enum class Reach { symbol, folio, cabinet };

    void addRedrawing(const Form& group);
    void addCommands(const Form& page);
    void addOkOptions(const Form& page);

    double scale() const { return shared_.activeFolio().Echelle.Facteur; }
    void startSymbolEditor();
    bool isRedrawn(const TSymbole& symbol) const;
    void acceptEditedSymbol();
    void saveAsFile();
    void copyAttributes();
    void editTexts();
    void makeSupportSymbol();
    void addToEquipmentList(TArmoire& cabinet, const TSymbole& symbol) const;

    Form page_;
    SymbolEditorSession session_;
    SymbolRedrawing* redrawing_ = nullptr;
    int TailleSymboleOrigine = TDivers::defaultSize;
    bool atScaleOne_ = false;
    bool recolour_ = false;
    TColor backgroundColour_ = clWhite;
    Reach reach_ = Reach::symbol;
    bool toCentre_ = false;
    bool addToList_ = false;
};

} // namespace quimbel::mokran
