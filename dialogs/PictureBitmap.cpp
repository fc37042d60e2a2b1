/*
 * Turns each 32-bit pixel into red, green and blue bytes, dropping its top byte; an invalid
 * picture gives an empty bitmap.
 */
#include "PictureBitmap.h"

#include <wx/image.h>

#include "Picture.h"

wxBitmap PictureToBitmap(const draw::Picture& picture) {
    if (!picture.IsValid()) return wxBitmap();
    wxImage image(picture.Width(), picture.Height());
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < picture.Height(); ++y) {
        const std::uint32_t* row = picture.Row(y);
        // The destination runs on without row padding: 0x00FF8000 becomes 255, 128, 0.
        for (int x = 0; x < picture.Width(); ++x, rgb += 3) {
            rgb[0] = (row[x] >> 16) & 0xFF;
            rgb[1] = (row[x] >> 8) & 0xFF;
            rgb[2] = row[x] & 0xFF;
        }
    }
    return wxBitmap(image);
}
