/*
 * Groups names by the value they share and writes the groups as text, CSV or a worksheet. The
 * groups stand in a vector in order of arrival, and a hash gives the index of each value's group,
 * so adding a name needs no search through the groups. Both are changed together in addGroup. The
 * exports all start from the three fields of cells().
 */
#include "core/model/table/exchange/grouped_names.h"

#include "core/formats/workbook/workbook.h"
#include "core/foundation/files/text_file.h"
#include "core/model/table/exchange/sheet_cells.h"

namespace quimbel {
namespace {

constexpr QChar csvSeparator = u';';

QString quotedIfNeeded(QString field, QChar separator)
{
    const bool quoted = field.contains(separator) || field.contains(u'"') ||
                        field.contains(u'\n') || field.contains(u'\r');
    if (!quoted)
        return field;
    // Inner quotes are doubled before the outer ones are added, or the outer ones would be doubled
    // too: a"b;c becomes "a""b;c".
    field.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

} // namespace

QString TEnr::Text(bool AUseTab) const
{
    return ListeDesNoms() + (AUseTab ? QStringLiteral("\t\t") : QStringLiteral(": ")) +
           QString::number(Nom.size()) + " x " + Valeur;
}

QStringList TEnr::cells() const
{
    return {ListeDesNoms(), QString::number(Nom.size()), Valeur};
}

QString TEnr::ExportCVS(QChar ASeparateur) const
{
    QStringList fields;
    for (const QString& cell : cells())
        fields << quotedIfNeeded(cell, ASeparateur);
    return fields.join(ASeparateur);
}

// The pointer leads into the vector, so adding a group or clearing the list can invalidate it.
const TEnr* TListEnr::ValeurExiste(const QString& AValeur) const
{
    const auto found = groupOfValue_.constFind(AValeur);
    return found == groupOfValue_.cend() ? nullptr : &groups_[*found];
}

const TEnr* TListEnr::NomExiste(const QString& ANom) const
{
    // Only the first name of each group is compared: in "K1, K2", K2 is not found.
    const auto found = std::ranges::find_if(
        groups_, [&](const TEnr& group) { return group.Nom.value(0) == ANom; });
    return found == groups_.end() ? nullptr : &*found;
}

TEnr* TListEnr::group(const QString& value)
{
    const auto found = groupOfValue_.constFind(value);
    return found == groupOfValue_.cend() ? nullptr : &groups_[*found];
}

void TListEnr::addGroup(const QString& name, const QString& value)
{
    // The size before the push is the index of the new group. The value must not be known yet, or
    // its entry would be redirected to the new group and the old one lost to lookups.
    groupOfValue_.insert(value, groups_.size());
    groups_.push_back({{name}, value});
}

void TListEnr::AddNewSimple(const QString& ANom, const QString& AValeur)
{
    if (TEnr* known = group(AValeur))
        known->Nom << ANom;
    else
        addGroup(ANom, AValeur);
}

void TListEnr::AddNewCIPorte(const QString& ANom, const QString& AValeur)
{
    TEnr* known = group(AValeur);
    // The test covers this group only: "k1" after "K1" is dropped for the same value, but starts
    // or joins another group for a different one.
    if (!known)
        addGroup(ANom, AValeur);
    else if (!known->Nom.contains(ANom, Qt::CaseInsensitive))
        known->Nom << ANom;
}

// Lines are appended; what the list already held stays.
void TListEnr::ExportCSV(QStringList& ASL) const
{
    for (const TEnr& group : groups_)
        ASL << group.ExportCVS(csvSeparator);
}

void TListEnr::ExportCSV(const QString& AFileName) const
{
    QStringList lines;
    ExportCSV(lines);
    QString text;
    for (const QString& line : lines)
        text += line + "\r\n";
    writeTextFile(AFileName, text, TextEncoding::Ansi);
}

void TListEnr::ExportCSVDansFeuille(Workbook& workbook, bool forceText) const
{
    Worksheet& sheet = workbook.addSheet();
    // Unless text is forced, the count goes into the sheet as a number, and so does a numeric
    // value.
    for (const TEnr& group : groups_)
        appendTexts(sheet, group.cells(), forceText);
}

} // namespace quimbel
