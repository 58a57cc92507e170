#pragma once

#include "core/editor/host/editor_host.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

struct CadBackground;
class CadDrawingPreview;
class FolioScope;

/// Puts a DXF or DWG drawing behind the visible folio, and others with it. The folios keep the
/// file's path, not a copy of the drawing.
///
/// "Aperçu" shows the settings on the window at once: one edit stays open for as long as the
/// dialog does, so that Annuler takes everything back.
class TDlg166Dxf : public FormDialog {
public:
    explicit TDlg166Dxf(EditorHost& host);

private:
    struct LoadedFile {
        QString FileName;
        TTypeFichierDxfDwg TypeFichier = TTypeFichierDxfDwg::tfNone;
        bool HasCalque = false;
    };

    void addFilePage(const Form& page);
    void addPlacement(const Form& page);
    void addLayers(const Form& page);
    void addPreviewOnSchematic(const Form& page);
    void addPreview(const Form& column);
    void addWarningPicture();
    void keepFormWhole(TJppPageControl* pages);
    TFolio& FActuel() const { return *edit_->document().FolioActif(); }

    void showRecord();
    bool load(const QString& path);
    void showNothing(const QStringList& lines, Tone tone);
    void showFileName(const QString& path);
    void fillLayers(const QStringList& checked);
    QStringList checkedLayers() const;
    void layersChanged();
    void showSize();
    void placementChanged();

    void choose();
    void erase();
    void previewOnSchematic();
    bool checkSettings();
    void writeSettings(TDxfDwgArrierePlan& record) const;

    bool validate() override;
    void apply() override;
    void done(int result) override;
    void saveState(DialogState& state) override;

    EditorHost& host_;
    std::optional<Edit<EditorHost>> edit_;
    const TDxfDwgArrierePlan before_;
    LoadedFile FichierCAD;
    std::shared_ptr<const CadBackground> drawing_;
    bool showing_ = true; ///< While the controls are filled, their changes preview nothing.

    QLabel* folder_;
    QLabel* file_;
    QRadioButton* topLeft_;
    QRadioButton* centred_;
    QRadioButton* fixed_;
    TSaisieNombre* x_;
    TSaisieNombre* y_;
    TSaisieNombre* zoom_;
    QCheckBox* visible_;
    QLineEdit* comment_;
    QListWidget* layers_;
    QLabel* layerCount_;
    QPushButton* noLayer_;
    QPushButton* allLayers_;
    QCheckBox* direct_;
    FolioScope* scope_;
    CadDrawingPreview* preview_;
    QWidget* previewButtons_;
    QLabel* information_;
    QLabel* size_;
};

} // namespace quimbel
