/*
 * Builds the page on which the user picks a table's columns, quantity and sort order, and turns
 * its controls into a ReportColumnsSettings. The constructor creates the rows from the options;
 * their lists start empty and are filled through setContents, setQuantityKeys and setSorts.
 * Changes to boxes and widths go through updateEnabling, updateSortEnabling or updateWidthSum,
 * which keep the enabled states and the total width current. Those enabled states matter beyond
 * looks: validate and the width sum go by them, while settings reads the ticks.
 */
#include "core/editor/dialogs/reports/report_columns_page.h"

#include "core/editor/dialogs/reports/report_layout_panel.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/folio_document.h"
#include "core/widgets/form/control_traits.h"
#include "core/widgets/form/form.h"
#include "core/widgets/journal/choice_report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <set>

namespace quimbel {
namespace {

// Ten columns numbered from the default firstNumber take 10 to 19, so 20 keeps the quantity's
// control names distinct.
constexpr int quantityNumber = 20;
constexpr int maxWidth = 1000;
constexpr int hundredthsPerMillimetre = 100;
constexpr int contentListLength = 22;
constexpr int titleLength = 14;

QString numbered(const char* prefix, int number)
{
    return QString::fromLatin1(prefix) + QString::number(number);
}

} // namespace

ReportColumnsPage::ReportColumnsPage(const EditorHost& host, ReportLayoutPanel& layout,
                                     ReportColumnsOptions options)
    : host_(host), layout_(layout), options_(std::move(options))
{
    // By default position 0 becomes code 1. A list without a choice, at -1, would become 0;
    // validate refuses such a list while it is enabled.
    if (!options_.contentCode)
        options_.contentCode = [](int, int choice) { return choice + 1; };
    const Form page(this);
    addColumns(page);
    if (options_.sorts > 0)
        addSorts(page);
    // The titles box belongs to the layout panel, yet it decides whether the title fields here can
    // be edited. The direct call that follows sets the first state, once the rows and the width
    // labels exist.
    Control(layout_.titles()).onChange([this] { updateEnabling(); });
    updateEnabling();
}

void ReportColumnsPage::addColumns(const Form& page)
{
    const Form group = page.group(tr("Colonne présente"));
    // journalColumnLines describes these controls instead, so they are kept out of the
    // control-by-control report.
    if (options_.columnLines)
        setUnreported(group.widget());
    const Form grid = group.grid(options_.copyButtons ? 5 : 4);
    for (int column = 0; column < options_.captions.size(); ++column)
        addColumn(grid, column);
    if (options_.quantity)
        addQuantity(grid);
    // The layout panel creates these controls without placing them in its own form; they get their
    // place here.
    page.add(layout_.titleControls());

    const Form sum = page.row();
    widthSum_ = sum.info("LabSomme", tr("Largeur du tableau:"));
    sum.stretch();
    tooWide_ = page.banner({}).named("PanSomme");
}

void ReportColumnsPage::journalColumnLines() const
{
    // The width is written with the decimals of its own field, so the line matches what the user
    // sees.
    const auto settingsOf = [](const ColumnRow& row, const QString& content) {
        return content + ", " + tr("Largeur") + ": " +
               ReelEnTexte(row.width->options().decimals, row.width->ValeurR()) + ", " +
               tr("Titre") + ": " + row.title->text();
    };
    JournalChoixLigne(tr("Colonne présente"), ChoiceLine::heading);
    for (const ColumnRow& row : rows_) {
        const QString shown = row.present->isChecked()
                                  ? settingsOf(row, tr("Contenu: ") + row.content->currentText())
                                  : tr("Colonne absente");
        JournalChoixLigne(row.present->text() + " - " + shown);
    }
    if (!quantity_)
        return;
    JournalChoixLigne(tr("Quantité"), ChoiceLine::heading);
    JournalChoixLigne(tr("Compter par") + ": " +
                      settingsOf(*quantity_, quantity_->content->currentText()));
}

void ReportColumnsPage::addColumn(const Form& grid, int column)
{
    const int number = options_.firstNumber + column;
    const auto& names = options_.names;
    ColumnRow row;
    row.present = grid.check(numbered(names[0], number), options_.captions[column],
                             column < options_.presentColumns);
    row.content = grid.combo(numbered(names[1], number), {});
    row.content->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    row.content->setMinimumContentsLength(contentListLength);
    // There must be a width for each caption, because at() throws when one is missing. A missing
    // title just gives an empty field.
    const int width = options_.widths.at(column);
    row.width = grid.number(numbered(names[2], number), {},
                            {.max = maxWidth,
                             .value = double(width),
                             .unit = tr("mm"),
                             .defaultValue = double(width)})
                    .reportedAs(tr("Largeur"))
                    .onChange([this] { updateWidthSum(); });
    row.title = grid.text(numbered(names[3], number), {},
                          {.value = options_.titles.value(column), .width = titleLength});
    if (options_.copyButtons) {
        // The row is a local that is copied into rows_, so the button's lambda captures the widget
        // pointers by value and not the row.
        QComboBox* content = row.content;
        QLineEdit* title = row.title;
        grid.iconButton(numbered("SB", number), "edit-copy", tr("Recopier le contenu"),
                        [content, title] {
                            if (content->currentIndex() >= 0)
                                title->setText(content->currentText());
                        });
    }
    Control(row.present).onChange([this] { updateEnabling(); });
    rows_.push_back(row);
}

void ReportColumnsPage::addQuantity(const Form& grid)
{
    ColumnRow row;
    row.present = grid.check("CBQte", tr("Quantité"), true);
    row.content = grid.combo("CBoQte", tr("Compter par"));
    captionOf(row.content)->setObjectName("LabQte");
    row.width = grid.number(numbered("SN", quantityNumber), {},
                            {.max = maxWidth,
                             .value = double(options_.quantityWidth),
                             .unit = tr("mm"),
                             .defaultValue = double(options_.quantityWidth)})
                    .reportedAs(tr("Largeur"))
                    .onChange([this] { updateWidthSum(); });
    row.title = grid.text(numbered("T", quantityNumber), {},
                          {.value = options_.quantityTitle, .width = titleLength});
    // An empty label fills the fifth cell, where the other rows have their copy button, so that
    // the grid stays aligned.
    if (options_.copyButtons)
        grid.label();
    Control(row.present).onChange([this] { updateEnabling(); });
    // Kept apart from rows_, so that columnCount and contentLabel deal with content columns alone.
    quantity_ = row;
}

void ReportColumnsPage::addSorts(const Form& page)
{
    const Form sorts = page.group(tr("Classement"));
    const Form first = sorts.row();
    // The first criterion has a list but no box. From here on sortLists_ is one ahead of
    // sortBoxes_: the box at index 0 goes with the list at index 1.
    sortLists_.push_back(first.combo("CBoTri1", tr("Trier par")));
    first.stretch();
    for (int level = 2; level <= options_.sorts; ++level) {
        const Form line = sorts.row();
        QCheckBox* box = line.check(numbered("CBTri", level), tr("Critère %1").arg(level));
        sortBoxes_.push_back(box);
        sortLists_.push_back(line.combo(numbered("CBoTri", level), {}));
        line.stretch();
        Control(box).onChange([this] { updateSortEnabling(); });
    }
    if (options_.reverse)
        reverse_ = sorts.check("CBTriInv", tr("Inverser l'ordre de tri"));
    updateSortEnabling();
}

void ReportColumnsPage::refill(QComboBox* list, const QStringList& labels, int fallback, bool reset)
{
    // Read before clear(), which resets the current index to -1.
    const int kept = list->currentIndex();
    list->clear();
    list->addItems(labels);
    // With 5 labels, a kept position of 4 survives, while 7 or -1 gives way to the fallback.
    const int wanted = reset || kept < 0 || kept >= labels.size() ? fallback : kept;
    // A fallback beyond the labels, as with an empty list, leaves nothing selected, which validate
    // refuses if the list is enabled.
    list->setCurrentIndex(wanted < labels.size() ? wanted : -1);
}

void ReportColumnsPage::setContents(int column, const QStringList& labels, int fallback, bool reset)
{
    refill(rows_.at(column).content, labels, fallback, reset);
}

void ReportColumnsPage::setQuantityKeys(const QStringList& labels, int fallback, bool reset)
{
    if (quantity_)
        refill(quantity_->content, labels, fallback, reset);
}

void ReportColumnsPage::setSorts(const QStringList& labels, const std::array<int, 4>& choices,
                                 bool reset)
{
    // There are four choices, so the page can have at most four sort lists.
    for (int level = 0; level < int(sortLists_.size()); ++level)
        refill(sortLists_[level], labels, choices[level], reset);
}

ReportColumnsSettings ReportColumnsPage::settings() const
{
    ReportColumnsSettings settings;
    const bool titles = layout_.titles()->isChecked();
    // Titles are left empty when the titles box is off, whatever the fields hold. A width of 15 mm
    // is given as 1500.
    const auto column = [&](const ColumnRow& row, int content) {
        return ReportColumn{.content = content,
                            .title = titles ? row.title->text() : QString(),
                            .width = row.width->ValeurI() * hundredthsPerMillimetre};
    };
    for (int index = 0; index < int(rows_.size()); ++index) {
        const ColumnRow& row = rows_[index];
        if (row.present->isChecked()) {
            // Absent columns leave no gap in the result, but contentCode still gets the row's
            // position on the page, not its rank among the ticked ones.
            settings.columns.push_back(
                column(row, options_.contentCode(index, row.content->currentIndex())));
        }
    }
    // The quantity's content is the plain list position; it does not go through contentCode.
    if (quantity_ && quantity_->present->isChecked())
        settings.quantity = column(*quantity_, quantity_->content->currentIndex());
    // Starts at 1 for the criterion without a box, then counts ticked boxes up to the first
    // unticked one. With criteria 2 and 3 ticked and 4 not, the count is 3.
    settings.sort.count = 1;
    for (const QCheckBox* box : sortBoxes_) {
        if (!box->isChecked())
            break;
        ++settings.sort.count;
    }
    // Positions are copied for every list, used or not, so readers must stop at sort.count.
    for (int level = 0; level < int(sortLists_.size()); ++level)
        settings.sort.criteria[level] = sortLists_[level]->currentIndex();
    if (sortLists_.empty())
        settings.sort.count = 0;
    settings.sort.reversed = reverse_ && reverse_->isChecked();
    return settings;
}

std::vector<QComboBox*> ReportColumnsPage::enabledLists() const
{
    // Lists of absent columns and unused criteria are disabled and therefore left out, so an empty
    // choice there does not block the dialog.
    std::vector<QComboBox*> lists;
    for (const ColumnRow& row : rows_) {
        if (row.content->isEnabled())
            lists.push_back(row.content);
    }
    if (quantity_ && quantity_->content->isEnabled())
        lists.push_back(quantity_->content);
    for (QComboBox* list : sortLists_) {
        if (list->isEnabled())
            lists.push_back(list);
    }
    return lists;
}

std::optional<Refusal> ReportColumnsPage::validate() const
{
    // Missing choices are looked for first, so that the later checks work on complete lists. The
    // refusal carries the control at fault for the dialog to use.
    for (QComboBox* list : enabledLists()) {
        if (list->currentIndex() < 0) {
            return Refusal{tr("Onglet ") + options_.pageName + ": " + options_.listLabel + ": " +
                               "\r\r" + tr("Certains choix de contenu ne sont pas valide") + ".",
                           list};
        }
    }
    const ReportColumnsSettings chosen = settings();
    if (chosen.empty()) {
        // Points at the first column's box, so the page needs at least one content column.
        return Refusal{tr("Le tableau doit avoir au minimum une colonne."), rows_.front().present};
    }
    std::set<int> criteria;
    for (int level = 0; level < chosen.sort.count; ++level) {
        const int position = chosen.sort.criteria[level];
        if (position < 0) {
            return Refusal{tr("Onglet Contenu: Classement, Trier par:\rCritère(s) non "
                              "défini(s)."),
                           sortLists_[level]};
        }
        // insert reports false when the position is already there. Criteria at positions 2, 5 and
        // 2 are refused at the third list.
        if (!criteria.insert(position).second) {
            return Refusal{tr("Onglet Contenu: Classement, Trier par:\r2 critères ne "
                              "peuvent être identiques."),
                           sortLists_[level]};
        }
    }
    return std::nullopt;
}

QString ReportColumnsPage::contentLabel(int column) const
{
    return rows_.at(column).content->currentText();
}

void ReportColumnsPage::updateEnabling()
{
    const bool titles = layout_.titles()->isChecked();
    const auto enable = [&](const ColumnRow& row) {
        const bool present = row.present->isChecked();
        row.content->setEnabled(present);
        row.width->setEnabled(present);
        // A title can be edited when its column is present and the table shows titles at all.
        row.title->setEnabled(present && titles);
    };
    std::ranges::for_each(rows_, enable);
    if (quantity_)
        enable(*quantity_);
    // The sum takes in enabled width fields, so it has to be computed after they have been
    // switched.
    updateWidthSum();
}

void ReportColumnsPage::updateSortEnabling()
{
    // A criterion is used only after all those before it.
    bool previous = true;
    for (int level = 0; level < int(sortBoxes_.size()); ++level) {
        QCheckBox* box = sortBoxes_[level];
        box->setEnabled(previous);
        // Unticking criterion 2 also clears 3 and 4 in the same pass, so the ticked boxes always
        // form an unbroken run from the start.
        if (!previous)
            box->setChecked(false);
        // The offset of one skips the list of the first criterion, which has no box.
        sortLists_[level + 1]->setEnabled(previous && box->isChecked());
        previous = previous && box->isChecked();
    }
}

void ReportColumnsPage::updateWidthSum()
{
    double sum = 0;
    const auto add = [&](const ColumnRow& row) {
        // Enabled stands for present here, as updateEnabling sets it from the column's box.
        if (row.width->isEnabled())
            sum += row.width->ValeurPourSomme();
    };
    std::ranges::for_each(rows_, add);
    if (quantity_)
        add(*quantity_);
    widthSum_->setText(QString::number(sum) + " " + tr("mm"));
    const TFolio* visible = host_.document().FolioActif();
    const int usable = visible ? visible->LargeurUtile() : 0;
    // Without an active folio there is nothing to compare with, and the warning stays hidden.
    // Otherwise the sum is converted to hundredths: 420 mm becomes 42000 and exceeds a usable
    // width of 40000.
    tooWide_->setVisible(visible && usable < sum * hundredthsPerMillimetre);
    tooWide_->setText(
        tr("Ce tableau sera trop large pour\ntenir sur un folio.\n") +
        tr("Largeur utile du folio visible: %1 mm").arg(usable / hundredthsPerMillimetre));
}

} // namespace quimbel
