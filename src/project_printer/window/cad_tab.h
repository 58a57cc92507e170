#pragma once

#include "core/widgets/form/form.h"
#include "project_printer/output/cad_export.h"

#include <QObject>

#include <functional>
#include <optional>

class QAbstractItemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quimbel::tessup {

struct CadTabHooks {
    std::function<QString()> schematicFolder; ///< Empty while no schematic is open.
    std::function<QString()> cabinetFolder;
    std::function<int()> fileCount; ///< The lines of the merged list.
    std::function<void()> editOptions;
    /// With the caption of the button that asked for it.
    std::function<void(CadRunFormat, const QString&)> generate;
};

/// The tab "Génération DXF / DWG": where the CAD files go and in which format.
class CadTab {
public:
    CadTab(const Form& page, CadTabHooks hooks);

    QString folderTyped() const;
    void setFolder(const QString& folder);
    /// After a document was opened or closed, or the merged list changed.
    void refresh();
    /// Refreshes whenever the lines of `list` change, for as long as the tab lives.
    void follow(const QAbstractItemModel& list);

private:
    void browse();
    void generateOther();

    CadTabHooks hooks_;
    QWidget* page_;
    QLineEdit* folder_;
    QPushButton* schematicFolder_;
    QPushButton* cabinetFolder_;
    std::vector<QLabel*> targets_;
    QLabel* count_;
    std::vector<std::pair<QRadioButton*, CadRunFormat>> others_;
    QPushButton* generateOther_;
    QObject following_; ///< Ends the connections of `follow` with the tab.
};

} // namespace quimbel::tessup
