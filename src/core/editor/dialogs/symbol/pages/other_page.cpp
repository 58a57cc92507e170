/*
 * Lays out a symbol's designator, comment, price, special kind, colour, author and external links.
 * Most entries are bound straight to the draft, but the colour choices stay in the page's own
 * members until `write` applies them to a symbol. `warn` compares the symbol before and after the
 * edit and tells the user what the change of designator or special kind entails.
 */
#include "core/editor/dialogs/symbol/pages/other_page.h"

#include "core/editor/dialogs/symbol/pages/external_links.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/symbol/operations/appearance.h"

namespace quimbel {

namespace {

constexpr int commentRow = 9;
constexpr int firstLinkRow = 19;

/// The usual kinds, and the symbol's own if it is another.
Choices specialKindChoices(TSpecialQH own, bool inputOutput)
{
    using enum TSpecialQH;
    // The order here decides both the order on screen and the button names, `RBZV1` to `RBZV4`,
    // with `RBZV5` for inputs and outputs when they are offered.
    std::vector<TSpecialQH> offered{sNone, sBorne, sCable, sVueArmoire};
    if (inputOutput)
        offered.push_back(sEntreeSortie);
    Choices choices;
    for (int number = 1; const TSpecialQH kind : offered)
        choices.items.emplace_back(kind, TexteSpecialQH(kind), "RBZV" + QString::number(number++));
    // Without this entry a symbol of a rarer kind would have no button showing its present value.
    // The test depends on the enum's order: only kinds declared before `sCable` are added, and
    // their button gets no `RBZV` name.
    if (own != sNone && own != sBorne && own < sCable)
        choices.items.emplace_back(own, TexteSpecialQH(own));
    return choices;
}

QString lostKindWarning(TSpecialQH kind)
{
    // An empty text means that losing this kind calls for no warning, and `warn` tests for it.
    switch (kind) {
    case TSpecialQH::sBorne:
        return tr("Ce symbole n'est donc plus une borne et donc\r"
                  "n'est plus considéré comme un court circuit, lors de\r"
                  "la recherche des équipotentiels  (Numérotation...).");
    case TSpecialQH::sCable:
        return tr("Ce symbole n'est donc plus un câble et donc\r"
                  "n'est plus considéré comme tel, lors de la\rgénération du carnet de câbles.");
    case TSpecialQH::sEntreeSortie:
        return tr("Ce symbole n'est donc plus une entrée/sortie et donc\r"
                  "n'est plus considéré comme tel, lors de la\r"
                  "génération de fichier ou de tableau d'entrée/Sortie.");
    default:
        return {};
    }
}

} // namespace

OtherPage::OtherPage(SymbolForm& shared, const Form& page, OtherPageOptions options)
    : SymbolPage(shared), options_(std::move(options))
{
    TDivers& data = draft_.Divers;
    page.text("Edit101", tr("Abréviation"), {.width = 12}).bind(data.Designator);
    shared.historyCombo(page, "CB104", tr("Commentaire"), data.Commentaire, commentRow);
    page.number("SN1", tr("Prix"),
                {.max = double(options_.highestPrice),
                 .decimals = 2,
                 .unit = OptionDossier.International.Devise,
                 .scale = 100})
        .bind(data.Prix);

    const Form groups = page.row();
    groups.group(tr("Spécial"))
        .radios("RBZV", {}, specialKindChoices(data.Special, options_.offerInputOutput))
        .bind(data.Special);
    const Form right = groups.column();
    addColour(right.group(tr("Couleur")));
    const TAuteurSymbole& author = draft_.AuteurS;
    const Form authorGroup = right.group(tr("Auteur"), 2);
    authorGroup.info("Lab301", tr("Nom "), author.Nom);
    authorGroup.info("Lab302", tr("Société"), author.Societe);
    authorGroup.info("Lab303", tr("Date"), author.Date);
    authorGroup.info("Lab304", tr("Version"), author.Version);

    TJppPageControl* links = page.tabs("JPP1");
    const Form web = links->page(tr("Lien Internet"));
    const Form files = links->page(tr("Fichier ( lié )"));
    // The page is passed as QObject parent, so it deletes the links object along with itself.
    new ExternalLinks(shared, web, files, firstLinkRow, this);
}

void OtherPage::addColour(const Form& group)
{
    const Form row = group.row();
    // The tick governs both the colour entry and the box for the texts, which are usable only
    // while it is set.
    const auto change = row.check("CBc", tr("Modifier la couleur du symbole")).bind(recolour_);
    row.color("ColorPanel2", {}).bind(colour_).enabledBy(change);
    group.check("CBCt", tr("Modifier aussi la couleur des textes"))
        .bind(recolourTexts_)
        .enabledBy(change);
}

void OtherPage::write(TSymbole& symbol) const
{
    // `recolourTexts_` counts only together with `recolour_`, so a tick left in the disabled box
    // has no effect.
    if (recolour_)
        ModifierColor(symbol, colour_, recolourTexts_);
}

void OtherPage::warn(const TSymbole& before, const TSymbole& after) const
{
    // The comparison is exact: going from "CI" to "CI1" or to an empty text brings the message,
    // while a symbol that never had "CI" passes silently.
    if (before.Divers.Designator == "CI" && after.Divers.Designator != "CI") {
        AfficherMessage(tr("Attention, ce symbole ne sera plus considéré comme Circuit Intégré.\r"
                           "Son abréviation \"CI\" a été modifiée.\r\r"
                           "Voir l'aide (Menu Outils/Aide) pour plus de détails."));
    }
    // The messages below concern a change of kind only, so an edit that keeps the kind ends here.
    if (before.Divers.Special == after.Divers.Special)
        return;
    const QString head =
        tr("Avertissement: Le champ \" spécial \" de ce symbole a été modifié.\r\r");
    // The kind lost and the kind gained are handled apart, so two messages can follow each other.
    // A cable turned into a cabinet view brings the cable warning, then the program's remark if it
    // has one.
    if (const QString lost = lostKindWarning(before.Divers.Special); !lost.isEmpty())
        AfficherMessage(head + lost);
    if (after.IsVueArmoire() && !options_.cabinetViewRemark.isEmpty())
        AfficherMessage(head + options_.cabinetViewRemark);
}

} // namespace quimbel
