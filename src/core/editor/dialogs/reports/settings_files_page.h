#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;

namespace quimbel {

class DialogState;
class Form;

/// Where a generator keeps its named settings, and how it fills and reads them.
struct SettingsFiles {
    QString folder;
    QString extension; ///< With its point, as ".zvdl".
    QString filter;    ///< As the file choosers take it.
    QString section;   ///< The dialog's own.
    std::function<void(const DialogState&)> load;
    std::function<void(DialogState&)> save;
    /// The question before deleting a file names it by its path, else by its name.
    bool deletionShowsPath = false;
};

/// The "Réglage" page of a generator: its settings files in their folder, opened, saved, saved
/// under another name and deleted.
class SettingsFilesPage : public QWidget {
public:
    explicit SettingsFilesPage(SettingsFiles files);

    /// Takes that file's settings, and makes it the active one.
    void open(const QString& path);
    /// Writes the settings into that file; the active file stays what it was.
    void saveAs(const QString& path);
    const QString& activeFile() const { return active_; }

private:
    void addButtons(const Form& form);
    void refresh();
    QString selectedFile() const;
    void openChosen();
    void openSelected();
    void saveActive();
    void saveUnderName();
    void deleteSelected();

    SettingsFiles files_;
    QString active_;
    QListWidget* list_;
    QLabel* activeName_;
};

} // namespace quimbel
