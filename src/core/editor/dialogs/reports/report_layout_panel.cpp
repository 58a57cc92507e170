/*
 * Builds the controls for a generated table's look, destination, position, rows and cells, and
 * gathers them into a ReportLayoutSettings. The constructor lays out the groups from the defaults,
 * some of which are optional, so their pointers are tested before use. Line styles, the model cell
 * and the new folio options live in members rather than in controls: sub-dialogs edit them, load
 * and save exchange them with the dialog state, and settings copies them out. confirmEarlier
 * belongs before generation, as it obtains the user's consent before folios are deleted.
 */
#include "core/editor/dialogs/reports/report_layout_panel.h"

#include "core/editor/dialogs/drawing/line_style_button.h"
#include "core/editor/dialogs/folio/creation/new_folio_dialog.h"
#include "core/editor/dialogs/table/cell_preset_dialog.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/line_format/line_writer.h"
#include "core/foundation/style/fonts.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/reports/model_cell_line.h"
#include "core/widgets/dialog/dialog_state.h"
#include "core/widgets/form/form.h"

#include <QRadioButton>

namespace quimbel {
namespace {

// load and save share these keys, so renaming one loses the styles users have already stored.
constexpr auto outerStyleKey = "styleExt";
constexpr auto innerStyleKey = "styleInt";
constexpr int outerWidth = 60;
constexpr int innerWidth = 30;
constexpr int fontWheelStep = 40;
constexpr int maxRows = 200;
constexpr int maxRowHeight = 50;
constexpr int maxTruncation = 255;
constexpr int defaultTruncation = 150;

TTraitStyle tableLine(int width)
{
    return {.ColorT = clBlack, .Width = width, .BrushInt = TBrushStyle::bsClear};
}

TTraitStyle readStyle(const DialogState& state, const char* key, int width)
{
    TTraitStyle style = tableLine(width);
    const QString text = state.LireTexte(key);
    // No stored text means the default line of the given width.
    if (text.isEmpty())
        return style;
    try {
        LineReader{text}(style);
    } catch (const FormatError&) {
        // The reader may have filled some fields before it failed, so the whole style is reset
        // rather than left half read.
        style = tableLine(width);
    }
    return style;
}

} // namespace

ReportLayoutPanel::ReportLayoutPanel(EditorHost& host, const ReportLayoutDefaults& defaults)
    : host_(host), defaults_(defaults), outer_(tableLine(outerWidth)),
      inner_(tableLine(innerWidth)), modelCell_(LireCaseModele({}, {}))
{
    // These controls get a widget and a form of their own because the columns page shows them, not
    // this panel.
    titleControls_ = new QWidget(this);
    addTitleControls(Form(titleControls_).row());
    const Form page(this);
    addLooks(page);
    addDestination(page);
    addRows(page);
    addCell(page);
    addTexts(page);
    if (defaults_.earlierChoice)
        addEarlierChoice();
    // Gives newFolios_ usable options even if load is never called.
    imposeNewFolioOptions();
}

void ReportLayoutPanel::addTitleControls(const Form& line)
{
    titles_ = line.check("CBTitre", tr("Titre des colonnes"), true);
    titlesBelow_ =
        line.check("CBTitre1", tr("Titre en bas"), defaults_.titlesBelow).enabledBy(titles_);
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
    // The default font with the report's own height; load starts from the same pair when it asks
    // for the stored font.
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
    (defaults_.onVisibleFolio ? visible_ : newFolio_)->setChecked(true);
    // The caption and the control name come from the defaults, so generators can differ. The
    // button is usable only while new folios are chosen.
    added.button(defaults_.newFolioButton, defaults_.newFolioCaption, [this] { editNewFolios(); })
        .enabledBy(newFolio_);
    added.stretch();
    // The two destinations exclude each other, so watching one of them catches a switch either
    // way. Connecting after the initial setChecked keeps that first choice from emitting changed.
    connect(newFolio_, &QRadioButton::toggled, this, &ReportLayoutPanel::changed);

    const Form position = page.group(tr("Position"));
    atOrigin_ =
        position.radio("RB200", tr("Origine du repère ( X ) = Angle haut gauche du tableau"));
    // Needs no member: settings records whether the origin is chosen, and the centre is what
    // remains.
    QRadioButton* centred = position.radio("RB210", tr("Au centre du folio"));
    (defaults_.atOrigin ? atOrigin_ : centred)->setChecked(true);
}

void ReportLayoutPanel::addRows(const Form& page)
{
    const Form rows = page.group(tr("Nombre de ligne"));
    automaticRows_ = rows.radio("RB300", tr("Calcul automatique"));
    maximumRows_ = rows.radio("RB310", defaults_.maximumRows);
    strictRows_ = rows.radio("RB320", defaults_.strictRows);
    rowCount_ = rows.number("SNLigne", tr("Nombre de ligne"),
                            {.min = 1,
                             .max = maxRows,
                             .value = double(defaults_.defaultRows),
                             .defaultValue = double(defaults_.defaultRows)});
    // The count serves the maximum and the strict modes; the automatic one ignores it, so the
    // field is greyed.
    const auto enableCount = [this] {
        rowCount_->setEnabled(maximumRows_->isChecked() || strictRows_->isChecked());
    };
    for (QRadioButton* button : {automaticRows_, maximumRows_, strictRows_})
        connect(button, &QRadioButton::toggled, this, enableCount);
    // The automatic mode has no explicit tick at this point, so the state of the field is set by
    // hand for the opening.
    enableCount();
}

void ReportLayoutPanel::addCell(const Form& page)
{
    const Form cell = page.group(tr("Case")).row();
    presetCell_ = cell.check("CBCase", tr("Prédéfinir les paramètres"));
    cell.button("BtnCase", tr("Paramètre"), [this] { editModelCell(); }).enabledBy(presetCell_);
    cell.stretch();
    // A single box here, or the three choices of addEarlierChoice: the panel has one or the other,
    // and earlierTables tests this pointer to know which.
    if (!defaults_.earlierChoice) {
        removeEarlier_ = page.group(tr("Tableau déjà présent"))
                             .check("CBSupPresent", tr("Supprimer le tableau dejà présent"), true);
    }
}

void ReportLayoutPanel::addTexts(const Form& page)
{
    // Without this option the box is not created, and truncation() then gives 0.
    if (defaults_.truncation) {
        const Form texts = page.group(tr("Longueur des champs")).row();
        truncate_ = texts.check("CBTron", tr("Tronquer les champs à "));
        truncation_ = texts
                          .number("SNTron", {},
                                  {.min = 1,
                                   .max = maxTruncation,
                                   .value = double(defaultTruncation),
                                   .unit = tr("caractères"),
                                   .defaultValue = double(defaultTruncation)})
                          .enabledBy(truncate_);
        texts.stretch();
    }
    if (defaults_.spreadsheetLinks) {
        // The doubled ampersand shows as one; a single one would mark a keyboard shortcut in Qt.
        keepLinks_ = page.group(tr("Liaisons XLS"))
                         .check("CBLienXLS", tr("Garder les liens XLS ( Champs des symboles && "
                                                "Référence constructeur )"));
    }
}

void ReportLayoutPanel::addEarlierChoice()
{
    earlierControls_ = new QWidget(this);
    const Form earlier(earlierControls_);
    const int count = earlierCount();
    earlier.label(tr("Nombre: %1").arg(count)).named("LabNbTab");
    // Starts a separate group, so that these buttons do not exclude those created before them.
    earlier.newRadioSet();
    keepEarlier_ = earlier.radio("RBTab1", tr("Ne rien faire"));
    removeTables_ = earlier.radio("RBTab2", tr("Supprimer ces tableaux"));
    removeFolios_ = earlier.radio("RBTab3", tr("Supprimer ces tableaux et leurs folios"));
    // Removal is preselected even when there is no earlier table. The buttons are then disabled,
    // and earlierTables answers keep on its own count.
    removeTables_->setChecked(true);
    for (QRadioButton* button : {keepEarlier_, removeTables_, removeFolios_})
        button->setEnabled(count > 0);
}

int ReportLayoutPanel::earlierCount() const
{
    // Counted afresh at each call, so the answer follows the document, unlike the label written
    // when the panel was built.
    return host_.document().ListTab.Nombre(defaults_.nature);
}

bool ReportLayoutPanel::confirmEarlier(bool visibleOnly, const QString& scope) const
{
    // Cleared first, so that a warning accepted in an earlier attempt does not linger in this one.
    acceptedWarning_.clear();
    // Questions arise only when folios are to go. Keeping the tables, or removing them alone,
    // passes straight through.
    if (!removeFolios_ || !removeFolios_->isEnabled() || !removeFolios_->isChecked())
        return true;
    const FolioDocument& document = host_.document();
    const TSetFolio deleted = FoliosAvecTableau(document, defaults_.nature);
    const int visible = document.activeFolio();
    const QString visibleLabel = TexteFolioVisible(document);
    // The report would take its symbols from a folio that is about to be deleted. No choice is
    // offered here: the user is told and the action is cancelled.
    if (visibleOnly && deleted.contains(visible)) {
        AfficherMessage(scope + " " + visibleLabel + " " + tr("n'existera plus, il est") + "\r" +
                        tr("donc impossible d'inclure les symboles présents dessus") + "." +
                        "\r\r" + tr("L'action en cours est annulée."));
        return false;
    }
    // Losing the visible folio has its own question before the general one. With folios 2 and 5 to
    // delete and 5 visible, the user may have to accept twice; with 3 visible, once.
    if (deleted.contains(visible) && !confirmVisibleFolio(deleted))
        return false;
    QString question = tr("Les folios suivants vont être supprimés: \r");
    for (const int folio : deleted)
        question += "\r" + TexteFolioPublic(document, folio);
    return confirm(question + "\r\r" + tr("Poursuivre  ?"), MessageKind::Warning);
}

bool ReportLayoutPanel::confirmVisibleFolio(const TSetFolio&) const
{
    const QString lead = tr("Le folio visible sert de référence, pourtant il va disparaitre: \r") +
                         defaults_.placementPage + " / " + defaults_.placementLabel + " / ";
    const QString end = "\r\r" + tr("Le dernier folio non supprimé servira donc de référence à "
                                    "sa place.");
    QString warning;
    // The visible folio matters in two cases: the table goes on it, or new folios copy at least
    // one of its parts. If neither holds, the warning stays empty and nothing is asked.
    if (visible_->isChecked()) {
        warning =
            lead + tr("Sur le folio visible") + " " + TexteFolioVisible(host_.document()) + end;
    } else if (newFolios_.Choix == TONF_choix::onf_Visible &&
               (newFolios_.Visible.Cartouche || newFolios_.Visible.CadreRepere ||
                newFolios_.Visible.MiseEnPage || newFolios_.Visible.MK_SymboleSupport)) {
        warning = lead + tr("Sur un ou plusieurs nouveaux folios") + "\r[" + defaults_.copiedParts +
                  "]" + end;
    }
    if (warning.isEmpty())
        return true;
    if (!confirm(warning + "\r\r" + tr("Poursuivre  ?"), MessageKind::Warning))
        return false;
    // Stored only after the user has accepted; a refusal leaves it empty, as confirmEarlier
    // cleared it.
    acceptedWarning_ = warning;
    return true;
}

EarlierTables ReportLayoutPanel::earlierTables() const
{
    // The single box decides alone where it exists; the radio buttons below exist only in the
    // other layout.
    if (removeEarlier_)
        return removeEarlier_->isChecked() ? EarlierTables::remove : EarlierTables::keep;
    // The count comes first because removal is ticked by default, even with nothing to remove.
    if (earlierCount() == 0 || keepEarlier_->isChecked())
        return EarlierTables::keep;
    return removeFolios_->isChecked() ? EarlierTables::removeWithFolios : EarlierTables::remove;
}

int ReportLayoutPanel::truncation() const
{
    // 0 means no truncation. It cannot be confused with a length, since the field's minimum is 1.
    return truncate_ && truncate_->isChecked() ? truncation_->ValeurI() : 0;
}

bool ReportLayoutPanel::keepLinks() const
{
    return keepLinks_ && keepLinks_->isChecked();
}

// newFolios_ is replaced only when the dialog's run() returns true; otherwise the previous options
// stay.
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

// Sets the number, the name and the parts copied from the visible folio. Other fields, such as
// MK_SymboleSupport, keep the value they had, so a stored one survives a load.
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
    // newFolios_ is passed along even when the visible folio is chosen; the two flags tell which
    // destination applies.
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

