#include "core/editor/dialogs/folio/creation/folio_source_panel.h"

#include "core/editor/dialogs/folio/creation/paper_choice.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/desktop/launch.h"
#include "core/model/document/folio_text.h"

#include <QDir>

namespace quimbel {

FolioSourcePanel::FolioSourcePanel(const EditorHost& host) : models_(host.documentKind().model)
{
    const Form form(this);
    blank_ = form.radio("RB1", tr("D'un folio vierge"));
    paper_ = form.indented().add(new PaperChoice).enabledBy(blank_);

    visible_ = form.radio("RB2", tr("Du folio actuellement visible, en copiant"));
    const Form copied = form.indented();
    addCopiedParts(copied, host);
    enableWhen(visible_, copied.widget());

    model_ = form.radio("RB3", tr("Du modèle ( %1 ) suivant").arg(models_.mask()));
    addModels(form.indented());
    Control(model_).onChange([this] { enableFolder(); });
    InitDossierModele();
}

void FolioSourcePanel::addCopiedParts(const Form& form, const EditorHost& host)
{
    form.note("( " + TexteFolioActif(host.document()) + " )").named("LabFol");
    const Form boxes = form.grid(2);
    std::vector<DocumentKind::CopiedPart> parts = host.documentKind().copiedParts;
    if (parts.empty())
        parts = schematicCopiedParts();
    for (const auto& [part, name, caption] : parts)
        parts_.emplace_back(part, boxes.check(name, caption, true));
}

std::vector<DocumentKind::CopiedPart> FolioSourcePanel::schematicCopiedParts()
{
    using Copied = TOptionNouveauFolio::Copied;
    return {{&Copied::Cartouche, "CB1", tr("Le cartouche")},
            {&Copied::MK_SymboleSupport, "CB4", tr("Les symboles d'arrière-plan")},
            {&Copied::CadreRepere, "CB2", tr("Le cadre repère")},
            {&Copied::MK_DxfDwgAP, "CB5", tr("Le fichier Dxf/Dwg d'arrière-plan")},
            {&Copied::MiseEnPage, "CB3", tr("La mise en page")}};
}

void FolioSourcePanel::addModels(const Form& form)
{
    modelList_ = form.list("FLB").transient().enabledBy(model_);
    connect(modelList_, &QListWidget::itemDoubleClicked, this,
            &FolioSourcePanel::modelDoubleClicked);

    const Form folder = form.column();
    folder_ = folder.note({}).named("LabMod");
    const Form buttons = folder.row();
    buttons.button("BtnMod0", tr("Ouvrir"), [this] { OuvrirFichier(models_.folder); });
    buttons.button("BtnMod1", tr("Parcourir..."), [this] { browseModels(); });
    folderRow_ = folder;
}

void FolioSourcePanel::InitDossierModele()
{
    const QDir folder(models_.folder);
    ErreurDossierModele = models_.folder.isEmpty() || !folder.exists();
    modelList_->clear();
    if (!ErreurDossierModele)
        modelList_->addItems(folder.entryList({models_.mask()}, QDir::Files));
    model_->setEnabled(!ErreurDossierModele);
    folder_->setText(ErreurDossierModele ? modelFault() : "( " + models_.folder + " )");
    setTone(folder_, ErreurDossierModele ? Tone::error : Tone::muted);
    enableFolder();
}

void FolioSourcePanel::enableFolder()
{
    folderRow_->setEnabled(model_->isChecked() || ErreurDossierModele);
}

void FolioSourcePanel::browseModels()
{
    if (const auto folder = SelectionnerDir(this, models_.folder)) {
        models_.folder = *folder;
        InitDossierModele();
    }
}

void FolioSourcePanel::load(const TOptionNouveauFolio& options)
{
    paper_->setPaper(options.Vierge);
    for (const auto& [part, box] : parts_)
        box->setChecked(options.Visible.*part);
    const auto listed = modelList_->findItems(options.Modele.FileName, Qt::MatchFixedString);
    modelList_->setCurrentItem(listed.value(0));
    std::array{blank_, visible_, model_}.at(int(options.Choix))->setChecked(true);
}

void FolioSourcePanel::store(TOptionNouveauFolio& options) const
{
    if (blank_->isChecked()) {
        options.Choix = TONF_choix::onf_Vierge;
        options.Vierge = paper_->paper();
    } else if (visible_->isChecked()) {
        options.Choix = TONF_choix::onf_Visible;
        for (const auto& [part, box] : parts_)
            options.Visible.*part = box->isChecked();
    } else {
        options.Choix = TONF_choix::onf_Modele;
        options.Modele.FileName = modelName();
    }
}

void FolioSourcePanel::turnBlankPage()
{
    if (blank_->isChecked())
        paper_->turn();
}

QString FolioSourcePanel::modelName() const
{
    return modelList_->currentItem() ? modelList_->currentItem()->text() : QString();
}

QString FolioSourcePanel::modelPath() const
{
    return modelName().isEmpty() ? QString() : models_.folder + modelName();
}

QString FolioSourcePanel::modelFault() const
{
    if (ErreurDossierModele)
        return tr("Erreur: %1: Dossier inexistant").arg(models_.folder);
    return modelName().isEmpty() ? tr("Il faut sélectionner un modèle.") : QString();
}

} // namespace quimbel
