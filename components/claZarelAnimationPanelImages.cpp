#include "claZarelAnimationPanelImages.h"

#include "ZarelRegistration.h"

namespace zarel {

TZarelAnimationPanelImages::TZarelAnimationPanelImages(host::TComponent* owner)
    : host::TDataModule(owner) {
    registerZarelComponents();
    BindField(QStringLiteral("ListPinBtns"), ListPinBtns);
    ReadDescription(QStringLiteral("TZarelAnimationPanelImages"));
}

} // namespace zarel
