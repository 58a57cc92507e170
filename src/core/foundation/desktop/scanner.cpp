#include "core/foundation/desktop/scanner.h"

#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <memory>

namespace quimbel {

namespace {

constexpr int productNameLength = 34;

struct DeviceCloser {
    void operator()(SANE_Handle handle) const
    {
        sane_cancel(handle);
        sane_close(handle);
    }
};

using Device = std::unique_ptr<void, DeviceCloser>;

Error scannerError(SANE_Status status)
{
    return Error(tr("Erreur Scanner: %1").arg(QString::fromLocal8Bit(sane_strstatus(status))));
}

/// The resolution that the device will scan at; 0 when it does not say.
double resolutionOf(SANE_Handle handle, const char* name)
{
    SANE_Int count = 0;
    if (sane_control_option(handle, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD)
        return 0;
    for (SANE_Int option = 1; option < count; ++option) {
        const SANE_Option_Descriptor* descriptor = sane_get_option_descriptor(handle, option);
        if (!descriptor || !descriptor->name || qstrcmp(descriptor->name, name) != 0 ||
            descriptor->size != sizeof(SANE_Word))
            continue;
        SANE_Word value = 0;
        if (sane_control_option(handle, option, SANE_ACTION_GET_VALUE, &value, nullptr) !=
            SANE_STATUS_GOOD)
            return 0;
        return descriptor->type == SANE_TYPE_FIXED ? SANE_UNFIX(value) : double(value);
    }
    return 0;
}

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
        data.append(chunk.constData(), length);
    }
    return data;
}

/// Grey or colour frames of 1, 8 or 16 bits, into a picture.
QImage pictureOf(const SANE_Parameters& parameters, const QByteArray& data)
{
    const int width = parameters.pixels_per_line;
    const int stride = parameters.bytes_per_line;
    const int lines = stride > 0 ? int(data.size() / stride) : 0;
    const bool colour = parameters.format == SANE_FRAME_RGB;
    if (!colour && parameters.format != SANE_FRAME_GRAY)
        throw Error(tr("Erreur Scanner: format d'image non pris en charge"));
    QImage image(width, lines, QImage::Format_RGB32);
    const int channels = colour ? 3 : 1;
    const auto sample = [&](const uchar* line, int index) -> int {
        switch (parameters.depth) {
        case 1: // A set bit is black.
            return (line[index / 8] >> (7 - index % 8)) & 1 ? 0 : 255;
        case 16:
            return line[2 * index + 1];
        default:
            return line[index];
        }
    };
    for (int y = 0; y < lines; ++y) {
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

Scanner::Scanner()
{
    SANE_Int version = 0;
    available_ = sane_init(&version, nullptr) == SANE_STATUS_GOOD;
    if (!available_)
        return;
    const SANE_Device** devices = nullptr;
    if (sane_get_devices(&devices, SANE_TRUE) != SANE_STATUS_GOOD || !devices)
        return;
    for (const SANE_Device** device = devices; *device; ++device) {
        devices_ << QString::fromLocal8Bit((*device)->name);
        const QString product = QString::fromLocal8Bit((*device)->vendor) + ' ' +
                                QString::fromLocal8Bit((*device)->model);
        names_ << product.left(productNameLength);
    }
}

Scanner::~Scanner()
{
    if (available_)
        sane_exit();
}

std::optional<ScannedPicture> Scanner::acquire(int source) const
{
    if (source < 0 || source >= devices_.size())
        throw Error(tr("Erreur Scanner: aucune source choisie"));
    SANE_Handle opened = nullptr;
    if (const SANE_Status status = sane_open(devices_[source].toLocal8Bit().constData(), &opened);
        status != SANE_STATUS_GOOD)
        throw scannerError(status);
    const Device device(opened);

    ScannedPicture picture{.resolutionX = resolutionOf(opened, SANE_NAME_SCAN_X_RESOLUTION),
                           .resolutionY = resolutionOf(opened, SANE_NAME_SCAN_Y_RESOLUTION)};
    const double resolution = resolutionOf(opened, SANE_NAME_SCAN_RESOLUTION);
    if (picture.resolutionX <= 0)
        picture.resolutionX = resolution;
    if (picture.resolutionY <= 0)
        picture.resolutionY = resolution;

    if (const SANE_Status status = sane_start(opened); status != SANE_STATUS_GOOD) {
        if (status == SANE_STATUS_CANCELLED)
            return std::nullopt;
        throw scannerError(status);
    }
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
