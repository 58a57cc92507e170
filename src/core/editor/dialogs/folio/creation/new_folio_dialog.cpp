#include "core/editor/dialogs/folio/creation/new_folio_dialog.h"

#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"

namespace quimbel {

TDlg112::TDlg112(QWidget* parent, const EditorHost& host, const TOptionNouveauFolio& options,
                 TDlgActionMode mode, bool EnableCBAjouterNum)
    : FolioDefinitionDialog(parent, host, "Dlg112", tr("Nouveau folio"), options)
{
    setHelpTopic("Dlg112_NouveauFolio");
    const bool stored = mode == TDlgActionMode::aModifier;
    numberNames_ = identity()
                       .check("CBAjouterNum", tr("Ajouter un numéro, après le nom"),
                              stored && options.Nom.AjouterNum)
                       .transient()
                       .enabled(stored && EnableCBAjouterNum);
    AfficherDerniersFolios();

    if (stored) {
        showRevisionNames(options.InfoRevision);
        loadSource();
    } else {
        rememberState();
    }
}

void TDlg112::AfficherDerniersFolios()
{
    constexpr int shownCount = 4;
    const int count = document().folioCount();
    const Form group = side().group(tr("Derniers folios:"));
    for (int folio = std::max(0, count - shownCount), line = 1; folio < count; ++folio, ++line)
        group.note(TexteFolioPublic(document(), folio)).named(QString("Labf%1").arg(line));
    group.separator();
    group.info("LabNb", tr("Nombre de folios:"), QString::number(count));
}

TOptionNouveauFolio TDlg112::ONF() const
{
    TOptionNouveauFolio options = FolioDefinitionDialog::ONF();
    options.Nom.AjouterNum = numberNames_->isChecked();
    if (options.Choix == TONF_choix::onf_Modele)
        options.Modele.FolioActif = modelFolio();
    return options;
}

} // namespace quimbel
