#pragma once

#include <cstddef>
#include <string>

namespace vantrel::sim {

/// A tracked block full of rubbish, of the exact size so that a sanitizer sees every overrun.
void* NewBlock(size_t size, const std::string& what);

}  // namespace vantrel::sim