    // Millimetres become hundredths: a height of 5 gives 500.
    settings.OTA.Ligne.Height = rowHeight_->ValeurI() * 100;
    settings.OTA.StyleExt = outer_;
    settings.OTA.StyleInt = inner_;
    settings.OTA.NatureObjet = defaults_.nature;
    // With the box unticked, settings.modelCell is left as constructed, whatever was edited in
    // modelCell_.
    if (presetCell_->isChecked())
        settings.modelCell = modelCell_;
    settings.earlier = earlierTables();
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
    // For new folios this is the current folio count, for example 8 in a document of 8, so it must
    // be asked before generation adds any.
    return onVisibleFolio() ? host_.activeFolio() : host_.document().folioCount();
}

void ReportLayoutPanel::load(const DialogState& state, bool withNewFolios)
{
    TPolice font = PoliceParDefaut();
    font.Haut = defaults_.fontHeight;
    // The default font carries the report's height, so a state without a font still opens at the
    // right size.
    font_->setPolice(state.LirePoliceOuDefaut(font));
    outer_ = readStyle(state, outerStyleKey, outerWidth);
    inner_ = readStyle(state, innerStyleKey, innerWidth);
    // The styles were changed behind the buttons' backs, so they have to be told to redraw.
    outerButton_->refresh();
    innerButton_->refresh();
    modelCell_ = LireCaseModele(state.LireTexte(modelCellKey), state.LireTexte(modelAlignmentKey));
    if (withNewFolios) {
        // The current options are handed over along with the stored text.
        newFolios_ = LireTexteOptionNouveauFolio(state.LireTexte(newFolioOptionsKey), newFolios_);
        // Must follow the reading: it puts the document's next folio number and this report's
        // sample name over whatever was stored.
        imposeNewFolioOptions();
    }
}

void ReportLayoutPanel::save(DialogState& state) const
{
    state.EcrirePoliceCle(font_->Police());
    state.EcrireTexte(outerStyleKey, toLine(outer_));
    state.EcrireTexte(innerStyleKey, toLine(inner_));
    state.EcrireTexte(modelCellKey, TexteCaseModele(modelCell_));
    // The horizontal alignment has a key of its own beside the cell's text; load passes both to
    // LireCaseModele.
    state.EcrireEntier(modelAlignmentKey, modelCell_.ZText.AlignH);
    // Saved whole, although the next load with new folios imposes part of it again.
    state.EcrireTexte(newFolioOptionsKey, TexteOptionNouveauFolio(newFolios_));
}

} // namespace quimbel
