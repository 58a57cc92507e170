#include "core/editor/dialogs/reports/report_layout_panel.h"

#include "core/editor/dialogs/drawing/line_style_button.h"
#include "core/editor/dialogs/folio/creation/new_folio_dialog.h"
#include "core/editor/dialogs/table/cell_preset_dialog.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/line_format/line_writer.h"
#include "core/foundation/style/fonts.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/reports/model_cell_line.h"
#include "core/widgets/dialog/dialog_state.h"
#include "core/widgets/form/form.h"

namespace quimbel {
namespace {

constexpr auto outerStyleKey = "styleExt";
constexpr auto innerStyleKey = "styleInt";
constexpr int outerWidth = 60;
constexpr int innerWidth = 30;
constexpr int fontWheelStep = 40;
constexpr int maxRows = 200;
constexpr int maxRowHeight = 50;

TTraitStyle tableLine(int width)
{
    return {.ColorT = clBlack, .Width = width, .BrushInt = TBrushStyle::bsClear};
}

TTraitStyle readStyle(const DialogState& state, const char* key, int width)
{
    TTraitStyle style = tableLine(width);
    const QString text = state.LireTexte(key);
    if (text.isEmpty())
        return style;
    try {
        LineReader{text}(style);
    } catch (const FormatError&) {
        style = tableLine(width);
    }
    return style;
}

} // namespace

ReportLayoutPanel::ReportLayoutPanel(EditorHost& host, const ReportLayoutDefaults& defaults)
    : host_(host), defaults_(defaults), outer_(tableLine(outerWidth)),
      inner_(tableLine(innerWidth)), modelCell_(LireCaseModele({}, {}))
{
    titleControls_ = new QWidget(this);
    addTitleControls(Form(titleControls_).row());
    const Form page(this);
    addLooks(page);
    addDestination(page);
    addRows(page);
    addCell(page);
    imposeNewFolioOptions();
}

void ReportLayoutPanel::addTitleControls(const Form& line)
{
    titles_ = line.check("CBTitre", tr("Titre des colonnes"), true);
    titlesBelow_ = line.check("CBTitre1", tr("Titre en bas")).enabledBy(titles_);
    line.stretch();
    rowHeight_ = line.number("SNHauteur", tr("Hauteur ligne"),
                             {.max = maxRowHeight,
                              .value = double(defaults_.rowHeight),
                              .unit = tr("mm"),
                              .defaultValue = double(defaults_.rowHeight)});
}

void ReportLayoutPanel::addLooks(const Form& page)
{
    TPolice font = PoliceParDefaut();
    font.Haut = defaults_.fontHeight;
    font_ =
        page.group(tr("Police")).font("SPPolice", {}).tip(tr("Roulette = Taille -/+")).transient();
    font_->setPolice(font);
    font_->context.TexteEx = defaults_.sample;
    font_->setWheelStep(fontWheelStep);

    const Form lines = page.group(tr("Contour")).row();
    outerButton_ =
        lines.add(new LineStyleButton(host_, outer_, tr("Extérieur")), "ImE", tr("Extérieur"));
    innerButton_ =
        lines.add(new LineStyleButton(host_, inner_, tr("Intérieur")), "ImI", tr("Intérieur"));
}

void ReportLayoutPanel::addDestination(const Form& page)
{
    const Form folio = page.group(tr("Folio"));
    const Form current = folio.row();
    visible_ = current.radio("RB100", tr("Sur le folio visible"));
    current.label("( " + TexteFolioVisible(host_.document()) + " )")
        .named("Label100")
        .enabledBy(visible_);
    current.stretch();
    const Form added = folio.row();
    newFolio_ = added.radio("RB110", tr("Sur un ou plusieurs nouveaux folios"));
    newFolio_->setChecked(true);
    added.button("Button4", tr("Paramètre..."), [this] { editNewFolios(); }).enabledBy(newFolio_);
    added.stretch();
    connect(newFolio_, &QRadioButton::toggled, this, &ReportLayoutPanel::changed);

    const Form position = page.group(tr("Position"));
    atOrigin_ =
        position.radio("RB200", tr("Origine du repère ( X ) = Angle haut gauche du tableau"));
    position.radio("RB210", tr("Au centre du folio"))->setChecked(true);
}

void ReportLayoutPanel::addRows(const Form& page)
{
    const Form rows = page.group(tr("Nombre de ligne"));
    automaticRows_ = rows.radio("RB300", tr("Calcul automatique"));
    maximumRows_ = rows.radio("RB310", tr("Imposée (maximum)"));
    strictRows_ = rows.radio("RB320", tr("Imposée (stricte)"));
    rowCount_ = rows.number("SNLigne", tr("Nombre de ligne"),
                            {.min = 1,
                             .max = maxRows,
                             .value = double(defaults_.defaultRows),
                             .defaultValue = double(defaults_.defaultRows)});
    const auto enableCount = [this] {
        rowCount_->setEnabled(maximumRows_->isChecked() || strictRows_->isChecked());
    };
    for (QRadioButton* button : {automaticRows_, maximumRows_, strictRows_})
        connect(button, &QRadioButton::toggled, this, enableCount);
    enableCount();
}

void ReportLayoutPanel::addCell(const Form& page)
{
    const Form cell = page.group(tr("Case")).row();
    presetCell_ = cell.check("CBCase", tr("Prédéfinir les paramètres"));
    cell.button("BtnCase", tr("Paramètre"), [this] { editModelCell(); }).enabledBy(presetCell_);
    cell.stretch();
    removeEarlier_ = page.group(tr("Tableau déjà présent"))
                         .check("CBSupPresent", tr("Supprimer le tableau dejà présent"), true);
}

void ReportLayoutPanel::editNewFolios()
{
    // What the user chose there holds until the generator's next opening imposes its own.
    if (TDlg112 dialog(window(), host_, newFolios_); dialog.run())
        newFolios_ = dialog.ONF();
}

void ReportLayoutPanel::editModelCell()
{
    CellPresetDialog dialog(window(), host_, modelCell_, defaults_.sample);
    dialog.run();
}

void ReportLayoutPanel::imposeNewFolioOptions()
{
    newFolios_.Numero = NouveauNumeroFolio(host_.document());
    newFolios_.Nom = {.Valeur = defaults_.sample, .AjouterNum = false};
    newFolios_.Choix = TONF_choix::onf_Visible;
    newFolios_.Visible.Cartouche = true;
    newFolios_.Visible.CadreRepere = true;
    newFolios_.Visible.MiseEnPage = true;
}

ReportLayoutSettings ReportLayoutPanel::settings() const
{
    ReportLayoutSettings settings;
    TOptionGenererFolio& options = settings.OGF;
    options.Visible = {
        .Visible = visible_->isChecked(), .Nouveau = newFolio_->isChecked(), .ONF = newFolios_};
    options.Position.Origine = atOrigin_->isChecked();
    options.NbLigne = {.Automatique = automaticRows_->isChecked(),
                       .ImposeMax = maximumRows_->isChecked(),
                       .ImposeStrict = strictRows_->isChecked(),
                       .Nombre = rowCount_->ValeurI()};
    options.Police = font_->Police();
    options.TitreCol = {.Present = titles_->isChecked(), .EnBas = titlesBelow_->isChecked()};
    options.Nature = defaults_.kind;

    settings.OTA.Ligne.Height = rowHeight_->ValeurI() * 100;
    settings.OTA.StyleExt = outer_;
    settings.OTA.StyleInt = inner_;
    settings.OTA.NatureObjet = defaults_.nature;
    if (presetCell_->isChecked())
        settings.modelCell = modelCell_;
    settings.SupprimerPresent = removeEarlier_->isChecked();
    return settings;
}

bool ReportLayoutPanel::onVisibleFolio() const
{
    return visible_->isChecked();
}

QString ReportLayoutPanel::destination() const
{
    if (onVisibleFolio())
        return tr("Sur le folio visible") + " ( " + TexteFolioVisible(host_.document()) + " )";
    return tr("Sur un ou plusieurs nouveaux folios");
}

int ReportLayoutPanel::firstGeneratedFolio() const
{
    return onVisibleFolio() ? host_.activeFolio() : host_.document().folioCount();
}

void ReportLayoutPanel::load(const DialogState& state, bool withNewFolios)
{
    TPolice font = PoliceParDefaut();
    font.Haut = defaults_.fontHeight;
    font_->setPolice(state.LirePoliceOuDefaut(font));
    outer_ = readStyle(state, outerStyleKey, outerWidth);
    inner_ = readStyle(state, innerStyleKey, innerWidth);
    outerButton_->refresh();
    innerButton_->refresh();
    modelCell_ = LireCaseModele(state.LireTexte(modelCellKey), state.LireTexte(modelAlignmentKey));
    if (withNewFolios) {
        newFolios_ = LireTexteOptionNouveauFolio(state.LireTexte(newFolioOptionsKey), newFolios_);
        imposeNewFolioOptions();
    }
}

void ReportLayoutPanel::save(DialogState& state) const
{
    state.EcrirePoliceCle(font_->Police());
    state.EcrireTexte(outerStyleKey, toLine(outer_));
    state.EcrireTexte(innerStyleKey, toLine(inner_));
    state.EcrireTexte(modelCellKey, TexteCaseModele(modelCell_));
    state.EcrireEntier(modelAlignmentKey, modelCell_.ZText.AlignH);
    state.EcrireTexte(newFolioOptionsKey, TexteOptionNouveauFolio(newFolios_));
}

} // namespace quimbel
