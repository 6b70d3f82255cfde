#include "graphs/ErrorReporter.h"

#include <sstream>

namespace vantrel {

bool ErrorReporter::ReportError(std::wstring text, int32_t code) const {
    if (const size_t place = text.find(L"%x"); place != std::wstring::npos) {
        std::wostringstream digits;
        digits << std::hex << std::uppercase << static_cast<uint32_t>(code);
        text.replace(place, 2, digits.str());
    }
    return ReportError(text);
}

bool ErrorReporter::ReportError(const std::wstring& text) const {
    display_(text);
    return false;
}

}  // namespace vantrel
