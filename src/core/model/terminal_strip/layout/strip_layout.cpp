/*
 * Lays out a strip from its dimensions and answers questions on its lengths and on whether it can
 * be split. `Generer` rebuilds a `pbFR` strip from nothing: fonts and end terminals first, then
 * the name, header, blocks and levels through `StripLayout`, and last the level signs, which need
 * the level ends just computed. Other strips are merely moved. Positions are worked out along and
 * across the strip and turned into X and Y by `StripAxes`, so one set of formulas mostly serves
 * both orientations.
 */
#include "core/model/terminal_strip/layout/strip_layout.h"

#include "core/model/terminal_strip/editing/strip_editing.h"
#include "core/model/terminal_strip/layout/level_signs.h"
#include "core/model/terminal_strip/layout/strip_axes.h"

namespace quimbel {

namespace {

/// Between a position text and the edges of its level.
constexpr int positionInset = 50;

/// The terminals of one block, by index.
struct TerminalRun {
    // Both ends are included, so the default values describe an empty run.
    int first = 0;
    int last = -1;
};

/// A block always takes one terminal, however small the limit.
std::vector<TerminalRun> splitIntoBlocks(const TBornier& strip)
{
    // An unsplit strip without terminals still gives one run, from 0 to -1; a split one gives
    // none.
    if (!strip.IsFractionnerBloc())
        return {{0, strip.LBorne.size() - 1}};

    std::vector<TerminalRun> blocks;
    int filled = 0;
    for (int index = 0; index < strip.LBorne.size(); ++index) {
        // The limit counts either terminals or levels. With a limit of 4 and terminals of 2, 2 and
        // 3 levels, counting levels puts the third in a second block, as 4 + 3 exceeds 4; counting
        // terminals keeps them together.
        const int room = strip.IsFractionnerMaxBorne() ? 1 : strip.LBorne[index].NbEtage();
        if (blocks.empty() || filled + room > strip.Dim.Fractionner.NbBorne) {
            blocks.push_back({.first = index});
            filled = 0;
        }
        blocks.back().last = index;
        filled += room;
    }
    return blocks;
}

class StripLayout {
public:
    explicit StripLayout(TBornier& strip)
        : strip_(strip), at_(strip), pitch_(strip.Dim.Borne.h1), depth_(strip.Dim.Borne.v1),
          screw_(strip.screwOffset())
    {
    }

    void run()
    {
        placeName();
        drawHeader();
        TDimBornier::Splitting& splitting = strip_.Dim.Fractionner;
        int block = 0;
        for (const TerminalRun run : splitIntoBlocks(strip_)) {
            // The origin lies on the axis of the first block, and each further block is shifted
            // across by `EntreAxe`. With a depth of 4000 and an `EntreAxe` of 6000, the blocks
            // start at -2000 and 4000, each at the same distance along the strip.
            const std::int64_t shift = std::int64_t{splitting.EntreAxe} * block;
            const TPoint corner = strip_.Origine + at_(LongueurEnTete(strip_), shift - depth_ / 2);
            drawBlock(run, corner);
            // The shift above uses the rank from 0; the terminals record it from 1.
            placeTerminals(run, corner, ++block);
        }
        // Written back when the limit counts terminals; otherwise `NbBloc` keeps its value.
        if (strip_.IsFractionnerBloc() && strip_.IsFractionnerMaxBorne())
            splitting.NbBloc = block;
    }

private:
    void placeName()
    {
        TTexte& name = strip_.Nom;
        const std::int64_t length = strip_.Dim.EnTete.h1;
        const int height = name.Police.Haut;
        name.AlignH = alignCentre;
        // The subtraction of half the text height centres the name: a height of 200 in a header of
        // 1000 starts at 400. On a horizontal strip, a name neither horizontal nor vertical keeps
        // its position.
        if (!at_.horizontal)
            name.Pos = strip_.Origine + at_((length - height) / 2, 0);
        else if (name.IsHorizontal())
            name.Pos = strip_.Origine + at_(length / 2, -(height / 2));
        else if (name.IsVertical())
            name.Pos = strip_.Origine + at_(length / 2 - height / 2, 0);
    }

    void drawHeader()
    {
        const TDimBornier::Header& header = strip_.Dim.EnTete;
        const auto add = [&](TDessinSansTexte kind, TPoint from, TPoint to) {
            strip_.LDstEnt.emplace_back(strip_.Folio, kind, strip_.Origine + from,
                                        strip_.Origine + to, header.Trait);
        };
        // Changes which corner is given first, not the area covered, since the box is symmetric
        // about the axis.
        const int firstSide = at_.horizontal ? 1 : -1;
        const int edge = firstSide * (header.v1 / 2);
        const int lead = firstSide * (header.v2 / 2);
        add(strip_.Option.FormeDst, at_(0, edge), at_(header.h1, -edge));
        // Two lines join the header box to the first block, over the length `h2`.
        for (const int across : {lead, -lead})
            add(TDessinSansTexte::dst_lign, at_(header.h1, across),
                at_(LongueurEnTete(strip_), across));
    }

