#pragma once

#include <wdm.h>

namespace vantrel::sim {

/// An IRP for a test's own request: never made to fail. Freed with IoFreeIrp.
IRP* NewIrp(int stack_size);

}  // namespace vantrel::sim
