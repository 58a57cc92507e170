#pragma once

#include "core/model/symbol/symbol.h"
#include "core/widgets/dialog/form_dialog.h"
#include "symbol_editor/import/batch_conversion.h"
#include "symbol_editor/import/walked_drawing.h"

#include <QTimer>

class QSplitter;

namespace quimbel {
class CadDrawingPreview;
class TColorPanel;
} // namespace quimbel

namespace quimbel::plenor {

/// The drawings that can be imported; plotters' files come under several extensions.
QString FiltreFichierCAD();

/// "Importer un fichier DXF ou DWG": turns a drawing into a new symbol, shows what the settings
/// make of it as they change, converts a whole folder, and describes the entities in a text file.
class TDlgCAD : public FormDialog {
public:
    TDlgCAD(QWidget* parent, const QString& file);

    /// After OK: the symbol to open in a window.
    const TSymbole& symbol() const { return S; }
    QString FichierCAD;

    /// Tests and the batch reach them as the buttons do.
    void BitBtnDXFClick();
    void BtnConversionLotClick();
    void btnSaveAsTxtClick();
    /// The live preview at once, without waiting for the typing to pause.
    void ApercuDirect();
    QString livePreviewText() const;

protected:
    bool validate() override;
    void apply() override;
    void saveState(DialogState& state) override;

private:
    void buildPreviewPage();
    void buildLayerPanel(QWidget* panel);
    void buildAdvancedPage();
    void buildBatchPage();
    void buildInformationPage();
    void applyEnabling();

    void ChargerFichierCAD(const QString& path, bool initialiseLayers);
    void ListerCalques();
    void checkAllLayers(bool checked);
    void layersChecked();
    QStringList checkedLayers() const;
    bool hasLayers() const { return walked_ && !walked_->layers().isEmpty(); }
    void setLayerPanelWidth(int width);

    bool SaisiesNonValides() const;
    CadImportSettings importSettings() const;
    CadFinishing finishing() const;
    /// Steps one to three of an import into `S`, with the warning box when asked.
    void ConvertirFichierCAD(bool showMessage);
    void scheduleLivePreview();
    void showLive(const QString& text, const QString& colour);
    void showOutlineCount(int count);

    TSymbole S;
    TSymbole S_Live;
    std::shared_ptr<const WalkedDrawing> walked_;
    QString ConversionParLot_DernierFichier;
    QTimer livePreviewTimer_;

    CadDrawingPreview* drawingView_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* layerPanel_ = nullptr;
    int layerWidth_ = 0;
    QLabel* layerCount_ = nullptr;
    QListWidget* layers_ = nullptr;
    QLabel* checkedCount_ = nullptr;
    QLabel* allLayersNote_ = nullptr;

    TSaisieNombre* drawingFactor_ = nullptr;
    TSaisieNombre* textFactor_ = nullptr;
    QCheckBox* singleFactor_ = nullptr;
    QCheckBox* moveTexts_ = nullptr;
    TSaisieNombre* textX_ = nullptr;
    TSaisieNombre* textY_ = nullptr;
    QCheckBox* blackTexts_ = nullptr;
    QCheckBox* blackOutlines_ = nullptr;
    TSaisieNombre* splineParts_ = nullptr;
    TSaisieNombre* ellipseParts_ = nullptr;
    QCheckBox* resolvedSize_ = nullptr;
    QCheckBox* arcRadiusBox_ = nullptr;
    TSaisieNombre* arcRadius_ = nullptr;
    QCheckBox* arcAngleBox_ = nullptr;
    TSaisieNombre* arcAngle_ = nullptr;
    QCheckBox* circleRadiusBox_ = nullptr;
    TSaisieNombre* circleRadius_ = nullptr;
    QCheckBox* lineLengthBox_ = nullptr;
    TSaisieNombre* lineLength_ = nullptr;
    QCheckBox* noZones_ = nullptr;
    QCheckBox* unfilledZones_ = nullptr;
    QLabel* live_ = nullptr;
    QLineEdit* designator_ = nullptr;
    QCheckBox* cabinetView_ = nullptr;
    TColorPanel* backgroundColour_ = nullptr;
    QCheckBox* sameLayers_ = nullptr;
    QCheckBox* warnIgnored_ = nullptr;
    QWidget* outlineWarning_ = nullptr;
    QLabel* outlineWarning1_ = nullptr;
    QLabel* outlineWarning2_ = nullptr;
};

} // namespace quimbel::plenor