    void drawBlock(TerminalRun run, TPoint corner)
    {
        const int length = LongueurBorne(strip_, run.first, run.last);
        if (strip_.IsVisVisible()) {
            // With screws shown, the outline below is wider than the body, so the body's two edges
            // get lines of their own.
            for (const std::int64_t edge : {std::int64_t{0}, depth_})
                draw(TDessinSansTexte::dst_lign, corner + at_(0, edge), corner + at_(length, edge));
        }
        TPoint from = corner + at_(0, -screw_);
        const TPoint width = at_(0, depth_ + 2 * screw_);
        draw(strip_.Option.FormeDst, from, from + width + at_(length, 0));
        // One separator after each terminal but the last, whose end is the outline itself. Levels
        // of the same terminal are not separated.
        for (int index = run.first; index < run.last; ++index) {
            from += at_(LongueurBorne(strip_, index, index), 0);
            draw(TDessinSansTexte::dst_lign, from, from + width);
        }
    }

    void placeTerminals(TerminalRun run, TPoint corner, int block)
    {
        // Carries on from one terminal to the next, a pitch for each level, so the levels fill the
        // length that `drawBlock` outlined.
        TPoint levelEnd = corner;
        for (int index = run.first; index <= run.last; ++index) {
            TBorne& terminal = strip_.LBorne[index];
            terminal.Situation.Bloc = block;
            // The names must be up to date before the levels that show them are placed.
            if (strip_.IsNommageEtageAuto())
                terminal.NommerLesEtages();
            for (TEtageBorne& level : terminal.levels()) {
                levelEnd += at_(pitch_, 0);
                placeLevel(terminal, level, levelEnd);
            }
        }
    }

    /// `end` is the corner where the level ends, on the side of `A1`; offsets run from there.
    void placeLevel(const TBorne& terminal, TEtageBorne& level, TPoint end)
    {
        level.NumBorne.Pos = end + numberOffset(terminal.Numero.Police);
        level.PosBorne.Pos = end + positionOffset(terminal);
        const TPoint middle = end - at_(pitch_ / 2, 0);
        level.A1 = middle + at_(0, -screw_);
        level.A2 = middle + at_(0, depth_ + screw_);
        if (strip_.IsVisVisible()) {
            // The screws sit half a pitch outside the body, one on each side.
            drawScrew(middle + at_(0, -(pitch_ / 2)));
            drawScrew(middle + at_(0, depth_ + pitch_ / 2));
        }
    }

    TPoint numberOffset(const TPolice& font) const
    {
        const std::int64_t spare = (pitch_ - font.Haut) / 2;
        // True for upright text on a horizontal strip and for turned text on a vertical one.
        const bool readsAlongTheAxis = at_.horizontal == (font.Angle == 0);
        if (readsAlongTheAxis)
            return at_(-(pitch_ / 2), (depth_ - font.Haut) / 2);
        // Both forms centre the text in the pitch and differ at most by rounding: a pitch of 600
        // and a height of 200 leave 200 spare, and each gives -400.
        return at_(at_.horizontal ? -spare - font.Haut : spare - pitch_, depth_ / 2);
    }

    TPoint positionOffset(const TBorne& terminal) const
    {
        const std::int64_t height = terminal.Position.Police.Haut;
        const bool upright = terminal.Position.Police.Angle == 0;
        // Turned text needs its height taken off as well: with a height of 150 it starts 200
        // before the level's end, against 50 when upright.
        if (at_.horizontal)
            return at_(-positionInset - (upright ? 0 : height), positionInset);
        if (upright)
            return at_(-height - positionInset, depth_ - positionInset);
        // Leaves the height of the number's font and two insets before the far edge: a depth of
        // 4000 and a height of 200 give 3700.
        return at_(-(pitch_ / 3), depth_ - terminal.Numero.Police.Haut - 2 * positionInset);
    }

    void drawScrew(TPoint centre)
    {
        // A pitch of 600 gives a circle of radius 180 and a slot of 180 by 60.
        const std::int64_t radius = 3 * pitch_ / 10;
        const TPoint head = at_(radius, radius);
        const TPoint slot = at_(radius / 2, 3 * pitch_ / 60);
        draw(TDessinSansTexte::dst_cerc, centre - head, centre + head);
        draw(TDessinSansTexte::dst_rect, centre - slot, centre + slot);
    }

