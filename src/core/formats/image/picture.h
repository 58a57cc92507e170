#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
class QRectF;

namespace quimbel {

enum class PictureKind { Bitmap, Jpeg, Png, Svg };

/// How a picture lets what is behind it show through.
enum class Transparency { None, OneColour, Partial };

/// The kind that a file name announces, whatever the case of its extension.
std::optional<PictureKind> pictureKindOf(const QString& fileName);

/// A decoded bitmap or SVG drawing. Immutable, so copies share their pixels.
class Picture {
public:
    Picture() = default;

    /// Throws an Error naming the file when it is missing, foreign, damaged or absurdly large.
    /// A file that has not changed is decoded once, however many objects show it.
    static Picture load(const QString& path);
    /// A null picture when the text is not SVG.
    static Picture fromSvg(const QByteArray& source);

    bool isNull() const { return !data_; }
    PictureKind kind() const;
    /// In pixels; for SVG, the size of the root viewport.
    QSize size() const;
    Transparency transparency() const;

    /// The pixels of a bitmap; null for SVG.
    QImage image() const;
    /// Any kind of picture, stretched to that many pixels.
    QImage toImage(QSize pixels) const;
    /// Stretches the picture over the rectangle; SVG stays vectorial.
    void paint(QPainter& painter, const QRectF& target) const;

private:
    struct Data;
    explicit Picture(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
    static Picture decodeBitmap(const QString& path, PictureKind kind);
    static Picture decodeSvg(const QString& path);

    std::shared_ptr<const Data> data_;
};

} // namespace quimbel
