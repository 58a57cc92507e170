#pragma once

#include "core/editor/dialogs/symbol/symbol_form.h"

namespace quimbel {

class CanvasHost;
class SymbolPreview;

/// The rows of the dialog's histories that the page's boxes offer.
struct CabinetHistoryRows {
    int location = 23;
    int cabinetSymbol = 24;
    int cabinetSize = 25;
};

/// Where the device is mounted, and what stands for it in a cabinet.
class CabinetPage : public SymbolPage {
public:
    CabinetPage(SymbolForm& shared, const CanvasHost& host, const Form& page,
                SymbolPreview& picture, CabinetHistoryRows history = {});

    void follow() override;

private:
    void addLocation(const Form& group);
    void addView(const Form& group);
    void addMargins(const Form& row);

    void chooseSymbol();
    void takeMargins(const TMarge& margins);
    void AfficherTailleVueArmoire();
    void DessinerVueArmoire();
    void DessinerRectangleVueArmoire();

    const CanvasHost& host_;
    SymbolPreview& picture_;
    CabinetHistoryRows history_;
    QWidget* location_ = nullptr;
    QWidget* view_ = nullptr;
    QWidget* margins_ = nullptr;
    QComboBox* file_ = nullptr;
    QLabel* folder_ = nullptr;
    QLabel* size_ = nullptr;
};

} // namespace quimbel
