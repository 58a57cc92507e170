#pragma once

#include <QString>

#include <optional>

namespace quimbel {

/// Dots per inch.
struct Resolution {
    int x = 0;
    int y = 0;

    bool operator==(const Resolution&) const = default;
};

Resolution DPI_Ecran();

// What a file says of its own resolution; nothing when it does not say or cannot be read.
std::optional<Resolution> DPI_BMP(const QString& path);
std::optional<Resolution> DPI_PNG(const QString& path);
/// An EXIF block that gives no resolution stands for the screen's.
std::optional<Resolution> DPI_JPG(const QString& path);

/// By the kind of the file; an SVG drawing has the screen's.
std::optional<Resolution> resolutionOf(const QString& path);

} // namespace quimbel
