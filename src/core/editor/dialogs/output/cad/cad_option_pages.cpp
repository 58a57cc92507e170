#include "core/editor/dialogs/output/cad/cad_option_pages.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"

namespace quimbel {
namespace {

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

Form addLayerGroup(const Form& parent, const QString& title, std::initializer_list<LayerRow> rows,
                   QWidget* perKind, int width)
{
    const Form group = parent.group(title);
    for (const LayerRow& row : rows)
        group.text(row.name, row.caption, {.width = width}).bind(*row.layer).enabledBy(perKind);
    group.box().enabledBy(perKind);
    return group;
}

bool confirmPageReset(const QString& title)
{
    return confirm(title + ": " + "\r\r" + tr("Réinitialiser les options de cet onglet") + " ?");
}

void addLayerPage(const Form& page, TCADOption& option, const CadOptionForm& form)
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
    form.addKindLayers(page, option.LayerName, perKind);
}

} // namespace quimbel
