/*
 * Shows the program's options page by page and saves them when the dialog is accepted. Controls
 * are filled from two working copies, edited_ for the general options and base_ for the product
 * database. The default-colour buttons and the connection dialog alter those copies and then
 * refresh the display. apply() gathers the control values into the copies, writes both sets of
 * settings and finally replaces the caller's options. Radio groups are stored as numbers counted
 * from 1, with showMethod() and methodOf() converting each way.
 */
#include "project_printer/options/options_dialog.h"

#include "core/editor/dialogs/product/data_link_dialog.h"
#include "core/editor/products/database_connection.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/controls/page_control.h"

namespace quimbel::tessup {
namespace {

// Number of pages the constructor adds; it must follow when a page is added or removed, or the
// last one can't be opened directly.
constexpr int lastPage = 7;

// The position in the list is the colour's index. buildSchematicColours() reads one label for each
// index below schematicColorCount, so the list must be at least that long.
QStringList schematicColourLabels()
{
    return {tr("Fond ( Ecran )"),
            tr("Symbole: Contour"),
            tr("Symbole: Broche"),
            tr("Symbole: Mini dessin"),
            tr("Symbole: Nom & numéro"),
            tr("Renvoi de folio"),
            tr("Jonction"),
            tr("Grille"),
            tr("Numéro"),
            tr("Câble"),
            tr("Entrée câble: Texte")};
}

/// By index; the colours without a label keep the values read.
QStringList cabinetColourLabels()
{
    // Entries 0, 11 and 13 are empty but hold their place: without them "Support" would no longer
    // be colour 12, nor "Rail ( Trait )" colour 14.
    return {{},
            tr("Symbole: Contour"),
            tr("Symbole: Broche"),
            tr("Symbole: Mini dessin"),
            tr("Symbole: Nom & numéro"),
            tr("Fond"),
            tr("Rail"),
            tr("Grille"),
            tr("Goulotte"),
            tr("Goulotte ( Trait )"),
            tr("Zone de réserve"),
            {},
            tr("Support"),
            {},
            tr("Rail ( Trait )")};
}

/// Turns on the button of the stored value, counted from 1; another value leaves the design.
template <std::size_t N>
void showMethod(const std::array<QRadioButton*, N>& buttons, int value)
{
    // With three buttons, 2 checks the one at index 1, while 0 or 4 checks none.
    if (value >= 1 && value <= int(N))
        buttons.at(std::size_t(value - 1))->setChecked(true);
}

// The reverse of showMethod(): the checked button at index 1 gives 2. With no button checked the
// result is 1, so what apply() stores is always the number of an existing button.
template <std::size_t N>
int methodOf(const std::array<QRadioButton*, N>& buttons)
{
    for (std::size_t index = 0; index < N; ++index) {
        if (buttons.at(index)->isChecked())
            return int(index) + 1;
    }
    return 1;
}

} // namespace

// options is kept by reference and must outlive the dialog. The pages work on the copy in edited_,
// so the caller's object keeps its values until apply() runs.
TDlgOptionZVP::TDlgOptionZVP(QWidget* parent, TOption& options, int page)
    : FormDialog(parent, "DlgOptionZVP", tr("Options")), options_(options), edited_(options),
      base_(LireOptionZVBProduit())
{
    setHelpTopic("Options");
    addPage(tr("Schéma")).label(tr("[ Pas d'option spécifique au schéma actuellement ]"));
    buildSchematicColours(addPage(tr("Schéma [ Couleurs ]")));
    buildCabinet(addPage(tr("Armoire")));
    buildCabinetColours(addPage(tr("Armoire [ Couleurs ]")));
    buildPrinting(addPage(tr("Impression")));
    buildProductBase(addPage(tr("Dusquel")));
    previews_ = addPage(tr("Ouverture"))
                    .check("CB201a", tr("Afficher l'aperçu des derniers fichiers ouverts"),
                           edited_.AfficherApercuIntro);
    // Pages count from 1 here; any number outside 1 to 7 leaves the dialog on its initial page.
    if (page >= 1 && page <= lastPage)
        pages()->SelectionnerTabSheet(page);
    // Both calls need the controls that the page builders create, so they come after all pages.
    showColours();
    showProductBase();
}

void TDlgOptionZVP::buildSchematicColours(const Form& page)
{
    const Form group = page.group(tr("Couleurs"), 2);
    const QStringList labels = schematicColourLabels();
    for (int index = 0; index < schematicColorCount; ++index) {
        // The background's control has no suffix: index 0 gives "ColorPanel0", index 1 gives
        // "ColorPanel1Sch".
        const QString name =
            index == 0 ? "ColorPanel0" : "ColorPanel" + QString::number(index) + "Sch";
        schematicSwatches_.at(index) = group.color(name, labels.at(index));
    }
    page.button("Button1", tr("Défaut"),
                [this] {
                    // The defaults go into edited_ first, because showColours() paints the
                    // swatches from there. apply() later reads the swatches back.
                    edited_.SchemaCouleur = InitialiserCouleursSchemaZVP();
                    showColours();
                })
        ->setToolTip(tr("Réinitialiser les couleurs"));
}

void TDlgOptionZVP::buildCabinet(const Form& page)
{
    const Form group = page.group(tr("Cotation ( Lignes d'attache )"));
    // Both distances are entered in millimetres, from 0 to 10, but stored a hundred times larger:
    // a stored 300 shows as 3, and apply() turns 3 back into 300.
    const NumberOptions millimetres{.min = 0, .max = 10, .step = 1, .unit = "mm"};
    gap_ = group.number("SNE1", tr("Espace vide Objet / Lignes d'attache"), millimetres);
    overshoot_ = group.number("SNE2", tr("Prolongement lignes d'attache"), millimetres);
    // Whole millimetres, as the options have always shown them.
    gap_->setValeurI(edited_.Espace1 / 100);
    overshoot_->setValeurI(edited_.Espace2 / 100);
    page.heading(tr("Important"));
    page.note(tr("Ces options sont communes à l'ensemble de l'armoire"));
}

// Only labelled colours get a swatch. The slots of the others stay without one, so each loop over
// cabinetSwatches_ has to test the pointer before using it.
void TDlgOptionZVP::buildCabinetColours(const Form& page)
{
    const Form group = page.group(tr("Couleurs"), 2);
    const QStringList labels = cabinetColourLabels();
    for (int index = 0; index < cabinetColorCount; ++index) {
        if (!labels.at(index).isEmpty())
            cabinetSwatches_.at(index) =
                group.color("ColorPanel" + QString::number(index) + "Arm", labels.at(index));
    }
    page.button("Button2", tr("Défaut"),
                [this] {
                    const CabinetColors defaults = InitialiserCouleursArmoireZVP();
                    // Copied one by one, unlike the schematic's set: a colour without a swatch
                    // can't be seen or edited here, so the reset keeps its stored value too.
                    for (int index = 0; index < cabinetColorCount; ++index) {
                        if (cabinetSwatches_.at(index))
                            edited_.ArmoireCouleur.at(index) = defaults.at(index);
                    }
                    showColours();
                })
        ->setToolTip(tr("Réinitialiser les couleurs"));
}

void TDlgOptionZVP::buildPrinting(const Form& page)
{
    const Form vertical = page.group(tr("Des textes verticaux"));
    // In this page's arrays a button's position decides the number stored: the second one here is
    // saved as 2. Reordering the buttons would change the meaning of settings already saved.
    verticalTexts_ = {
        vertical.radio("RBI1", tr("1 - Verticale directe")),
        vertical.radio("RBI2", tr("2 - Surface virtuelle, transfert direct ( SVTD )")),
        vertical.radio("RBI3", tr("3 - Surface virtuelle, transfert pixel ( SVTP )"))};
    const Form images = page.group(tr("Des images ( Méthode )"));
    // Builds one row with the two drawing methods for an image kind. In the resulting array Draw
    // is stored as 1 and DIB as 2.
    const auto pair = [&](const QString& kind, const char* draw, const char* dib) {
        const Form row = images.row(kind);
        // The three kinds sit in one group, so each row starts its own radio set; otherwise
        // choosing a method for JPG would uncheck the one for BMP.
        row.newRadioSet();
        return std::array<QRadioButton*, 2>{row.radio(draw, tr("Draw")), row.radio(dib, tr("DIB"))};
    };
    bitmaps_ = pair(tr("BMP"), "RBI4", "RBI5");
    jpegs_ = pair(tr("JPG"), "RBI6", "RBI7");
    pngs_ = pair(tr("PNG"), "RBI8", "RBI9");
    const Form transparent = page.group(tr("PNG (transparent)"));
    transparentPngs_ = {transparent.radio("RBI10", tr("Direct")),
                        transparent.radio("RBI11", tr("DIB")),
                        transparent.radio("RBI12", tr("Transparent -> Blanc"))};
    const Form svg = page.group(tr("SVG"));
    svgs_ = {svg.radio("RBI13", tr("Draw")), svg.radio("RBI14", tr("DIB")),
             svg.radio("RBI15", tr("Blanc -> Transparent"))};
    // The stored numbers are applied once all the buttons exist.
    showMethod(verticalTexts_, edited_.Impression.TexteVertical);
    showMethod(bitmaps_, edited_.Impression.ImageBMP);
    showMethod(jpegs_, edited_.Impression.ImageJPG);
    showMethod(pngs_, edited_.Impression.ImagePNGnt);
    showMethod(transparentPngs_, edited_.Impression.ImagePNGtr);
    showMethod(svgs_, edited_.Impression.ImageSVG);

    const Form junction = page.group(tr("Jonction"));
    multiplyJunctions_ = junction.check("CB221I", tr("Multiplier le diamètre des jonctions par"),
                                        edited_.JonctionMultiplier);
    // The factor can be edited only while the box above is checked, yet apply() saves it either
    // way, so it is still there when the option is turned on again.
    junctionFactor_ = junction
                          .number("SN221I", {},
                                  {.min = 0.1,
                                   .max = 3,
                                   .value = edited_.JonctionCoef,
                                   .step = 0.1,
                                   .decimals = 2,
                                   .defaultValue = 1.0})
                          .enabledBy(multiplyJunctions_);
}

void TDlgOptionZVP::buildProductBase(const Form& page)
{
    const Form group = page.group(tr("Produit ( Base de données )"));
    useBase_ = group.check("CBWRB", tr("Utiliser la base de donnée des produits ( BdD Produit )"),
                           edited_.UseDusquel);
    const Form inside = group.indented();
    inside.label(tr("Utilisation de la base dans les champs des symboles")).enabledBy(useBase_);
    // Merely mirrors useBase_: it starts from the same value, is disabled for the user and follows
    // each toggle. apply() doesn't read it.
    QCheckBox* atStart = inside.check("CBZVB1", tr("Activer la connexion au lancement de Tessup"),
                                      edited_.UseDusquel);
    atStart->setEnabled(false);
    QObject::connect(useBase_, &QCheckBox::toggled, atStart, &QCheckBox::setChecked);
    inside.label(tr("Connexion à la base de donnée")).enabledBy(useBase_);
    inside.button("BtnConfig", tr("Configurer..."), [this] { configureBase(); })
        .enabledBy(useBase_);
    inside.label(tr("Nom de la table des classes")).enabledBy(useBase_);
    classTable_ =
        inside.text("EditTable", tr("Nom"), {.value = base_.NomTableClasse}).enabledBy(useBase_);
    // Read-only, since the connection string changes only through configureBase();
    // showProductBase() fills it in.
    connection_ = group.memo("Memo1", tr("Chaine de connexion ( à la base de donnée )"),
                             {.lines = 5, .readOnly = true});
}

// Copies the colours from edited_ to the swatches of both pages, at opening and after a reset to
// the defaults.
void TDlgOptionZVP::showColours()
{
    for (int index = 0; index < schematicColorCount; ++index)
        schematicSwatches_.at(index)->setColor(edited_.SchemaCouleur.at(index));
    for (int index = 0; index < cabinetColorCount; ++index) {
        if (TColorPanel* swatch = cabinetSwatches_.at(index))
            swatch->setColor(edited_.ArmoireCouleur.at(index));
    }
}

void TDlgOptionZVP::showProductBase()
{
    AfficherOptionConnexion(base_, *connection_);
}

/// Only the copy changes: the settings are written on OK.
void TDlgOptionZVP::configureBase()
{
    // Opens on the current connection string; when the dialog is not accepted, base_ and the text
    // displayed stay as they are.
    DataLinkDialog dialog(this, base_.ConnectionString);
    if (!dialog.run())
        return;
    // The string and the format come from the same dialog run and are replaced together, so that
    // they keep describing the same connection.
    base_.ConnectionString = dialog.connectionString();
    base_.TypeFormatage = dialog.format();
    showProductBase();
}

// Moves the control values into the working copies, then saves. Options without a control on these
// pages keep the values they were read with, because edited_ began as a full copy.
void TDlgOptionZVP::apply()
{
    for (int index = 0; index < schematicColorCount; ++index)
        edited_.SchemaCouleur.at(index) = schematicSwatches_.at(index)->Color();
    for (int index = 0; index < cabinetColorCount; ++index) {
        if (const TColorPanel* swatch = cabinetSwatches_.at(index))
            edited_.ArmoireCouleur.at(index) = swatch->Color();
    }
    edited_.Espace1 = gap_->ValeurI() * 100;
    edited_.Espace2 = overshoot_->ValeurI() * 100;
    edited_.Impression.TexteVertical = methodOf(verticalTexts_);
    edited_.Impression.ImageBMP = methodOf(bitmaps_);
    edited_.Impression.ImageJPG = methodOf(jpegs_);
    edited_.Impression.ImagePNGnt = methodOf(pngs_);
    edited_.Impression.ImagePNGtr = methodOf(transparentPngs_);
    edited_.Impression.ImageSVG = methodOf(svgs_);
    edited_.JonctionMultiplier = multiplyJunctions_->isChecked();
    edited_.JonctionCoef = junctionFactor_->ValeurR();
    edited_.UseDusquel = useBase_->isChecked();
    edited_.AfficherApercuIntro = previews_->isChecked();
    // Follows the check box through edited_.UseDusquel, so that field must be set before this
    // line.
    base_.BasePermanente.Active = edited_.UseDusquel;
    base_.NomTableClasse = classTable_->text();
    EcrireOptionZVBProduit(base_);
    // The caller's object is replaced as a whole, and only now, after every field has been
    // gathered; the saved settings are then written from it.
    options_ = edited_;
    EnregistrerOptionsZVP(options_);
}

} // namespace quimbel::tessup
