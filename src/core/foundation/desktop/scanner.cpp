/*
 * Finds scanners through SANE, opens one and turns its scan into a QImage. Scanner starts the
 * library and lists the devices, and open() hands one of them to a ScannerSession, which owns the
 * SANE handle. The session finds each setting by name in the device's own option table, so a
 * device without that setting yields zero or an empty result instead of an error. acquire() reads
 * the raw bytes to their end before it decodes them. A Scanner must outlive its sessions, because
 * sane_exit() ends the library that they still call when they close.
 */
#include "core/foundation/desktop/scanner.h"

#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <array>
#include <memory>

namespace quimbel {

namespace {

// Cuts the displayed names only; devices_ keeps the full name, which sane_open() needs.
constexpr int productNameLength = 34;

// sane_strstatus() returns text that belongs to the library, so it is copied into the message and
// not freed.
Error scannerError(SANE_Status status)
{
    return Error(tr("Erreur Scanner: %1").arg(QString::fromLocal8Bit(sane_strstatus(status))));
}

// The session holds a plain void*, so scanner.h needs no SANE header; the type comes back here, at
// each call.
SANE_Handle handleOf(void* handle)
{
    return static_cast<SANE_Handle>(handle);
}

/// Dots per inch that scanners commonly offer, to choose from within a device's range.
constexpr std::array<int, 9> usualResolutions = {75, 100, 150, 200, 300, 400, 600, 1200, 2400};

// Reads until the library reports something other than GOOD. The normal end is therefore
// SANE_STATUS_EOF, and the caller must check status, since a cancelled or failed scan also returns
// the bytes received so far.
QByteArray readAll(SANE_Handle handle, SANE_Status& status)
{
    QByteArray data;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (;;) {
        SANE_Int length = 0;
        status = sane_read(handle, reinterpret_cast<SANE_Byte*>(chunk.data()),
                           SANE_Int(chunk.size()), &length);
        if (status != SANE_STATUS_GOOD)
            break;
        // A read may deliver less than the 65536 bytes asked for, so only the reported length is
        // kept.
        data.append(chunk.constData(), length);
    }
    return data;
}

/// Grey or colour frames of 1, 8 or 16 bits, into a picture.
QImage pictureOf(const SANE_Parameters& parameters, const QByteArray& data)
{
    const int width = parameters.pixels_per_line;
    const int stride = parameters.bytes_per_line;
    // The height comes from the bytes received, not from the announced number of lines. A last
    // line that is incomplete is dropped: 1050 bytes at a stride of 100 make 10 lines.
    const int lines = stride > 0 ? int(data.size() / stride) : 0;
    const bool colour = parameters.format == SANE_FRAME_RGB;
    // Frames that carry a single colour of a three-pass scan end here too, as only whole RGB or
    // grey frames are decoded.
    if (!colour && parameters.format != SANE_FRAME_GRAY)
        throw Error(tr("Erreur Scanner: format d'image non pris en charge"));
    QImage image(width, lines, QImage::Format_RGB32);
    const int channels = colour ? 3 : 1;
    // Gives one sample of a line as 0 to 255. The index counts samples, not bytes, so pixel x of a
    // colour line starts at index 3x.
    const auto sample = [&](const uchar* line, int index) -> int {
        switch (parameters.depth) {
        case 1: // A set bit is black.
            // The leftmost pixel is in the highest bit: index 10 is in byte 1, shifted right by 5.
            return (line[index / 8] >> (7 - index % 8)) & 1 ? 0 : 255;
        case 16:
            // Keeps the second byte of each pair, the high one on a little-endian machine: 0x1234,
            // stored as 34 12, becomes 0x12.
            return line[2 * index + 1];
        default:
            return line[index];
        }
    };
    for (int y = 0; y < lines; ++y) {
        // Lines are found by the stride, not by the width, because a device may pad each line.
        const auto* line = reinterpret_cast<const uchar*>(data.constData()) + y * stride;
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int red = sample(line, x * channels);
            pixels[x] = colour ? qRgb(red, sample(line, x * 3 + 1), sample(line, x * 3 + 2))
                               : qRgb(red, red, red);
        }
    }
    return image;
}

} // namespace

// Lists the devices once, so a scanner plugged in later is not seen by this object. If the library
// cannot start or gives no list, sources() is simply empty.
Scanner::Scanner()
{
    SANE_Int version = 0;
    available_ = sane_init(&version, nullptr) == SANE_STATUS_GOOD;
    if (!available_)
        return;
    const SANE_Device** devices = nullptr;
    // SANE_TRUE asks for local devices only, which leaves out scanners reached over the network.
    if (sane_get_devices(&devices, SANE_TRUE) != SANE_STATUS_GOOD || !devices)
        return;
    // The array ends with a null pointer and belongs to the library, hence the copies. devices_
    // and names_ grow together, so one index serves both.
    for (const SANE_Device** device = devices; *device; ++device) {
        devices_ << QString::fromLocal8Bit((*device)->name);
        const QString product = QString::fromLocal8Bit((*device)->vendor) + ' ' +
                                QString::fromLocal8Bit((*device)->model);
        names_ << product.left(productNameLength);
    }
}

