#pragma once

#include "core/foundation/geometry/units.h"
#include "core/model/symbol/symbol.h"
#include "core/widgets/dialog/form_dialog.h"

class QStackedWidget;

namespace quimbel {

struct EditorOptions;
class EntryList;
class LibraryBrowser;
class LibraryPreview;
class LibrarySearchPage;
class SymbolGallery;
class SymbolInfoPanel;

/// Browses the libraries by their pictures. A click on a symbol chooses it, and ends the dialog.
class TDlg148 : public FormDialog {
public:
    TDlg148(QWidget* parent, EditorOptions& options, TZoneUnite units = TZoneUnite::zuMetrique);

    /// Shows that symbol, if a library has it.
    void preselect(const TDossierFichier& place);

    const TSymbole& symbol() const { return Sc; }
    int TailleSymbole() const;

protected:
    bool validate() override { return !OldFile.isEmpty(); }
    void saveState(DialogState& state) override;

private:
    void addPages(const Form& row);
    void addViewChoices(const Form& row);
    void addOriginLabels(const Form& row);
    void addPreviews();
    void connectLists();

    /// Makes the list's files those of the gallery.
    void showList(const EntryList& list);
    void showOne(const EntryList& list, const QString& path);
    void showMode();
    bool read(const QString& path);
    QString cellCaption(int cell, const TSymbole& symbol) const;

    void AfficherInfoSymbole(const QString& path);
    void showInfoPanel(const QString& path, std::optional<QPoint> at = {});
    void hoverCell(int cell);
    void click(const QString& path, Qt::MouseButton button);
    void showMenu(const QString& path);

    EditorOptions& options_;
    TSymbole Sc;
    QString OldFile; ///< From which `Sc` was read.

    QWidget* commands_;
    LibraryBrowser* browser_;
    LibrarySearchPage* search_;
    QStackedWidget* views_;
    LibraryPreview* preview_;
    SymbolGallery* gallery_;
    SymbolInfoPanel* info_;
    QRadioButton* one_;
    QRadioButton* all_;
    TSaisieNombre* perRow_;
    QCheckBox* names_;
    QCheckBox* folders_;
    QCheckBox* numbers_;
    QLabel* libraryLabel_;
    QLabel* folderLabel_;
    QLabel* familyLabel_;
    QLabel* symbolLabel_;
    QWidget* gridChoices_;
};

} // namespace quimbel
