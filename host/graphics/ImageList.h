#pragma once

#include <zarel/host/graphics/Export.h>

#include <zarel/host/core/Component.h>

#include <QImage>
#include <QList>

namespace host {

// A list of equally sized images, filled from embedded image files.
class ZAREL_HOST_GRAPHICS_EXPORT TImageList : public TComponent {
public:
    explicit TImageList(TComponent* owner);
    int Width() const { return FWidth; }
    void SetWidth(int value) { FWidth = value; }
    int Height() const { return FHeight; }
    void SetHeight(int value) { FHeight = value; }
    int Count() const { return int(FImages.size()); }
    // Appends the embedded image `name`; raises EReadError when it is not Width × Height.
    void AddResource(const QString& name);
    // Sizes `bitmap` to the list's image size and draws image `index` at its origin; an index
    // outside the list leaves it blank.
    void GetBitmap(int index, QImage& bitmap) const;

private:
    int FWidth = 16;
    int FHeight = 16;
    QList<QImage> FImages;
};

} // namespace host
