#pragma once

#include "core/foundation/geometry/units.h"
#include "core/foundation/text/translate.h"
#include "core/model/symbol/symbol.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

struct EditorOptions;
class LibraryBrowser;
class LibraryPreview;
class LibrarySearchPage;

enum class TModeDlg100 { mPlacerSymbole, mSelectionnerSymbole, mRemplacerSymbole };

struct SymbolRequest {
    struct Place {
        int Dossier = 1; ///< The library.
        QString Fichier; ///< "family\name".
    };

    TModeDlg100 Mode = TModeDlg100::mSelectionnerSymbole;
    std::optional<Place> PreSelection;
    int IndiceBouton = 0;  ///< The palette button being defined, from 1; else 0.
    bool multiple = false; ///< Several files of one family may be chosen at once.
    TZoneUnite ZoneUnite = TZoneUnite::zuMetrique;

    /// What the dialog says where a program words it its own way.
    struct Wording {
        QString helpTopic = "Dlg100_PlacerUnSymbole";
        QString gridTitle = tr("Grille");
        QString fieldsCaption = tr("Afficher les champs");
        /// Titles the dialog, before the family and name, when the symbol chosen before is read.
        QString chosenBefore;
    } wording;
};

/// Picks a symbol of the libraries, and adjusts its looks before it is used:
///
///     if (TDlg100 dialog(parent, options); dialog.run())
///         use(dialog.symbol());
class TDlg100 : public FormDialog {
public:
    TDlg100(QWidget* parent, const EditorOptions& options, const SymbolRequest& request = {});

    /// For a dialog that is kept, before it is shown again.
    void prepare(const SymbolRequest& request);

    const TSymbole& symbol() const { return S; }
    int TailleSymbole() const;
    /// The library that holds the symbol.
    int IndexDossierActuel() const;
    /// "family\name" of each file chosen, without extension, in the order of the list.
    QStringList chosenNames() const;
    /// Its file's name in capitals.
    QString Abreviation() const { return S.Divers.Fichier.Fichier.toUpper(); }

protected:
    bool validate() override { return !OldFile.isEmpty(); }
    void saveState(DialogState& state) override;

private:
    /// Fields 1 to 3, then the pins' numbers, their names and the power pins.
    static constexpr int displayFlagCount = 6;

    void addLibraryPage(const Form& page);
    void addPinPage(const Form& page);
    void addDisplayPage(const Form& page);
    void addPreferencesPage(const Form& page);
    void addSearchPage(const Form& page);
    void addPreview(const Form& columns);
    void followChoices();
    void connectList(class EntryList& list);

    void ChargerSymbole(const QString& path);
    void reload(const QString& path);
    void ActualiserAffichage();
    void setPinLength(int length);
    void editPins();
    void showReminders();
    void SetCaption();
    void editInPlenor();
    void toggleWindowSize();

    const EditorOptions& options_;
    SymbolRequest Option;
    TSymbole S;
    QString OldFile;
    std::array<bool, displayFlagCount> InfoSymbole{}; ///< As the file has them.
    int LongueurBroche = 400;
    bool TailleNormale = true;

    QWidget* lists_;
    TJppPageControl* tabs_;
    LibraryBrowser* browser_;
    LibrarySearchPage* search_;
    LibraryPreview* preview_;
    QLabel* hovered_;
    QCheckBox* keepLength_;
    QLabel* keptLength_;
    QLabel* priorityPin_;
    QRadioButton* ownDisplay_;
    std::array<QCheckBox*, displayFlagCount> displayed_;
    QCheckBox* mirrorH_;
    QCheckBox* mirrorV_;
    QLabel* mirrorReminder_;
    QLabel* lengthReminder_;
    QPushButton* windowSize_;
};

} // namespace quimbel
