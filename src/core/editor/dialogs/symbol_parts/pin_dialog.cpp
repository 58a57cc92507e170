#include "core/editor/dialogs/symbol_parts/pin_dialog.h"

#include "core/editor/panels/symbol_preview.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/model/document/object_text.h"
#include "core/model/symbol/operations/pins.h"
#include "core/render/symbol/pin_painter.h"

namespace quimbel {

namespace {

QString pinDialogTitle(const FolioDocument& document, const TSymbole& symbol, int pin)
{
    constexpr int nameValueAndFile = 6;
    return tr("Modifier une broche") + "  [ " + symbol.LBr.at(pin).TexteInfo(1) + tr(" de ") +
           TexteInfo_Symbole(document, symbol, nameValueAndFile) + " ]";
}

Choices pinLengths()
{
    return {{0, tr("Nulle"), "RB20"},
            {100, tr("1 mm"), "RB21"},
            {200, tr("2 mm"), "RB22"},
            {300, tr("3 mm"), "RB23"},
            {400, tr("4 mm ( normale )"), "RB24"},
            {600, tr("6 mm"), "RB25"},
            {800, tr("8 mm ( longue )"), "RB26"}};
}

Choices pinDrawings()
{
    using enum TGenreBroche;
    return {{simpl, tr("Simple"), "RB10"},
            {negat, tr("Négation"), "RB11"},
            {TGenreBroche::clock, tr("Horloge"), "RB12"},
            {neglc, tr("Horloge + Négation"), "RB13"},
            {alim, tr("Alimentation"), "RB14"}};
}

Choices pinFunctions()
{
    using enum TTypeBrocheF;
    return {{entree, tr("Entrée"), "RB30"},
            {sortie, tr("Sortie"), "RB31"},
            {neutre, tr("Neutre"), "RB32"}};
}

Choices pinSimulationTypes()
{
    using enum TTypeBrocheE;
    return {{eNone, tr("Aucun ( non utilisé )"), "RB40"},
            {analogique, tr("Analogique"), "RB41"},
            {digital, tr("Digital"), "RB42"},
            {digitalCO, tr("Digital - CO ( Collecteur Ouvert )"), "RB43"},
            {sondeD, tr("Sonde digitale"), "RB44"},
            {eHorsSim, tr("Hors simulation ( Ignorée )"), "RB45"}};
}

} // namespace

TDlg01::TDlg01(EditorHost& host, const TSymbole& symbol, int pin)
    : Dialog(host, "Dlg01", pinDialogTitle(host.document(), symbol, pin)), symbol_(symbol),
      index_(pin), pin_(symbol.LBr[pin]), length_(pin_.Long)
{
    setHelpTopic("Dlg01_PlacerBroche");
    addTextsPage();
    addShapePage();
    addPriorityPage();
    addSwapPage();
    addPreview();
    onAnyChange(this, [this] { DessinerApercu(); });
    DessinerApercu();
}

void TDlg01::addTextsPage()
{
    const Form page = addPage(tr("Orientation, nom, numéro"));
    page.radios("Sens", tr("Orientation"),
                {{TSens::haut, tr("Haut"), "RB1"},
                 {TSens::bas, tr("Bas"), "RB2"},
                 {TSens::gauche, tr("Gauche"), "RB3"},
                 {TSens::droite, tr("Droite"), "RB4"}},
                Qt::Horizontal)
        .bind(pin_.Sens);

    const QString forAll = tr("Appliquer à toutes les broches");
    const Form name = page.group(tr("Nom"));
    name.text("Edit1", tr("Texte")).bind(pin_.Nom);
    name.font("PPoliceNom", tr("Police"), {.OrientationV = true}).bind(pin_.PoliceNom);
    name.check("CB_Nom", forAll).bind(nameFontForAll_);

    const Form number = page.group(tr("Numéro"));
    number.text("Edit2", tr("Texte")).bind(pin_.Num);
    number.font("PPoliceNum", tr("Police"), {.OrientationV = true}).bind(pin_.PoliceNum);
    number.check("CB_Num", forAll).bind(numberFontForAll_);
}

void TDlg01::addShapePage()
{
    const Form groups = addPage(tr("Longueur, dessin, type")).row();
    groups.group(tr("Longueur")).radios("Long", {}, pinLengths()).bind(length_);
    const Form middle = groups.column();
    middle.group(tr("Dessin")).radios("Genre", {}, pinDrawings()).bind(pin_.Genre);
    middle.group(tr("Type")).radios("TypeF", {}, pinFunctions()).bind(pin_.TypeF);
    groups.group(tr("Simulation")).radios("TypeE", {}, pinSimulationTypes()).bind(pin_.TypeE);
}

void TDlg01::addPriorityPage()
{
    const Form group = addPage(tr("Avancé")).group(tr("Génération de borniers"));
    group.note(tr("( Mise en place automatique du \"Matériel connecté via un bornier\" )"));
    group
        .radios("TypeP", tr("Type de priorité"),
                {{TTypeBrocheP::prNone, tr("Non prioritaire"), "RB200"},
                 {TTypeBrocheP::prPrioritaire, tr("Reliée prioritairement à la borne"), "RB210"}})
        .bind(pin_.TypeP);
}

void TDlg01::addSwapPage()
{
    const Form page = addPage(tr("Permutation"));
    page.heading(tr("Permutation de 2 broches"));
    const Form sides = page.row();
    const Form items = sides.group(tr("Permuter ( Actuellement )"), 2);
    const auto offer = [&](TBroche::Item item, const QString& caption, const QString& present) {
        const QString rank = QString::number(int(item));
        swaps_.emplace_back(item, items.check("CBPer" + rank, caption));
        items.label(present).named("LabP" + rank);
    };
    offer(TBroche::Item::Nom, tr("Nom"), pin_.Nom);
    offer(TBroche::Item::PoliceNom, tr("Nom ( Police )"), pin_.PoliceNom.Nom);
    offer(TBroche::Item::Num, tr("Numéro"), pin_.Num);
    offer(TBroche::Item::PoliceNum, tr("Numéro ( Police )"), pin_.PoliceNum.Nom);
    offer(TBroche::Item::Genre, tr("Dessin"), TexteGenreBroche(pin_.Genre));
    offer(TBroche::Item::TypeF, tr("Type"), TexteTypeBrocheF(pin_.TypeF));

    otherPin_ = sides.group(tr("Avec la broche")).list("LBBroche");
    for (const TBroche& pin : symbol_.LBr)
        otherPin_->addItem(pin.TexteInfo(1));
}

void TDlg01::addPreview()
{
    constexpr int previewHeight = 160;
    const Form row = form().row();
    preview_ = row.add(new SymbolPreview(host().previewOptions()), "SBP");
    preview_->setFixedHeight(previewHeight);
    preview_->setMinimumWidth(4 * previewHeight);
    preview_->setLook({.fields = false,
                       .crossReferences = false,
                       .grid = TModeGrille{},
                       .gridColor = colorOf(host().options().Couleur, SharedColor::grid)});
    preview_->setZoom({.value = 0.8, .step = 0.2});
    preview_->setOverlay([this](const PaintContext& context) {
        const TSymbole& shown = *preview_->symbol();
        paint(context.withInk(Ink::Highlight), shown.LBr[index_], &shown);
    });
    const Form tools = row.column();
    tools.iconButton("BtnZp", "zoom-in", tr("Zoom +"), [this] { preview_->zoomBy(1); });
    tools.iconButton("BtnZm", "zoom-out", tr("Zoom -"), [this] { preview_->zoomBy(-1); });
    tools.label(tr("Grille : 4 mm"));
}

TSymbole TDlg01::editedSymbol() const
{
    TSymbole symbol = symbol_;
    symbol.LBr[index_] = pin_;
    symbol.LBr[index_].ChangerLongueur(length_);
    if (nameFontForAll_)
        ChangerBrochePoliceNom(symbol, pin_.PoliceNom);
    if (numberFontForAll_)
        ChangerBrochePoliceNum(symbol, pin_.PoliceNum);
    return symbol;
}

void TDlg01::DessinerApercu()
{
    store();
    preview_->setSymbol(editedSymbol());
}

bool TDlg01::validate()
{
    if (std::ranges::none_of(swaps_, [](const auto& swap) { return swap.second->isChecked(); }))
        return true;
    if (otherPin_->selectedItems().empty())
        return refuse(tr("Il faut sélectionner : Permuter / Avec la broche"), otherPin_);
    return otherPin_->currentRow() != index_ ||
           refuse(tr("Une broche ne peut être permuté avec elle même"), otherPin_);
}

void TDlg01::apply(DocumentEdit& edit)
{
    edit.rename(tr("Modifier une broche"));
    TSymbole& symbol = edit.change(symbol_) = editedSymbol();
    for (const auto& [item, box] : swaps_) {
        if (box->isChecked())
            symbol.LBr[index_].Permuter(item, symbol.LBr[otherPin_->currentRow()]);
    }
}

} // namespace quimbel
