#pragma once

#include "core/editor/dialogs/symbol/symbol_form.h"

#include <functional>
#include <optional>

namespace quimbel {

/// What a program adds to the pins page.
struct PinsPageOptions {
    /// Offers to check that the pins lie on the grid of this origin.
    std::optional<TPoint> gridOrigin;
    /// Offers a new length for every pin; it moves what the document joins to them.
    std::function<void(FolioDocument&, TSymbole&, int length)> resizePins;
    /// The spreadsheet of the pins is proposed under the document's name, else a common one.
    bool tableNamedForDocument = false;
};

/// How the pins are shown: their texts, fonts and length.
class PinsPage : public SymbolPage {
public:
    PinsPage(SymbolForm& shared, const Form& page, int IndiceBroche, PinsPageOptions options = {});

    void follow() override;
    void write(TSymbole& symbol) const override;
    void preview(TSymbole& symbol) const override;
    void apply(FolioDocument& document, TSymbole& symbol) override;

private:
    /// One of the three display flags, which may also go to the symbols of some folios.
    struct Display {
        QCheckBox* spread = nullptr;
        TSetFolio folios;
    };

    void addDisplay(const Form& table, int number, const QString& caption, bool& flag, bool usable);
    void addFonts(const Form& group);
    void addGeometry(const Form& group);
    void addLength(const Form& group);
    void editNumbersAndNames();
    void showPin();
    void placeTexts(TSymbole& symbol) const;
    bool hasShownPin() const { return shownPin_ >= 0 && shownPin_ < std::ssize(draft_.LBr); }

    PinsPageOptions options_;
    int shownPin_;
    std::array<Display, 3> displays_;
    QLabel* spreadCaption_;
    QLabel* pinText_;
    QLabel* priorityText_;
    TSaisiePolice* nameFont_;
    TSaisiePolice* numberFont_;
    bool nameFontForAll_ = false;
    bool numberFontForAll_ = false;
    bool placeNames_ = false;
    bool placeNumbers_ = false;
    bool turnTexts_ = false;
    bool changeLength_ = false;
    bool normalSize_ = false;
    int length_ = 400;
};

} // namespace quimbel
