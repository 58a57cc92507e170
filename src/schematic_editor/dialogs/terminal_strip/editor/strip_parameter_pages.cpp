/*
 * Builds the tabs "Paramètre", "Dimension" and "Aspect" and carries out the actions of the
 * terminal grid. The add methods create the controls, and ChargerBornier fills them afterwards
 * through fillGrid and refreshFormatSample. Grid columns are addressed by number, so levelColumns,
 * fillGrid, EffacerPositions and LireParametres share one column order. Changes in the grid reach
 * the strip only through LireParametres, with Must_Generer telling that there were some.
 */
#include "core/editor/dialogs/drawing/line_style_button.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/foundation/journal/journal.h"
#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/editor/symbol_renaming.h"
#include "core/model/wiring/reports/symbol_searches.h"
#include "core/widgets/grid/grid.h"
#include "schematic_editor/dialogs/terminal_strip/editor/strip_editor_dialog.h"

namespace quimbel::zarvel {

namespace {

constexpr int rankColumnWidth = 45;
constexpr int positionColumnWidth = 64;
constexpr int dataColumnWidth = 70;
// Shared by the six header and terminal sizes. The top value, 1000 mm, becomes 100000 in the
// strip's hundredths.
const NumberOptions millimetreRange{.min = 0, .max = 1000, .unit = "mm"};

// Column 0 is the rank, 1 and 2 the current number and level, 3 to 6 the new number, level, symbol
// and position. The trailing true marks exactly the four columns that LireParametres reads back.
std::vector<TColonne> levelColumns()
{
    const auto centred = TNatureCol::ncString_center;
    return {{tr(" Rang"), rankColumnWidth, centred},
            {tr(" Numéro"), dataColumnWidth, centred},
            {tr(" Etage"), dataColumnWidth, centred},
            {tr(" Numéro"), dataColumnWidth, centred, true},
            {tr(" Etage"), dataColumnWidth, centred, true},
            {tr(" Symbole"), dataColumnWidth, centred, true},
            {tr(" Pos."), positionColumnWidth, centred, true}};
}

// Gives the level total only when some terminal has several levels, since otherwise it would
// repeat the terminal count beside it.
QString levelCountCaption(const TBornier& strip)
{
    if (strip.HasQueBorneSimple())
        return tr("( Pas de bornes à étages )");
    return tr("Nb d'étages: ") + QString::number(strip.NbTotalEtage());
}

} // namespace

void TDlg140::addParameterPage()
{
    const Form page = addPage(tr("Paramètre"), "document-properties");
    const Form naming = page.group(tr("Bornier"));
    name_ = naming.text("EditNom", tr("Nom"), {.width = 16}).transient();
    renameSymbols_ =
        naming.check("CBRNom", tr("Renommer aussi les symboles bornes")).enabled(false).transient();
    // Qt emits textEdited for typing but not for setText, so loading the name leaves the box
    // disabled. Typing the old name back does not disable it again; validate compares the names
    // before it asks anything.
    connect(name_, &QLineEdit::textEdited, this, [this] { renameSymbols_->setEnabled(true); });
    const Form orientation = naming.row(tr("Orientation"));
    orientation.newRadioSet();
    horizontal_ = orientation.radio("RBOH", tr("Horizontal")).transient();
    vertical_ = orientation.radio("RBOV", tr("Vertical")).transient();
    const Form counts = naming.row();
    counts.label(tr("Nb de bornes: ") + QString::number(B.LBorne.size())).named("LabB1");
    counts.label(levelCountCaption(B)).named("LabB2");
    addGrid(page);
}

void TDlg140::addGrid(const Form& page)
{
    const Form levels = page.group(tr("Bornes"));
    // Over the column groups: the rank, then two columns of the current level, then the new.
    const Form heads = levels.row();
    // The heading widths follow the columns: 45 for the rank, then 2 * 70 = 140 for the current
    // number and level, which brings "Nouveau" over column 3, layout spacing aside.
    heads.label()->setFixedWidth(rankColumnWidth);
    heads.label(tr("Actuel")).named("LabActuel")->setFixedWidth(2 * dataColumnWidth);
    heads.label(tr("Nouveau")).named("LabNouveau");
    heads.stretch();
    grid_ = levels.add(new TCAOGrid(levelColumns()), "CAOGrid");
    recomputePositions_ = levels.check("CBPos1", tr("Recalculer les positions")).transient();
    const Form actions = levels.row();
    actions.button(
        "BitBtn1", tr("Effacer"), [this] { EffacerPositions(); }, "edit-clear");
    actions.button(
        "BitBtn4", tr("Lister les symboles bornes"), [this] { ListerSymbolesBornes(); },
        "view-list-details");
    actions.button(
        "SBXLS", tr("Sauver ( XLS )"),
        [this] { ExporterCAOGridTableur(*grid_, document().FileName); }, "x-office-spreadsheet");
    recomputeReminder_ =
        levels.banner(tr("Recalculer les positions"), Tone::warning).named("PanPos1");
    // The toggled signal comes only with a change, so the banner's first state has to be set by
    // hand.
    recomputeReminder_->setVisible(false);
    connect(recomputePositions_, &QCheckBox::toggled, recomputeReminder_, &QWidget::setVisible);
}

// Adds one row per level, not per terminal. A terminal of two levels followed by a simple one
// gives ranks 1, 2, 3 with levels 1, 2, 1.
void TDlg140::fillGrid()
{
    // Holds back the grid's signals until the function returns, so that filling it does not count
    // as typing.
    const QSignalBlocker quiet(grid_);
    grid_->setRowCount(0);
    int rank = 1;
    for (const TBorne& terminal : B.LBorne) {
        // Levels are numbered from 1, and the same number indexes Etage.
        for (int level = 1; level <= terminal.NbEtage(); ++level) {
            const TEtageBorne& deck = terminal.Etage[level];
            const QString index = QString::number(level);
            const QString drawing =
                terminal.AvecDessin(level) ? TexteFichierDessinBorne(deck.Dessin) : QString();
            // The number and level go in twice, as current and as new value, so a row left alone
            // reads back what the strip already has.
            grid_->addRow({QString::number(rank++), deck.NumBorne.Text, index, deck.NumBorne.Text,
                           index, drawing, deck.PosBorne.Text});
        }
    }
    // From here on a changed cell marks the rows as typed, whether the user or a setText call
    // changed it.
    connect(grid_, &QTableWidget::itemChanged, this, [this] { Must_Generer = true; });
}

// Blanks the new positions in the grid only; the strip keeps its own until OK applies the dialog.
void TDlg140::EffacerPositions()
{
    if (!confirm(tr("Effacer les positions de toutes les bornes ?")))
        return;
    for (int row = 0; row < grid_->rowCount(); ++row)
        grid_->setText(row, 6, {});
    // Set here as well, so that the request counts even if no cell raised itemChanged.
    Must_Generer = true;
}

// Writes a report and modifies neither strip nor schematic. It replaces the whole journal and
// searches by the strip's stored name, so a new name typed in the dialog has no effect on the
// result.
void TDlg140::ListerSymbolesBornes()
{
    const TSchema& schematic = document();
    journal().EffacerTout();
    journal().SetEnTete(TSoft::ZV, schematic.FileName,
                        tr("Recherche des symboles bornes sur le schéma"));
    journal().Titre(tr("Bornier: ") + B.name());
    // The result holds two lists with separate counts: names for the simple list, and symbols for
    // the detailed one, where each line adds the symbol's position in the strip.
    const StripTerminals found = ChercherBorneDuBornier(schematic.ListS, B.name());
    journal().SousTitre(tr("Liste ( simple, sans étage ) des symboles bornes"),
                        tr("Nombre de bornes sur le schéma: ") +
                            QString::number(found.names.size()));
    journal().Texte(found.names);
    journal().SousTitre(tr("Liste ( Détaillée, avec étages ) des symboles bornes"),
                        tr("Nombre de symboles bornes sur le schéma: ") +
                            QString::number(found.symbols.size()));
    for (const TSymbole* symbol : found.symbols)
        journal().Texte(symbol->Nom() + ", " + stripSymbolPosition(schematic, B, *symbol));
    journal().TerminerFin(true);
}

void TDlg140::addDimensionPage()
{
    const Form page = addPage(tr("Dimension"), "transform-scale");
    const Form header = page.group(tr("Entête"), 2);
    headerH1_ = header.number("SnEh1", tr("h1"), millimetreRange).transient();
    headerH2_ = header.number("SNEh2", tr("h2"), millimetreRange).transient();
    headerV1_ = header.number("SNEv1", tr("v1"), millimetreRange).transient();
    headerV2_ = header.number("SNEv2", tr("v2"), millimetreRange).transient();
    const Form terminals = page.group(tr("Borne"), 2);
    terminalH1_ = terminals.number("SNBh1", tr("h1"), millimetreRange).transient();
    terminalV1_ = terminals.number("SNBv1", tr("v1"), millimetreRange).transient();

    const Form split = page.group(tr("Fractionnement"));
    splitAllowed_ = split.check("CBF", tr("Autoriser")).transient();
    // The entries' order matters: ChargerBornier selects by index, and LireParametres reads index
    // 0 as the terminal limit and the other as the level limit.
    splitLimit_ = split
                      .combo("CBoF", tr("Limiter"),
                             {{0, tr("le nombre de bornes")}, {1, tr("le nombre d'étages")}})
                      .enabledBy(splitAllowed_)
                      .transient();
    // The value goes to NbBorne under either limit. The range starts at 1, so a stored 0 does not
    // fit; LireParametres therefore reads this field only while splitting is allowed.
    splitCount_ =
        split.number("SNF", tr("Nb de bornes"), {.min = 1, .max = 1000, .unit = tr("Unité")})
            .enabledBy(splitAllowed_)
            .transient();
    splitSpacing_ = split.number("SNFv1", tr("Entre axe"), {.min = 1, .max = 1000, .unit = "mm"})
                        .enabledBy(splitAllowed_)
                        .transient();
}

void TDlg140::addAspectPage()
{
    const Form page = addPage(tr("Aspect"), "format-stroke-color");
    const Form lines = page.group(tr("Traits"));
    // LireParametres and the journal read headerLine_ and terminalLine_, not the buttons, so the
    // members hold the styles that count.
    headerLineButton_ = lines.add(new LineStyleButton(host(), headerLine_, {}, framePatternsOffer),
                                  "ImE", tr("Entête"));
    terminalLineButton_ = lines.add(
        new LineStyleButton(host(), terminalLine_, {}, framePatternsOffer), "ImB", tr("Borne"));
    const Form drawing = page.group(tr("Dessin"));
    screwsVisible_ = drawing.check("CBVis", tr("Vis visible")).transient();
    roundedFrame_ = drawing.check("CBRect", tr("Rectangle arrondi")).transient();

    const Form texts = page.group(tr("Textes"));
    showNumbers_ = texts.check("CBNumero", tr("Afficher les numéros")).transient();
    showPositions_ = texts.check("CBPosition", tr("Afficher les positions")).transient();
    const Form positions = texts.indented();
    positions.label(tr("Composition")).named("LabPosition");
    const Form composition = positions.grid(3);
    // Same order as the ticks in ChargerBornier: folio, column, row, parentheses, compact. Control
    // names count from 1, so formatBoxes_[0] is "CBFormat1".
    const QStringList captions{tr("Numero de folio"), tr("Colonne"), tr("Ligne"), tr("Parenthèse"),
                               tr("[Sans espace]")};
    for (int index = 0; index < int(formatBoxes_.size()); ++index) {
        formatBoxes_[index] =
            composition.check("CBFormat" + QString::number(index + 1), captions[index])
                .enabledBy(showPositions_)
                .onChange([this] { refreshFormatSample(); })
                .transient();
    }
    formatSample_ = positions.row(tr("Exemple")).label().named("PanFormat");
    formatSample_->setFrameShape(QFrame::StyledPanel);
    // Reserves twice the width of a typical sample, so the frame does not shrink when boxes are
    // cleared and the text gets shorter.
    formatSample_->setMinimumWidth(formatSample_->fontMetrics().horizontalAdvance("( 01 - D2 )") *
                                   2);
    // Starts disabled to match an unticked showPositions_. Loading a strip that shows positions
    // ticks the box, and the connection below then enables the sample.
    formatSample_->setEnabled(false);
    connect(showPositions_, &QCheckBox::toggled, formatSample_, &QWidget::setEnabled);

    const Form fonts = page.group(tr("Polices"));
    nameFont_ = fonts.font("SPPoliceE", tr("En tête")).transient();
    // Hiding the numbers or positions disables their font control, but LireParametres still reads
    // it, so the font survives while the text is hidden.
    numberFont_ =
        fonts.font("SPPoliceBNum", tr("Borne (Numéro)")).enabledBy(showNumbers_).transient();
    positionFont_ =
        fonts.font("SPPoliceBPos", tr("Borne (Position)")).enabledBy(showPositions_).transient();
}

// Composes a fixed reference, folio 01, column D, row 2, from the five boxes alone. Format bits
// that LireParametres keeps from the strip play no part in the sample.
void TDlg140::refreshFormatSample()
{
    const TSetAffPosition format = CoderFormatRefCroise(
        {formatBoxes_[0]->isChecked(), formatBoxes_[1]->isChecked(), formatBoxes_[2]->isChecked(),
         formatBoxes_[3]->isChecked(), formatBoxes_[4]->isChecked()});
    formatSample_->setText(ComposerRefCroise("01", "D", "2", format));
}

} // namespace quimbel::zarvel
