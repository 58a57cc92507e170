/*
 * Edits the size text and the four margins of one equipment-list entry. The dialog works on W, its
 * own copy, which changes only in apply(); until then the input stays in the widgets. Each change
 * of the size text runs showSize, which parses it and updates the labels and the preview together.
 * An unreadable size is allowed, but validate() asks before accepting it.
 */
#include "cabinet_editor/equipment_list/size_dialog.h"

#include "cabinet_editor/equipment_list/length_texts.h"
#include "cabinet_editor/equipment_list/size_preview.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

#include <QHBoxLayout>
#include <QLineEdit>

namespace quimbel::mokran {

namespace {

// Margins are stored in hundredths and edited in millimetres, from 0 to largestMargin.
constexpr int marginUnit = hundredthsPerMillimetre;
constexpr int largestMargin = 1000;

QString axisText(const QString& axis, double value)
{
    return axis + ": " + millimetres(value);
}

} // namespace

TDlg134::TDlg134(QWidget* parent, const TMkli& entry, bool withReminder)
    : FormDialog(parent, "Dlg134", tr("Modifier la taille & les marges")), W(entry)
{
    setHelpTopic("Dlg134_ModifierTaille");
    setWindowTitle(windowTitle() + " " + "( " + W.TexteInfo(1) + " )");
    // Created before the size page, whose text field triggers showSize, which needs the preview.
    preview_ = new SizePreview;
    addSizePage(withReminder);
    addMarginPage();

    const Form below = form().row();
    below.add(preview_);
    const Form zoom = below.column();
    zoom.button("SBZoomMoins", tr("Zoom -"), [this] { preview_->zoomOut(); });
    zoom.button("SBZoomPlus", tr("Zoom +"), [this] { preview_->zoomIn(); });
    zoom.label(tr("Grille : 4 mm"));
    zoom.stretch();
    // The field got its text before its signal was connected, so the first display has to be asked
    // for.
    showSize();
    size_->setFocus();
}

void TDlg134::addSizePage(bool withReminder)
{
    const Form page = addPage(tr("Taille"));
    const Form size = page.group(tr("Taille de la vue armoire"));
    size.label(W.TexteInfo(1))->setObjectName("LabInfo");
    size_ = size.text("Edit1", tr("Taille"), {.value = W.Taille});
    connect(size_, &QLineEdit::textChanged, this, [this] { showSize(); });
    const Form values = size.row();
    values.widget()->setObjectName("PanTaille");
    sizeX_ = values.label();
    sizeY_ = values.label();
    sizeZ_ = values.label();
    validity_ = values.label();
    const Form reminder = page.group({});
    reminder.label(tr("Rappel"), Tone::warning)->setObjectName("LabMa0");
    reminder.label(tr("Cette vue armoire est déjà définie et affectée:"))->setObjectName("LabMa1");
    reminder.label(tr("la taille n'est utilisée que si le symbole"))->setObjectName("LabMa2");
    reminder.label(tr("est introuvable dans la librairie."))->setObjectName("LabMa3");
    // The reminder is always built and merely hidden when it does not apply.
    reminder.widget()->setVisible(withReminder);
}

void TDlg134::addMarginPage()
{
    const Form page = addPage(tr("Marge"));
    // Top, bottom, right, left: `values` below and the indexes in apply() follow this same order,
    // so the three must change together.
    const std::array<std::pair<const char*, const char*>, 4> fields{
        {{"SNH", "Haute"}, {"SNB", "Basse"}, {"SND", "Droite"}, {"SNG", "Gauche"}}};
    const std::array<int, 4> values{W.Marge.H, W.Marge.B, W.Marge.D, W.Marge.G};
    for (std::size_t index = 0; index < fields.size(); ++index)
        margins_[index] = page.number(fields[index].first, tr(fields[index].second),
                                      {.min = 0,
                                       .max = largestMargin,
                                       .value = double(values[index] / marginUnit),
                                       .unit = "mm"});
    // Clears the fields only; W keeps its margins until apply().
    page.button("BtnSup", tr("Supprimer les 4 marges"), [this] {
        for (TSaisieNombre* margin : margins_)
            margin->setValeurI(0);
    });
}

void TDlg134::showSize()
{
    const QString text = size_->text();
    const std::optional<ProductSize> size = LireTailleLxHxP(text);
    // Hides the whole row for an empty text, so that no size at all is not marked as invalid.
    sizeX_->parentWidget()->setVisible(!text.isEmpty());
    sizeY_->setVisible(size.has_value());
    // A negative depth means the size has none, and Z stays hidden.
    sizeZ_->setVisible(size && size->depth >= 0);
    if (size) {
        sizeX_->setText(axisText("X", size->width));
        sizeY_->setText(axisText("Y", size->height));
        sizeZ_->setText(axisText("Z", size->depth));
        validity_->setText("✔");
        setTone(validity_, Tone::success);
    } else {
        sizeX_->setText(tr("[Non valide]"));
        validity_->setText("✘");
        setTone(validity_, Tone::error);
    }
    // An unreadable text passes no size, so the preview does not keep the previous one.
    preview_->showSize(size ? std::optional(QSizeF(size->width, size->height)) : std::nullopt,
                       W.Champ.T1, W.Champ.T2);
}

bool TDlg134::validate()
{
    const QString text = size_->text();
    // Empty is accepted without a question, as it means that no size is given.
    if (text.isEmpty() || LireTailleLxHxP(text))
        return true;
    return confirm(tr("La taille saisie n'est pas valide.\rIl est conseillé de saisir une taille "
                      "valide.\r\rPoursuivre  ?"),
                   MessageKind::Warning);
}

// Copies the widgets back into W, the text exactly as typed and the margins in hundredths: 12 mm
// is stored as 1200.
void TDlg134::apply()
{
    W.Taille = size_->text();
    W.Marge.H = margins_[0]->ValeurI() * marginUnit;
    W.Marge.B = margins_[1]->ValeurI() * marginUnit;
    W.Marge.D = margins_[2]->ValeurI() * marginUnit;
    W.Marge.G = margins_[3]->ValeurI() * marginUnit;
}

} // namespace quimbel::mokran
