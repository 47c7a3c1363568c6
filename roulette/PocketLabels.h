#pragma once

#include <QFont>
#include <QImage>
#include <QSize>

#include <cstddef>
#include <vector>

namespace roulette {

// The numbers of the 3D wheel's pockets, each drawn once per font into a small picture: the turning wheel
// copies 38 pictures a frame instead of laying out 38 texts.
class PocketLabels {
public:
    // A number is centred in a box of this many pixels and cut at its edges.
    static constexpr QSize Box{20, 12};

    // The picture of the number of pocket index (white on clear) in font.
    const QImage& picture(std::size_t index, const QFont& font);

private:
    QFont m_font;
    std::vector<QImage> m_pictures;
};

} // namespace roulette
