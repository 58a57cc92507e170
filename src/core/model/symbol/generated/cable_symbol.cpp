/*
 * Generates the drawing of a cable symbol from a set of options, and keeps the field offsets that
 * a dialog remembers. The builder draws the body facing left, turns it to the wanted direction,
 * and only then adds the comb and labels, whose positions already allow for that direction. In
 * wire mode the comb stays on the wires and the body slides along it; in comb mode the body stays
 * at the origin and the teeth are shifted instead. Fields come last, as they depend on the final
 * origin.
 */
#include "core/model/symbol/generated/cable_symbol.h"

#include "core/foundation/geometry/transform.h"
#include "core/foundation/settings/ini_file.h"
#include "core/model/symbol/operations/appearance.h"
#include "core/model/symbol/symbol.h"

#include <algorithm>

namespace quimbel {

namespace {

/// Draws one cable symbol. "Along" runs through the body toward the wires, "across" along the back
/// of the comb, where it is the sheet's X or Y.
class CableSymbolBuilder {
public:
    // In wire mode the origin moves across to the lowest wire coordinate. With a body facing left,
    // an origin at (500, 900) and wires from Y 200 on, it becomes (500, 200).
    CableSymbolBuilder(TSymbole& symbol, const TOptionSymboleCable& options)
        : symbol_(symbol), options_(options), origin_(options.Origine)
    {
        if (followsWires() && !options.LPoint.empty())
            origin_ +=
                across(checkedSub(acrossOf(options.LPoint.Taille().Min()), acrossOf(origin_)));
    }

    // The order matters: turning or sliding after drawComb() would carry the comb off its wires.
    void build()
    {
        symbol_.Divers.Special = TSpecialQH::sCable;
        symbol_.Origine = origin_;
        // drawBody() adds the origin's circle before any other arc, so this will be its index.
        const std::size_t circle = symbol_.LAr.size();
        drawBody();
        orientBody();
        if (followsWires())
            shiftBody();
        drawComb();
        addLabels();

        symbol_.setFolio(options_.Folio);
        // Done once everything is drawn, so that the forced colour replaces the black given to the
        // parts.
        if (options_.Trait.Couleur.Forcer)
            ModifierColor(symbol_, options_.Trait.Couleur.Color, SymbolParts{.Te = false});
        // The circle has followed the body when it slid, while `origin_` still marks the first
        // wire.
        symbol_.Origine = symbol_.LAr[circle].Pos;
        if (options_.DecalageChamps.Actif)
            placeFieldsAtOffsets();
        else
            stackFields();
    }

private:
    static constexpr int uprightAngle = 90;

    bool followsWires() const { return options_.ModeGeneration == TModeGenerationSC::mgListPt; }
    bool isUpright() const { return options_.Sens == TSens::haut || options_.Sens == TSens::bas; }
    // `Sens` is the way the body points, so the wires lie the opposite way.
    TPoint along(int distance) const { return -vectorToward(options_.Sens, distance); }
    TPoint across(int distance) const
    {
        return isUpright() ? TPoint{distance, 0} : TPoint{0, distance};
    }
    int acrossOf(TPoint point) const { return isUpright() ? point.X : point.Y; }

    TContour& addLine(TPoint from, TPoint to)
    {
        TContour& line = symbol_.LCo.emplace_back(from, to, clBlack);
        line.Width = options_.Trait.Width;
        return line;
    }

    void addCircle(TPoint centre)
    {
        TArc& circle = symbol_.LAr.emplace_back(centre, options_.Corps.Largeur / 2, 0, 360,
                                                options_.Trait.Width);
        circle.Trait.Color = clBlack;
        circle.Interieur.Color = clWhite;
    }

    /// Toward the left of the origin.
    void drawBody()
    {
        constexpr int spineThickness = 3;
        const TPoint halfWidth{0, options_.Corps.Largeur / 2};
        const TPoint end = origin_ - TPoint{options_.Corps.Longueur, 0};
        const bool cut = options_.Extremite == TExtremite::exCoupe;
        // The cut edge goes down five steps and right three. With a width of 500 the step is 100,
        // so the lower line has to start 300 further right to meet the end of the zigzag.
        const int step = options_.Corps.Largeur / 5;

        addCircle(origin_);
        addLine(origin_ - halfWidth, end - halfWidth);
        addLine(origin_ + halfWidth, end + halfWidth + TPoint{cut ? 3 * step : 0, 0});
        if (cut)
            drawCut(end - halfWidth, step);
        else
            addCircle(end);
        if (options_.Extremite == TExtremite::exRondFleche)
            drawArrow(end);
        addLine(origin_, origin_ + TPoint{options_.Peigne.A, 0}).Width =
            checkedMul(options_.Trait.Width, spineThickness);
    }

