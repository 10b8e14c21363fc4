#include "measures_preview.h"

#include <gtest/gtest.h>

namespace corvantis {
namespace {

TEST(MeasuresPreview, ShowsWhatTheProfileWillHold) {
    // Feet times 30.5 and pounds times 0.45: 5.9 gives 179.95 cm, 180 gives 81 kg. Text that is
    // not wholly a number adds the value read, so 5'9 counts as 5 ft; empty text is a plain 0.
    const struct {
        const char* height;
        const char* weight;
        const char* shown;
    } cases[] = {
        {"5.9", "180", "179.95 cm, 81 kg"},
        {"6", "123", "183 cm, 55.35 kg"},
        {"", "", "0 cm, 0 kg"},
        {"-5", "+6", "-152.5 cm, 2.7 kg"},
        {"1e1", ".5", "305 cm, 0.225 kg"},
        {"5'9", "180", "152.5 cm (read as 5 ft), 81 kg"},
        {"5,9", "abc", "152.5 cm (read as 5 ft), 0 kg (read as 0 lbs)"},
        {" 6", "1.2.", "183 cm (read as 6 ft), 0.54 kg (read as 1.2 lbs)"},
        {"1e", "-", "30.5 cm (read as 1 ft), 0 kg (read as 0 lbs)"},
        {"\xC2\xBD", "9kg", "0 cm (read as 0 ft), 4.05 kg (read as 9 lbs)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MeasuresPreview(c.height, c.weight), c.shown) << c.height << " / " << c.weight;
}

}  // namespace
}  // namespace corvantis
