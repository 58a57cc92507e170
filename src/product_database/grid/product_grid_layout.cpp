/*
 * Carries the product grid's column order and widths between the options file and the view. A
 * layout is a list whose index is the place on screen and whose entries name a column, so it does
 * not depend on the order of columns in the table. layoutOf and SauverColonnes take it from the
 * grid to the file, LireColonnes and AppliquerColonnes bring it back.
 */
#include "product_database/grid/product_grid_layout.h"

#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "product_database/grid/table_model.h"

#include <QHeaderView>
#include <QTableView>

namespace quimbel::dusquel {

namespace {

constexpr auto widthSection = "Largeur";
constexpr auto orderSection = "Ordre";
constexpr int storedWidth = 80;

} // namespace

std::vector<TGridProduit> LireColonnes()
{
    const TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    std::vector<TGridProduit> layout = defaultProductGrid();
    // The order section decides alone whether a layout was stored. Once it exists, a missing width
    // becomes 80, not the default layout's width, while a missing name falls back to the default
    // for that place.
    if (!file.SectionExists(orderSection))
        return layout;
    for (int place = 0; place < int(layout.size()); ++place) {
        const QString key = QString::number(place);
        layout[place].Width = file.ReadInteger(widthSection, key, storedWidth);
        layout[place].FieldName = file.ReadString(orderSection, key, layout[place].FieldName);
    }
    return layout;
}

void SauverColonnes(const std::vector<TGridProduit>& layout)
{
    TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    for (int place = 0; place < int(layout.size()); ++place) {
        if (layout[place].FieldName.isEmpty())
            continue;
        file.WriteInteger(widthSection, QString::number(place), layout[place].Width);
        file.WriteString(orderSection, QString::number(place), layout[place].FieldName);
    }
    file.saveOrReport();
}

void AppliquerColonnes(QTableView& grid, const TableModel& model,
                       const std::vector<TGridProduit>& layout)
{
    QHeaderView& header = *grid.horizontalHeader();
    int place = 0;
    for (const TGridProduit& entry : layout) {
        // A name that the table lacks uses up no place: for A, B, C without B, A goes to place 0
        // and C to place 1.
        const auto column = model.table().columnIndex(entry.FieldName);
        if (!column)
            continue;
        // moveSection takes places on screen, while setColumnWidth takes the column's index in the
        // model, which moving does not change.
        header.moveSection(header.visualIndex(*column), place++);
        grid.setColumnWidth(*column, entry.Width);
    }
}

std::vector<TGridProduit> layoutOf(const QTableView& grid, const TableModel& model)
{
    const QHeaderView& header = *grid.horizontalHeader();
    std::vector<TGridProduit> layout;
    for (int place = 0; place < std::min(model.columnCount(), productColumnCount); ++place) {
        // Goes from the place on screen to the model's column, which indexes both the width and
        // the name.
        const int column = header.logicalIndex(place);
        layout.push_back({header.sectionSize(column), model.table().columns.value(column)});
    }
    return layout;
}

} // namespace quimbel::dusquel