    void drawCut(TPoint top, int step)
    {
        const auto at = [&](int x, int y) { return top + TPoint{x * step, y * step}; };
        addLine(at(0, 0), at(1, 1));
        addLine(at(1, 2), at(1, 1));
        addLine(at(1, 2), at(2, 3));
        addLine(at(2, 4), at(2, 3));
        addLine(at(2, 4), at(3, 5));
    }

    void drawArrow(TPoint start)
    {
        constexpr int smallestHead = 100;
        // The four sizes give heads of 100, 200, 300 and 400.
        const int size = smallestHead * (int(options_.TailleFleche) + 1);
        const TPoint tip = start - TPoint{options_.Corps.Fleche, 0};
        addLine(tip, start);
        TZoneDessin& head = symbol_.LZo.emplace_back();
        head.Interieur.Style = TBrushStyle::bsSolid;
        head.LPt = {tip, tip + TPoint{size, -size / 2}, tip + TPoint{size, size / 2}};
    }

    // The body is drawn facing left, so that direction needs no change.
    void orientBody()
    {
        if (options_.Sens == TSens::haut) {
            symbol_.Miroir2D(origin_, false);
            symbol_.Tourner(origin_, 90);
        } else if (options_.Sens == TSens::bas) {
            symbol_.Tourner(origin_, 270);
        } else if (options_.Sens == TSens::droite) {
            symbol_.Miroir2D(origin_, true);
        }
    }

    /// Slides the body along the back of the comb, but not past the last wire.
    void shiftBody()
    {
        const TTaille wires = options_.LPoint.Taille();
        // With wires spread over 900 and an offset of 1200, the body slides by 900 and stops at
        // the last wire.
        const TPoint shift =
            across(std::min(options_.Decalage.Peigne, acrossOf(wires.Max() - wires.Min())));
        const auto move = [shift](auto& part) { part.Deplacer(shift); };
        std::ranges::for_each(symbol_.LCo, move);
        std::ranges::for_each(symbol_.LAr, move);
        std::ranges::for_each(symbol_.LZo, move);
    }

    /// Where a tooth leaves the back of the comb.
    TPoint toothRoot(int index) const
    {
        // In comb mode the offset is taken off each tooth: with a spacing of 300 and an offset of
        // 300, the teeth lie at -300, 0, 300 and so on, which puts the body level with the second.
        const int offset = followsWires() ? acrossOf(options_.LPoint[index] - origin_)
                                          : checkedSub(checkedMul(index, options_.Peigne.Ecart),
                                                       options_.Decalage.Peigne);
        return origin_ + along(options_.Peigne.A) + across(offset);
    }

    void drawComb()
    {
        const int teeth = followsWires() ? options_.LPoint.count() : options_.Peigne.NbBrin;
        TListPoint roots;
        for (int index = 0; index < teeth; ++index)
            roots.push_back(toothRoot(index));
        if (roots.empty())
            return;

        // The back runs between the extreme roots, so the wires may come in any order.
        addLine(roots.Taille().Min(), roots.Taille().Max());
        // A regular comb with teeth of no length is just its back.
        if (options_.Peigne.B == 0 && !followsWires())
            return;
        for (const TPoint root : roots)
            addLine(root, root + along(options_.Peigne.B));
    }

    void addLabels()
    {
        if (!options_.Texte.List)
            return;

        const QStringList& labels = *options_.Texte.List;
        // Comb mode writes as many labels as the list has, whatever the number of teeth.
        const int count = followsWires() ? options_.LPoint.count() : int(labels.size());
        TPolice font = options_.Texte.Police;
        if (isUpright())
            font.Angle = uprightAngle;
        // The label is moved across by its own height to sit beside the tooth, except in wire mode
        // with the body pointing up.
        const bool beforeTooth = !followsWires() || options_.Sens != TSens::haut;
        const TPoint offset = along(options_.Decalage.Texte) - across(beforeTooth ? font.Haut : 0);

        for (int index = 0; index < count; ++index) {
            // When there are more wires than labels, the rest stay bare, but with the body to the
            // right they show the "not found" text.
            if (index >= labels.size() && options_.Sens != TSens::droite)
                break;
            symbol_.LTe.emplace_back(0, toothRoot(index) + offset,
                                     labels.value(index, tr("[Non trouvé]")), QString(), alignLeft,
                                     font);
        }
        // Wires can come in any order, so the texts are put in the order in which they lie along
        // the comb.
        std::ranges::stable_sort(symbol_.LTe, {},
                                 [this](const TTexte& text) { return acrossOf(text.Pos); });
    }