    void draw(TDessinSansTexte kind, TPoint from, TPoint to)
    {
        strip_.LDstBor.emplace_back(strip_.Folio, kind, from, to, strip_.Dim.Borne.Trait);
    }

    TBornier& strip_;
    StripAxes at_;
    std::int64_t pitch_;
    std::int64_t depth_;
    std::int64_t screw_;
};

void rebuildDrawings(TBornier& strip, TBorneFinBornier ends)
{
    // The layout appends to both lists, so without this each rebuild would add a second set of
    // drawings.
    strip.LDstEnt.clear();
    strip.LDstBor.clear();
    ModifierPoliceNumero(strip);
    ModifierPolicePosition(strip);
    PositionnerAlignNumeroPosition(strip);
    AddBorneFin(strip, ends);
    // `StripLayout` reads the fonts and walks the terminals, so the calls that prepare them come
    // before it. A strip with neither orientation ends up with empty drawing lists.
    if (strip.OrientHV != TOrientationHV::niHniV) {
        StripLayout(strip).run();
        addLevelSigns(strip);
    }
}

} // namespace

void Generer(TBornier& strip, TPoint origin, int folio, TBorneFinBornier ends, bool showNumbers,
             bool showPositions)
{
    // The end terminals matter in this branch alone; the other leaves the existing drawings to
    // `Positionner`.
    if (strip.Option.Pays == TPaysBornier::pbFR) {
        strip.Origine = origin;
        rebuildDrawings(strip, ends);
    } else {
        strip.Positionner(origin);
    }
    strip.SetFolio(folio);
    SetNumeroVisible(strip, showNumbers);
    SetPositionVisible(strip, showPositions);
}

void Regenerer(TBornier& strip, bool showNumbers, bool showPositions)
{
    Generer(strip, strip.Origine, strip.Folio, {}, showNumbers, showPositions);
}

int LongueurEnTete(const TBornier& strip)
{
    return checkedAdd(strip.Dim.EnTete.h1, strip.Dim.EnTete.h2);
}

// Both indexes are included. Terminals of 1, 2 and 1 levels with a pitch of 600 measure 2400.
int LongueurBorne(const TBornier& strip, int firstIndex, int lastIndex)
{
    return checkedMul(strip.NbTotalEtage(firstIndex, lastIndex), strip.Dim.Borne.h1);
}

int LongueurTotale(const TBornier& strip)
{
    if (strip.Option.Pays != TPaysBornier::pbFR || strip.IsFractionnerFolio())
        return 0;
    if (!strip.IsFractionnerBloc())
        return checkedAdd(LongueurEnTete(strip), LongueurBorne(strip, 0, strip.LBorne.size() - 1));

    // Blocks lie side by side, so adding up their terminals would overstate the length; the extent
    // of the whole strip is measured instead.
    const TTaille box = strip.CalculerTaille();
    if (box.isNone() || strip.OrientHV == TOrientationHV::niHniV)
        return 0;
    return strip.OrientHV == TOrientationHV::Hori ? box.width() : box.height();
}

// True for a strip without terminals.
bool IsLiaisonAuPas(const TBornier& strip, double step)
{
    return std::ranges::all_of(
        strip.LBorne, [step](const TBorne& terminal) { return terminal.LiaisonAuPas(step); });
}

bool IsLiaisonAuPas(const TBornier& strip, TZoneUnite units)
{
    // The coarsest step is twice this one, so what lies on it lies on this one too.
    constexpr int metricStep = 200;
    constexpr int imperialStep = 127;
    return IsLiaisonAuPas(strip, units == TZoneUnite::zuMetrique ? metricStep : imperialStep);
}

SplitCheck FractionnerValide(const TBornier& strip, const TDimBornier& dimensions, int wireLength)
{
    if (!(dimensions.Fractionner.Mode & mfBloc))
        return {};

    // The free space between the bodies of two neighbouring blocks, screws deducted. An `EntreAxe`
    // of 6000, a depth of 4000 and a screw offset of 300 leave 1400.
    const std::int64_t gap = std::int64_t{dimensions.Fractionner.EntreAxe} - dimensions.Borne.v1 -
                             std::int64_t{2} * strip.screwOffset();
    if (gap <= 0)
        return {tr("Le fractionnement est impossible: \r\rLes bornes vont se chevaucher.\r"
                   "L'entree axe est insuffisant.")};
    // Wires from both blocks share the gap, and touching counts as overlapping: a gap of 1400
    // refuses a length of 700 and accepts 699.
    if (gap <= std::int64_t{2} * wireLength)
        return {tr("Le fractionnement est impossible: \r\rLes câbles vont se chevaucher.\r"
                   "L'entre axe est insuffisant, \rou les câbles trop long.")};
    return {};
}

} // namespace quimbel
