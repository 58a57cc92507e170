/*
 * Turns the selected rows and the chosen role into a link proposal, explains whether it is
 * possible, and carries it out. follow adapts the role buttons to the selection and then has
 * VerifierLiaison set Liaison_Valide, without which preview and applyToSchema leave the symbol
 * alone. Both of these use link, the preview on a small scratch schema and the other on the
 * document. The role describes the selected symbols: with "Maître" the selected one becomes master
 * of the edited symbol.
 */
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/cross_references/linking.h"
#include "core/model/symbol/list/symbol_links.h"
#include "core/model/symbol/operations/links.h"
#include "schematic_editor/dialogs/symbol/pages/link_page.h"

namespace quimbel::zarvel {

void LinkPage::follow()
{
    const bool several = selection().size() > 1;
    // A slave has one master, so several selected symbols can only be slaves, and that role is
    // then forced. A symbol that is already a master cannot be given one either.
    asMaster_->setEnabled(!several && draft_.IsNiMaitreNiEsclave());
    if (several)
        asSlave_->setChecked(true);
    asSlave_->setText(several ? tr("Esclaves") : tr("Esclave"));
    setCaption(slaves_, asSlave_->text() + ':');
    role_->setText(several ? tr("Les symboles çi dessus seront") : tr("Le symbole çi dessus sera"));
    VerifierLiaison();
}

void LinkPage::showVerdict(const QString& text, Tone tone)
{
    verdict_->setText(text);
    setTone(verdict_, tone);
}

void LinkPage::showEmptyVerdict()
{
    if (draft_.IsEsclave()) {
        // The master is looked up by its ID and may be gone from the schematic, which the message
        // then says.
        const TSymbole* master = shared_.schema().ListS.SymboleID(draft_.RefCroise.Maitre.ID);
        showVerdict(tr("Avertissement: Ce symbole est déjà esclave: ") +
                        (master ? tr("Maître: ") + TexteInfo_RefCroise(shared_.schema(), *master, 4)
                                : tr("Symbole maître non trouvé")),
                    Tone::error);
    } else if (ListS.empty()) {
        showVerdict(tr("Avertissement: Aucun symbole disponible pour une liaison"), Tone::error);
    } else {
        showVerdict(tr("( Classiquement, une bobine est maître, les contacts sont esclaves )"),
                    Tone::muted);
    }
}

void LinkPage::VerifierLiaison()
{
    const Selection<const TSymbole> chosen = selection();
    const bool toMaster = asMaster_->isChecked();
    // Cleared first, so that each early return below leaves the proposal invalid.
    Liaison_Valide = false;
    if (chosen.empty() || (!toMaster && !asSlave_->isChecked())) {
        for (QLabel* label : {master_, slaves_})
            label->setText(chosen.empty() ? tr("[ Aucun symbole sélectionné ]")
                                          : tr("[ Liaison non définie ]"));
        return showEmptyVerdict();
    }
    for (const TSymbole* other : chosen) {
        QString reason;
        // The master is passed first and the slave second, so the role decides the order. One
        // refused pair rejects the whole selection.
        if (!LiaisonMaitreValide(toMaster ? *other : draft_, toMaster ? draft_ : *other, &reason)) {
            for (QLabel* label : {master_, slaves_})
                label->setText(tr("Liaison proposée non valide"));
            return showVerdict(tr("Liaison proposée non valide ( %1 )").arg(reason), Tone::error);
        }
    }
    Liaison_Valide = true;
    AfficherLiaison(chosen);
}

void LinkPage::AfficherLiaison(const Selection<const TSymbole>& chosen)
{
    const TSchema& schema = shared_.schema();
    const bool toMaster = asMaster_->isChecked();
    QStringList others;
    for (const TSymbole* other : chosen)
        others << TexteInfo_RefCroise(schema, *other, chosen.size() > 1 ? 0 : 1);
    (toMaster ? master_ : slaves_)->setText(others.join(" + "));
    (toMaster ? slaves_ : master_)->setText(TexteInfo_RefCroise(schema, draft_, 1));

    const TSymbole& first = *chosen.front();
    // This is only a warning: Liaison_Valide stays true and the link can still be made.
    if (toMaster ? PathEsclave(first) : PathMaitre(first)) {
        showVerdict(tr("Avertissement: Ce symbole ( %1 ) %2.")
                        .arg(TexteInfo_RefCroise(schema, first, 0),
                             toMaster ? tr("provient d'un dossier Esclave: --- X")
                                      : tr("provient d'un dossier Maître: --- M")),
                    Tone::error);
    } else {
        showVerdict(tr("Liaison proposée valide"), Tone::success);
    }
}

void LinkPage::takeRememberedRepresentation(TSymbole& symbol) const
{
    const DialogState state = shared_.dialog.state();
    // The stored number is the representation plus one, so 3 gives 2, and a missing entry gives 0.
    // The range is checked before the cast, since settings could hold a number that matches no
    // representation.
    const int remembered = state.LireEntier("refv", 1) - 1;
    // A symbol that was already a master keeps the representation it has.
    if (!draft_.IsMaitre() && state.LireBool("refa") && remembered >= 0 &&
        remembered <= int(TAffRefCroise::aMasque))
        symbol.RefCroise.Affichage = TAffRefCroise(remembered);
}

void LinkPage::preview(TSymbole& symbol) const
{
    if (!Liaison_Valide)
        return;
    // The real linking, on a document that has the folios and only the symbols concerned.
    TSchema scratch;
    scratch.ListFo = shared_.schema().ListFo;
    scratch.Dive0 = shared_.schema().Dive0;
    // Pushed first, so that the edited symbol is at index 0 and the others follow it.
    scratch.ListS.push_back(symbol);
    for (const TSymbole* other : selection())
        scratch.ListS.push_back(*other);
    // The reference to element 0 is taken after the last push_back, so the growing list cannot
    // move the symbol away from under it.
    link(scratch, scratch.ListS[0],
         scratch.ListS.select([&](const TSymbole& other) { return &other != &scratch.ListS[0]; }));
    // Only the edited symbol is taken back; what the linking did to the others goes with the
    // scratch schema.
    symbol = scratch.ListS[0];
}

void LinkPage::applyToSchema(TSchema& schema, TSymbole& symbol)
{
    if (!Liaison_Valide)
        return;
    const Selection<const TSymbole> chosen = selection();
    // The selection holds const pointers, so the same symbols are found again in the schema by
    // address, this time open to change. Copies of them would not match.
    link(schema, symbol, schema.ListS.select([&](const TSymbole& other) {
        return std::ranges::count(chosen, &other) > 0;
    }));
}

void LinkPage::link(TSchema& schema, TSymbole& symbol, const Selection<TSymbole>& others) const
{
    const bool toMaster = asMaster_->isChecked();
    for (TSymbole* other : others) {
        TSymbole& master = toMaster ? *other : symbol;
        DefinirLiaison(schema, master, toMaster ? symbol : *other,
                       shared_.host.options().Symbole.RefC_Champ2);
        // Sorted after each link, as the master may be a selected symbol or the edited one.
        TrierRefCroiseDuSymbole(schema.ListS, master);
    }
    // Comes after the linking, so the remembered choice is the one that remains.
    takeRememberedRepresentation(symbol);
}

} // namespace quimbel::zarvel
