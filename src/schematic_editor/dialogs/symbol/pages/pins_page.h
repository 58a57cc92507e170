#pragma once

#include "schematic_editor/dialogs/symbol/symbol_page.h"

namespace quimbel::zarvel {

/// How the pins are shown: their texts, fonts and length.
class PinsPage : public SymbolPage {
public:
    PinsPage(SymbolForm& shared, const Form& page, int IndiceBroche);

    void follow() override;
    void write(TSymbole& symbol) const override;
    void preview(TSymbole& symbol) const override;
    void apply(TSchema& schema, TSymbole& symbol) override;

private:
    /// One of the three display flags, which may also go to the symbols of some folios.
    struct Display {
        QCheckBox* spread = nullptr;
        TSetFolio folios;
    };

    void addDisplay(const Form& table, int number, const QString& caption, bool& flag, bool usable);
    void addFonts(const Form& group);
    void addGeometry(const Form& group);
    void editNumbersAndNames();
    void showPin();
    void placeTexts(TSymbole& symbol) const;
    bool hasShownPin() const { return shownPin_ >= 0 && shownPin_ < std::ssize(draft_.LBr); }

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

} // namespace quimbel::zarvel
