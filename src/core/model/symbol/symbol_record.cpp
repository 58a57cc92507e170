/*
 * Reads and writes one symbol as a record of sections, each under its own "#" key. Most single
 * lines are described once, by a generic layout that takes either a line reader or a line writer,
 * so the order of the calls in a layout is the order of the fields in the file. Reading looks up
 * each section by key and leaves the defaults where one is absent; writing goes through the
 * sections in a fixed order and closes the record. The drawing sections can also be read and
 * written on their own.
 */
#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_file.h"

namespace quimbel {

namespace {

namespace symbolKey {
constexpr QStringView general = u"#Autre";
constexpr QStringView simulation = u"#Sorvig";
constexpr QStringView crossReferences = u"#RefCroise";
constexpr QStringView contacts = u"#Contacts";
// This key is only read: the writer puts the products under the newer one alone.
constexpr QStringView oldProducts = u"#RefBaseData";
constexpr QStringView products = u"#RefNewBaseData";
constexpr QStringView maker = u"#RefConstructeur";
constexpr QStringView links = u"#LienInternet";
constexpr QStringView cabinetView = u"#VueArmoire";
constexpr QStringView version = u"#VersionSymbole";
constexpr QStringView author = u"#AuteurSymbole";
constexpr QStringView image = u"#ImageSVG";
} // namespace symbolKey

/// The sections of the drawing alone, in file order.
void forEachDrawingSection(auto& symbol, const auto& visit)
{
    // Each list has its own element type, so `visit` has to be generic. `symbol` may be const or
    // not, which lets reading and writing share the same keys and order.
    visit(u"#Contour", symbol.LCo);
    visit(u"#Arc", symbol.LAr);
    visit(u"#Bezier", symbol.LCb);
    visit(u"#ZoneDessin", symbol.LZo);
    visit(u"#FondUni", symbol.LFs);
    visit(u"#Broche", symbol.LBr);
    visit(u"#MDessin", symbol.LMd);
    visit(u"#TexteSym", symbol.LTe);
}

/// The sections that are nothing but a list, in file order.
void forEachPlainSection(auto& symbol, const auto& visit)
{
    forEachDrawingSection(symbol, visit);
    visit(u"#Porte", symbol.LPo);
}

// Each of these states one line, for reading and for writing. The texts that every copy of a
// library symbol repeats are read as shared.

constexpr auto miscellaneousLine = [](auto& line, auto& symbol) {
    auto& self = symbol.Divers;
    line(self.Prix, self.Fichier);
    line.shared(self.Commentaire);
    line.shared(self.Designator);
    line(self.AfficherNumeroBroche, self.AfficherNomBroche, self.AfficherBrocheAlim, symbol.Folio,
         self.PorteActive);
    // A size of 0 becomes the default size in both directions. The writer works on a const symbol
    // and cannot correct it in place, so it substitutes the value as it writes.
    if constexpr (isReading<decltype(line)>) {
        line(self.Taille);
        self.Taille = self.Taille != 0 ? self.Taille : TDivers::defaultSize;
    } else {
        line(self.Taille != 0 ? self.Taille : TDivers::defaultSize);
    }
    line(self.Special);
    line.optional(self.Orientation);
    line.reserved();
};

constexpr auto symbolFieldLine = [](auto& line, auto& self) {
    line(self.Text, self.Pos, self.Visible, self.AlignH, self.Police);
    line.reserved();
};

constexpr auto makerLine = [](auto& line, auto& self) {
    line.shared(self.Nom);
    line.shared(self.Ref1);
    line.shared(self.Ref2);
    line.writeOnly(self.Futur);
    line.reserved();
};

constexpr auto externalLinksLine = [](auto& line, auto& self) {
    // Looping over pointers lets the reader fill the members themselves instead of copies. The
    // order in the braces is the order in the file.
    for (auto* link : {&self.Internet1, &self.Internet2, &self.Fichier1, &self.Fichier2})
        line.shared(*link);
    line.reserved();
};

constexpr auto cabinetViewLine = [](auto& line, auto& self) {
    auto& source = self.SymboleSource;
    line(self.SymboleArmoire, self.APlacer, self.FondVisible, self.Rail.ID, self.Rail.DejaPlace,
         source.Folio, source.Fichier, source.Classe, source.Code, self.Dimension.Echelle);
    line.shared(self.Dimension.Taille);
    line(self.Dimension.Marge);
    line.reserved();
};

constexpr auto symbolVersionLine = [](auto& line, auto& self) {
    line(self.Exe_majeur, self.Exe_mineur);
    line.shared(self.Lib_nom);
    line(self.Lib_version);
    line.reserved();
};

constexpr auto authorLine = [](auto& line, auto& self) {
    for (auto* text : {&self.Nom, &self.Societe, &self.Date, &self.Version})
        line.shared(*text);
    line.reserved();
};

constexpr auto embeddedImageLine = [](auto& line, auto& self) {
    constexpr double thousandths = 1000;
    // The ratio is stored as whole thousandths: 1.7777 is written as 1778 and comes back as 1.778.
    // When reading, this first value is only a placeholder that the line then overwrites.
    int ratio = roundToInt(self.Prop_Ori * thousandths);
    line(self.Present, self.Pos, self.L, self.H, self.Visible, self.Prop_Garder, ratio,
         self.Fichier);
    if constexpr (isReading<decltype(line)>)
        self.Prop_Ori = ratio / thousandths;
    line.reserved();
};

void readLineAs(const auto& layout, const Line& line, auto& record)
{
    LineReader reader = line.reader();
    layout(reader, record);
}

void writeLineAs(const auto& layout, DocumentWriter& writer, const auto& record)
{
    writer.lineOf([&](LineWriter& line) { layout(line, record); });
}

// Appends one part for each line from `firstLine` on and keeps what the list already holds.
// Sections whose first line is a record of another type pass 1. The size test also keeps the
// reserved amount from falling below the present size.
template <typename Part>
void readParts(const Section& section, std::vector<Part>& parts, int firstLine = 0)
{
    if (section.size() > firstLine)
        parts.reserve(parts.size() + section.size() - firstLine);
    for (int index = firstLine; index < section.size(); ++index)
        section[index].read(parts.emplace_back());
}

void readGeneralSection(const Section& section, TSymbole& symbol)
{
    section[0].read(symbol.Origine);
    readLineAs(miscellaneousLine, section[1], symbol);
    for (int number = 1; number <= SymbolFields::count; ++number)
        readLineAs(symbolFieldLine, section[1 + number], symbol.Champ[number]);
}

// Products under the old key come first in the list, those under the new key after them. An old
// line gives its first two fields, empty where missing, and is dropped if the product they make is
// not correct.
void readProducts(const Block& record, TSymbole& symbol)
{
    for (const Line& line : record.LireSection(symbolKey::oldProducts)) {
        const QStringList fields = DecouperChamps(line.text());
        const TNewProduitData product{fields.value(0), fields.value(1)};
        if (product.StateIsCorrect())
            symbol.LPd.push_back(product);
    }
    readParts(record.LireSection(symbolKey::products), symbol.LPd);
}

void readEmbeddedImage(const Section& section, TImageSVG& image)
{
    readLineAs(embeddedImageLine, section[0], image);
    // The drawing's text is taken only if the first line says that an image is present. Line
    // breaks go between the lines and not after the last, so three lines give two breaks.
    for (int index = 1; image.Present && index < section.size(); ++index) {
        if (index > 1)
            image.SVG += u'\n';
        image.SVG += section[index].text();
    }
}

void writeEmbeddedImage(DocumentWriter& writer, const TImageSVG& image)
{
    writer.head(symbolKey::image);
    writeLineAs(embeddedImageLine, writer, image);
    // Carriage returns become line feeds and empty pieces are skipped, so "\r\n" counts as one
    // break and blank lines are not written. The work is done on a copy, which leaves the symbol's
    // own text as it was.
    for (QString& line :
         QString(image.SVG).replace(u'\r', u'\n').split(u'\n', Qt::SkipEmptyParts)) {
        // A text of the drawing must not be taken for the head of a section.
        if (EstLigneBalise(line))
            line.prepend(u' ');
        writer.rawLine(line);
    }
}

} // namespace

// Starts from a default symbol and overwrites only what the record has a section for, so a record
// that lacks some sections still gives a usable symbol.
TSymbole readSymbol(const Block& record)
{
    TSymbole symbol;
    const auto readOneLine = [&](QStringView key, const auto& layout, auto& value) {
        if (const Section section = record.LireSection(key))
            readLineAs(layout, section[0], value);
    };

    if (const Section section = record.LireSection(symbolKey::general))
        readGeneralSection(section, symbol);
    forEachPlainSection(
        symbol, [&](QStringView key, auto& parts) { readParts(record.LireSection(key), parts); });
    if (const Section section = record.LireSection(symbolKey::simulation)) {
        section[0].read(symbol.ChaineSorvig);
        readParts(section, symbol.LWi, 1);
    }
    if (const Section section = record.LireSection(symbolKey::crossReferences)) {
        section[0].read(symbol.RefCroise);
        readParts(section, symbol.LRe, 1);
    }
    readParts(record.LireSection(symbolKey::contacts), symbol.LCt);
    readProducts(record, symbol);
    readOneLine(symbolKey::maker, makerLine, symbol.RefConstr);
    readOneLine(symbolKey::links, externalLinksLine, symbol.LienExterne);
    if (const Section section = record.LireSection(symbolKey::cabinetView)) {
        // This section has two lines of different layout: the place of the view, written like a
        // symbol field, then the view itself.
        readLineAs(symbolFieldLine, section[0], symbol.VueArmoire.Localisation);
        readLineAs(cabinetViewLine, section[1], symbol.VueArmoire);
    }
    readOneLine(symbolKey::version, symbolVersionLine, symbol.Version);
    readOneLine(symbolKey::author, authorLine, symbol.AuteurS);
    if (const Section section = record.LireSection(symbolKey::image))
        readEmbeddedImage(section, symbol.ImageSVG);
    return symbol;
}

bool holdsSymbolRecord(const Block& lines)
{
    bool found = lines.LireSection(symbolKey::general) || lines.LireSection(symbolKey::image);
    // The blank symbol only supplies the keys of the list sections to the walk; its own empty
    // lists are not looked at. One section is enough for a yes, but sections such as the version
    // or the author do not count.
    const TSymbole blank;
    forEachPlainSection(
        blank, [&](QStringView key, const auto&) { found = found || lines.LireSection(key); });
    return found;
}

void writeSymbol(DocumentWriter& writer, const TSymbole& symbol)
{
    const auto writeParts = [&](QStringView key, const auto& parts) {
        // An empty list leaves no section at all, which reads back as an empty list.
        if (!parts.empty())
            writer.records(key, parts);
    };
    const auto writeOneLine = [&](QStringView key, const auto& layout, const auto& value) {
        writer.head(key);
        writeLineAs(layout, writer, value);
    };

    writer.section(symbolKey::general, symbol.Origine);
    writeLineAs(miscellaneousLine, writer, symbol);
    for (const TChamp& field : symbol.Champ)
        writeLineAs(symbolFieldLine, writer, field);
    forEachPlainSection(symbol, writeParts);
    if (!symbol.ChaineSorvig.isEmpty() || !symbol.LWi.empty())
        writer.section(symbolKey::simulation, symbol.ChaineSorvig);
    for (const TSorvig& parameter : symbol.LWi)
        writer.line(parameter);
    // Written even for a symbol without entries, because its first line holds the symbol's own
    // link data.
    writer.section(symbolKey::crossReferences, symbol.RefCroise);
    for (const TRefCroise& entry : symbol.LRe)
        writer.line(entry);
    writeParts(symbolKey::contacts, symbol.LCt);
    writeParts(symbolKey::products, symbol.LPd);
    writeOneLine(symbolKey::maker, makerLine, symbol.RefConstr);
    writeOneLine(symbolKey::links, externalLinksLine, symbol.LienExterne);
    writeOneLine(symbolKey::cabinetView, symbolFieldLine, symbol.VueArmoire.Localisation);
    // This is the second line of the section opened just above, so nothing may be written between
    // the two.
    writeLineAs(cabinetViewLine, writer, symbol.VueArmoire);
    writeOneLine(symbolKey::version, symbolVersionLine, symbol.Version);
    writeOneLine(symbolKey::author, authorLine, symbol.AuteurS);
    if (symbol.ImageSVG.Present)
        writeEmbeddedImage(writer, symbol.ImageSVG);
    writer.end();
}

// Unlike writeSymbol, this does not call end() on the writer, so that is left to the caller.
void writeDrawingSections(DocumentWriter& writer, const TSymbole& symbol)
{
    forEachDrawingSection(symbol, [&](QStringView key, const auto& parts) {
        if (!parts.empty())
            writer.records(key, parts);
    });
}

// The parts are added to those the symbol already has; pass one with empty lists to get the stored
// drawing alone.
void readDrawingSections(const Block& lines, TSymbole& symbol)
{
    forEachDrawingSection(symbol, [&](QStringView key, auto& parts) {
        if (const Section section = lines.LireSection(key))
            readParts(section, parts);
    });
}

} // namespace quimbel
