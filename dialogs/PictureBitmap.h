#pragma once
// A drawn picture as a bitmap a window can show.
#include <wx/bitmap.h>

namespace draw {
class Picture;
}

wxBitmap PictureToBitmap(const draw::Picture& picture);
