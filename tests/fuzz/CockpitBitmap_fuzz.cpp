// The cockpit's bitmap reader on any bytes: a control picture file that is
// damaged, cut short or of another format must be refused, never read
// beyond its end. Links the cockpit library.
#include <cstddef>
#include <cstdint>

#include "BitmapFile.h"
#include "Canvas.h"
#include "Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    draw::Picture picture;
    if (LoadBitmapBytes(data, size, picture)) {
        // A picture that loads is drawn as a control draws it.
        draw::Picture target(64, 64);
        draw::Canvas dc(&target);
        dc.BitBlt(0, 0, picture.Width(), picture.Height(), picture, 0, 0);
    }
    return 0;
}
