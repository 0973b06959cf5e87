#pragma once

#include <zarel/Export.h>

#include <zarel/host/core/DataModule.h>
#include <zarel/host/graphics/ImageList.h>

namespace zarel {

/// The pin button's two glyph strips (image 0: the pin lying, not pinned; image 1: the pin upright,
/// pinned), each four 19 × 19 cells: up, disabled, down, exclusive. Everything comes from the
/// module's stored description.
class ZAREL_COMPONENTS_EXPORT TZarelAnimationPanelImages : public host::TDataModule {
public:
    explicit TZarelAnimationPanelImages(host::TComponent* owner);

    host::TImageList* ListPinBtns = nullptr;
};

} // namespace zarel
