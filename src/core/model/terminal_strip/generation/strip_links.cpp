/*
 * Draws the short wires that leave both ends of a strip's levels, with their numbers and equipment
 * texts. AjouterLiaisons hands each terminal and level to a LinkWriter, which computes the far
 * ends once and derives wires, cable points and numbers from them. Without analysed terminals the
 * writer is in manual mode and takes names from the strip alone. ChercherTexteMaterielConnecte
 * follows the nets from a terminal symbol to a destination pin. Results are appended to the
 * schematic's lists, and cable points to the caller's vector.
 */
#include "core/model/terminal_strip/generation/strip_links.h"

#include "core/foundation/geometry/transform.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/text/translate.h"
#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/generation/terminal_analysis.h"
#include "core/model/terminal_strip/terminal_strip.h"
#include "core/model/wiring/nets/net_search.h"
#include "core/model/wiring/nets/terminal_destination.h"
#include "core/model/wiring/wires/symbol_wires.h"

namespace quimbel {
namespace {

constexpr int fieldTextCode = 21;
constexpr int verticalTextAngle = 90;
constexpr int unalignedTextShift = 1000;

QString notFound()
{
    return tr("[Non trouvé]");
}

QString undefined()
{
    return tr("[Non défini]");
}

/// Draws the links of one strip, level after level.
class LinkWriter {
public:
    // Keeps references to its arguments, so all of them must outlive the writer.
    LinkWriter(TSchema& schema, const TBornier& strip, const StripGenerationSettings& settings,
               const LinkSources& sources)
        : schema_(schema), strip_(strip), settings_(settings), links_(settings.links),
          sources_(sources), horizontal_(strip.OrientHV == TOrientationHV::Hori),
          separator_(settings.separatorText())
    {
    }

    // `index` counts terminals from 0, while `level` counts from 1 and is used as it is to index
    // the arrays of levels.
    void level(int index, int level)
    {
        const TBorne& terminal = strip_.LBorne[index];
        const TGenBorneFR* analysed = analysedTerminal(index);
        // Leaving here skips everything for a reserved level: wires, cable point, number and
        // texts. The type is known only from the analysed record, so a terminal without one is
        // drawn.
        if (settings_.autoStrips.reserveAbsentLevels && analysed &&
            analysed->TypeEtage[level] == TTypeEtage::teReserve)
            return;
        const TEtageBorne& deck = terminal.Etage[level];
        // The links leave across the strip, in opposite directions. For a horizontal strip with
        // length 500, A1 at (1000, 2000) and A2 at (1000, 2400), they end at (1000, 1500) and
        // (1000, 2900).
        const TPoint far1 = horizontal_ ? TPoint{deck.A1.X, deck.A1.Y - links_.length}
                                        : TPoint{deck.A1.X - links_.length, deck.A1.Y};
        const TPoint far2 = horizontal_ ? TPoint{deck.A2.X, deck.A2.Y + links_.length}
                                        : TPoint{deck.A2.X + links_.length, deck.A2.Y};
        if (links_.firstSide) {
            addWire(deck.A1, far1, deck);
            // A level gives at most one cable point, and only if the side that carries it is
            // drawn. Along the strip the point uses A2.X when horizontal and A1.Y when vertical,
            // on either side, so changing sides moves it only across the strip.
            if (!sources_.cablePointsSecondSide)
                addCablePoint(horizontal_ ? TPoint{deck.A2.X, far1.Y} : far1, deck);
        }
        if (links_.secondSide) {
            addWire(deck.A2, far2, deck);
            if (sources_.cablePointsSecondSide)
                addCablePoint(horizontal_ ? far2 : TPoint{far2.X, deck.A1.Y}, deck);
        }
        // Without its analysed record, a terminal of the automatic mode has nothing to show.
        if (links_.numbered() && (analysed || manual())) {
            const QString text = labelOf(terminal, analysed, level);
            if (links_.secondSide && links_.numberSecondSide)
                addNumber(MilieuDeuxPoints(deck.A2, far2), text);
            if (links_.firstSide && links_.numberFirstSide)
                addNumber(MilieuDeuxPoints(deck.A1, far1), text);
        }
        // Unlike the numbers, these texts need no analysed record, only the automatic mode, since
        // the search starts from the symbol name held by the level.
        if (links_.fieldTexts() && !manual())
            addFieldTexts(terminal, level, deck);
    }

private:
    bool manual() const { return sources_.analysed == nullptr; }

