#pragma once
// The clipping of a device context narrowed for a while.
#include <windows.h>

namespace vcl {

// The context's clipping narrowed to a rectangle (logical coordinates) for
// the owner's lifetime; the region it had before, or none, comes back. A
// metafile canvas records both changes. Nothing else of the context is
// saved, so the pens and brushes selected meanwhile stay selected.
class DecoupeRectangle {
public:
    DecoupeRectangle(HDC dc, const RECT& r) : dc_(dc), avant_(CreateRectRgn(0, 0, 0, 0)) {
        // GetClipRgn answers 0 when the context clips nothing, -1 on error.
        if (avant_ != nullptr && GetClipRgn(dc, avant_) != 1) {
            DeleteObject(avant_);
            avant_ = nullptr;
        }
        IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
    ~DecoupeRectangle() {
        SelectClipRgn(dc_, avant_);
        if (avant_ != nullptr) DeleteObject(avant_);
    }
    DecoupeRectangle(const DecoupeRectangle&) = delete;
    DecoupeRectangle& operator=(const DecoupeRectangle&) = delete;

private:
    HDC dc_;
    HRGN avant_;
};

}  // namespace vcl
