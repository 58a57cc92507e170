#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/foundation/interaction/action_mode.h"
#include "core/model/symbol/parts/embedded_image.h"
#include "core/widgets/dialog/form_dialog.h"

#include <optional>

class QCheckBox;
class QTimer;

namespace quimbel {
class TScrollBoxPaint;
}

namespace quimbel::plenor {

/// The SVG picture that the symbol carries in its file: chosen, placed, sized, shown or hidden,
/// saved to a file or removed. "Aperçu / Rafraîchir" shows it in the window at once; OK keeps
/// all as one step, Cancel gives the symbol back its picture as it was.
class TDlg27 : public FormDialog {
public:
    /// `origin` is the window's, on which the picture may be placed.
    TDlg27(SymbolHost& host, TDlgActionMode mode, TPoint origin = {});

    const TImageSVG& ImageSVG() const { return image_; }
    /// The step of that button, 1 to 16, as a click gives it.
    void step(int tag);
    /// Takes the picture of that file, as "Parcourir..." does once a file is chosen.
    void loadFile(const QString& path);

    void done(int result) override;

private:
    void addFilePage();
    void addPlacePage(const QString& title, bool horizontal);
    void addOptionPage();
    void addStepButtons(const Form& page, const QString& caption, int firstTag);
    void browse();
    void removePicture();
    void saveAs();
    void showImage();
    void showFile();
    /// The entries into the working image; false when one is not valid.
    bool readEntries();
    void keepProportions(bool fromWidth);
    void preview();
    void placeAsAsked(TSymbole& symbol) const;

    void apply() override;
    void saveState(DialogState& kept) override;

    SymbolHost& host_;
    TDlgActionMode mode_;
    TPoint origin_;
    TImageSVG image_;
    std::optional<SymbolEdit> edit_;
    QWidget *horizontalPage_ = nullptr, *verticalPage_ = nullptr, *optionPage_ = nullptr;
    Control<QLineEdit> path_;
    Control<QLabel> name_, ratio_, size_, complexity_;
    Control<QCheckBox> visible_, redFrame_, proportional_;
    Control<TSaisieNombre> x_, y_, width_, height_;
    Control<QCheckBox> place_, originAtCentre_, fieldsAtRight_;
    Control<QRadioButton> topLeft_, screenCentre_, onOrigin_;
    TScrollBoxPaint* picture_ = nullptr;
    QTimer* complexityTimer_ = nullptr;
};

} // namespace quimbel::plenor
