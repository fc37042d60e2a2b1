/*
 * Gives the process its one shape cache, built on first use.
 */
#include "ShapeCache.h"

namespace draw {

ShapeCache& ShapeCache::Instance() {
    static ShapeCache cache;
    return cache;
}

}  // namespace draw
