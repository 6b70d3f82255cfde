#include "ui/Resources.h"

namespace vantrel {

Owned<HFONT> MakeFont(const wchar_t* face, int height) {
    LOGFONTW font{};
    font.lfHeight = -height;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = SHIFTJIS_CHARSET;
    lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
    return Owned<HFONT>(CreateFontIndirectW(&font));
}

Owned<HICON> LoadIconResource(int id, int size) {
    return Owned<HICON>(static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0)));
}

}  // namespace vantrel
