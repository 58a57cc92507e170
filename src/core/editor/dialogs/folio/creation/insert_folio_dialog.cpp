#include "core/editor/dialogs/folio/creation/insert_folio_dialog.h"

#include "core/editor/dialogs/folio/creation/folio_combo.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/panels/folio_preview_panel.h"
#include "core/widgets/application/icons.h"
#include "core/widgets/controls/paint_box.h"

#include <QLabel>

namespace quimbel {
namespace {

constexpr int insertionMarkPixels = 32;

} // namespace

TDlg102::TDlg102(const EditorHost& host)
    : FolioDefinitionDialog(host.widget(), host, "Dlg102", tr("Insérer un nouveau folio"),
                            {.Nom = {tr("Folio inséré")}})
{
    setHelpTopic("Dlg102_InsererFolio");
    const Form place = side().group(tr("Position d'insertion"));
    before_ = place.radio("RB310", tr("Insérer avant le folio suivant"));
    folioAfterIt_ = addFolioCombo(place.indented(), "CB310", document()).enabledBy(before_);
    QRadioButton* after = place.radio("RB320", tr("Insérer après le folio suivant"));
    folioBeforeIt_ = addFolioCombo(place.indented(), "CB320", document()).enabledBy(after);
    place.info("LabNb", tr("Nombre de folios:"), QString::number(document().folioCount()));

    const FolioPreviewFeatures small{.minimumSize = {220, 110}};
    previous_ = side().group(tr("Folio précédent")).add(new FolioPreview(host, small), "ImAp1");
    addInsertionMark(side());
    next_ = side().group(tr("Folio suivant")).add(new FolioPreview(host, small), "ImAp2");

    for (FolioPreview* neighbour : {previous_, next_})
        neighbour->picture()->setMaximumHeight(140);

    rememberState();
    onAnyChange(place, [this] { showNeighbours(); });
    showNeighbours();
}

void TDlg102::addInsertionMark(const Form& column)
{
    // The new folio goes where the arrow points: between the two neighbours.
    const Form mark = column.row();
    mark.stretch();
    auto* arrow = new QLabel;
    arrow->setPixmap(icon("go-down").pixmap(insertionMarkPixels));
    mark.add(arrow, "ImInsertion");
    mark.label(tr("Position d'insertion")).named("LabInsertion");
    mark.stretch();
}

int TDlg102::index() const
{
    return before_->isChecked() ? folioAfterIt_->currentIndex()
                                : folioBeforeIt_->currentIndex() + 1;
}

void TDlg102::showNeighbours()
{
    for (const auto& [preview, folio] : {std::pair(previous_, index() - 1), {next_, index()}}) {
        if (document().FolioValide(folio))
            preview->showFolio(document(), folio);
        else
            preview->showMessage(tr("Aucun folio"));
    }
}

} // namespace quimbel