    // Reads the symbol's origin, so build() has to set it first. Fields count from 1 and offsets
    // from 0.
    void placeFieldsAtOffsets()
    {
        for (int number = 1; number <= SymbolFields::count; ++number) {
            TChamp& field = symbol_.Champ[number];
            field.Pos = symbol_.Origine + options_.DecalageChamps.Valeur[number - 1];
            field.Police.Angle = isUpright() ? uprightAngle : 0;
        }
    }

    /// The name on the body, and the other visible fields beside it.
    void stackFields()
    {
        // Goes back from the origin over the body. `origin_` did not slide with the body, so wire
        // mode adds the offset here.
        const TPoint axis = origin_ - along(options_.Decalage.Champs) +
                            across(followsWires() ? options_.Decalage.Peigne : 0);
        const auto place = [&](TChamp& field, int offset) {
            field.Pos = axis + across(offset);
            if (isUpright())
                field.Police.Angle = uprightAngle;
        };

        // Half the text height back centres the name on the axis.
        place(symbol_.Champ[1], -symbol_.Champ[1].Police.Haut / 2);
        int offset = options_.Corps.Largeur / 2;
        // The others start at the body's edge and take up their own height; hidden ones leave no
        // gap. With a width of 400 and texts 200 high, the first two visible ones lie at 200 and
        // 400.
        for (int number = 2; number <= SymbolFields::count; ++number) {
            if (TChamp& field = symbol_.Champ[number]; field.Visible) {
                place(field, offset);
                offset = checkedAdd(offset, field.Police.Haut);
            }
        }
    }

    // Both belong to the caller and have to outlive the builder.
    TSymbole& symbol_;
    const TOptionSymboleCable& options_;
    TPoint origin_;
};

QString fieldOffsetsSection(const QString& dialogName)
{
    return dialogName + "-T8VDecal";
}

} // namespace

void DefinirSymboleCable(TSymbole& symbol, TOptionSymboleCable& options)
{
    if (options.InitChamps)
        symbol.InitChamps();
    if (options.ModeGeneration == TModeGenerationSC::mgPeigne) {
        // Five teeth spaced by 300 make a comb of 1200. The lowered offset is written back to the
        // caller's options.
        const int combLength = checkedMul(options.Peigne.NbBrin - 1, options.Peigne.Ecart);
        options.Decalage.Peigne = std::min(options.Decalage.Peigne, combLength);
    }
    CableSymbolBuilder(symbol, options).build();
}

// The inverse of placeFieldsAtOffsets(): what is read here puts the fields back at the same
// distances from the origin.
T8ValeurDecalage LirePosChampSymboleCable(const TSymbole& symbol)
{
    T8ValeurDecalage offsets;
    std::ranges::transform(symbol.Champ, offsets.begin(),
                           [&](const TChamp& field) { return field.Pos - symbol.Origine; });
    return offsets;
}

void SauverT8VDecal(const QString& dialogName, TCAOIniFile& ini, const T8ValeurDecalage& offsets)
{
    const QString section = fieldOffsetsSection(dialogName);
    // The keys run from X1 and Y1 to X8 and Y8, and ChargerT8VDecal has to use the same ones.
    for (int index = 0; index < int(offsets.size()); ++index) {
        ini.WriteInteger(section, u'X' + QString::number(index + 1), offsets[index].X);
        ini.WriteInteger(section, u'Y' + QString::number(index + 1), offsets[index].Y);
    }
}

T8ValeurDecalage ChargerT8VDecal(const QString& dialogName, const TCAOIniFile& ini)
{
    constexpr int defaultX = 1000;
    constexpr int defaultSpacing = 300;
    const QString section = fieldOffsetsSection(dialogName);
    T8ValeurDecalage offsets;
    for (int index = 0; index < int(offsets.size()); ++index) {
        const QString number = QString::number(index + 1);
        // A missing entry falls back to a column: field 1 at Y 0, field 2 at 300, field 8 at 2100.
        offsets[index] = {ini.ReadInteger(section, u'X' + number, defaultX),
                          ini.ReadInteger(section, u'Y' + number, index * defaultSpacing)};
    }
    return offsets;
}

} // namespace quimbel