    // Records are matched by position. Terminals past the end of the analysed list get null, and
    // level() then leaves them unnumbered.
    const TGenBorneFR* analysedTerminal(int index) const
    {
        if (!sources_.analysed || index >= sources_.analysed->size())
            return nullptr;
        return &sources_.analysed->items()[index];
    }

    // An empty result is still drawn, as a number without text, because level() does not test it.
    QString labelOf(const TBorne& terminal, const TGenBorneFR* analysed, int level) const
    {
        if (!analysed) {
            // The manual mode reads no net: its potentials are announced, and left empty.
            return links_.label == LinkLabel::potentialNumber
                       ? QString()
                       : terminal.NomEtage(level, separator_);
        }
        if (links_.label == LinkLabel::potentialNumber)
            return analysed->Etage[level].Potentiel;
        return analysed->NomEtageBorne(level, separator_).value_or(QString());
    }

    void addWire(TPoint from, TPoint to, const TEtageBorne& deck)
    {
        // A cable takes its type from the settings, whatever is wired to the level; only
        // conductors look at the level's symbol.
        if (links_.kind == LinkKind::cable) {
            schema_.ListF.push_back(
                TFilBus(from, to, strip_.Folio, links_.cable, TTipeCableFil::cable));
            return;
        }
        schema_.ListF.push_back(TFilBus(from, to, strip_.Folio, conductorType(deck)));
    }

    /// The type of the conductor already wired to the level's symbol, when that is asked for.
    TCaracFil conductorType(const TEtageBorne& deck) const
    {
        // The conductor of the settings is the fallback at each step: option off, no analysis,
        // unknown symbol, symbol outside the selected folios, or no wire on it. When several wires
        // touch the symbol, the first one found decides.
        if (!links_.takeConnectedType || !sources_.analysis)
            return links_.conductor;
        const TSymbole* symbol = sources_.analysis->validSymbols.value(deck.InfoGen.SymboleBorne);
        if (!symbol || !settings_.autoStrips.folios.contains(symbol->Folio))
            return links_.conductor;
        const Wires wires = ChercherFilSurSymbole(std::as_const(schema_.ListF), *symbol);
        return wires.empty() ? links_.conductor : wires.front()->CaracFil();
    }

    void addCablePoint(TPoint point, const TEtageBorne& deck)
    {
        if (sources_.cablePoints) {
            sources_.cablePoints->push_back(
                {strip_.name(), strip_.Folio, point, deck.InfoGen.SymboleBorne});
        }
    }

    void addNumber(TPoint at, const QString& text)
    {
        TPolice font = links_.font;
        TSens side = TSens::haut;
        // Links of a horizontal strip run vertically, so their numbers are turned to follow them.
        // For a vertical strip the angle of the settings' font is kept.
        if (horizontal_) {
            font.Angle = verticalTextAngle;
            side = TSens::gauche;
        }
        schema_.ListN.push_back(TNumero(at, strip_.Folio, text, side, font));
    }

    // Two sides need care: the first of a vertical strip and the second of a horizontal one. There
    // the text is either right-aligned at the distance or left-aligned 1000 further out. On a
    // vertical strip with A1.X at 5000 and a distance of 200, X is 4800 when aligned and 3800 when
    // not.
    void addFieldTexts(const TBorne& terminal, int level, const TEtageBorne& deck)
    {
        const int height = links_.font.Haut;
        const int distance = links_.textDistance;
        if (links_.fieldFirstSide) {
            const TPoint at =
                horizontal_ ? TPoint{deck.A1.X - height, deck.A1.Y - distance}
                : links_.textAligned
                    ? TPoint{deck.A1.X - distance, deck.A1.Y - height}
                    : TPoint{deck.A1.X - distance - unalignedTextShift, deck.A1.Y - height};
            const bool rightAligned = !horizontal_ && links_.textAligned;
            addFieldText(terminal, level, deck, true, at, rightAligned);
        }
        if (links_.fieldSecondSide) {
            TPoint at = horizontal_ ? TPoint{deck.A2.X - height, deck.A2.Y + distance}
                                    : TPoint{deck.A2.X + distance, deck.A2.Y - height};
            if (horizontal_ && !links_.textAligned)
                at.Y += unalignedTextShift;
            const bool rightAligned = horizontal_ && links_.textAligned;
            addFieldText(terminal, level, deck, false, at, rightAligned);
        }
    }

