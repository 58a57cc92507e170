#pragma once

#include "core/widgets/dialog/form_dialog.h"

#include <array>

class QLabel;
class QListWidget;

namespace quimbel {

class LibrarySlot;

/// "Configuration rapide des librairies": the library root and the folders D1-D4, set by dropping
/// a library of the root onto a slot, by browsing, or from a ".zvlib" configuration file. Changes
/// hold at once for the running program; OK saves them, Cancel takes them back.
class TDlgConfigLib : public FormDialog {
    Q_OBJECT

public:
    explicit TDlgConfigLib(QWidget* parent);

    /// What a drop of the selected library on slot 0-3 does.
    void dropOn(int slot);
    void reject() override;

protected:
    void apply() override;

private:
    void buildLibraryList(Form form);
    void buildSlots(Form form);
    void buildConfigurationFiles(Form form);

    void ListerLibrairies();
    void ActualiserAffichage();
    void showSlot(std::size_t index);
    void selectLibrary();
    void browseRoot();
    void browseFolder(std::size_t index);
    void restoreDefaults();
    void setRoot(const QString& root);
    void listConfigurationFiles();
    void openSelected();
    void openOther();
    void load(const QString& path);
    void saveActive();
    void saveAs();
    void save(const QString& path);
    void deleteSelected();
    QString selectedFile() const;

    std::array<QString, 5> old_; ///< The root and D1-D4 as they were.
    bool rootValid_ = false;
    QString current_;
    bool firstDrag_ = true;
    QString activeFile_;

    QPushButton* rootLabel_ = nullptr;
    QListWidget* libraries_ = nullptr;
    QLabel* selected_ = nullptr;
    std::array<LibrarySlot*, 4> slots_{};
    std::array<QPushButton*, 4> folderLabels_{};
    QLabel* dragHint_ = nullptr;
    QLabel* dragHint2_ = nullptr;
    QListWidget* files_ = nullptr;
    QLabel* filesFolder_ = nullptr;
    QLabel* activeLabel_ = nullptr;
    QCheckBox* includeRoot_ = nullptr;
};

} // namespace quimbel
