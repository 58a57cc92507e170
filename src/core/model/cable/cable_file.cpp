/*
 * Writes a cable definition as sections of lines and reads it back. The two line functions serve
 * both directions, with a SectionWriter or a SectionReader as `line`, so the order of their calls
 * and arguments is the file format itself. Lire appends to the cores and products without clearing
 * them, so it expects a fresh definition.
 */
#include "core/foundation/line_format/section_lines.h"
#include "core/model/cable/cable_definition.h"

namespace quimbel {

namespace {

constexpr QStringView cableSettingsKey = u"#Autre";
constexpr QStringView cableCoresKey = u"#BrinCable";
constexpr QStringView cableProductsKey = u"#RefNewBaseData";
constexpr QStringView oldCableProductsKey = u"#RefBaseData";

/// Far more than any cable has. Each core of a fan is drawn, so a damaged count must not pass.
constexpr int maxFanCores = 10000;

void cableSettingsLines(auto& cable, auto&& line)
{
    auto& frame = cable.Cadre;
    auto& fan = cable.Dimension;
    line(0, cable.Folio, cable.A1, cable.A2, cable.A3, cable.A4);
    line(0, cable.Trait);
    line(1, frame.Taille, frame.Orientation, frame.Visible, frame.TailleAuto, cable.TypeDefCable,
         cable.Extremite);
    line(1, fan.NbBrin, fan.PosCable, fan.A, fan.B, fan.C, fan.D);

    const auto textLine = [&line](auto& text) {
        line(1, text.Text, text.Pos, text.Visible, text.AlignH, text.Police);
    };
    textLine(cable.Repere);
    for (auto& field : cable.Champ)
        textLine(field);
}

void coreSettingsLines(auto& cores, auto&& line)
{
    line(0, cores.Notation);
    line(0, cores.Police);
    line(2, cores.Visible, cores.Option_TexteSurEllipse);
}

} // namespace

void TDefCable::Ecrire(DocumentWriter& out) const
{
    out.head(cableSettingsKey);
    cableSettingsLines(*this, SectionWriter{out});
    // The names, font and visibility of the cores go out only along with cores. Without any, Lire
    // finds no section and leaves Brin as it was.
    if (!LBrinC.empty()) {
        out.head(cableCoresKey);
        coreSettingsLines(Brin, SectionWriter{out});
        for (const TBrinCable& core : LBrinC)
            out.line(core);
    }
    if (!LPd.empty())
        out.records(cableProductsKey, LPd);
    out.end();
}

void TDefCable::Lire(const Block& block)
{
    if (const Section settings = block.LireSection(cableSettingsKey)) {
        // Counted from 0 in cableSettingsLines: folio and points, line style, frame, fan. A line
        // put in before the fan has to change this index.
        constexpr int fanLine = 3;
        cableSettingsLines(*this, SectionReader(settings));
        if (Dimension.NbBrin < 0 || Dimension.NbBrin > maxFanCores)
            settings[fanLine].reader().fail(tr("Nombre de brins non valide"));
    }
    if (const Section cores = block.LireSection(cableCoresKey)) {
        // The reader is kept in a variable because it holds its place: after the three settings
        // lines, each remaining line is one core.
        SectionReader reader(cores);
        coreSettingsLines(Brin, reader);
        while (!reader.atEnd())
            reader(0, LBrinC.emplace_back());
    }
    block.LireSection(cableProductsKey).readAll(LPd);
    // Products under this key are read but never written; they join LPd and go out under the other
    // key at the next save. Entries whose state is not correct are dropped.
    for (const Line& line : block.LireSection(oldCableProductsKey)) {
        TNewProduitData product;
        line.reader().optional(product.Classe, product.Code);
        if (product.StateIsCorrect())
            LPd.push_back(product);
    }
}

} // namespace quimbel