    void addFieldText(const TBorne& terminal, int level, const TEtageBorne& deck, bool inside,
                      TPoint at, bool rightAligned)
    {
        ConnectedEquipment found{.text = undefined()};
        // With prefill off the text stays "[Non défini]", so excludeUndefined then drops it. "[Non
        // trouvé]" is a different text and is kept.
        if (links_.prefill) {
            found = ChercherTexteMaterielConnecte(schema_, sources_, links_,
                                                  deck.InfoGen.SymboleBorne, inside);
        }
        if (links_.excludeUndefined && found.text == undefined())
            return;
        TPolice font = links_.font;
        font.Angle = horizontal_ ? verticalTextAngle : 0;
        // The reference is to the element stored in the list, so the field code set below reaches
        // the schematic and not a copy.
        TTexte& text = schema_.ListT.push_back(
            TTexte(strip_.Folio, at, found.text, {}, rightAligned ? alignRight : alignLeft, font));
        text.IndexChamp = fieldTextCode;
        journal().Texte(tr("Borne ") + terminal.TexteInfo_TexteChamp21(level) + ": " + found.text +
                        ": " + found.reason);
    }

    TSchema& schema_;
    const TBornier& strip_;
    const StripGenerationSettings& settings_;
    const StripLinks& links_;
    const LinkSources& sources_;
    bool horizontal_;
    QString separator_;
};

} // namespace

ConnectedEquipment ChercherTexteMaterielConnecte(const TSchema& schema, const LinkSources& sources,
                                                 const StripLinks& links,
                                                 const QString& terminalSymbol, bool inside)
{
    // This exit and the next leave the reason empty; it is filled only once the destination search
    // has run.
    const TSymbole* terminal =
        sources.analysis ? sources.analysis->validSymbols.value(terminalSymbol) : nullptr;
    if (!terminal || !sources.nets)
        return {.text = notFound()};
    const NetSearch::TerminalLinks reached = sources.nets->ChercherBrocheRelieA(*terminal);
    if (reached.pins.empty())
        return {.text = undefined()};

    // Used when the caller gives no filter, with Used false by default. It is a named local so
    // that the reference below stays valid for the whole call.
    const LinkFilter noFilter;
    const LinkFilter& filter = sources.filter ? *sources.filter : noFilter;
    const Destination destination =
        ChercherBrocheChampTexte21(schema, reached.pins,
                                   {.IntPlatine = inside,
                                    .UseFiltre = filter.Used,
                                    .FiltreOui = filter.SLOui,
                                    .FiltreSauf = filter.SLSauf,
                                    .passThrough = links.fieldParts[2]});
    if (!destination.pin)
        return {.text = undefined(), .reason = destination.info};
    // Stays empty unless the fourth part is asked for and the net carries a number.
    const QString potential =
        links.fieldParts[3] && reached.Numero ? reached.Numero->Text : QString();
    const PinDescription parts{links.fieldParts[0], links.fieldParts[1], links.fieldParts[2],
                               potential, links.fieldSeparator};
    return {.text = destination.pin->TexteInfo(schema, parts),
            .reason = destination.info,
            .symbol = destination.pin->SAu,
            .pin = destination.pin->Bro ? destination.pin->Bro->Num : QString()};
}

// Reserves an upper bound, since reserved levels are skipped later. With both sides drawn, one
// side numbered and 40 levels, it makes room for 80 wires and 40 numbers, plus 40 cable points if
// they are wanted.
void reserveLinks(TSchema& schema, const StripLinks& links, int levels, const LinkSources& sources)
{
    const int sides = int(links.firstSide) + int(links.secondSide);
    schema.ListF.reserve(schema.ListF.size() + sides * levels);
    if (links.numbered()) {
        const int numbers = int(links.firstSide && links.numberFirstSide) +
                            int(links.secondSide && links.numberSecondSide);
        schema.ListN.reserve(schema.ListN.size() + numbers * levels);
    }
    if (sources.cablePoints)
        sources.cablePoints->reserve(sources.cablePoints->size() + std::size_t(levels));
}

// The wires copy the A1 and A2 coordinates as they stand, so the strip must already be in its
// final place. Nothing checks for existing links: a second call for the same strip would draw them
// twice.
void AjouterLiaisons(TSchema& schema, const TBornier& strip,
                     const StripGenerationSettings& settings, const LinkSources& sources)
{
    LinkWriter writer(schema, strip, settings, sources);
    for (int index = 0; index < strip.LBorne.size(); ++index) {
        for (int level = 1; level <= strip.LBorne[index].NbEtage(); ++level)
            writer.level(index, level);
    }
}

} // namespace quimbel
