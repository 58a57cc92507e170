#pragma once

#include "core/foundation/style/font.h"
#include "core/widgets/controls/field.h"
#include "core/widgets/font/font_choices.h"

class QLabel;
class QMenu;
class QToolButton;

namespace quimbel {

enum class TModeApercu { maSimple, maFidele };

/// Describes a font in that font, with buttons for its size, style, orientation and colour. A click
/// opens the font dialog, the right button a menu; the wheel changes the size.
class TSaisiePolice : public Field {
    Q_OBJECT

public:
    explicit TSaisiePolice(const TOptionAfficher& offered = {}, QWidget* parent = nullptr);

    const TPolice& Police() const { return police_; }
    void setPolice(const TPolice& font);

    const TOptionAfficher& Afficher() const { return offered_; }
    void setAfficher(const TOptionAfficher& offered);
    void setModeApercu(TModeApercu mode);
    /// For a font whose colour is set elsewhere: it is neither told nor offered.
    void setSansInfoFontColor(bool colourless);
    void setAfficherBtn(bool shown);

    /// In hundredths of a millimetre; the height stops at 0.
    void ModifierTaille(int change);
    void ModifierNom(const QString& name);
    void ModifierAngle(int angle);

    QString description() const;
    /// What one notch of the wheel adds to the height, in hundredths of a millimetre.
    void setWheelStep(int step) { wheelStep_ = step; }

    FontContext context; ///< Handed to the font dialog.

signals:
    /// The font dialog was confirmed with its extra check box ticked.
    void cboxChecked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* addCommand(const QString& text, const QString& iconName, std::function<void()> run);
    void buildCommands();
    QToolButton* addButton(const QString& name, QAction* command);
    void openFontDialog();
    void openColorDialog();
    void Actualiser();

    TPolice police_;
    TOptionAfficher offered_;
    TModeApercu mode_ = TModeApercu::maFidele;
    bool colourless_ = false;
    int wheelRest_ = 0;
    int wheelStep_ = 100;

    QLabel* description_;
    QLabel* sizeWarning_;
    QWidget* buttons_;
    QMenu* menu_;
    QAction* color_ = nullptr;
    QAction* horizontal_ = nullptr;
    QAction* vertical_ = nullptr;
    QList<std::pair<QAction*, int>> styles_;
    QList<QToolButton*> orientationButtons_;
};

/// Shows or hides the small buttons of every font field in a window.
void AfficherBoutonsSaisiePolice(QWidget* window, bool shown);
/// Whether the font fields made from now on have them: the user's option.
void setFontButtonsByDefault(bool shown);

/// Describes a font in a label, in that font, or says that it is missing.
void AfficherPolicePanneau(QLabel* panel, const TPolice& font, TColor background);

inline void writeControl(TSaisiePolice* field, const TPolice& font)
{
    field->setPolice(font);
}

inline void readControl(const TSaisiePolice* field, TPolice& font)
{
    font = field->Police();
}

} // namespace quimbel
