#pragma once

#include "core/formats/cad/drawing.h"
#include "core/widgets/form/form.h"

#include <functional>
#include <optional>

namespace quimbel::bravik {

/// The page "Fichiers DXF / DWG": the drawings of the folder, and the layers and layouts of the
/// one in view.
class DrawingFilesPage {
public:
    DrawingFilesPage(const Form& page, QString& folder);

    void ActualiserListeFichiersCAD();
    QStringList checkedFiles() const;
    /// The path of the file in view; empty for none.
    QString selectedPath() const;
    QString folder() const { return folder_; }

    /// Reads the drawing in view, and fills its layers and layouts. False when it cannot.
    bool ChargerFichierCAD();
    const cad::Drawing* drawing() const { return drawing_ ? &*drawing_ : nullptr; }
    QStringList checkedLayers() const;
    bool hasLayers() const;
    int layout() const;

    /// Another drawing, layer choice or layout is in view.
    std::function<void()> viewChanged;
    /// The drawing in view could not be read.
    std::function<void(const QString&)> loadFailed;

private:
    void buildFiles(const Form& page);
    void buildLayers(const Form& page);
    void buildLayouts(const Form& page);
    void chooseFolder();
    void showFolder();
    void RemplirListeCalques();
    void RemplirListeLayouts();
    void CocherCalques(bool checked);
    void refreshCounts();
    void stepLayout(int tag);

    QString& folder_;
    std::optional<cad::Drawing> drawing_;
    QString loadedPath_;
    QListWidget* files_ = nullptr;
    QLabel* fileCount_ = nullptr;
    QLabel* folderLabel_ = nullptr;
    QLabel* folderMissing_ = nullptr;
    QGroupBox* layerPanel_ = nullptr;
    QLabel* layerCount_ = nullptr;
    QListWidget* layers_ = nullptr;
    QLabel* checkedLayerCount_ = nullptr;
    QGroupBox* layoutPanel_ = nullptr;
    QLabel* layoutCount_ = nullptr;
    QComboBox* layouts_ = nullptr;
    bool filling_ = false;
};

} // namespace quimbel::bravik
