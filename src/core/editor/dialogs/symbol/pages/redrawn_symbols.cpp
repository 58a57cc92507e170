/*
 * Offers the choice of which symbols a redrawn drawing reaches, then answers for one symbol at a
 * time. The boxes are bound to the members that includes() reads, and the folio button fills the
 * set that it consults last.
 */
#include "core/editor/dialogs/symbol/pages/redrawn_symbols.h"

#include "core/model/document/folio_text.h"

namespace quimbel {

RedrawnSymbols::RedrawnSymbols(PlacedSymbolForm& shared, const Form& group, QObject* owner)
    : QObject(owner), shared_(shared)
{
    const QString& file = shared.draft.Divers.Fichier.Fichier;
    // Without a file name, every other symbol lacking one would compare as identical, so the
    // choice is disabled.
    const auto identical =
        group.check("CBA2", tr("Appliquer aux symboles identiques ( %1 )").arg(file))
            .bind(toIdentical_)
            .enabled(!file.isEmpty());
    const Form only = group.indented();
    enableWhen(identical, only.widget());
    only.check("CBA3", tr("De même orientation")).bind(sameOrientation_);
    only.check("CBA4", tr("De même taille")).bind(sameSize_);

    const Form folios = only.row();
    const auto box =
        folios.check("CBA5", tr("Uniquement sur les folios suivants:")).bind(onFolios_);
    folioText_ =
        folios.label(TexteSetFolio_1(shared.document(), folios_)).named("LabCBA5").enabledBy(box);
    folios.stretch();
    folios
        .button("BtnCBA5", tr("Sélectionner"),
                [this] {
                    shared_.chooseFolios(folios_);
                    folioText_->setText(TexteSetFolio_1(shared_.document(), folios_));
                })
        .enabledBy(box);
}

bool RedrawnSymbols::includes(const TSymbole& symbol, const TSymbole& edited) const
{
    // Compared by address: `edited` must be the document's own object, because a copy would match
    // nothing.
    if (!toIdentical_)
        return &symbol == &edited;
    // An unticked box drops its condition: with only CBA4 ticked, file and size must agree while
    // orientation and folio are ignored.
    return symbol.Divers.Fichier.Fichier == edited.Divers.Fichier.Fichier &&
           (!sameOrientation_ || symbol.Divers.Orientation == edited.Divers.Orientation) &&
           (!sameSize_ || symbol.Divers.Taille == edited.Divers.Taille) &&
           (!onFolios_ || folios_.contains(symbol.Folio));
}

} // namespace quimbel
