#pragma once

#include <array>
#include <string_view>

namespace corvantis {

// The nine texts of the actor file that depend on the chosen portrait.
struct HeadModel {
    std::string_view teamGraphic;      // Team Window graphic
    std::string_view newTeamGraphic;   // new Team Window graphic
    std::string_view leaderGraphic;    // leader graphic in the action widget
    std::string_view contentHeadshot;  // Content Window headshot
    std::string_view scale;            // three factors, "1, .97, 1"
    std::string_view hrtFace;
    std::string_view camoFace;
    std::string_view desertFace;
    std::string_view winterFace;
};

inline constexpr int kHeadModelCount = 31;

// One row per portrait; row i belongs to portrait i.
extern const std::array<HeadModel, kHeadModelCount> kHeadModelTable;

// Row 25 is the only head model with its own female face textures.
inline constexpr int kHeadModelWithFemaleVariant = 25;

// The head model of portrait `picIndex`, with the female face textures when `picIndex` is 25 and
// `female` is set. The sheet keeps `picIndex` in 0..30; an index outside that range is clamped to
// the nearest portrait, so the actor file never names textures the game does not ship.
HeadModel LookUpHeadModel(int picIndex, bool female);

}  // namespace corvantis
