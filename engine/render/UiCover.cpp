#include "engine/render/UiCover.h"

#include <algorithm>

namespace engine::render {

bool UiCoversScene(const ui::DrawList& list, float rootWidth, float rootHeight) {
    if (list.commands.empty())
        return false;
    const ui::DrawCommand& first = list.commands.front();
    // Two triangles of the white texture, clipped to no less than the root.
    if (first.texture != 0 || first.indexCount < 6 || first.indexOffset + 6 > list.indices.size())
        return false;
    if (first.clip.x > 0 || first.clip.y > 0 || first.clip.x + first.clip.w < rootWidth ||
        first.clip.y + first.clip.h < rootHeight)
        return false;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (uint32_t i = first.indexOffset; i < first.indexOffset + 6; ++i) {
        if (list.indices[i] >= list.vertices.size())
            return false;
        const ui::DrawVertex& v = list.vertices[list.indices[i]];
        if ((v.rgba >> 24) != 0xFFu)
            return false;
        x0 = std::min(x0, v.x), y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
    if (x0 > 0 || y0 > 0 || x1 < rootWidth || y1 < rootHeight)
        return false;
    // Each triangle has three different corners of the rectangle, and the corners they leave
    // out are opposite: the two halves of a split rectangle.
    int missing[2];
    for (int t = 0; t < 2; ++t) {
        int seen = 0;
        for (uint32_t k = 0; k < 3; ++k) {
            const ui::DrawVertex& v = list.vertices[list.indices[first.indexOffset + uint32_t(t) * 3 + k]];
            const bool right = v.x == x1, bottom = v.y == y1;
            if ((!right && v.x != x0) || (!bottom && v.y != y0))
                return false;
            seen |= 1 << (int(right) | int(bottom) << 1);
        }
        if (__builtin_popcount(unsigned(seen)) != 3)
            return false;
        missing[t] = __builtin_ctz(unsigned(~seen & 0xF));
    }
    return (missing[0] ^ missing[1]) == 3;
}

}  // namespace engine::render
