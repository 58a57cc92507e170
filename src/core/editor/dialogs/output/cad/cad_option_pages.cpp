/*
 * Builds the settings page and the layer page of the CAD export options, with helpers that other
 * pages and forms use too. Controls are bound to the option that the caller passes, and those that
 * make sense in one mode only are enabled by the button of that mode. The layer page creates its
 * mode buttons first, then hands the button for a layer per kind to the form, whose layer groups
 * depend on it.
 */
#include "core/editor/dialogs/output/cad/cad_option_pages.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"

namespace quimbel {
namespace {

// Position in folioLayerNames of the first name that uses the prefix. Positions 0 to 7 ignore it
// and 8 to 10 use it, so the names with a prefix must stay together at the end, and this number
// must follow if one is inserted before them.
constexpr int firstPrefixItem = 8;
/// In characters: most names are a word or two.
constexpr int layerNameWidth = 16;

QStringList folioLayerNames()
{
    return {tr("Index du folio"),
            tr("Index du folio - Nom du folio"),
            tr("Numéro du folio"),
            tr("Numéro du folio - Nom du folio"),
            tr("\"Folio II\" avec II = Index du folio"),
            tr("\"Folio II - Nom\" avec II = Index du folio"),
            tr("\"Folio NN\" avec NN = Numéro du folio"),
            tr("\"Folio NN - Nom\" avec NN = Numéro du folio"),
            tr("Préfixe + Index du folio"),
            tr("Préfixe + Numéro du folio"),
            tr("Préfixe + Nom du folio")};
}

void addSingleFile(const Form& group, TCADDocumentOption::TMultiFolio& multi,
                   QRadioButton* singleFile)
{
    const Form indented = group.indented().row();
    const auto names = indented.combo("CBC5", tr("Nom des calques"), folioLayerNames())
                           .bind(multi.NomDuCalque)
                           .enabledBy(singleFile);
    const auto prefix =
        indented.text("EditC5", tr("Préfixe"), {.width = layerNameWidth}).bind(multi.Prefixe);
    // The prefix depends on two controls, which a single enabledBy does not express: the single
    // file mode must be chosen and the layer name must use a prefix. With the mode on, position 7
    // leaves the edit disabled and position 8 enables it. The lambda copies the controls because
    // it runs long after this function has returned.
    const auto follow = [=] {
        prefix->setEnabled(singleFile->isChecked() && names->currentIndex() >= firstPrefixItem);
    };
    // The edit is the context of both connections, so Qt drops them when it is destroyed.
    QObject::connect(names.get(), &QComboBox::currentIndexChanged, prefix.get(), follow);
    QObject::connect(singleFile, &QRadioButton::toggled, prefix.get(), follow);
    // The signals report changes only, so the first state has to be set by hand.
    follow();
}

NumberOptions coefficientField(double defaultValue)
{
    // Two decimals, although the arrows move by 0.1, because the default for texts is 0.65: steps
    // from 0.1 would give 0.6 and 0.7 but not that value.
    return {.min = 0.1, .max = 5, .step = 0.1, .decimals = 2, .defaultValue = defaultValue};
}

void addImages(const Form& page, TCADOption& option, const std::function<void()>& checkImages)
{
    using Link = TCADOption::TLien;
    const Form images = page.group(tr("Image"));
    images.check("CBIm1", tr("Copier les images dans le dossier cible"))
        .bind(option.Image.CopierFichier);
    images
        .radios("RGIm", {},
                {{Link::CheminActuel, tr("Ne rien modifier ( Chemin absolu actuel )"), "RBIm1"},
                 {Link::NomSeul, tr("Supprimer les liens ( Aucun chemin )"), "RBIm2"},
                 {Link::DossierCible, tr("Modifier: Chemin absolu du dossier cible"), "RBIm3"}})
        .bind(option.Image.ModeGestionLien);
    // The check itself is the caller's, so this page needs no access to the document.
    images.button("BitBtn1", tr("Vérifier la présence des images"), checkImages);
    // Symbols carry no PNG textures in this suite: the check has nothing to look at.
    const Form textures = images.row();
    textures.label(tr("Présence des textures PNG des symboles")).enabled(false);
    textures.button("BitBtn2", tr("Vérifier la présence des textures"), [] {}).enabled(false);
}

} // namespace

void addSettingsPage(const Form& page, TCADOption& option, bool junctionFactor,
                     const std::function<void()>& checkImages)
{
    page.group(tr("Qualité"))
        .radios("RGQualite", {},
                {{TQualite::qFilaire, tr("Mode Filaire"), "RBQF"},
                 {TQualite::qAmeliore, tr("Mode Amélioré"), "RBQA"}})
        .bind(option.Qualite);

    const Form sizes = page.group(tr("Coefficient"));
    TCADOption::TCoefficient& coefficient = option.Coefficient;
    sizes.number("SNTexte", tr("Texte"), coefficientField(0.65)).bind(coefficient.Texte);
    sizes.number("SNWidth", tr("Trait"), coefficientField(1)).bind(coefficient.Width);
    if (junctionFactor)
        sizes.number("SNJonction", tr("Jonction"), coefficientField(1)).bind(coefficient.Jonction);

    const Form colours = page.group(tr("Couleur"));
    // Both buttons are bound to the same flag, one for true and the other for false. The colour
    // panel below follows the second button, as it has no effect while the objects keep their own
    // colours.
    colours.radio("RBColorO", tr("Les couleurs d'origine des objets"))
        .bind(option.Couleur.Origine, true);
    const auto single = colours.radio("RBColorU", tr("Une couleur unique pour tous les objets"))
                            .bind(option.Couleur.Origine, false);
    colours.indented().color("ColorPanel1", {}).bind(option.Couleur.Unique).enabledBy(single);

    addImages(page, option, checkImages);
    page.check("CBOuvrir", tr("Ouvrir le 1er fichier DXF généré")).bind(option.OuvrirFichierApres);
}

// Binds each edit to the field that its row points to, so the layer pointer must not be null and
// the field must live as long as the controls.
Form addLayerGroup(const Form& parent, const QString& title, std::initializer_list<LayerRow> rows,
                   QWidget* perKind, int width)
{
    const Form group = parent.group(title);
    for (const LayerRow& row : rows)
        group.text(row.name, row.caption, {.width = width}).bind(*row.layer).enabledBy(perKind);
    // Disabling the edits alone would leave the title of the group looking active.
    group.box().enabledBy(perKind);
    return group;
}

// Goes through the children at every depth but leaves the page's own name as it is. With the
// suffix "A", CBInc1 becomes CBInc1A. It must run once, after the page is filled: later controls
// would be missed, and a second call would add the suffix again.
void suffixControlNames(QWidget* page, const QString& suffix)
{
    for (QWidget* control : page->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // Qt names the parts of its own controls.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            control->setObjectName(name + suffix);
    }
}

bool confirmPageReset(const QString& title)
{
    return confirm(title + ": " + "\r\r" + tr("Réinitialiser les options de cet onglet") + " ?");
}

void addLayerPage(const Form& page, TCADDocumentOption& option, const CadOptionForm& form)
{
    const Form modes = page.group(tr("Nom des calques"));
    // Each button stands for one value of the same LayerGestion field. The plain button is
    // returned so that the edits of its mode can be enabled by it.
    const auto mode = [&](const Form& row, TLayerGestion value, const char* name,
                          const QString& caption) {
        return row.radio(name, caption).bind(option.LayerGestion, value).get();
    };
    const Form byFolio = modes.row();
    mode(byFolio, TLayerGestion::FolioNumber, "RBC1", tr("Le numéro du folio"));
    mode(byFolio, TLayerGestion::FolioName, "RBC2", tr("Le nom du folio"));
    byFolio.stretch();
    const Form unique = modes.row();
    QRadioButton* single = mode(unique, TLayerGestion::Single, "RBC3", tr("Un nom unique"));
    unique.text("EditLayerU", {}, {.width = layerNameWidth})
        .bind(option.LayerNomUnique)
        .enabledBy(single);
    unique.stretch();
    // Must exist before the form adds its layer groups at the end, since it is what enables them.
    QRadioButton* perKind =
        mode(modes, TLayerGestion::PerKind, "RBC4", tr("Un nom par type d'objet"));
    QRadioButton* singleFile = mode(modes, TLayerGestion::MultiFolio, "RBC5",
                                    tr(" Un fichier DXF unique pour tous les folios"));
    addSingleFile(modes, option.MultiFolio, singleFile);
    // The groups go on the page itself, under the box of modes, and which ones appear depends on
    // the kind of document.
    form.addKindLayers(page, option.LayerName, perKind);
}

} // namespace quimbel
