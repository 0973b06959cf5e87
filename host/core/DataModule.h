#pragma once

#include <zarel/host/core/Export.h>

#include "Component.h"
#include "RootBinding.h"

namespace host {

/// A non-visual container whose content comes from its stored description; a subclass publishes its
/// fields through Binding() and has the reader fill them.
class ZAREL_HOST_CORE_EXPORT TDataModule : public TComponent {
public:
    explicit TDataModule(TComponent* owner);

    RootBinding& Binding() { return FBinding; }

private:
    RootBinding FBinding;
};

} // namespace host
