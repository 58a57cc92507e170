#pragma once

#include "core/editor/library/library_browser.h"
#include "core/foundation/files/file_search.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace quimbel {

/// Warns of a text that no search can take.
bool isSearchable(const QString& text);

/// Finds, in the libraries, the symbol files whose names hold a text.
class LibrarySearchPage : public QWidget {
    Q_OBJECT

public:
    /// A compact page abridges the folders, and lists its results without their extension.
    explicit LibrarySearchPage(bool compact, QWidget* parent = nullptr);

    EntryList& results() const { return *results_; }

    /// Call it once the dialog has its remembered state, and when the folders have changed.
    void showLibraries();

signals:
    void searched();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent*) override { FS.Stop = true; }

private:
    void search();
    void searchLibrary(int number, const QString& text);
    QString captionOf(const QString& path) const;

    bool compact_;
    QLineEdit* text_;
    std::array<QCheckBox*, libraryCount> libraries_;
    QPushButton* start_;
    QPushButton* stop_;
    EntryList* results_;
    TFileSearch FS;
};

} // namespace quimbel
