/*
 * Writes folios to the line format and reads them back, section by section, each section being
 * found by its key. A single folio goes through `writeFolioSections` and `readFolioSections`; a
 * whole list goes through `writeFolios` and `readFolios`, which handle one numbered block per
 * folio and let `OwnFolioSections` add to it. The fields of a line have one order for both
 * directions, but the order of lines inside a section is repeated in the writer and the reader, so
 * change both together. The page is read first because the keys of the background symbols contain
 * the `Ordre` it holds.
 */
#include "core/model/folio/folio_file.h"

#include "core/model/symbol/symbol_file.h"

namespace quimbel {

namespace {

constexpr QStringView folioCountKey = u"#NombreFolio";
constexpr QStringView folioBlockKey = u"#Folio";
constexpr QStringView pageKey = u"#Autre";
constexpr QStringView titleTextsKey = u"#CartoucheTexte";
constexpr QStringView titleDrawingsKey = u"#CartoucheDessinDst";
constexpr QStringView titleLogosKey = u"#CartoucheLogo";
constexpr QStringView viewsKey = u"#VueFolio";
constexpr QStringView locksKey = u"#VerrouFolio";
constexpr QStringView revisionNamesKey = u"#InfoRevision";
constexpr QStringView cadBackgroundKey = u"#DxfDwgAP";
constexpr auto supportSettingsKey = "#SymboleSupportFolioRec";
constexpr auto supportSymbolKey = "#SymboleSupportFolioSym";

/// The first line of a folio.
template <typename Folio>
struct PageLine {
    // Const for writing and plain for reading, so that both directions use the one field order
    // below.
    Folio& folio;

