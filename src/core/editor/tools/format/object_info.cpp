/*
 * Handlers that turn what the picker finds into an ObjectInfo, or into nothing so that the next
 * handler is tried. Each gives a cursor, a kind and a description; those that serve the format
 * painter add the format in words, a copy of the object and a takeFormat function. The painter
 * matches objects by `kind` and then casts the copy held in a std::any, so handlers that share a
 * kind must store the same type in it. Table cells build these fields by hand, because their edit
 * is made on the whole table.
 */
#include "core/editor/tools/format/object_info.h"

#include "core/editor/tools/drawing/drawing_cursors.h"
#include "core/foundation/style/style_text.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/object_text.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/operations/fields.h"
#include "core/model/table/table_style.h"

namespace quimbel {

namespace {

// Takes the base class of the text types, so that free texts, text zones and cell texts share one
// rule: font and attribute are copied, the wording and position are not.
void copyTextFormat(TCustomTexte& text, const TCustomTexte& model)
{
    text.Police = model.Police;
    text.Attribut = model.Attribut;
}

// Shared by folio and title block texts, which differ in the search and the cursor. Both get the
// kind "Texte", so a format can pass from one to the other.
std::optional<ObjectInfo> infoOf(const Pick& pick, const Hit<TTexte>& text, Cursor cursor)
{
    if (!text)
        return {};
    return ObjectInfo{cursor, tr("Texte"), text->TexteInfo(activeFolioText(pick.host))}.withFormat(
        pick.host, *text, TexteInfoPolice(text->Police), copyTextFormat);
}

std::optional<ObjectInfo> infoOf(const Pick& pick, const Hit<TDessinDsT>& drawing)
{
    if (!drawing)
        return {};
    // The line style alone is copied; the geometry of the target stays as it is.
    const auto copyLine = [](TDessinDsT& target, const TDessinDsT& model) {
        target.Style = model.Style;
    };
    const QString description = drawing->TexteInfo(activeFolioText(pick.host));
    return ObjectInfo{drawingCursor(*drawing, TPositionSD::pNul, false), tr("Dessin Dst"),
                      description}
        .withFormat(pick.host, *drawing, TexteTraitStyle(drawing->Style), copyLine);
}

} // namespace

QString activeFolioText(const EditorHost& host)
{
    return TexteFolio(host.document(), host.activeFolio(), TCodeFormatFolio::f_space);
}

// Fills in no copy and no takeFormat, so it serves for description only: the format painter would
// call an empty function.
std::optional<ObjectInfo> pinInfo(const Pick& pick)
{
    const SymbolHit hit = pick.picker.ChercherBroche(true);
    if (!hit)
        return {};
    return ObjectInfo{Cursor::BROCHE, tr("Broche"), hit->LBr[hit.pin].TexteInfo(false)};
}

std::optional<ObjectInfo> symbolInfo(const Pick& pick)
{
    constexpr int nameValueAndFile = 6;
    const SymbolHit symbol = pick.picker.ChercherSymbole(true);
    if (!symbol)
        return {};
    QString description = TexteInfo_Symbole(pick.host.document(), *symbol, nameValueAndFile);
    if (symbol->IsSpecial())
        description += " [" + TexteSpecial(*symbol) + "]";
    // AssignCarac decides what a symbol takes from the model, and TexteInfo_MEF words it for the
    // user; the two have to agree.
    return ObjectInfo{Cursor::SYMBOLE, tr("Symbole"), description}.withFormat(
        pick.host, *symbol, TexteInfo_MEF(*symbol),
        [](TSymbole& target, const TSymbole& model) { AssignCarac(target, model); });
}

std::optional<ObjectInfo> textInfo(const Pick& pick)
{
    return infoOf(pick, pick.picker.ChercherTexte(), Cursor::TEXTE);
}

std::optional<ObjectInfo> titleBlockTextInfo(const Pick& pick)
{
    return infoOf(pick, pick.picker.ChercherTexteCartouche(), Cursor::CAR_TEXTE);
}

std::optional<ObjectInfo> textZoneInfo(const Pick& pick)
{
    const auto zone = pick.picker.ChercherZoneTexte();
    if (!zone)
        return {};
    const QString description = zone->TexteInfo(activeFolioText(pick.host));
    return ObjectInfo{Cursor::ZONETEXTE, tr("Zone de texte"), description}.withFormat(
        pick.host, *zone, TexteInfoPolice(zone->Police), copyTextFormat);
}

// Renames the kind but keeps the copy and takeFormat of a text zone. Under the kind "Texte" the
// format painter could pair it with a TTexte, and the std::any_cast would throw, so this variant
// is for description.
std::optional<ObjectInfo> textZoneAsTextInfo(const Pick& pick)
{
    std::optional<ObjectInfo> info = textZoneInfo(pick);
    if (info)
        info->kind = tr("Texte");
    return info;
}

std::optional<ObjectInfo> drawingInfo(const Pick& pick)
{
    return infoOf(pick, pick.picker.ChercherDessinDst());
}

std::optional<ObjectInfo> titleBlockDrawingInfo(const Pick& pick)
{
    return infoOf(pick, pick.picker.ChercherDessinCartouche());
}

std::optional<ObjectInfo> captionedDrawingInfo(const Pick& pick)
{
    const auto drawing = pick.picker.ChercherDessinDat();
    if (!drawing)
        return {};
    // Such a drawing has both a line and a caption, so style and font are copied, and `format`
    // below lists the two on separate lines.
    const auto copyLineAndFont = [](TDessinDaT& target, const TDessinDaT& model) {
        target.Style = model.Style;
        target.Police = model.Police;
    };
    const QString description = drawing->TexteInfo(activeFolioText(pick.host));
    const QString format =
        TexteTraitStyle(drawing->Style) + '\r' + TexteInfoPolice(drawing->Police);
    return ObjectInfo{drawingCursor(*drawing, TPositionSD::pNul), tr("Dessin Dat"), description}
        .withFormat(pick.host, *drawing, format, copyLineAndFont);
}

// The measure becomes part of `kind`, so two drawings of different lengths no longer count as the
// same kind. That suits a description but would defeat the match made by the format painter.
std::optional<ObjectInfo> measuredCaptionedDrawingInfo(const Pick& pick)
{
    std::optional<ObjectInfo> info = captionedDrawingInfo(pick);
    // The search is repeated because ObjectInfo does not keep the part that was hit. It is the
    // same search as in captionedDrawingInfo(), so a drawing found here means that `info` has a
    // value.
    if (const auto drawing = pick.picker.ChercherDessinDat())
        info->kind += ' ' + drawing->TexteInfo_Longueur(drawing.part);
    return info;
}

std::optional<ObjectInfo> curveInfo(const Pick& pick)
{
    const auto curve = pick.picker.ChercherCourbe();
    if (!curve)
        return {};
    const auto copyLine = [](TDessinCourbe& target, const TDessinCourbe& model) {
        target.Color = model.Color;
        target.Width = model.Width;
    };
    const QString description = curve->TexteInfo(activeFolioText(pick.host));
    return ObjectInfo{curveCursor(curve.part), tr("Courbe"), description}.withFormat(
        pick.host, *curve, curve->TexteInfo_MEF(), copyLine);
}

namespace {

/// Restyles a part of a cell of the table that holds it, as one undo step.
ObjectInfo cellPartFormat(ObjectInfo info, const Pick& pick, const CellHit& hit,
                          std::function<void(TTableau&, TCase&, const std::any&)> assign)
{
    // The format painter calls this after the finder has returned, when the pick and its picker
    // are gone. The host, the table and the position of the cell are therefore captured, and not
    // the pick or the hit.
    info.takeFormat = [&host = pick.host, table = hit.table, at = hit.cell->Pos,
                       assign](const std::any& model) {
        Edit edit(host, tr("Copier la mise en forme"));
        TTableau& changed = edit.change(*table);
        // The cell is looked up again by its position, in the table that the edit hands out for
        // writing. If none is there, nothing is assigned.
        if (TCase* cell = changed.CaseALaPos(at.X, at.Y))
            assign(changed, *cell, model);
        edit.commitIfChanged();
    };
    return info;
}

} // namespace

std::optional<ObjectInfo> cellTextInfo(const Pick& pick)
{
    const CellHit hit = pick.picker.ChercherZoneTexteCase();
    if (!hit)
        return {};
    const TZoneTexte& zone = hit.cell->ZText;
    ObjectInfo info{Cursor::ZONETEXTE, tr("Zone de texte"), hit.cell->TexteInfo()};
    info.format = TexteInfoPolice(zone.Police);
    info.object = &zone;
    // Has the kind of textZoneInfo(), so zones and cells can exchange formats as long as both
    // store a TZoneTexte.
    info.copy = zone;
    return cellPartFormat(std::move(info), pick, hit,
                          [](TTableau&, TCase& cell, const std::any& model) {
                              copyTextFormat(cell.ZText, std::any_cast<const TZoneTexte&>(model));
                              // Follows the copy of the font, since the text may take up another
                              // extent and must be placed anew in its cell.
                              cell.PositionnerTexte();
                          });
}

std::optional<ObjectInfo> cellBorderInfo(const Pick& pick)
{
    const CellHit hit = pick.picker.ChercherBordureTableau();
    if (!hit)
        return {};
    const TDessinDsT& border = hit.cell->Bordure[hit.side];
    // Carries the kind of a plain drawing and stores a TDessinDsT, so that a border can take its
    // style from a drawn line and the other way round.
    ObjectInfo info{Cursor::TABLEAU, tr("Dessin Dst"), hit.cell->TexteInfo()};
    info.format = TexteTraitStyle(border.Style);
    info.object = &border;
    info.copy = border;
    return cellPartFormat(std::move(info), pick, hit,
                          [side = hit.side](TTableau& table, TCase& cell, const std::any& model) {
                              // The side is captured by value, as the hit no longer exists when
                              // the style is applied. The change goes through ModifierCaseBordure,
                              // which receives the table as well as the cell.
                              const auto& style = std::any_cast<const TDessinDsT&>(model).Style;
                              ModifierCaseBordure(table, cell, side, style);
                          });
}

} // namespace quimbel
