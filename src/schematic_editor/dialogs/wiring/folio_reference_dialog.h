#pragma once

#include "core/foundation/interaction/action_mode.h"
#include "core/model/wiring/folio_reference.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {
class TSchema;
class TScrollBoxPaint;
} // namespace quimbel

namespace quimbel::zarvel {

class SchematicHost;

/// What the user wants done once a reference is defined.
struct ReferenceFollowUp {
    enum Choice { stay, moveTool, referenceTool, dragThenMoveTool, dragThenReferenceTool };

    Choice Choix = stay;
    bool goToArrival = false;
    bool arrivalAtTopLeft = false;
    bool repeatToTheRight = false;
    bool repeatBelow = false;
    int maxDistance = 0; ///< Of the wires on which it is repeated, in millimetres.
};

/// Defines a folio reference, or changes one. When modifying, `reference` is the document's and
/// OK changes it; when placing, the caller adds `reference()` and calls `applyToOthers`.
class TDlg126 : public FormDialog {
public:
    TDlg126(SchematicHost& host, TDlgActionMode mode, const TRenvoiFolio& reference);

    TRenvoiFolio reference() const;
    ReferenceFollowUp followUp() const;
    /// Gives the font to all the references, if the user asked for it.
    void applyToOthers(TSchema& schema) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SideControls {
        QLineEdit* position = nullptr;
        QCheckBox* automaticPosition = nullptr;
        QLineEdit* device = nullptr;
        QCheckBox* automaticDevice = nullptr;
        Control<RadioGroup> direction;
        QLabel* folio = nullptr;
        TScrollBoxPaint* picture = nullptr;
    };

    bool isPlacing() const { return placed_ == nullptr; }
    SideControls& controls(int side) { return sides_[side - 1]; }
    const SideControls& controls(int side) const { return sides_[side - 1]; }

    void addStartPage();
    void addArrivalPage();
    void addArrivalFolios(const Form& group);
    void addTexts(const Form& page, int side);
    void addFontPage();
    void addRepetitionPage();
    void addOptionPage();
    void addPreviews();
    std::vector<QWidget*> rememberedControls() const;
    void restoreChoices();
    void watchControls();

    void changeKind();
    void searchDevices();
    void warnOfEmptyComposition() const;
    void AfficherTA();
    void refresh();
    bool isWronglyOnOneFolio() const;
    void paintSide(QPainter& painter, int side) const;

    bool validate() override;
    void apply() override;
    void saveState(DialogState& state) override;

    SchematicHost& host_;
    const TRenvoiFolio* placed_;
    TRenvoiFolio R; ///< What no control shows; see `reference`.
    int scaleStep_ = 7;

    std::array<SideControls, 2> sides_;
    QRadioButton* standard_ = nullptr;
    QRadioButton* withDevices_ = nullptr;
    QLabel* kind_ = nullptr;
    QComboBox* folioCombo_ = nullptr;
    QListWidget* folioList_ = nullptr;
    QCheckBox* atTopLeft_ = nullptr;
    TSaisiePolice* font_ = nullptr;
    QCheckBox* fontForAll_ = nullptr;
    QCheckBox* repeatBelow_ = nullptr;
    QCheckBox* repeatToTheRight_ = nullptr;
    TSaisieNombre* maxDistance_ = nullptr;
    QCheckBox* goToArrival_ = nullptr;
    QCheckBox* forbidOneFolio_ = nullptr;
    std::array<QRadioButton*, 4> closingActions_{};
    QLabel* arrivalReminder_ = nullptr;
    QLabel* oneFolioWarning_ = nullptr;
    QLabel* repetitionNotice_ = nullptr;
};

} // namespace quimbel::zarvel
