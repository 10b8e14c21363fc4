#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace corvantis::testing {

// The contrast ratio of two colours as accessibility guidelines define it: 1 (none) to 21.
inline double ContrastRatio(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// In `area` of `image`: the commonest colour (the background) and the colour that stands out
// most from it (the darkest or lightest stroke of the text).
struct TextColours {
    QColor background;
    QColor text;
    double Ratio() const { return ContrastRatio(background, text); }
};

inline TextColours MeasureText(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    TextColours colours;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            colours.background = QColor(it.key());
        }
    }
    colours.text = colours.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (ContrastRatio(colours.background, QColor(it.key())) > colours.Ratio())
            colours.text = QColor(it.key());
    }
    return colours;
}

}  // namespace corvantis::testing
