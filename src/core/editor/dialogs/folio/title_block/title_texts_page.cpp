/*
 * Shows the title block texts of the active folio in a grid and writes them back on request. The
 * page works on texts_, sorted by label once before the rows are added, so row n of the grid
 * stands for texts_[n], and that match must hold until the texts are stored. A new label goes into
 * texts_ and the grid at once, while texts and heights stay in the grid until storeTexts reads
 * them. checkHeights has to succeed before storeTexts runs.
 */
#include "core/editor/dialogs/folio/title_block/title_texts_page.h"

#include "core/editor/workbooks/grid_export.h"
#include "core/foundation/geometry/point.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/field_text.h"
#include "core/model/document/folio_document.h"
#include "core/widgets/dialog/form_dialog.h"
#include "core/widgets/grid/grid.h"

#include <QMouseEvent>

namespace quimbel {
namespace {

QString localMillimetres(int hundredths)
{
    return millimetreText(hundredths).replace('.', decimalSeparator());
}

} // namespace

TitleTextsPage::TitleTextsPage(const FolioDocument& document)
    : fileName_(document.FileName), texts_(document.FolioActif()->LCartoucheTex)
{
    using enum TNatureCol;
    const Form form(this);
    const Form top = form.row();
    top.label(tr("[ # Folio = Appliquer sur tous les folios %1  ]").arg(document.words().of),
              Tone::muted);
    top.stretch();
    top.button("SBXLS", tr("Sauver ( XLS )"),
               [this] { ExporterCAOGridTableur(*grid_, fileName_); });

    // The columns follow the order of the Column enum, whose values index the cells in the rest of
    // the page.
    grid_ = new TCAOGrid({{tr("Libellé"), 200},
                          {tr("Texte"), 330, ncString_left, true},
                          {tr("# folios"), 60, ncBool},
                          {tr("Taille (mm)"), 100, ncString_center, true},
                          {tr("# folios"), 60, ncBool}});
    form.add(grid_, "ST");
    // Sorting comes before the rows are added, or a row number would not find its own text in
    // texts_.
    texts_.TrierSelonOrdre(TextOrder::Label);
    for (const TTexte& shown : texts_)
        grid_->addRow({shown.Text[1], shown.Text[0], {}, localMillimetres(shown.Police.Haut)});
    // Without tracking, Qt sends mouse moves only while a button is held, and the pointer shape
    // would not follow the label column.
    grid_->setMouseTracking(true);
    grid_->viewport()->installEventFilter(this);
    connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == label)
            editLabel(row);
    });

    const Form bottom = form.row();
    bottom.label(tr("Clic: Modifier le libellé"), Tone::muted).named("PanCD");
    bottom.stretch();
    const auto addButtons = [&](const QString& caption, Column column, auto all, auto none) {
        bottom.label(caption + ':');
        bottom.button(all, tr("Tous"), [=, this] { grid_->InitColonneBool(column, true); });
        bottom.button(none, tr("Aucun"), [=, this] { grid_->InitColonneBool(column, false); });
    };
    addButtons(tr("Texte"), textEverywhere, "Button1", "Button2");
    addButtons(tr("Taille"), heightEverywhere, "Button4", "Button3");
}

// Off the rows, indexAt gives an invalid index whose column is -1, so the arrow comes back there.
// The grid still gets the event, as the base filter returns false.
bool TitleTextsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        const QModelIndex cell = grid_->indexAt(static_cast<QMouseEvent*>(event)->pos());
        grid_->viewport()->setCursor(cell.column() == label ? Qt::PointingHandCursor
                                                            : Qt::ArrowCursor);
    }
    return QWidget::eventFilter(watched, event);
}

void TitleTextsPage::editLabel(int row)
{
    // The list and the cell must change together: storeLabels writes the list, while storeTexts
    // passes the label in the cell to ModifierCartouche.
    QString& stored = texts_[row].Text[1];
    FormDialog input(this, "DlgLibelle", tr("Modifier le libellé"));
    input.form().text("Edit1", tr("Libellé")).bind(stored);
    if (input.run())
        grid_->setText(row, label, stored);
}

std::optional<int> TitleTextsPage::heightOf(int row) const
{
    // The whole division gives 21474836 mm, and 100 times that is 2147483600, which still fits an
    // int. Testing before the rounding keeps larger numbers from overflowing.
    constexpr double largest = std::numeric_limits<int>::max() / 100;
    const std::optional<double> millimetres = LireReelLocal(grid_->text(row, height));
    if (!millimetres || std::abs(*millimetres) > largest)
        return {};
    return roundToInt(*millimetres * 100);
}

// Goes on after a bad height, so that one report lists them all. Each one raises the fatal count
// in ErreurJournal, from which the result is read at the end.
bool TitleTextsPage::checkHeights(const QString& operation) const
{
    const QString check = tr("Vérification des saisies utilisateurs");
    beginJournalReport(fileName_, operation);
    JournalDebutOperation(check);
    journal().AfficherDecimalSeparator();
    journal().LigneVide();
    journal().Titre(check, tr("Taille (mm)"));
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const QString line = '[' + grid_->text(row, label) + " ] " + grid_->text(row, text) + ": ";
        if (const std::optional<int> valid = heightOf(row)) {
            journal().Texte(line + localMillimetres(*valid) + tr(" mm -->  OK"), clGreen);
        } else {
            CompterErreurFatale();
            journal().Texte(line + grid_->text(row, height) + tr(" -->  Taille non valide"), clRed,
                            fsBold);
        }
    }
    JournalBilan();
    journal().TerminerFin();
    if (ErreurJournal.Nombre.Fatale > 0)
        journal().AfficherALaFin();
    return ErreurJournal.Nombre.Fatale == 0;
}

void TitleTextsPage::storeLabels(FolioDocument& document) const
{
    document.FolioActif()->LCartoucheTex = texts_;
}

void TitleTextsPage::storeTexts(FolioDocument& document) const
{
    // Puts the sorted list in the document first, so that the row numbers below index it
    // correctly.
    storeLabels(document);
    for (int row = 0; row < grid_->rowCount(); ++row) {
        TTexte& stored = document.FolioActif()->LCartoucheTex[row];
        // Throws std::bad_optional_access if the height is not valid, hence the need for
        // checkHeights beforehand.
        const int newHeight = heightOf(row).value();
        stored.Text[0] = grid_->text(row, text);
        stored.Police.Haut = newHeight;
        if (grid_->isChecked(row, textEverywhere))
            ModifierCartouche(document, grid_->text(row, label), grid_->text(row, text));
        if (grid_->isChecked(row, heightEverywhere))
            ModifierCartouche(document, grid_->text(row, label), newHeight);
    }
}

} // namespace quimbel
