/*
 * Holds a numbering method in two states: S, as last read or accepted, and the widgets, with what
 * is being typed. The private methods carry values from one to the other and to the file, and
 * style() exposes S alone.
 */
#pragma once

#include "core/model/wiring/numbering/numbering_style.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {
struct EditorOptions;
}

namespace quimbel::zarvel {

class NumberSamples;

/// Edits a copy of a personal numbering method, and the ".stn" file that keeps it.
class TDlg129 : public FormDialog {
public:
    TDlg129(QWidget* parent, const EditorOptions& options, TStyleNum style);

    /// After OK.
    const TStyleNum& style() const { return S; }

    void accept() override;

private:
    void addFilePage();
    void addCompositionPage();
    void addPositions(const Form& group);

    void AfficherStyle();
    void AfficherFichier();
    void AfficherComposition();
    void AfficherExemple();
    void entryChanged();
    TStyleNum enteredStyle() const;

    void openFile();
    void deleteFile();
    void forgetFile();
    bool takeEntries();
    void saveEntries(bool underNewName);
    bool hasFile() const;
    bool Enregistrer();
    bool EnregistrerSous();

    bool validate() override;

    // Keeps the path in FileName; the fields reach it only through takeEntries.
    TStyleNum S;
    bool modified_ = false; ///< Since the method was opened or saved.

    QLabel* folder_ = nullptr;
    QLabel* file_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* initial_ = nullptr;
    QLabel* length_ = nullptr;
    TSaisieNombre* positionCount_ = nullptr;
    TSaisieNombre* countingPosition_ = nullptr;
    TSaisieNombre* step_ = nullptr;
    // Index 0 is the first character. Each button's text, "L", "N" or nothing, is itself the
    // entry, with no other copy until enteredStyle reads it.
    std::array<QToolButton*, maxStylePositions> positions_{};
    NumberSamples* samples_ = nullptr;
    TSaisiePolice* font_ = nullptr;
};

} // namespace quimbel::zarvel