// sane_exit() is only due after a successful sane_init().
Scanner::~Scanner()
{
    if (available_)
        sane_exit();
}

// The source is an index into sources(). When the library did not start, the list is empty and
// every index is refused here.
std::unique_ptr<ScannerSession> Scanner::open(int source) const
{
    if (source < 0 || source >= devices_.size())
        throw Error(tr("Erreur Scanner: aucune source choisie"));
    SANE_Handle handle = nullptr;
    if (const SANE_Status status = sane_open(devices_[source].toLocal8Bit().constData(), &handle);
        status != SANE_STATUS_GOOD)
        throw scannerError(status);
    return std::make_unique<ScannerSession>(handle);
}

// Takes over an open handle, which the destructor closes; copying is deleted so that it is closed
// once.
ScannerSession::ScannerSession(void* handle) : handle_(handle) {}

ScannerSession::~ScannerSession()
{
    // Ends a scan that may still be under way, as after an error in acquire(), before the handle
    // is closed.
    sane_cancel(handleOf(handle_));
    sane_close(handleOf(handle_));
}

/// The index of the named option; 0, which is no setting, when the device has none.
int ScannerSession::option(const char* name) const
{
    // Option 0 holds the number of options and counts itself, so the real settings run from 1 to
    // count - 1.
    SANE_Int count = 0;
    if (sane_control_option(handleOf(handle_), 0, SANE_ACTION_GET_VALUE, &count, nullptr) !=
        SANE_STATUS_GOOD)
        return 0;
    for (SANE_Int index = 1; index < count; ++index) {
        const SANE_Option_Descriptor* descriptor =
            sane_get_option_descriptor(handleOf(handle_), index);
        // Inactive options are passed over, since their value cannot be used with the present
        // settings. Changing one setting may activate another, which is why callers look the index
        // up each time.
        if (descriptor && descriptor->name && qstrcmp(descriptor->name, name) == 0 &&
            SANE_OPTION_IS_ACTIVE(descriptor->cap))
            return index;
    }
    return 0;
}

/// 0 when the device does not say.
double ScannerSession::number(const char* name) const
{
    const int index = option(name);
    const SANE_Option_Descriptor* descriptor =
        index ? sane_get_option_descriptor(handleOf(handle_), index) : nullptr;
    // The value is read into a single word, so an option that holds an array or a string must be
    // refused before the library writes to it.
    if (!descriptor || descriptor->size != sizeof(SANE_Word))
        return 0;
    SANE_Word value = 0;
    if (sane_control_option(handleOf(handle_), index, SANE_ACTION_GET_VALUE, &value, nullptr) !=
        SANE_STATUS_GOOD)
        return 0;
    return descriptor->type == SANE_TYPE_FIXED ? SANE_UNFIX(value) : double(value);
}

// A device gives either a list, which is taken as it is, or a range, from which the usual values
// are picked: 75 to 300 gives 75, 100, 150, 200 and 300.
std::vector<int> ScannerSession::resolutions() const
{
    const int index = option(SANE_NAME_SCAN_RESOLUTION);
    const SANE_Option_Descriptor* descriptor =
        index ? sane_get_option_descriptor(handleOf(handle_), index) : nullptr;
    if (!descriptor)
        return {};
    const auto value = [&](SANE_Word word) {
        return descriptor->type == SANE_TYPE_FIXED ? int(SANE_UNFIX(word)) : int(word);
    };
    std::vector<int> offered;
    if (descriptor->constraint_type == SANE_CONSTRAINT_WORD_LIST) {
        const SANE_Word* list = descriptor->constraint.word_list;
        // The first word of the list is its length, so the values start at 1.
        for (SANE_Word entry = 1; entry <= list[0]; ++entry)
            offered.push_back(value(list[entry]));
    } else if (descriptor->constraint_type == SANE_CONSTRAINT_RANGE) {
        const SANE_Range* range = descriptor->constraint.range;
        for (const int usual : usualResolutions) {
            if (usual >= value(range->min) && usual <= value(range->max))
                offered.push_back(usual);
        }
    }
    // The present resolution must be among the choices even if it is an unusual one, such as 240
    // in a range. Only then is the list sorted; otherwise it keeps its order.
    if (const int present = resolution(); present > 0 && !std::ranges::count(offered, present)) {
        offered.push_back(present);
        std::ranges::sort(offered);
    }
    return offered;
}

