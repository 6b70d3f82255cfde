#pragma once

#include "driver/StreamInstance.h"

namespace plugward {

/// PASSIVE_LEVEL. After a failure nothing of the stream is left.
NTSTATUS OpenStreamInstance(UpperExtension& extension, AVCSTRM_OPEN_STRUCT& open);

/// PASSIVE_LEVEL. Waits for the stream's other requests, its abort and its frames. It does not disconnect:
/// a stream closed without a stop leaves its connection with the class driver.
NTSTATUS CloseStreamInstance(UpperExtension& extension, const void* context);

}  // namespace plugward
