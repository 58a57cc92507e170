/*
 * Makes folios from one set of options: blank, after the active folio, or after a folio of a model
 * document. The constructor reads the model and settles which of its folios serves, so that append
 * can then be called repeatedly without reading it again. Each append inserts a folio at the end,
 * has ConfigurerFolioSelonONF set it up, and copies the model's objects onto it if there is a
 * model.
 */
#include "core/model/document/folios/folio_maker.h"

#include "core/foundation/interaction/messages.h"
#include "core/model/document/field_text.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/folios/folio_copy.h"
#include "core/model/document/folios/folio_management.h"

namespace quimbel {

FolioMaker::FolioMaker(FolioDocument& document, TOptionNouveauFolio options)
    : document_(document), options_(std::move(options))
{
    if (options_.Choix != TONF_choix::onf_Modele)
        return;

    // The member is read because the parameter has been moved from.
    model_ = document.readModel(options_.Modele.FileName);
    if (model_->folioCount() == 0)
        throw Error(tr("Le modèle \"%1\" ne comporte aucun folio.").arg(model_->FileName));
    ActualiserTexteChamp_DateDeCreation(*model_);
    // If the document lets no folio be chosen, or the chosen index is not in the model,
    // modelFolio_ stays 0 and the first folio serves.
    if (document.choosesModelFolio() && model_->FolioValide(options_.Modele.FolioActif))
        modelFolio_ = options_.Modele.FolioActif;
    // The notice names the folio that serves, so it has to come after that choice.
    if (model_->folioCount() > 1)
        AfficherMessage(oneFolioNotice(document), MessageKind::Information);
}

QString FolioMaker::oneFolioNotice(const FolioDocument& document) const
{
    const QString several =
        tr("Le modèle choisi comporte plus d'un folio.\r( %1 )\r\r").arg(model_->FileName);
    if (!document.choosesModelFolio())
        return several + tr("Seul le folio 1 de ce modèle sera pris en compte.");
    return several + tr("Seul le folio sélectionné de ce modèle sera pris en compte.\r\r"
                        "Folio sélectionné: %1")
                         .arg(TexteFolioPublic(*model_, modelFolio_));
}

// Defined here because the unique_ptr must see the whole FolioDocument to delete it, and the
// header only declares that class.
FolioMaker::~FolioMaker() = default;

void FolioMaker::ConfigurerFolioSelonONF(TFolio& folio) const
{
    switch (options_.Choix) {
    case TONF_choix::onf_Vierge:
        folio.Orientation = options_.Vierge.Orientation;
        folio.DimFormat = options_.Vierge.DimFormat;
        folio.AffecterDimPage();
        break;
    case TONF_choix::onf_Visible:
        copyActiveFolio(folio);
        break;
    case TONF_choix::onf_Modele:
        folio.Assign(model_->folio(modelFolio_));
        folio.CopierCartouche_Un(model_->folio(modelFolio_));
        break;
    }
    // The working area and the frame are computed again once the page is settled, whichever choice
    // set it. The name, number and revision come from the options after the copying, so they do
    // not depend on the folio copied.
    folio.CalculerDimTravail();
    folio.CalculerCadreRepere();
    folio.Nom = options_.Nom.Valeur;
    folio.Numero = options_.Numero;
    folio.InfoRevision = options_.InfoRevision;
}

void FolioMaker::copyActiveFolio(TFolio& folio) const
{
    const TFolio* active = document_.FolioActif();
    // The folio to set up may be the active one, which has nothing to take from itself.
    if (!active || active == &folio)
        return;
    const TOptionNouveauFolio::Copied& copied = options_.Visible;
    if (copied.MiseEnPage)
        folio.Assign(*active);
    if (copied.Cartouche)
        folio.CopierCartouche_Un(*active);
    if (copied.CadreRepere)
        folio.CopierCadreRepere(*active);
    if (copied.MK_SymboleSupport)
        folio.CopierSymboleSupport(*active);
    if (copied.MK_DxfDwgAP)
        folio.CopierDxfDwgAP(*active);
    folio.copyOwnParts(*active, copied);
}

TFolio& FolioMaker::append()
{
    const int index = document_.folioCount();
    // Checked before the insertion, so that a refusal adds no folio.
    if (index >= maxFolioCount)
        throw Error(folioLimitText());

    document_.setActiveFolio(document_.activeFolio());
    TFolio& folio = document_.folios().insertNew(index, {}, {}, noFrame);
    ConfigurerFolioSelonONF(folio);
    if (model_)
        DupliquerUnFolio(document_, *model_, {.source = modelFolio_, .target = index});
    return folio;
}

} // namespace quimbel
