/*
 * Checks the table that gives each portrait its graphics, scale and face textures. Joined flattens
 * a HeadModel into one string, so a single comparison covers all nine fields. LookUpHeadModel is
 * tested on chosen rows, on the female variant and on indexes outside the table, and a last test
 * holds the table's texts to their size limits.
 */
#include "head_model.h"

#include <gtest/gtest.h>

#include <string>

namespace corvantis {
namespace {

// A bar follows each field, even an empty one, so a value that slipped into the neighbouring field
// changes the result.
std::string Joined(const HeadModel& m) {
    std::string text;
    for (std::string_view field :
         {m.teamGraphic, m.newTeamGraphic, m.leaderGraphic, m.contentHeadshot, m.scale, m.hrtFace,
          m.camoFace, m.desertFace, m.winterFace})
        (text += field) += '|';
    return text;
}

TEST(LookUpHeadModel, GivesTheRowOfThePortrait) {
    // The scale is compared as text, so ".97" and "0.944" must keep their different spellings. In
    // row 1 the graphics use a short form of the name and the textures the full one, so neither
    // can be derived from the other.
    const std::pair<int, const char*> rows[] = {
        {0,
         "arnavisf.bmp|arnavism.bmp|arnavisl.bmp|arnavisc.bmp|1, 1, 1|arnavisca_hrt_face.bmp|"
         "arnavisca_camo_head.bmp|arnavisca_camo_head.bmp|arnavisca_camo_head.bmp|"},
        {1,
         "beckenbf.bmp|beckenbm.bmp|beckenbl.bmp|beckenba.bmp|1, 1, 1|"
         "Beckenbauer_hrt_face.bmp|Beckenbauer_camo_head.bmp|Beckenbauer_camo_head.bmp|"
         "Beckenbauer_camo_head.bmp|"},
        {4,
         "chavezf.bmp|chavezm.bmp|chavezl.bmp|chavez.bmp|1, .97, 1|chavez_hrt_face.bmp|"
         "chavez_camo_head.bmp|chavez_camo_head.bmp|chavez_camo_head.bmp|"},
        {16,
         "muradf.bmp|muradm.bmp|muradl.bmp|murad.bmp|1, 0.944, 1|murad_hrt_face.bmp|"
         "murad_camo_head.bmp|murad_camo_head.bmp|murad_camo_head.bmp|"},
        {20,
         "pakf.bmp|pakm.bmp|pakl.bmp|pak.bmp|1, 0.883, 1|pak_hrt_face.bmp|pak_camo_head.bmp|"
         "pak_camo_head.bmp|pak_camo_head.bmp|"},
        {25,
         "Reservef.bmp|Reservem.bmp|Reservel.bmp|Reserve.bmp|1, 1, 1|Reserve_hrt_face.bmp|"
         "Reserve_camo_head.bmp|Reserve_camo_head.bmp|Reserve_camo_head.bmp|"},
        {29,
         "woof.bmp|woom.bmp|wool.bmp|woo.bmp|1, .945, 1|woo_hrt_face.bmp|woo_camo_head.bmp|"
         "woo_camo_head.bmp|woo_camo_head.bmp|"},
        {30,
         "yacobyf.bmp|yacobym.bmp|yacobyl.bmp|yacoby.bmp|1, .945, 1|yacoby_hrt_face.bmp|"
         "yacoby_camo_head.bmp|yacoby_camo_head.bmp|yacoby_camo_head.bmp|"},
    };
    for (const auto& [index, expected] : rows)
        EXPECT_EQ(Joined(LookUpHeadModel(index, false)), expected) << index;
}

TEST(LookUpHeadModel, HasTheFemaleVariantOnlyOnRow25) {
    EXPECT_EQ(Joined(LookUpHeadModel(25, true)),
              "Reservef.bmp|Reservem.bmp|Reservel.bmp|Reserve.bmp|1, 1, 1|Res_f_hrt_face.bmp|"
              "Res_f_camo_head.bmp|Res_f_camo_head.bmp|Res_f_camo_head.bmp|");
    // On each row but the one with the variant the female flag must change nothing, so callers can
    // pass it for any portrait.
    for (int index = 0; index < kHeadModelCount; ++index) {
        if (index == kHeadModelWithFemaleVariant) continue;
        EXPECT_EQ(Joined(LookUpHeadModel(index, true)), Joined(LookUpHeadModel(index, false)))
            << index;
    }
}

TEST(LookUpHeadModel, ClampsAnIndexOutsideThePortraits) {
    // An index below the table gives row 0, and 31 or 1000 gives row 30, the last; no index reads
    // past the table.
    EXPECT_EQ(Joined(LookUpHeadModel(-1, false)), Joined(kHeadModelTable[0]));
    EXPECT_EQ(Joined(LookUpHeadModel(31, false)), Joined(kHeadModelTable[30]));
    // The female textures belong to portrait 25 only, not to indexes clamped elsewhere.
    EXPECT_EQ(Joined(LookUpHeadModel(1000, true)), Joined(kHeadModelTable[30]));
}

TEST(HeadModelTable, FitsTheGameFieldSizes) {
    for (const HeadModel& m : kHeadModelTable) {
        // The limit is reached: "1, 0.944, 1" has exactly 11 characters, so a scale with one more
        // digit would fail.
        EXPECT_LE(m.scale.size(), 11u);
        for (std::string_view name : {m.teamGraphic, m.newTeamGraphic, m.leaderGraphic,
                                      m.contentHeadshot, m.hrtFace, m.camoFace})
            EXPECT_LE(name.size(), 35u) << name;
    }
}

}  // namespace
}  // namespace corvantis
