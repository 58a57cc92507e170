#include "core/editor/dialogs/symbol/pages/other_page.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/cutting.h"
#include "core/model/symbol/operations/appearance.h"

namespace quimbel {

namespace {

constexpr int commentRow = 9;
/// The editors `CB110` to `CB113` have the rows 19 to 22.
constexpr int linkEditorToRow = 110 - 19;

/// The usual kinds, and the symbol's own if it is another.
Choices specialKindChoices(TSpecialQH own, bool inputOutput)
{
    using enum TSpecialQH;
    std::vector<TSpecialQH> offered{sNone, sBorne, sCable, sVueArmoire};
    if (inputOutput)
        offered.push_back(sEntreeSortie);
    Choices choices;
    for (int number = 1; const TSpecialQH kind : offered)
        choices.items.emplace_back(kind, TexteSpecialQH(kind), "RBZV" + QString::number(number++));
    if (own != sNone && own != sBorne && own < sCable)
        choices.items.emplace_back(own, TexteSpecialQH(own));
    return choices;
}

QString lostKindWarning(TSpecialQH kind)
{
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
    addWebLink(web, 110, draft_.LienExterne.Internet1);
    addWebLink(web, 111, draft_.LienExterne.Internet2);
    const Form files = links->page(tr("Fichier ( lié )"));
    addFileLink(files, 112, draft_.LienExterne.Fichier1);
    addFileLink(files, 113, draft_.LienExterne.Fichier2);
}

void OtherPage::addColour(const Form& group)
{
    const Form row = group.row();
    const auto change = row.check("CBc", tr("Modifier la couleur du symbole")).bind(recolour_);
    row.color("ColorPanel2", {}).bind(colour_).enabledBy(change);
    group.check("CBCt", tr("Modifier aussi la couleur des textes"))
        .bind(recolourTexts_)
        .enabledBy(change);
}

void OtherPage::addWebLink(const Form& page, int number, QString& text)
{
    constexpr int longestCaption = 40;
    const QString suffix = QString::number(number);
    const Form row = page.row();
    const auto editor =
        shared_.historyCombo(row, "CB" + suffix, {}, text, number - linkEditorToRow);
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const auto address = [editor] { return ExtraireLienWeb(editor->currentText()); };
    QPushButton* open = row.button("BtnLien" + suffix, {}, [=] { OuvrirNavigateur(*address()); });
    const auto ActualiserBoutonLien = [=] {
        open->setEnabled(address().has_value());
        open->setText(address().value_or(tr("Lien")).left(longestCaption));
    };
    editor.onChange(ActualiserBoutonLien);
    ActualiserBoutonLien();
}

void OtherPage::addFileLink(const Form& page, int number, QString& text)
{
    const QString suffix = QString::number(number);
    const Form row = page.row();
    const auto editor =
        shared_.historyCombo(row, "CB" + suffix, {}, text, number - linkEditorToRow);
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row.iconButton("Btn" + suffix + "Open", "document-open", tr("Parcourir..."),
                   [this, editor] { chooseLinkedFile(*editor.get()); });
    QPushButton* open = row.button("Btn" + suffix, {}, [this, &text] {
        OuvrirFichierDansDossiers(text, folderOf(shared_.documentFile()));
    });
    const auto showName = [=] {
        const QString name = fileNameOf(editor->currentText());
        open->setEnabled(!name.isEmpty());
        open->setText(name.isEmpty() ? tr("Fichier") : name);
    };
    editor.onChange(showName);
    showName();
}

void OtherPage::chooseLinkedFile(QComboBox& editor)
{
    const QString folder = shared_.dialog.state().LireTexte("lien", DossierDocumentsPublicsSuite());
    if (const auto path =
            chooseFileToOpen(&shared_.dialog, {.filter = "*.*|*", .folder = folder})) {
        editor.setEditText(*path);
        shared_.dialog.state().EcrireTexte("lien", folderOf(*path));
    }
}

void OtherPage::write(TSymbole& symbol) const
{
    if (recolour_)
        ModifierColor(symbol, colour_, recolourTexts_);
}

void OtherPage::warn(const TSymbole& before, const TSymbole& after) const
{
    if (before.Divers.Designator == "CI" && after.Divers.Designator != "CI") {
        AfficherMessage(tr("Attention, ce symbole ne sera plus considéré comme Circuit Intégré.\r"
                           "Son abréviation \"CI\" a été modifiée.\r\r"
                           "Voir l'aide (Menu Outils/Aide) pour plus de détails."));
    }
    if (before.Divers.Special == after.Divers.Special)
        return;
    const QString head =
        tr("Avertissement: Le champ \" spécial \" de ce symbole a été modifié.\r\r");
    if (const QString lost = lostKindWarning(before.Divers.Special); !lost.isEmpty())
        AfficherMessage(head + lost);
    if (after.IsVueArmoire() && !options_.cabinetViewRemark.isEmpty())
        AfficherMessage(head + options_.cabinetViewRemark);
}

} // namespace quimbel
