/*
 * Takes a PDF file already painted, adds navigation and document data with qpdf, and streams the
 * result to a device. finishPdf enters the named destinations, then links, bookmarks, information
 * and view mode, brings in another file's pages if asked, and ends in serialize, which applies
 * compression and protection. stackPdfPages instead merges several pages into one by drawing them
 * over each other. In the helpers, links[i] belongs to painted page i. A failure in qpdf becomes
 * an Error, while a device that does not take all the bytes gives false.
 */
#include "core/formats/pdf/pdf_finishing.h"

#include "core/formats/pdf/pdf_settings.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/text/translate.h"

#include <QFile>
#include <QSet>

#define POINTERHOLDER_TRANSITION 4 // qpdf's interface with std::shared_ptr only.
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

namespace quimbel {
namespace {

using PdfObject = QPDFObjectHandle;
using PdfPages = std::vector<QPDFPageObjectHelper>;

PdfObject pdfText(const QString& text)
{
    return PdfObject::newUnicodeString(text.toStdString());
}

PdfObject pdfLength(double points)
{
    return PdfObject::newReal(points, 2);
}

// PDF measures y upwards, while the given points and areas count down from the top of the page;
// subtracting them from this edge converts them. With the top at 842, y = 100 becomes 742.
double topOf(QPDFPageObjectHelper& page)
{
    return page.getMediaBox().getArrayAsRectangle().ury;
}

/// The viewer keeps its zoom.
PdfObject viewAt(QPDFPageObjectHelper& page, QPointF point)
{
    return PdfObject::newArray({page.getObjectHandle(), PdfObject::newName("/XYZ"),
                                pdfLength(point.x()), pdfLength(topOf(page) - point.y()),
                                PdfObject::newNull()});
}

// Returns the names really entered, so that addLinks can leave out links without a target. More
// entries in links than pages make pages.at throw, which finishPdf turns into an Error.
QSet<QString> addDestinations(QPDF& pdf, PdfPages& pages, std::span<const PdfPageLinks> links)
{
    QSet<QString> known;
    auto tree = QPDFNameTreeObjectHelper::newEmpty(pdf);
    for (std::size_t i = 0; i < links.size(); ++i) {
        for (const auto& [name, point] : links[i].destinations) {
            tree.insert(name.toStdString(), viewAt(pages.at(i), point));
            known.insert(name);
        }
    }
    if (!known.isEmpty())
        pdf.getRoot().replaceKey("/Names",
                                 PdfObject::newDictionary({{"/Dests", tree.getObjectHandle()}}));
    return known;
}

void addLinks(QPDF& pdf, QPDFPageObjectHelper& page, const PdfPageLinks& links,
              const QSet<QString>& known)
{
    const double top = topOf(page);
    const PdfObject zero = PdfObject::newInteger(0);
    std::vector<PdfObject> annotations;
    for (const auto& [destination, area] : links.links) {
        if (!known.contains(destination))
            continue;
        // The rectangle starts at its lower left corner, so bottom comes before top: with the page
        // top at 842, an area from 100 to 120 gives 722 and 742. The zero border keeps viewers
        // from drawing a frame.
        annotations.push_back(pdf.makeIndirectObject(PdfObject::newDictionary({
            {"/Type", PdfObject::newName("/Annot")},
            {"/Subtype", PdfObject::newName("/Link")},
            {"/Border", PdfObject::newArray(std::vector{zero, zero, zero})},
            {"/Rect", PdfObject::newArray(
                          std::vector{pdfLength(area.left()), pdfLength(top - area.bottom()),
                                      pdfLength(area.right()), pdfLength(top - area.top())})},
            {"/Dest", pdfText(destination)},
        })));
    }
    page.getObjectHandle().replaceKey("/Annots", PdfObject::newArray(annotations));
}

// Builds one flat level with an item for each entry of links, chained by /Prev and /Next between
// /First and /Last. The items are indirect objects because they refer to one another in circles.
void addBookmarks(QPDF& pdf, PdfPages& pages, std::span<const PdfPageLinks> links)
{
    PdfObject outlines = pdf.makeIndirectObject(
        PdfObject::newDictionary({{"/Type", PdfObject::newName("/Outlines")},
                                  {"/Count", PdfObject::newInteger(std::ssize(links))}}));
    for (std::size_t i = 0; i < links.size(); ++i) {
        PdfObject item =
            pdf.makeIndirectObject(PdfObject::newDictionary({{"/Title", pdfText(links[i].bookmark)},
                                                             {"/Parent", outlines},
                                                             {"/Dest", viewAt(pages.at(i), {})}}));
        if (i == 0) {
            outlines.replaceKey("/First", item);
        } else {
            // /Last still names the preceding item here and has to be read before it is
            // overwritten below. The second item thus gets the first as /Prev and becomes its
            // /Next.
            item.replaceKey("/Prev", outlines.getKey("/Last"));
            outlines.getKey("/Last").replaceKey("/Next", item);
        }
        outlines.replaceKey("/Last", item);
    }
    pdf.getRoot().replaceKey("/Outlines", outlines);
}

void describeDocument(QPDF& pdf, const PdfSettings& settings)
{
    const PdfInformation& information = settings.information;
    PdfObject entries = pdf.makeIndirectObject(PdfObject::newDictionary());
    // Empty texts get no entry. The date is converted to UTC because its format ends in Z.
    const auto set = [&](const char* key, const QString& text) {
        if (!text.isEmpty())
            entries.replaceKey(key, pdfText(text));
    };
    set("/Author", information.author);
    set("/Producer", information.producer);
    set("/Title", information.title);
    set("/Subject", information.subject);
    set("/Keywords", information.keywords);
    set("/CreationDate", information.date.toUTC().toString("'D:'yyyyMMddHHmmss'Z'"));
    pdf.getTrailer().replaceKey("/Info", entries);

    // The page mode indexes this array, so the order must follow the enum's values; one outside
    // the array throws.
    constexpr std::array modes{"/UseNone", "/UseOutlines", "/UseThumbs", "/FullScreen"};
    pdf.getRoot().replaceKey("/PageMode", PdfObject::newName(modes.at(int(settings.pageMode))));
}

void putUnder(QPDFPageObjectHelper& page, PdfObject form)
{
    const std::string name = "/Watermark";
    // The copy matters: resources may be inherited or shared, and the form would otherwise be
    // entered for other pages too.
    PdfObject resources = page.getAttribute("/Resources", true);
    // Makes sure an /XObject dictionary exists to receive the form, and keeps the entries already
    // there.
    resources.mergeResources(PdfObject::parse("<< /XObject << >> >>"));
    resources.getKey("/XObject").replaceKey(name, form);
    const std::string placing = page.placeFormXObject(
        form, name, page.getMediaBox().getArrayAsRectangle(), true, true, true);
    // The stream goes before the page's own contents, so these are painted over the form.
    page.addPageContents(PdfObject::newStream(form.getOwningQPDF(), placing), true);
}

void combineWith(QPDF& pdf, PdfPages& pages, QPDF& input, PdfInputMode mode)
{
    PdfPages inputPages = QPDFPageDocumentHelper(input).getAllPages();
    if (inputPages.empty() || pages.empty())
        return;
    if (mode == PdfInputMode::Append) {
        // Each page goes directly before the first painted one, so input pages 1, 2 and 3 keep
        // their order and the painted pages follow them.
        for (const QPDFPageObjectHelper& page : inputPages)
            QPDFPageDocumentHelper(pdf).addPageAt(page, true, pages.front());
        return;
    }
    // An object of another QPDF has to be copied over before use. Only the first input page
    // serves, and the painted pages share that one copy.
    const PdfObject form = pdf.copyForeignObject(inputPages.front().getFormXObjectForPage());
    for (QPDFPageObjectHelper& page : pages)
        putUnder(page, form);
}

void protect(QPDFWriter& writer, const PdfProtection& rights)
{
    // These encryption revisions take passwords in PDFDocEncoding, not UTF-8.
    const std::string user = QUtil::utf8_to_pdf_doc(rights.userPassword.toStdString());
    const std::string owner = QUtil::utf8_to_pdf_doc(rights.ownerPassword.toStdString());
    if (rights.keyLength == PdfKeyLength::Bits40) {
        writer.setR2EncryptionParametersInsecure(user.c_str(), owner.c_str(), rights.allowPrinting,
                                                 rights.allowChanging, rights.allowCopying,
                                                 rights.allowForms);
        return;
    }
    constexpr bool accessibility = true, encryptMetadata = true, aes = true;
    // qpdf asks for finer rights than the four flags used here, so changing also covers assembling
    // pages, and forms also covers annotating. Printing is granted in full or not at all.
    writer.setR4EncryptionParametersInsecure(
        user.c_str(), owner.c_str(), accessibility, rights.allowCopying, rights.allowChanging,
        rights.allowForms, rights.allowForms, rights.allowChanging,
        rights.allowPrinting ? qpdf_r3p_full : qpdf_r3p_none, encryptMetadata, aes);
}

/// Hands what qpdf writes to a device as it comes, so that the file never lies in memory whole.
class DevicePipeline : public Pipeline {
public:
    explicit DevicePipeline(QIODevice& device) : Pipeline("device", nullptr), device_(device) {}

