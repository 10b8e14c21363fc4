/*
 * Holds the portrait table and picks the row whose texts go into the actor file. Row builds each
 * entry from seven texts, and LookUpHeadModel copies one entry and swaps in the female faces where
 * they exist. The table itself is const and stays as built, so a lookup for a woman leaves nothing
 * behind for the next one. All texts are string literals, so the views in a returned HeadModel
 * stay valid for the whole run of the program.
 */
#include "head_model.h"

#include <algorithm>

namespace corvantis {

namespace {

// Every portrait uses the same texture for its camo, desert and winter faces.
constexpr HeadModel Row(std::string_view team, std::string_view newTeam, std::string_view leader,
                        std::string_view headshot, std::string_view scale, std::string_view hrt,
                        std::string_view camo) {
    // The values fill HeadModel by position, and all nine members have the same type, so
    // reordering the struct's members would put texts in the wrong lines without a compile error.
    // The one camo text is repeated for camoFace, desertFace and winterFace. The table needs
    // exactly kHeadModelCount calls of Row: one too many does not compile, but one too few does
    // and leaves the last entry with nine empty texts.
    return {team, newTeam, leader, headshot, scale, hrt, camo, camo, camo};
}

}  // namespace

// The names follow no single rule (stems, letter case and the scale's leading 0 vary); the game
// looks each one up exactly as written here.
const std::array<HeadModel, kHeadModelCount> kHeadModelTable{{
    Row("arnavisf.bmp", "arnavism.bmp", "arnavisl.bmp", "arnavisc.bmp", "1, 1, 1",
        "arnavisca_hrt_face.bmp", "arnavisca_camo_head.bmp"),  // 0
    Row("beckenbf.bmp", "beckenbm.bmp", "beckenbl.bmp", "beckenba.bmp", "1, 1, 1",
        "Beckenbauer_hrt_face.bmp", "Beckenbauer_camo_head.bmp"),  // 1
    Row("bogartf.bmp", "bogartm.bmp", "bogartl.bmp", "bogart.bmp", "1, 1.05, 1",
        "bogart_hrt_face.bmp", "bogart_camo_head.bmp"),  // 2
    Row("burkef.bmp", "burkem.bmp", "burkel.bmp", "burke.bmp", "1, .97, 1", "burke_hrt_face.bmp",
        "burke_camo_head.bmp"),  // 3
    Row("chavezf.bmp", "chavezm.bmp", "chavezl.bmp", "chavez.bmp", "1, .97, 1",
        "chavez_hrt_face.bmp", "chavez_camo_head.bmp"),  // 4
    Row("dubarryf.bmp", "dubarrym.bmp", "dubarryl.bmp", "dubarry.bmp", "1, .97, 1",
        "dubarry_hrt_face.bmp", "dubarry_camo_head.bmp"),  // 5
    Row("filatovf.bmp", "filatovm.bmp", "filatovl.bmp", "filatov.bmp", "1, 1, 1",
        "filatov_hrt_face.bmp", "filatov_camo_head.bmp"),  // 6
    Row("galanosf.bmp", "galanosm.bmp", "galanosl.bmp", "galanos.bmp", "1, .93, 1",
        "galanos_hrt_face.bmp", "galanos_camo_head.bmp"),  // 7
    Row("haiderf.bmp", "haiderm.bmp", "haiderl.bmp", "haider.bmp", "1, 1.05, 1",
        "haider_hrt_face.bmp", "haider_camo_head.bmp"),  // 8
    Row("hanleyf.bmp", "hanleym.bmp", "hanleyl.bmp", "hanley.bmp", "1, 1.05, 1",
        "hanley_hrt_face.bmp", "hanley_camo_head.bmp"),  // 9
    Row("johnstonf.bmp", "johnstonm.bmp", "johnstonl.bmp", "johnston.bmp", "1, 1, 1",
        "johnston_hrt_face.bmp", "johnston_camo_head.bmp"),  // 10
    Row("lofquistf.bmp", "lofquistm.bmp", "lofquistl.bmp", "lofquist.bmp", "1, .945, 1",
        "lofquist_hrt_face.bmp", "lofquist_camo_head.bmp"),  // 11
    Row("loisellef.bmp", "loisellem.bmp", "loisellel.bmp", "loiselle.bmp", "1, .97, 1",
        "loiselle_hrt_face.bmp", "loiselle_camo_head.bmp"),  // 12
    Row("maldinif.bmp", "maldinim.bmp", "maldinil.bmp", "maldini.bmp", "1, .97, 1",
        "maldini_hrt_face.bmp", "maldini_camo_head.bmp"),  // 13
    Row("mcallenf.bmp", "mcallenm.bmp", "mcallenl.bmp", "mcallen.bmp", "1, 1, 1",
        "mcallen_hrt_face.bmp", "mcallen_camo_head.bmp"),  // 14
    Row("morrisf.bmp", "morrism.bmp", "morrisl.bmp", "morris.bmp", "1, 1.05, 1",
        "morris_hrt_face.bmp", "morris_camo_head.bmp"),  // 15
    Row("muradf.bmp", "muradm.bmp", "muradl.bmp", "murad.bmp", "1, 0.944, 1", "murad_hrt_face.bmp",
        "murad_camo_head.bmp"),  // 16
    Row("narinof.bmp", "narinom.bmp", "narinol.bmp", "narino.bmp", "1, 0.911, 1",
        "narino_hrt_face.bmp", "narino_camo_head.bmp"),  // 17
    Row("noronhaf.bmp", "noronham.bmp", "noronhal.bmp", "noronha.bmp", "1, .97, 1",
        "noronha_hrt_face.bmp", "noronha_camo_head.bmp"),  // 18
    Row("novikovf.bmp", "novikovm.bmp", "novikovl.bmp", "novikov.bmp", "1, 1.12, 1",
        "novikov_hrt_face.bmp", "novikov_camo_head.bmp"),  // 19
    Row("pakf.bmp", "pakm.bmp", "pakl.bmp", "pak.bmp", "1, 0.883, 1", "pak_hrt_face.bmp",
        "pak_camo_head.bmp"),  // 20
    Row("petersenf.bmp", "petersenm.bmp", "petersenl.bmp", "petersen.bmp", "1, 1.05, 1",
        "petersen_hrt_face.bmp", "petersen_camo_head.bmp"),  // 21
    Row("pricef.bmp", "pricem.bmp", "pricel.bmp", "price.bmp", "1, 1.02, 1", "price_hrt_face.bmp",
        "price_camo_head.bmp"),  // 22
    Row("rakuzankf.bmp", "rakuzankm.bmp", "rakuzankl.bmp", "rakuzank.bmp", "1, .945, 1",
        "rakuzank_hrt_face.bmp", "rakuzank_camo_head.bmp"),  // 23
    Row("raymondf.bmp", "raymondm.bmp", "raymondl.bmp", "raymond.bmp", "1, .97, 1",
        "raymond_hrt_face.bmp", "raymond_camo_head.bmp"),  // 24
    Row("Reservef.bmp", "Reservem.bmp", "Reservel.bmp", "Reserve.bmp", "1, 1, 1",
        "Reserve_hrt_face.bmp", "Reserve_camo_head.bmp"),  // 25
    Row("sweeneyf.bmp", "sweeneym.bmp", "sweeneyl.bmp", "sweeney.bmp", "1, .97, 1",
        "sweeney_hrt_face.bmp", "sweeney_camo_head.bmp"),  // 26
    Row("waltherf.bmp", "waltherm.bmp", "waltherl.bmp", "walther.bmp", "1, 1.05, 1",
        "walther_hrt_face.bmp", "walther_camo_head.bmp"),  // 27
    Row("weberf.bmp", "weberm.bmp", "weberl.bmp", "weber.bmp", "1, 1.05, 1", "weber_hrt_face.bmp",
        "weber_camo_head.bmp"),  // 28
    Row("woof.bmp", "woom.bmp", "wool.bmp", "woo.bmp", "1, .945, 1", "woo_hrt_face.bmp",
        "woo_camo_head.bmp"),  // 29
    Row("yacobyf.bmp", "yacobym.bmp", "yacobyl.bmp", "yacoby.bmp", "1, .945, 1",
        "yacoby_hrt_face.bmp", "yacoby_camo_head.bmp"),  // 30
}};

// The row is returned by value, so the changes made for the female variant touch only the caller's
// copy. With picIndex 4 the flag makes no difference and row 4 comes back as it stands; with 25
// and the flag set, four of the nine texts are replaced.
HeadModel LookUpHeadModel(int picIndex, bool female) {
    // The index is clamped while it is still an int: -1 becomes 0 and 40 becomes 30. Converted to
    // std::size_t first, -1 would turn into a huge value and end up at the last row instead of the
    // first. The clamp is also what keeps the access inside the array, since operator[] does not
    // check its index.
    HeadModel model =
        kHeadModelTable[static_cast<std::size_t>(std::clamp(picIndex, 0, kHeadModelCount - 1))];
    // Testing the unclamped index is enough, because clamping only ever yields 0 or 30 for an
    // index out of range and so cannot turn one into 25.
    if (picIndex == kHeadModelWithFemaleVariant && female) {
        model.hrtFace = "Res_f_hrt_face.bmp";
        // As in Row, one texture serves camo, desert and winter. The graphics, the headshot and
        // the scale "1, 1, 1" stay those of row 25.
        model.camoFace = model.desertFace = model.winterFace = "Res_f_camo_head.bmp";
    }
    return model;
}

}  // namespace corvantis
