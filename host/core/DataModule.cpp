/*
 * Constructs the container; TComponent's constructor registers it with its owner.
 */
#include "DataModule.h"

namespace host {

TDataModule::TDataModule(TComponent* owner)
    : TComponent(owner) {}

} // namespace host