    static void fields(auto& line, auto& self)
    {
        Folio& f = self.folio;
        line(f.DimPage, f.DimTravail, f.MargeH, f.MargeB, f.MargeD, f.MargeG, f.Modele, f.Ordre,
             f.Nom, f.DimFormat, f.Orientation, f.AutourHaut, f.AutourBas, f.AutourGauche,
             f.AutourDroit, f.Encadre, f.ModelePerso, f.Numero);
        line.reserved();
    }
};

// The key carries the folio's order from 0 and the slot from 1: order 2 and slot 0 give
// `#SymboleSupportFolioRec2_1`. Writer and reader must therefore see the same `Ordre`.
QString supportKey(const char* prefix, const TFolio& folio, int slot)
{
    return prefix + QString("%1_%2").arg(folio.Ordre).arg(slot + 1);
}

void writeTitleBlock(DocumentWriter& writer, const TFolio& folio)
{
    if (!folio.LCartoucheTex.empty())
        writer.records(titleTextsKey, folio.LCartoucheTex);

    // Points are left out, so the head is written only if another kind of drawing remains.
    const auto drawings = folio.LCartoucheDst.select(std::not_fn(&TDessinDsT::IsPoint));
    if (!drawings.empty())
        writer.head(titleDrawingsKey);
    for (const TDessinDsT* drawing : drawings)
        writer.line(*drawing);

    if (!folio.LCartoucheLog.empty())
        writer.records(titleLogosKey, folio.LCartoucheLog);
}

void writeViews(DocumentWriter& writer, const ViewHistory& views)
{
    writer.section(viewsKey, views.Index);
    writer.line(views.Act);
    for (const TVue& view : views.Old)
        writer.line(view);
}

void readPage(const Section& section, TFolio& folio)
{
    PageLine<TFolio> page{folio};
    section[0].read(page);
    section[1].read(folio.CH);
    section[2].read(folio.CG);
    // Computing the rulers from the values just read can throw; the error is passed on as a
    // failure of the page line.
    try {
        folio.CalculerCadreRepere();
    } catch (const Error& overflow) {
        section[0].reader().fail(overflow.message());
    }
}

void readViews(const Section& section, ViewHistory& views)
{
    section[0].read(views.Index);
    // At most 3, the size of `Old`: a stored 7 becomes 3 and a stored -1 becomes 0.
    views.Index = std::clamp(views.Index, 0, int(views.Old.size()));
    int line = 1;
    for (TVue* view : {&views.Act, &views.Old[0], &views.Old[1], &views.Old[2]}) {
        section[line++].read(*view);
        // Written as a negation so that NaN is caught along with zero and negative zooms; each
        // falls back to 1.
        if (!(view->Zoom > 0))
            view->Zoom = TVue().Zoom;
    }
}

void readSupports(const Block& block, TFolio& folio)
{
    for (int slot = 0; slot < std::ssize(folio.SymboleSupport); ++slot) {
        TSymboleSupport& support = folio.SymboleSupport[slot];
        block.LireSection(supportKey(supportSettingsKey, folio, slot)).read(support);
        // A slot without a symbol record keeps the symbol it has.
        if (const auto record = block.ExtraireSection(supportKey(supportSymbolKey, folio, slot)))
            support.Symbole = readSymbol(*record);
    }
}

void writeFolioBlock(DocumentWriter& writer, const TFolio& folio, const OwnFolioSections& own)
{
    writer.head(folioBlockKey, folio.Ordre);
    writeSheetSections(writer, folio);
    if (own.write)
        own.write(writer, folio);
    writeBackgroundSections(writer, folio);
    writer.end();
}

} // namespace

void writeFolioSections(DocumentWriter& writer, const TFolio& folio)
{
    writeSheetSections(writer, folio);
    writeBackgroundSections(writer, folio);
}

void writeSheetSections(DocumentWriter& writer, const TFolio& folio)
{
    writer.section(pageKey, PageLine<const TFolio>{folio});
    writer.line(folio.CH);
    writer.line(folio.CG);
    writeTitleBlock(writer, folio);
    writeViews(writer, folio.Vue);
    writer.section(locksKey, folio.Verrou);
}

void writeBackgroundSections(DocumentWriter& writer, const TFolio& folio)
{
    writer.section(revisionNamesKey, folio.InfoRevision);
    writer.section(cadBackgroundKey, folio.DxfDwgAP);
    // Empty slots are written too, so each folio gives three pairs of sections.
    for (int slot = 0; slot < std::ssize(folio.SymboleSupport); ++slot) {
        writer.section(supportKey(supportSettingsKey, folio, slot), folio.SymboleSupport[slot]);
        writer.head(supportKey(supportSymbolKey, folio, slot));
        writeSymbol(writer, folio.SymboleSupport[slot].Symbole);
    }
}

void readFolioSections(const Block& block, TFolio& folio)
{
    if (const Section page = block.LireSection(pageKey))
        readPage(page, folio);
    block.LireSection(titleTextsKey).readAll(folio.LCartoucheTex);
    block.LireSection(titleDrawingsKey).readAll(folio.LCartoucheDst);
    block.LireSection(titleLogosKey).readAll(folio.LCartoucheLog);
    if (const Section views = block.LireSection(viewsKey))
        readViews(views, folio.Vue);
    block.LireSection(locksKey).read(folio.Verrou);
    block.LireSection(revisionNamesKey).read(folio.InfoRevision);
    block.LireSection(cadBackgroundKey).read(folio.DxfDwgAP);
    readSupports(block, folio);
    // Comes last because `SetOrdre` also takes along the title block and the background symbols,
    // which the steps above have filled.
    folio.SetOrdre(folio.Ordre);
}

void writeFolios(DocumentWriter& writer, const TListFolio& folios, const OwnFolioSections& own)
{
    if (folios.size() == 0)
        return;
    writer.section(folioCountKey, folios.size());
    for (int index = 0; index < folios.size(); ++index) {
        // The block head, the page line and the symbol keys all take `Ordre`, so it must equal the
        // rank in the list. A folio at index 1 with order 4 is written from a renumbered copy, and
        // the list itself stays unchanged.
        if (folios[index].Ordre == index) {
            writeFolioBlock(writer, folios[index], own);
        } else {
            const std::unique_ptr<TFolio> renumbered = folios.copyOf(index);
            renumbered->SetOrdre(index);
            writeFolioBlock(writer, *renumbered, own);
        }
    }
}

void readFolios(const Block& document, int majorVersion, TListFolio& folios,
                const OwnFolioSections& own)
{
    int count = 0;
    const Section counted = document.LireSection(folioCountKey);
    counted.read(count);
    const auto blocks = majorVersion > 1 ? document.nestingBlocks(folioBlockKey, count)
                                         : document.numberedBlocks(folioBlockKey, count);
    // Checked on the blocks found, before the first folio is appended.
    if (std::ssize(blocks) > maxFolioCount)
        counted[0].reader().fail(
            tr("Le nombre de folio est limité: Maximum: %1.").arg(maxFolioCount));
    for (const NumberedBlock& numbered : blocks) {
        TFolio& folio = folios.appendDefault();
        readFolioSections(numbered.block, folio);
        if (own.read)
            own.read(numbered.block, folio);
    }
    // Waits until all blocks are read, since `supportKey` needs the `Ordre` stored in each page
    // line.
    folios.InitOrdreFolio();
}

} // namespace quimbel
