/*
 * Edits a reserved zone: its outline and fill through the inherited style page, its text and font
 * on a page of its own. Z() rebuilds a whole zone from the controls, and both the preview and
 * apply() use it, so what is shown is what gets stored.
 */
#include "cabinet_editor/dialogs/zone/reserved_zone_dialog.h"

#include "core/editor/host/edit.h"
#include "core/editor/host/editor_host.h"
#include "core/render/cabinet/zone_and_table_painter.h"

#include <QComboBox>

namespace quimbel::mokran {
namespace {

constexpr double narrowestWidth = 0.01;
constexpr double widestWidth = 20;
constexpr int unitsPerMillimetre = 100;
constexpr int fontWheelStep = 100;
constexpr double openingZoom = 0.8;

constexpr LineStyleOffer zoneOffer{
    .Show_Interieur = true, .Show_StyleR = true, .Show_OngletDefaut = false};

} // namespace

TDlg117::TDlg117(EditorHost& host, const TZoneReserve& zone)
    : TDlg108ZV(host, tr("Modifier une zone de réserve"), zone.Style, zoneOffer), original_(zone)
{
    setObjectName("Dlg117");
    setHelpTopic("Dlg117_ModifierZoneReserve");
    fillFromLine_->hide();
    lineFromFill_->hide();
    // A zone's outline has no line pattern of its own, only the border's.
    findChild<QComboBox*>("CoB1")->parentWidget()->hide();
    keepStoredWidth();
    if (!border_->button(zone.Style.StyleR))
        border_->clear();
    // The text page has to be added before complete(), which finishes the dialog.
    addTextPage();
    complete(openingZoom);
}

void TDlg117::addTextPage()
{
    const Form group = addPage(tr("Texte")).group(tr("Texte"));
    text_ = group.text("Edit1", {}).set(original_.Text);
    font_ = group.font("SPPolice", {}, {.Couleur = true}).set(original_.Police);
    font_->context.TexteEx = tr("Zone de réserve");
    font_->setWheelStep(fontWheelStep);
    font_->setToolTip(tr("Roulette = Taille -/+"));
}

/// A zone from an older file may have a width that the entry would refuse: it is shown, and kept
/// unless the user types another.
void TDlg117::keepStoredWidth()
{
    // A stored width of 2500 is 25 mm, so the upper limit rises from 20 to 25. A width of 0 lowers
    // the lower limit to 0, and 50, or 0.5 mm, leaves both as they are.
    const double stored = double(original_.Style.Width) / unitsPerMillimetre;
    width_->setRange(std::min(narrowestWidth, stored), std::max(widestWidth, stored));
    // Set only after the range has been widened, or the entry could refuse the stored value. It
    // takes hundredths, whereas the range is in millimetres.
    width_.set(original_.Style.Width);
}

TZoneReserve TDlg117::Z() const
{
    // Starts from the stored zone, so whatever has no control in this dialog passes through
    // unchanged.
    TZoneReserve zone = original_;
    zone.Text = text_->text();
    zone.Police = font_->Police();
    zone.Style = Style();
    return zone;
}

void TDlg117::paintPreview(const PaintContext& context) const
{
    TZoneReserve shown = Z();
    // Changes only the local copy: the zone is drawn on the preview's folio, and the stored one
    // keeps its own.
    shown.Folio = context.folio;
    DessinerZoneReserve(context, shown);
}

void TDlg117::apply()
{
    Edit edit(host_, windowTitle());
    // The zone is replaced as a whole, and the edit is committed only if that made a difference,
    // so OK without a change leaves nothing behind.
    edit.change(original_) = Z();
    edit.commitIfChanged();
}

void ModifierZoneReserve(EditorHost& host, const TZoneReserve& zone)
{
    TDlg117(host, zone).run();
}

} // namespace quimbel::mokran