    void write(unsigned char const* data, size_t size) override
    {
        const auto length = qint64(size);
        // Once a write falls short, the && skips the device from then on, so nothing is appended
        // after a gap. qpdf runs on unaware, and written() tells the outcome.
        written_ = written_ && device_.write(reinterpret_cast<const char*>(data), length) == length;
    }
    void finish() override {}

    bool written() const { return written_; }

private:
    QIODevice& device_;
    bool written_ = true;
};

/// A new page that draws the pages as forms; those are left unreachable, so that only the forms,
/// which read their contents, are written.
void stackOnNewPage(QPDF& pdf)
{
    // There must be at least one page, since the new one takes its MediaBox from the first.
    QPDFPageDocumentHelper document(pdf);
    PdfPages pages = document.getAllPages();
    PdfObject forms = PdfObject::newDictionary();
    std::string drawing;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string name = "/Part" + std::to_string(i);
        forms.replaceKey(name, pages[i].getFormXObjectForPage());
        // q and Q keep one part's graphics state from reaching the next; later parts lie on top of
        // earlier ones.
        drawing += "q " + name + " Do Q\n";
    }
    const PdfObject page = pdf.makeIndirectObject(PdfObject::newDictionary({
        {"/Type", PdfObject::newName("/Page")},
        {"/MediaBox", pages.front().getMediaBox()},
        {"/Resources", PdfObject::newDictionary({{"/XObject", forms}})},
        {"/Contents", PdfObject::newStream(&pdf, drawing)},
    }));
    document.addPage(QPDFPageObjectHelper(page), false);
    for (QPDFPageObjectHelper& old : pages)
        document.removePage(old);
}

bool serialize(QPDF& pdf, const PdfSettings& settings, QIODevice& out)
{
    DevicePipeline pipeline(out);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&pipeline);
    // Any other setting leaves qpdf's default, which compresses plain streams.
    if (settings.compression == PdfCompression::None)
        writer.setStreamDataMode(qpdf_s_uncompress);
    if (settings.protection.encrypted)
        protect(writer, settings.protection);
    writer.write();
    return pipeline.written();
}

} // namespace

