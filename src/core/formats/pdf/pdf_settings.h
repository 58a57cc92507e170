#pragma once

#include <QDateTime>
#include <QString>

namespace quimbel {

enum class PdfCompression : std::uint8_t { None, Flate, RunLength, FastFlate };
/// What a viewer shows beside the pages when it opens the file.
enum class PdfPageMode : std::uint8_t { None, Outlines, Thumbnails, FullScreen };
enum class PdfKeyLength : std::uint8_t { Bits40, Bits128 };
/// What becomes of another PDF file. The last two both put it under the pages.
enum class PdfInputMode : std::uint8_t { Ignore, Append, ConvertToWatermark, UseAsWatermark };

constexpr PdfCompression lastOf(PdfCompression)
{
    return PdfCompression::FastFlate;
}

constexpr PdfPageMode lastOf(PdfPageMode)
{
    return PdfPageMode::FullScreen;
}

constexpr PdfKeyLength lastOf(PdfKeyLength)
{
    return PdfKeyLength::Bits128;
}

constexpr PdfInputMode lastOf(PdfInputMode)
{
    return PdfInputMode::UseAsWatermark;
}

struct PdfInformation {
    QString author;
    QString producer;
    QString title;
    QString subject;
    QString keywords;
    QDateTime date; ///< Not stored; a file has none while this is null.
};

struct PdfProtection {
    bool encrypted = false;
    bool allowPrinting = false;
    bool allowChanging = false;
    bool allowCopying = false;
    bool allowForms = false;
    PdfKeyLength keyLength = PdfKeyLength::Bits40;
    QString userPassword;
    QString ownerPassword;
    /// A password was set, but no keyring has kept it: it must be asked for before encrypting.
    bool passwordLost = false;
};

/// The advanced properties of the PDF files that a program writes.
struct PdfSettings {
    /// Bits of `modes`.
    enum Mode { exactTextPositioning = 1 << 3, clipRectSupport = 1 << 5, textAsGlyphs = 1 << 18 };

    PdfCompression compression = PdfCompression::None;
    PdfPageMode pageMode = PdfPageMode::None;
    bool outlines = false; ///< A bookmark for each page.
    int modes = 0;
    PdfInformation information;
    PdfProtection protection;
    QString inputFile;
    PdfInputMode inputMode = PdfInputMode::Ignore;

    // Settings files hold these too. They are kept, and change nothing in what is written.
    int streamEncoding = 0;
    int fontMode = 0;
    bool thumbnails = false;
    bool convertJpeg = false;
    int cidFontMode = 0;
    int archiveMode = 0;

    static void keys(auto& ini, auto& self)
    {
        ini("csm", self.compression);
        ini("esm", self.streamEncoding);
        ini("pm", self.pageMode);
        ini("fm", self.fontMode);
        ini("ct", self.thumbnails);
        ini("co", self.outlines);
        ini("cjpg", self.convertJpeg);
        ini("cidf", self.cidFontMode);
        ini("pfam", self.archiveMode);
        ini("cbtto", self.modes);
        ini("info1", self.information.author);
        ini("info2", self.information.producer);
        ini("info3", self.information.title);
        ini("info4", self.information.subject);
        ini("info5", self.information.keywords);
        ini("encry", self.protection.encrypted);
        ini("enc1a", self.protection.allowPrinting);
        ini("enc1b", self.protection.allowChanging);
        ini("enc1c", self.protection.allowCopying);
        ini("enc1d", self.protection.allowForms);
        ini("enc2", self.protection.userPassword);
        ini("enc3", self.protection.ownerPassword);
        ini("enc4", self.protection.keyLength);
        ini("fi1", self.inputFile);
        ini("fi2", self.inputMode);
    }
};

PdfSettings loadPdfSettings(const QString& path, const QString& section);
/// Does nothing when the settings file does not exist. The passwords go to the keyring.
void storePdfSettings(const QString& path, const QString& section, PdfSettings settings);

} // namespace quimbel
