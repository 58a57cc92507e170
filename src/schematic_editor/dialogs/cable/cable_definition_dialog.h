#pragma once

#include "core/editor/host/dialog.h"
#include "core/foundation/interaction/action_mode.h"
#include "core/model/cable/notation_check.h"
#include "core/model/wiring/wire_list.h"
#include "schematic_editor/dialogs/cable/typed_text_history.h"
#include "schematic_editor/window/schematic_host.h"

#include <array>

class QComboBox;

namespace quimbel {
class FieldCodePanel;
class ObjectPreview;
class PendingLinkEdits;
} // namespace quimbel

namespace quimbel::zarvel {

class CableProductsPage;

/// Defines a cable, or changes one. It works on a copy: OK asks every question first, then writes
/// the cable and the other cables that the answers and the "Appliquer" boxes change, in one edit.
///
/// `aModifier` and `aTracerEtModifier` edit a definition of the document; in `aEditerEtPoser` the
/// cable is not in the document yet, and OK only gives `cable()` to place.
class TDlg174 : public SchematicDialog {
public:
    /// `field` 1 to 6 puts the focus in that field's box, else in the designator's.
    TDlg174(SchematicHost& host, TDlgActionMode mode, const TDefCable& cable, int field = 0);
    ~TDlg174() override;

    /// As the controls say.
    const TDefCable& cable() const { return draft_; }
    /// Other cables changed: the whole window is to be repainted.
    bool RafraichirChild() const { return refreshAll_; }

private:
    /// The "Appliquer" boxes: to the cables of this designator, or to all.
    struct SpreadBoxes {
        QCheckBox* toDesignator = nullptr;
        QCheckBox* toAll = nullptr;
    };
    struct FieldControls {
        QComboBox* text = nullptr;
        QComboBox* alignment = nullptr;
        QCheckBox* visible = nullptr;
        TSaisiePolice* font = nullptr;
    };
    /// What the questions of OK decided.
    struct Decisions {
        bool renameAll = false;
        std::optional<TListNewProduitData> takenProducts;
    };

    // Building the pages.
    void addDesignatorPage(const Form& page);
    void addDesignator(const Form& page);
    void addFrame(const Form& page);
    void addTypes(const Form& page);
    void addNotation(const Form& page);
    void addFields(const Form& page);
    void addProductsPage(const Form& page);
    void addDrawingPage(const Form& page);
    void addAdvancedPage(const Form& page);
    void addPreview(const Form& column);
    SpreadBoxes addSpreadBoxes(const Form& row, const QString& first, const QString& second);

    // Showing the cable.
    void showCable();
    void showFields();
    void showDimensions();
    void restoreDrawnState();
    void showAvailableControls();
    void refresh();
    void showOtherCables();
    void showNotationCheck();
    void showLinkOf(QWidget* box);

    // Reading the controls.
    TDefCable entered() const;
    void writeControls(TDefCable& cable) const;
    void writeDesignator(TDefCable& cable) const;
    void writeShape(TDefCable& cable) const;
    void writeFields(TDefCable& cable) const;
    TTypeDefCable chosenType() const;
    QString shownDesignator(const QString& designator) const;
    NotationCheck notationCheck() const;
    std::optional<int> fixedCoreCount() const;
    int othersOfDesignator(const QString& designator) const;

    // Actions of the pages.
    void repositionCores();
    void editCableOptions();
    void editCellLinks();
    void expandLinks(bool rightward, bool sixFields);
    void proposeNotation();
    void checkDuplicateCores();
    std::optional<QString> automaticNotation(bool ask);

    // OK.
    bool validate() override;
    bool checkEntry();
    bool askDesignatorChange();
    bool askDuplicateCores();
    bool askProducts();
    bool askSameProducts();
    void rememberOptions() const;
    void apply(DocumentEdit& edit) override;
    /// The document's cables as OK leaves them; `index` is that of the edited one, or -1.
    TListDefCable changedCables() const;
    void writeInto(TListDefCable& cables, int index) const;
    void spreadToOthers(TListDefCable& cables) const;
    void saveState(DialogState& state) override;

    TDlgActionMode mode_;
    const TDefCable* edited_; ///< Null when the cable is not in the document.
    TDefCable source_;        ///< As it was opened, or as "Repositionner les brins" left it.
    TDefCable draft_;
    Wires wires_; ///< Under the cable.
    TypedTextHistory history_;
    Decisions decisions_;
    std::unique_ptr<PendingLinkEdits> linkEdits_;
    bool refreshAll_ = false;
    bool loading_ = true;

    QLineEdit* designator_ = nullptr;
    QCheckBox* designatorVisible_ = nullptr;
    QComboBox* designatorAlignment_ = nullptr;
    TSaisiePolice* designatorFont_ = nullptr;
    SpreadBoxes designatorFontSpread_;
    QCheckBox* framed_ = nullptr;
    QCheckBox* autoSize_ = nullptr;
    TSaisieNombre* frameWidth_ = nullptr;
    TSaisieNombre* frameHeight_ = nullptr;
    SpreadBoxes frameSpread_;
    QCheckBox* replaceDesignator_ = nullptr;
    std::array<QRadioButton*, 7> types_{};
    QLineEdit* notation_ = nullptr;
    QLabel* coreCount_ = nullptr;
    QLabel* notationStatus_ = nullptr;
    QLabel* automaticStatus_ = nullptr;
    QCheckBox* verifyNotation_ = nullptr;
    std::array<QLabel*, 6> fieldLabels_{};
    std::array<FieldControls, 6> fields_{};
    QCheckBox* copyFields_ = nullptr;
    std::array<QCheckBox*, 3> fieldPlacing_{};
    FieldCodePanel* linkPanel_ = nullptr;
    QListWidget* otherCables_ = nullptr;

    CableProductsPage* products_ = nullptr;
    QRadioButton* tenant_ = nullptr;
    QRadioButton* aboutissant_ = nullptr;
    QCheckBox* proposeFreeCores_ = nullptr;
    QCheckBox* copyProducts_ = nullptr;
    QCheckBox* showProducts_ = nullptr;

    TSaisieNombre* lineWidth_ = nullptr;
    QComboBox* lineStyle_ = nullptr;
    TColorPanel* lineColour_ = nullptr;
    SpreadBoxes lineSpread_;
    TSaisieNombre* dimensionCount_ = nullptr;
    std::array<TSaisieNombre*, 4> dimensions_{};
    TSaisieNombre* length_ = nullptr;
    QComboBox* cablePosition_ = nullptr;
    TSaisiePolice* coreFont_ = nullptr;
    SpreadBoxes coreFontSpread_;
    QCheckBox* cutAtLastCore_ = nullptr;
    QCheckBox* coresVisible_ = nullptr;
    QCheckBox* coreTextsOutside_ = nullptr;

    QLabel* firstProduct_ = nullptr;
    ObjectPreview* preview_ = nullptr;
};

} // namespace quimbel::zarvel