bool finishPdf(const QString& painted, std::span<const PdfPageLinks> links,
               const PdfSettings& settings, QIODevice& out)
{
    const bool combined =
        settings.inputMode != PdfInputMode::Ignore && !settings.inputFile.isEmpty();
    // qpdf reads the other file's streams only as it writes.
    const QByteArray inputBytes = combined ? readFile(settings.inputFile) : QByteArray();
    try {
        // Declared before pdf and so destroyed after it, since streams copied into pdf may still
        // refer to this file.
        QPDF input;
        QPDF pdf;
        // Read from the file, the painted streams are loaded only as they are written out.
        pdf.processFile(QFile::encodeName(painted).constData());
        PdfPages pages = QPDFPageDocumentHelper(pdf).getAllPages();

        // The destinations of all pages come before any link, because a link may point to a later
        // page.
        const QSet<QString> destinations = addDestinations(pdf, pages, links);
        for (std::size_t i = 0; i < links.size(); ++i)
            addLinks(pdf, pages.at(i), links[i], destinations);
        if (settings.outlines)
            addBookmarks(pdf, pages, links);
        describeDocument(pdf, settings);
        if (combined) {
            input.setSuppressWarnings(true);
            input.processMemoryFile(qUtf8Printable(settings.inputFile), inputBytes.constData(),
                                    inputBytes.size());
            // pages was taken earlier and still lists only the painted ones. Destinations and
            // bookmarks refer to page objects, not numbers, so they hold when pages are put in
            // front.
            combineWith(pdf, pages, input, settings.inputMode);
        }
        return serialize(pdf, settings, out);
    } catch (const std::exception& failure) {
        throw Error(tr("Impossible de générer le fichier PDF. %1").arg(failure.what()));
    }
}

bool stackPdfPages(const QString& painted, QIODevice& out)
{
    try {
        QPDF pdf;
        pdf.processFile(QFile::encodeName(painted).constData());
        // A single page needs no stacking and is only rewritten.
        if (QPDFPageDocumentHelper(pdf).getAllPages().size() > 1)
            stackOnNewPage(pdf);
        return serialize(pdf, {.compression = PdfCompression::Flate}, out);
    } catch (const std::exception& failure) {
        throw Error(tr("Impossible de générer le fichier PDF. %1").arg(failure.what()));
    }
}

} // namespace quimbel
