#include "core/editor/dialogs/output/cad/cad_option_pages.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"

namespace quimbel {
namespace {

constexpr int firstPrefixItem = 8;
/// In characters: most names are a word or two.
constexpr int layerNameWidth = 16;
/// In characters: room for the longest name that the kinds get by default, "Symboles
/// d'arrière-plan", with a little to spare.
constexpr int kindLayerWidth = 24;

struct LayerRow {
    const char* name;
    QString caption;
    QString* layer;
};

void addLayerRows(const Form& group, std::initializer_list<LayerRow> rows, QWidget* perKind)
{
    for (const LayerRow& row : rows)
        group.text(row.name, row.caption, {.width = kindLayerWidth})
            .bind(*row.layer)
            .enabledBy(perKind);
}

/// Two groups side by side and the third under them: three abreast overflow a small screen.
void addKindLayers(const Form& page, TLayerName& names, QWidget* perKind)
{
    const Form columns = page.row();
    const Form symbol = columns.group(tr("Symbole"));
    addLayerRows(symbol,
                 {{"EditCo", tr("Contour"), &names.Symbole.Contour},
                  {"EditAr", tr("Arc"), &names.Symbole.Arc},
                  {"EditCbe", tr("Courbe"), &names.Symbole.Courbe},
                  {"EditZo", tr("Contour fermé"), &names.Symbole.ZoneDessin},
                  {"EditBr", tr("Broche"), &names.Symbole.Broche},
                  {"EditMi", tr("Mini dessin"), &names.Symbole.MiniDessin},
                  {"EditTe", tr("Texte"), &names.Symbole.Texte},
                  {"EditCh", tr("Champs"), &names.Symbole.Champ},
                  {"EditRe", tr("Ref. croisé"), &names.Symbole.RefCroise},
                  {"EditImSVg", tr("Image SVG"), &names.Symbole.ImageSVG}},
                 perKind);
    const Form electric = columns.group(tr("Electrique"));
    addLayerRows(electric,
                 {{"EditFi", tr("Conducteur"), &names.Fil},
                  {"EditCa", tr("Câble"), &names.Cable},
                  {"EditDCa", tr("Câble ( Déf. )"), &names.DefCable},
                  {"EditJo", tr("Jonction"), &names.Jonction},
                  {"EditRen", tr("Renvoi de F."), &names.RenvoiF},
                  {"EditNu", tr("Numéro"), &names.Numero},
                  {"EditEn", tr("Ent.de câble"), &names.EntreCable}},
                 perKind);
    const Form other = page.row().group(tr("Autre"));
    addLayerRows(other,
                 {{"EditTex", tr("Texte"), &names.Texte},
                  {"EditZon", tr("Zone de texte"), &names.ZoneTexte},
                  {"EditDst", tr("Dessin Dst"), &names.DessinDst},
                  {"EditDat", tr("Dessin Dat"), &names.DessinDat},
                  {"EditDcb", tr("Dessin Dcb"), &names.DessinDcb},
                  {"EditIma", tr("Image"), &names.Image},
                  {"EditTab", tr("Tableau"), &names.Tableau},
                  {"EditBor", tr("Bornier"), &names.Bornier},
                  {"EditCad", tr("Cadre repère"), &names.CadreRepere},
                  {"EditCar", tr("Cartouche"), &names.Cartouche},
                  {"EditSSup", tr("Symboles d'arrière plan"), &names.SymboleSupport},
                  {"EditImAP", tr("Image d'arrière plan"), &names.ImageAP}},
                 perKind);
    for (const Form& group : {symbol, electric, other})
        group.box().enabledBy(perKind);
}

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

void addSingleFile(const Form& group, TCADOption::TMultiFolio& multi, QRadioButton* singleFile)
{
    const Form indented = group.indented().row();
    const auto names = indented.combo("CBC5", tr("Nom des calques"), folioLayerNames())
                           .bind(multi.NomDuCalque)
                           .enabledBy(singleFile);
    const auto prefix =
        indented.text("EditC5", tr("Préfixe"), {.width = layerNameWidth}).bind(multi.Prefixe);
    const auto follow = [=] {
        prefix->setEnabled(singleFile->isChecked() && names->currentIndex() >= firstPrefixItem);
    };
    QObject::connect(names.get(), &QComboBox::currentIndexChanged, prefix.get(), follow);
    QObject::connect(singleFile, &QRadioButton::toggled, prefix.get(), follow);
    follow();
}

} // namespace

bool confirmPageReset(const QString& title)
{
    return confirm(title + ": " + "\r\r" + tr("Réinitialiser les options de cet onglet") + " ?");
}

void addLayerPage(const Form& page, TCADOption& option)
{
    const Form modes = page.group(tr("Nom des calques"));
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
    QRadioButton* perKind =
        mode(modes, TLayerGestion::PerKind, "RBC4", tr("Un nom par type d'objet"));
    QRadioButton* singleFile = mode(modes, TLayerGestion::MultiFolio, "RBC5",
                                    tr(" Un fichier DXF unique pour tous les folios"));
    addSingleFile(modes, option.MultiFolio, singleFile);
    addKindLayers(page, option.LayerName, perKind);
}

} // namespace quimbel
