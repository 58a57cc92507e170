#pragma once

#include "core/foundation/program/identity.h"

#include <QWidget>

#include <optional>

class QButtonGroup;
class QLabel;
class QSplitter;

namespace quimbel {

class DialogState;
class EntryList;
class Form;

inline constexpr int libraryCount = 4;
/// The button of the extra folder that a program may add after the four libraries.
inline constexpr int extraLibrary = libraryCount + 1;

/// Symbol library 1 to 4 of the running program; empty when it is not configured.
QString libraryFolder(int number);
/// Those of the schematic editor or of the electronic schematics (`TSoft::QH`, which has three).
QString libraryFolder(int number, TSoft kind);
/// The first library in which that file or folder lies.
std::optional<int> libraryHolding(const QString& path);
/// "Electrotech ( D1 )"; nothing for a folder that is not named as a library.
std::optional<QString> libraryTitle(int number);
std::optional<QString> libraryTitle(int number, TSoft kind);

/// Symbols drawn after one standard or the other carry "_NEMA" or "_IEC" in their names; those
/// with neither mark belong to both.
enum class NemaIecFilter { all, nema, iec };
bool passesNemaIecFilter(const QString& name, NemaIecFilter filter);

/// The four symbol libraries: their buttons, the families of one, and the symbols of a family.
class LibraryBrowser : public QWidget {
    Q_OBJECT

public:
    /// The buttons read that letter and their number.
    explicit LibraryBrowser(QChar buttonLetter = u'D', QWidget* parent = nullptr);

    /// They stand above the lists, unless the owner puts them elsewhere.
    QWidget* libraryButtons() const { return buttonRow_; }
    EntryList& families() const { return *families_; }
    EntryList& files() const { return *files_; }

    int IndexDossierActuel() const { return library_; }
    QString DossierActuel() const;
    /// Whose libraries are browsed: `TSoft::ZV` or `TSoft::QH`. Shows library 1.
    void setFolderKind(TSoft kind);
    TSoft folderKind() const { return kind_; }
    /// Adds the button "Dx" of a folder of the program's own choosing, as library `extraLibrary`.
    void setExtraFolder(const QString& folder);
    /// The buttons "NEMA" and "IEC" above the symbols, which hide those of the other standard.
    void showNemaIecFilter(bool shown);
    NemaIecFilter nemaIecFilter() const;
    /// The path of the family whose symbols are listed.
    QString Dossier() const { return family_; }

    /// After the library folders may have changed.
    void InitLibrairies(bool backToFirst);
    /// Shows a library and opens its first family.
    void openLibrary(int number);
    /// Goes as far as the names lead.
    void select(int library, const QString& family, const QString& file);
    /// Reads the folders again, and keeps the selection.
    void refresh();

    /// Also fills the lists for the first time. `widthKey` keeps the width of the families' list.
    void restore(const DialogState& state, const QString& widthKey, int defaultWidth);
    void save(DialogState& state, const QString& widthKey) const;

signals:
    void libraryChanged();
    /// The family was clicked, even if it was the listed one, or opened by the program.
    void familyChosen();
    void fileChosen(const QString& path);

private:
    void addButtons(QChar letter);
    void addLists();
    void addFilterButtons(const Form& symbols);
    void listFiles(const QString& path);
    void showButtonTips();
    void RemplirListeDossiers(int library);
    void OuvrirDossier(const QString& path);
    void openFamilyAt(int row);

    QWidget* buttonRow_;
    QButtonGroup* buttons_;
    QSplitter* splitter_;
    EntryList* families_;
    EntryList* files_;
    QLabel* noSymbol_ = nullptr;
    QWidget* filterRow_ = nullptr;
    QButtonGroup* filterButtons_ = nullptr;
    TSoft kind_;
    QString extraFolder_;
    int library_ = 1;
    QString family_;
};

} // namespace quimbel
