/*
 * Provides the form that describes a new folio: where it comes from, its number and name, and its
 * revision names. A change in the source panel leads to ActualiserApercu(), which gathers the
 * choices with ONF() and shows either a folio of the chosen model file or a sample built in the
 * scratch document sample_. The open document is only read here; callers collect the result
 * through ONF() and modelFolio(). The model file is read once per path and kept in model_, with
 * FolioActif as the folio shown.
 */
#include "core/editor/dialogs/folio/creation/folio_definition_dialog.h"

#include "core/editor/dialogs/folio/creation/folio_source_panel.h"
#include "core/editor/dialogs/folio/numbering_badge.h"
#include "core/editor/dialogs/preview/document_excerpt.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/panels/folio_preview_panel.h"
#include "core/foundation/error.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/folios/folio_maker.h"

#include <QFileInfo>

namespace quimbel {

FolioDefinitionDialog::FolioDefinitionDialog(QWidget* parent, const EditorHost& host,
                                             const QString& name, const QString& title,
                                             TOptionNouveauFolio options)
    : FormDialog(parent, name, title), host_(host), initial_(std::move(options)),
      sample_(bareFolios(host))
{
    // source_ must exist before addPreview(), which connects to it, and the identity fields before
    // the first ActualiserApercu(), whose ONF() reads them.
    const Form columns = form().row();
    source_ = columns.group(tr("Nouveau folio à partir")).add(new FolioSourcePanel(host));
    const Form middle = columns.column();
    addPreview(middle.group(tr("Aperçu")));
    addIdentity(middle);
    side_ = columns.column();

    connect(source_, &FolioSourcePanel::modelDoubleClicked, this, &QDialog::accept);
    onAnyChange(source_, [this] { ActualiserApercu(); });
    ActualiserApercu();
}

FolioDefinitionDialog::~FolioDefinitionDialog() = default;

const FolioDocument& FolioDefinitionDialog::document() const
{
    return host_.document();
}

void FolioDefinitionDialog::addPreview(const Form& group)
{
    preview_ = group.add(new FolioPreview(host_, {.caption = false, .minimumSize = {340, 200}}));
    connect(preview_, &FolioPreview::clicked, source_, &FolioSourcePanel::turnBlankPage);

    const Form row = group.row();
    row.stretch();
    navigation_[0] = row.iconButton("SB1", "go-previous", tr("Folio précédent"),
                                    [this] { stepModelFolio(IndexPrecedent); });
    description_ = row.label().named("LabFolio");
    navigation_[1] = row.iconButton("SB2", "go-next", tr("Folio suivant"),
                                    [this] { stepModelFolio(IndexSuivant); });
    row.stretch();
}

void FolioDefinitionDialog::addIdentity(const Form& column)
{
    // When folios are numbered by rank the number field is disabled, as the position decides the
    // number.
    const bool byRank = document().settings().GestionNumeroFolio == TGestionNumeroFolio::gnfOrdre;
    identity_ = column.group(tr("Folio"));
    const Form numbering = identity_.row(tr("Numéro"));
    number_ = numbering.text("EditNum", {}, {.value = initial_.Numero, .width = 8})
                  .transient()
                  .enabled(!byRank);
    numbering.stretch();
    addNumberingBadge(numbering, document());
    name_ = identity_.text("EditNom", tr("Nom"), {.value = initial_.Nom.Valeur}).transient();

    const Form names = column.group(tr("Révision"));
    revision_[0] = names.text("Edit1", tr("Dessiné par")).transient();
    revision_[1] = names.text("Edit2", tr("Vérifié par")).transient();
    const Form last = names.row(tr("Approuvé par"));
    revision_[2] = last.text("Edit3", {}).transient();
    last.button("BitBtn4", tr("Effacer"), [this] { showRevisionNames({}); });
    // folioCount() is the index a folio added at the end would have, so the names proposed are
    // those of the current last folio.
    showRevisionNames(document().folios().InfoRevisionFolioPrecedent(document().folioCount()));
}

void FolioDefinitionDialog::showRevisionNames(const TInfoRevision& names)
{
    revision_[0]->setText(names.DessinerPar);
    revision_[1]->setText(names.VerifierPar);
    revision_[2]->setText(names.ApprouverPar);
}

// The folio index is restored after source_->load(), because reading a model sets FolioActif back
// to 0. It is taken up only if the model is already loaded and has such a folio. The final refresh
// finds the same path, so it does not read the file again or lose the index.
void FolioDefinitionDialog::loadSource()
{
    source_->load(initial_);
    if (model_ && model_->FolioValide(initial_.Modele.FolioActif))
        FolioActif = initial_.Modele.FolioActif;
    ActualiserApercu();
}

int FolioDefinitionDialog::modelFolio() const
{
    return FolioActif;
}

TOptionNouveauFolio FolioDefinitionDialog::ONF() const
{
    // Starting from initial_ keeps the incoming value of options that no control here covers. The
    // model folio reached with the arrows is not written here; modelFolio() gives it.
    TOptionNouveauFolio options = initial_;
    source_->store(options);
    options.Numero = number_->text();
    options.Nom.Valeur = name_->text();
    options.InfoRevision = {revision_[0]->text(), revision_[1]->text(), revision_[2]->text()};
    return options;
}

void FolioDefinitionDialog::ActualiserApercu()
{
    // The qualified call uses this class's own version, even if a derived dialog overrides ONF().
    const TOptionNouveauFolio options = FolioDefinitionDialog::ONF();
    const bool fromModel = options.Choix == TONF_choix::onf_Modele;
    if (fromModel)
        ApercuModele();
    else
        previewSample(options);
    for (QWidget* button : navigation_)
        button->setVisible(fromModel && model_ && model_->folioCount() > 1);
}

// Places the sample where an added folio would go: with 4 folios in the document, it gets index 4.
// The sample from the previous call is removed first, so sample_ does not grow with each change.
void FolioDefinitionDialog::previewSample(const TOptionNouveauFolio& options)
{
    const int index = document().folioCount();
    if (sample_->FolioValide(index))
        sample_->folios().removeAt(index);
    TFolio& folio = sample_->folios().insertNew(index, {}, {}, noFrame);
    FolioMaker(*sample_, options).ConfigurerFolioSelonONF(folio);
    preview_->showFolio(*sample_, index);

    // The paper is described from the folio once configured, so the text matches what the preview
    // shows.
    const QString paper =
        tr("%1, %2, %3 x %4 mm")
            .arg(TexteOrientationPage(folio.Orientation), TexteDimFormat(folio.DimFormat),
                 millimetreText(folio.DimPage.X), millimetreText(folio.DimPage.Y));
    const bool blank = options.Choix == TONF_choix::onf_Vierge;
    description_->setText(blank ? tr("Nouveau folio vierge") + ": " + paper : paper);
}

// Reads the file only when the path differs from the last one tried. Other changes therefore keep
// the current folio, and a file that failed is not read again each time; its stored error is shown
// instead. With no path, the panel supplies the reason.
void FolioDefinitionDialog::ApercuModele()
{
    if (source_->modelPath() != modelPath_)
        ChargerModele(source_->modelPath());
    description_->setText(
        model_ ? tr("Folio: %1 / %2").arg(FolioActif + 1).arg(model_->folioCount()) : QString());
    if (model_)
        preview_->showFolio(*model_, FolioActif);
    else
        preview_->showMessage(modelPath_.isEmpty() ? source_->modelFault() : modelError_);
}

void FolioDefinitionDialog::ChargerModele(const QString& path)
{
    // Takes the old model off the preview before model_.reset() destroys it.
    preview_->showMessage({});
    model_.reset();
    // Recorded before reading, so that a failed path also counts as tried.
    modelPath_ = path;
    FolioActif = 0;
    if (path.isEmpty())
        return;
    try {
        model_ = document().readModel(path);
    } catch (const Error& error) {
        modelError_ = QFileInfo::exists(path) ? error.message() : path + tr(": Fichier non trouvé");
    }
}

// Needs a loaded model. The arrows that call it are visible only when model_ has more than one
// folio.
void FolioDefinitionDialog::stepModelFolio(int (*next)(int index, int count))
{
    FolioActif = next(FolioActif, model_->folioCount());
    ApercuModele();
}

// An empty or duplicate number matters only when folios carry their own numbers; in the other
// modes the number is not checked.
bool FolioDefinitionDialog::validate()
{
    const bool ownNumbers =
        document().settings().GestionNumeroFolio == TGestionNumeroFolio::gnfNumero;
    if (ownNumbers && number_->text().isEmpty())
        return refuse(tr("Il faut obligatoirement un numéro\rpour le nouveau folio."), number_);
    // ApercuModele() has already put the reason for the absent model in the preview, and the
    // refusal repeats it.
    if (ONF().Choix == TONF_choix::onf_Modele && !model_)
        return refuse(preview_->message());
    return !ownNumbers || confirmNumber();
}

// A duplicate number is allowed once confirmed: if another folio already bears "12", the question
// names that folio, while an unused number passes without one.
bool FolioDefinitionDialog::confirmNumber()
{
    const TFolio* bearer = document().folios().NumeroFolioExiste(number_->text());
    return !bearer || confirm(tr("%1: Ce numéro de folio est déjà utilisé.\r"
                                 "Classiquement, un numéro de folio est unique.\r\r"
                                 "Folio concerné: \r  - Numéro: %2\r  - Nom: %3\r\rPoursuivre  ?")
                                  .arg(number_->text(), bearer->Numero, bearer->Nom));
}

} // namespace quimbel
