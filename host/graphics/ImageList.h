#pragma once

#include <zarel/host/graphics/Export.h>

#include <zarel/host/core/Component.h>

#include <QImage>
#include <QList>

namespace host {

/// A list of equally sized images, filled from embedded image files.
class ZAREL_HOST_GRAPHICS_EXPORT TImageList : public TComponent {
public:
    explicit TImageList(TComponent* owner);
    int Width() const { return FWidth; }
    void SetWidth(int value) { FWidth = value; }
    int Height() const { return FHeight; }
    void SetHeight(int value) { FHeight = value; }
    int Count() const { return int(FImages.size()); }
    /// Appends the embedded image `name`; raises EReadError when it is not Width × Height. An embedded
    /// image of twice the size beside it, named with "-2x" before the extension ("pins/pin.png",
    /// "pins/pin-2x.png"), comes along as its version for screens with two or more device pixels to a
    /// logical one; it too raises EReadError when it is unreadable or of another size.
    void AddResource(const QString& name);
    /// Sizes `bitmap` to the list's image size and draws image `index` at its origin; an index
    /// outside the list leaves it blank.
    void GetBitmap(int index, QImage& bitmap) const;
    /// The version of image `index` at twice the resolution: `bitmap` becomes twice the list's image
    /// size with a device pixel ratio of 2. A null image when the image came without one (or the index
    /// lies outside the list).
    void GetBitmap2x(int index, QImage& bitmap) const;

    /// The name of the twice-as-detailed version of the embedded image `name`.
    static QString Name2x(const QString& name);

private:
    int FWidth = 16;
    int FHeight = 16;
    QList<QImage> FImages;
    QList<QImage> FImages2x; // a null image where an image has no such version
};

} // namespace host