int ScannerSession::resolution() const
{
    return int(std::lround(number(SANE_NAME_SCAN_RESOLUTION)));
}

QStringList ScannerSession::modes() const
{
    const int index = option(SANE_NAME_SCAN_MODE);
    const SANE_Option_Descriptor* descriptor =
        index ? sane_get_option_descriptor(handleOf(handle_), index) : nullptr;
    QStringList offered;
    if (descriptor && descriptor->constraint_type == SANE_CONSTRAINT_STRING_LIST) {
        // The strings are those of the device and must go back to setMode() unchanged. The list
        // ends with a null pointer.
        for (const SANE_String_Const* entry = descriptor->constraint.string_list; *entry; ++entry)
            offered << QString::fromLocal8Bit(*entry);
    }
    return offered;
}

QString ScannerSession::mode() const
{
    const int index = option(SANE_NAME_SCAN_MODE);
    const SANE_Option_Descriptor* descriptor =
        index ? sane_get_option_descriptor(handleOf(handle_), index) : nullptr;
    if (!descriptor || descriptor->type != SANE_TYPE_STRING)
        return {};
    // The descriptor's size includes the final null, so the buffer has room for the longest value.
    QByteArray value(descriptor->size, '\0');
    if (sane_control_option(handleOf(handle_), index, SANE_ACTION_GET_VALUE, value.data(),
                            nullptr) != SANE_STATUS_GOOD)
        return {};
    return QString::fromLocal8Bit(value.constData());
}

void ScannerSession::setResolution(int dotsPerInch)
{
    const int index = option(SANE_NAME_SCAN_RESOLUTION);
    const SANE_Option_Descriptor* descriptor =
        index ? sane_get_option_descriptor(handleOf(handle_), index) : nullptr;
    if (!descriptor)
        return;
    // A fixed-point option counts in 65536ths: 300 dots per inch is sent as 19660800. The device
    // may round the value, and with no info argument this goes unreported, so resolution() tells
    // what was really set.
    SANE_Word value = descriptor->type == SANE_TYPE_FIXED ? SANE_FIX(dotsPerInch) : dotsPerInch;
    if (const SANE_Status status =
            sane_control_option(handleOf(handle_), index, SANE_ACTION_SET_VALUE, &value, nullptr);
        status != SANE_STATUS_GOOD)
        throw scannerError(status);
}

void ScannerSession::setMode(const QString& mode)
{
    const int index = option(SANE_NAME_SCAN_MODE);
    if (!index || mode.isEmpty())
        return;
    // The library takes a writable, null-terminated buffer, hence a copy of its own.
    QByteArray value = mode.toLocal8Bit();
    if (const SANE_Status status = sane_control_option(
            handleOf(handle_), index, SANE_ACTION_SET_VALUE, value.data(), nullptr);
        status != SANE_STATUS_GOOD)
        throw scannerError(status);
}

std::optional<ScannedPicture> ScannerSession::acquire()
{
    const SANE_Handle opened = handleOf(handle_);
    // The settings are read before the scan starts, while the device is still idle. Devices
    // without separate axes fall back to the common resolution, and 0 remains when that is unknown
    // too.
    ScannedPicture picture{.resolutionX = number(SANE_NAME_SCAN_X_RESOLUTION),
                           .resolutionY = number(SANE_NAME_SCAN_Y_RESOLUTION)};
    const double resolution = number(SANE_NAME_SCAN_RESOLUTION);
    if (picture.resolutionX <= 0)
        picture.resolutionX = resolution;
    if (picture.resolutionY <= 0)
        picture.resolutionY = resolution;

    // Cancelling can show up here, while the device starts, or later during the reading; both give
    // an empty result, not an error.
    if (const SANE_Status status = sane_start(opened); status != SANE_STATUS_GOOD) {
        if (status == SANE_STATUS_CANCELLED)
            return std::nullopt;
        throw scannerError(status);
    }
    // Asked after sane_start(), since before it the parameters are only an estimate.
    SANE_Parameters parameters;
    if (const SANE_Status status = sane_get_parameters(opened, &parameters);
        status != SANE_STATUS_GOOD)
        throw scannerError(status);
    SANE_Status status = SANE_STATUS_GOOD;
    const QByteArray data = readAll(opened, status);
    if (status == SANE_STATUS_CANCELLED)
        return std::nullopt;
    if (status != SANE_STATUS_EOF)
        throw scannerError(status);
    picture.image = pictureOf(parameters, data);
    return picture;
}

} // namespace quimbel
