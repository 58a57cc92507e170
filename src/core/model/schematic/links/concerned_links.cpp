/*
 * Gathers the texts of a schematic's objects, so that a visitor can handle symbols, texts, title
 * blocks, zones, tables and cables in one form. For each family, the visit function lists the
 * objects, keeps those in scope and builds a ConcernedObject with its headings and texts, which it
 * hands to the visitor. An object being edited in a dialog takes the place of its listed original,
 * so its current contents are the ones seen. The visitor must not add or remove objects, since the
 * lists are walked by pointer.
 */
#include "core/model/schematic/links/concerned_links.h"

#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/symbol/list/symbol_sorting.h"
#include "core/model/symbol/operations/descriptions.h"

#include <algorithm>

namespace quimbel {
namespace {

using Visit = std::function<void(ConcernedObject&)>;

/// The objects of a list, with the dialog's own one standing in for the one it copies. An own
/// object that is not placed yet comes first.
template <typename T>
std::vector<T*> standIns(auto& list, const LinkedObject<T>& own)
{
    std::vector<T*> objects;
    // One place more than the list, for an own object that is not in it yet.
    objects.reserve(std::size_t(list.size()) + 1);
    // With three objects and an own index of 1, the result is the first, the own one and the
    // third. With index -1 it is the own one followed by the three. Without an own object, the
    // list is taken as it is.
    if (own.object && own.index < 0)
        objects.push_back(own.object);
    for (int index = 0; index < list.size(); ++index)
        objects.push_back(index == own.index && own.object ? own.object : &list[index]);
    return objects;
}

template <typename T>
void sortTextsByFolio(std::vector<T*>& objects)
{
    // Stable, so texts on the same folio stay in the order of the list.
    std::ranges::stable_sort(objects, {}, [](const T* object) { return object->Folio; });
}

} // namespace

void ConcernedLinks::forEach(const Visit& visit) const
{
    visitSymbols(visit);
    visitTexts(visit);
    visitTitleBlockTexts(visit);
    visitZones(visit);
    visitTables(visit);
    visitCables(visit);
}

bool ConcernedLinks::concerns(const LinkFamilyScope& family, int folio, bool isOwn) const
{
    // The two conditions are independent: the dialog's own object on folio 4 is taken when `own`
    // is set, even if the folios in scope are 1 and 2.
    return (family.own && isOwn) || (family.ofFolios && scope_.folios.contains(folio));
}

QString ConcernedLinks::folioNumber(int folio) const
{
    return TexteFolio(schema_, folio, TCodeFormatFolio::f_space);
}

QString ConcernedLinks::folioCaption(int folio) const
{
    return "( " + TexteFolioPublic(schema_, folio) + " )";
}

void ConcernedLinks::visitSymbols(const Visit& visit) const
{
    std::vector<TSymbole*> symbols = standIns(schema_.ListS, scope_.owners.Sy);
    // A read-only view for the sorting, in the same order as `symbols`, so the indexes it returns
    // fit both.
    const std::vector<const TSymbole*> viewed(symbols.begin(), symbols.end());
    for (const int index : symbolOrder(viewed, SymbolSortCode::sortByFolio, TTriAlpha::taIgnore)) {
        TSymbole& symbol = *symbols[std::size_t(index)];
        // The address tells the own object apart, which works because standIns puts that very
        // pointer in the list.
        if (concerns(scope_.symbols, symbol.Folio, &symbol == scope_.owners.Sy.object)) {
            ConcernedObject entry = symbolEntry(symbol);
            visit(entry);
        }
    }
}

ConcernedObject ConcernedLinks::symbolEntry(TSymbole& symbol) const
{
    const QString name = TexteInfo_sansGNF(symbol, 5);
    const QString heading = tr("Symbole: ") + name + ' ' + folioCaption(symbol.Folio);
    ConcernedObject entry{tr("> Symbole"), {heading}, {heading}, &symbol, {}};
    // Fields are numbered from 1, and empty ones are left out.
    for (int number = 1; number <= SymbolFields::count; ++number) {
        QString& field = symbol.Champ[number].Text;
        if (field.isEmpty())
            continue;
        const QString label = tr("Champ") + ' ' + QString::number(number);
        entry.texts.push_back({field, label + ": " + field, label,
                               tr("Symbole: ") + name + ", " + label, symbol.Folio, &symbol});
    }
    // Unlike the fields, the symbol's texts are added even when empty, and only their first string
    // is used.
    for (TTexte& text : symbol.LTe) {
        entry.texts.push_back({text.Text[0], tr("Texte: ") + text.Text[0], tr("Texte"),
                               tr("Symbole: ") + name + ", " + tr("Texte du symbole"), symbol.Folio,
                               &symbol});
    }
    return entry;
}

void ConcernedLinks::visitTexts(const Visit& visit) const
{
    std::vector<TTexte*> texts = standIns(schema_.ListT, scope_.owners.Te);
    sortTextsByFolio(texts);
    for (TTexte* text : texts) {
        if (concerns(scope_.texts, text->Folio, text == scope_.owners.Te.object)) {
            ConcernedObject entry = textEntry(*text);
            visit(entry);
        }
    }
}

ConcernedObject ConcernedLinks::textEntry(TTexte& text) const
{
    QString& words = text.Text[0];
    // A loose text has no first heading, and the null pointer says that no symbol belongs to it.
    ConcernedObject entry{
        tr("> Texte"), {}, {tr("Texte(") + folioNumber(text.Folio) + "): " + words}, nullptr, {}};
    entry.texts.push_back(
        {words, tr("Texte: ") + words, tr("Texte"), tr("Texte sur le schéma"), text.Folio});
    return entry;
}

void ConcernedLinks::visitTitleBlockTexts(const Visit& visit) const
{
    // Title block texts have no own object, so a single flag and the folios in scope decide,
    // without concerns().
    if (!scope_.titleBlockTexts)
        return;
    for (int folio = 0; folio < schema_.folioCount(); ++folio) {
        if (!scope_.folios.contains(folio))
            continue;
        const QString place = tr("Texte [Cartouche](") + folioNumber(folio) + "): ";
        for (TTexte& text : schema_.folio(folio).LCartoucheTex) {
            QString& words = text.Text[0];
            // Each text is visited as an object of its own, not grouped by folio.
            ConcernedObject entry{tr("> Texte [Cartouche]"), {}, {place + words}, nullptr, {}};
            entry.texts.push_back(
                {words, place + words, tr("Texte [Cartouche]"), tr("Texte [Cartouche]"), folio});
            visit(entry);
        }
    }
}

void ConcernedLinks::visitZones(const Visit& visit) const
{
    for (TZoneTexte* zone : standIns(schema_.ListZt, scope_.owners.ZTe)) {
        if (concerns(scope_.zones, zone->Folio, zone == scope_.owners.ZTe.object)) {
            ConcernedObject entry = zoneEntry(*zone);
            visit(entry);
        }
    }
}

ConcernedObject ConcernedLinks::zoneEntry(TZoneTexte& zone) const
{
    // Gives an empty string for a zone without lines, where indexing would go out of range.
    const QString first = zone.Line.value(0);
    ConcernedObject entry{tr("> Zone de texte"),
                          {tr("Zone de texte: ") + first},
                          {tr("Zone de texte(") + folioNumber(zone.Folio) + "): " + first},
                          nullptr,
                          {}};
    // Empty lines are kept, so the label matches the place in the zone: index 0 is "Ligne 1".
    for (int index = 0; index < zone.Line.size(); ++index) {
        QString& line = zone.Line[index];
        entry.texts.push_back(
            {line, line, tr("Ligne %1").arg(index + 1), tr("Zone de texte"), zone.Folio});
    }
    return entry;
}

void ConcernedLinks::visitTables(const Visit& visit) const
{
    for (TTableau* table : standIns(schema_.ListTab, scope_.owners.Tabl)) {
        if (concerns(scope_.tables, table->Folio, table == scope_.owners.Tabl.object)) {
            ConcernedObject entry = tableEntry(*table);
            visit(entry);
        }
    }
}

ConcernedObject ConcernedLinks::tableEntry(TTableau& table) const
{
    const QString name = table.Titre.Text.Text[0];
    // The title serves to name the table in the headings; the texts come from the cells alone.
    ConcernedObject entry{tr("> Tableau"),
                          {tr("Tableau: ") + name},
                          {tr("Tableau(") + folioNumber(table.Folio) + "): " + name},
                          nullptr,
                          {}};
    for (std::size_t index = 0; index < table.ListCase.size(); ++index) {
        // A cell with two lines gives two texts with the same label: both lines of the cell at
        // index 2 are "Case 3".
        for (QString& line : table.ListCase[index].ZText.Line) {
            entry.texts.push_back(
                {line, line, tr("Case %1").arg(index + 1), tr("Case"), table.Folio});
        }
    }
    return entry;
}

void ConcernedLinks::visitCables(const Visit& visit) const
{
    for (TDefCable* cable : standIns(schema_.ListDCa, scope_.owners.DefC)) {
        if (concerns(scope_.cables, cable->Folio, cable == scope_.owners.DefC.object)) {
            ConcernedObject entry = cableEntry(*cable);
            visit(entry);
        }
    }
}

ConcernedObject ConcernedLinks::cableEntry(TDefCable& cable) const
{
    QString& designator = cable.Repere.Text;
    const QStringList heading{tr("Câble ( définition ): ") + designator,
                              tr("Repère: ") + designator + ' ' + folioCaption(cable.Folio)};
    // The same two lines serve for both headings of a cable.
    ConcernedObject entry{tr("> Câble ( définition )"), heading, heading, nullptr, {}};
    // The designator is added even when empty, so a cable has at least one text, whereas empty
    // fields are skipped below.
    entry.texts.push_back(
        {designator, tr("Repère: ") + designator, tr("Repère"), tr("Repère"), cable.Folio});
    for (int number = 1; number <= TDefCable::fieldCount; ++number) {
        QString& field = cable.Champ[number].Text;
        if (field.isEmpty())
            continue;
        const QString label = tr("Champ") + ' ' + QString::number(number);
        entry.texts.push_back({field, label + ": " + field, label,
                               tr("Câble ( définition ): Champ ") + QString::number(number),
                               cable.Folio});
    }
    return entry;
}

} // namespace quimbel
