// The portrait set, one row per head model of the game, in the table's order. Every difference
// between two portraits comes from here, so the set is the same on every run.
#include "operative.h"

namespace {

// Skin tones.
constexpr QRgb kPale = 0xecc3a9;
// The colours are written as 0xRRGGBB with a zero alpha byte. QColor's constructor from QRgb
// ignores that byte and gives an opaque colour, while QColor::fromRgba would read the same number
// as fully transparent.
constexpr QRgb kFair = 0xe6bb9a;
constexpr QRgb kLight = 0xe0b08e;
// Differs from kLight mainly in green, which is 9 lower while red is 3 higher and blue 3 lower, so
// the skin looks redder rather than darker.
constexpr QRgb kRuddy = 0xe3a78b;
// Used by row 18 alone, so a change here alters a single operative.
constexpr QRgb kWarm = 0xd6a47c;
// Has the same green as kFair but 4 less red and 8 less blue, which makes it yellower at nearly
// the same brightness.
constexpr QRgb kAmber = 0xe2bb92;
// From here to kDeep each tone is lower than the one before in red, green and blue. The tones
// above are not sorted that way: kAmber is lighter than kWarm.
constexpr QRgb kOlive = 0xc79a70;
constexpr QRgb kTan = 0xb78462;
constexpr QRgb kBrown = 0xa06a48;
constexpr QRgb kDarkBrown = 0x7a4a2e;
constexpr QRgb kDeep = 0x56321f;

// Hair colours.
constexpr QRgb kBlack = 0x1d1915;
// A beard colour of 0 means "use the hair colour", so a colour meant for a beard must not be
// 0x000000. Row 10 names this one to get stubble darker than its kBrownHair, and row 17 can name
// kBlack because that is not quite zero.
constexpr QRgb kDarkHair = 0x3a2617;
constexpr QRgb kBrownHair = 0x5c3d24;
// Hair in row 12, but the beard in row 26, where it is slightly lighter than the kDarkBlond hair
// above it.
constexpr QRgb kSandy = 0xa88655;
constexpr QRgb kBlond = 0xd0ac68;
// Doubles as the stubble colour in row 4, under kBlond hair, so changing it affects more than the
// hair of rows 18 and 26.
constexpr QRgb kDarkBlond = 0x98774a;
constexpr QRgb kRed = 0xa63f1c;
// Lifts kRed from 166, 63, 28 to 184, 70, 28 for the beard of row 3. With 0 in that field the
// beard would match the hair exactly.
constexpr QRgb kRedBeard = 0xb8461c;
// This, kCopper and kAuburn run from light to dark in all three channels, and each colours the
// hair of one row: 21, 24 and 15.
constexpr QRgb kGinger = 0xc46a38;
constexpr QRgb kCopper = 0x9a4420;
constexpr QRgb kAuburn = 0x73301b;
// kGrey, kGreyBrown and kWhite are the hair of rows 8, 28 and 16, the three rows with age 2. Age
// is a field of its own, so a new old operative needs both the colour and the age set.
constexpr QRgb kGrey = 0x8f8b86;
constexpr QRgb kGreyBrown = 0x6c5c4c;
constexpr QRgb kWhite = 0xd9d5cf;
// Not a sign of age: row 30 has age 0. Blue is 48 below red here against 10 in kWhite, which keeps
// it blond instead of white.
constexpr QRgb kPlatinum = 0xe0d3b0;

// Eyes.
constexpr QRgb kBlue = 0x4c7aac;
constexpr QRgb kGreyEye = 0x76878f;
constexpr QRgb kGreen = 0x5b8450;
// Only row 10 has this iris.
constexpr QRgb kHazel = 0x7d6232;
constexpr QRgb kBrownEye = 0x5a381f;
// Iris and skin are chosen separately, so neither follows from the other: this one goes with
// kAmber in row 6 and with kDeep in row 9.
constexpr QRgb kDarkEye = 0x2e1b0f;

// Clothing and kit.
constexpr QRgb kBlackCloth = 0x1f2022;
constexpr QRgb kOliveCloth = 0x343a2b;
constexpr QRgb kNavy = 0x1f2736;
// Also given as a hat colour, for the beanie of row 10 and in row 23, so a change reaches beyond
// the clothes.
constexpr QRgb kCharcoal = 0x34363a;
constexpr QRgb kBrownCloth = 0x3b3127;
constexpr QRgb kRanger = 0x2d3529;
// The first of three vest colours. The vest field has no separate flag and 0 means no vest, so a
// vest colour must stay non-zero, even for black.
constexpr QRgb kCoyote = 0x6c5a41;
constexpr QRgb kVestGreen = 0x3e4733;
// Each channel is 9 above kBlackCloth, which both wearers of this vest, rows 4 and 22, have
// underneath. Equal values would leave no difference in base colour between vest and clothing.
constexpr QRgb kVestBlack = 0x28292b;
// Row 5 has this in the hat colour field beside W::None, and row 23 does the same with kCharcoal.
// Both are C::Scarf rows, so a set hat colour does not mean that a hat is worn.
constexpr QRgb kKhaki = 0x8a7a5a;
constexpr QRgb kMaroon = 0x6e1d29;
constexpr QRgb kBeretGreen = 0x2f4b2a;
// Kept apart from kBlackHat, so the beret of row 28 can change without touching the cap of row 4.
constexpr QRgb kBeretBlack = 0x1e1e22;
constexpr QRgb kTanHat = 0x8c7857;
// Shared by three kinds of headwear: the headband of row 14, the boonie of row 20 and the cap of
// row 21.
constexpr QRgb kOliveHat = 0x4b5037;
// Besides the cap of row 4 it is set in row 25 with W::None. That operative is Masked, and
// PaintPortrait does not run PaintHeadwear for those.
constexpr QRgb kBlackHat = 0x222326;

// Backdrops.
constexpr QRgb kSlate = 0x2b333d;
// No two neighbouring rows of the table share a backdrop. Check the rows before and after when
// changing one or inserting an operative.
constexpr QRgb kMoss = 0x2d3229;
constexpr QRgb kUmber = 0x37312b;
// Very close to kSlate, only 1, 2 and 5 higher in red, green and blue, so swapping the two hardly
// shows.
constexpr QRgb kSteel = 0x2c3542;
constexpr QRgb kNight = 0x20252f;
// Used for rows 7 and 29 only.
constexpr QRgb kPlum = 0x322b35;

using S = Sex;
using H = HairStyle;
using F = FacialHair;
using E = Expression;
using W = Headwear;
using C = Collar;

// clang-format off
const std::array<Operative, kPortraitCount> kOperatives = {{
    // sex      {skin, cheek, jaw, chin, length, iris, eyes, nose, mouth, expression, turn, age}
    //          {hair style, colour, facial hair, its colour, brow, brow tilt}
    //          {collar, cloth, hat, hat colour, headset, vest}, marks, backdrop
    /* 0 */ {S::Man, {kLight, 20.5, 16.5, 7, 31, kBlue, 1, 1, 1, E::Neutral, 0, 0},
                    {H::Crew, kBrownHair, F::None, 0, 1.6, 0.3},
                    {C::Jacket, kBlackCloth, W::None, 0, true, 0}, ShoulderPatch, kSlate},
    /* 1 */ {S::Man, {kTan, 20, 16, 7, 31, kBrownEye, 1, 1.1, 1.05, E::Smirk, 1.5, 1},
                    {H::SlickBack, kBlack, F::Moustache, 0, 1.9, 0.1},
                    {C::Shirt, kOliveCloth, W::None, 0, false, kCoyote}, NoMarks, kUmber},
    /* 2 */ {S::Man, {kDarkBrown, 21.5, 18, 8, 31.5, kDarkEye, 1, 1.25, 1.1, E::Neutral, -1, 0},
                    {H::Bald, kBlack, F::ShortBeard, 0, 1.8, 0.4},
                    {C::Tee, kNavy, W::None, 0, false, kVestGreen}, NoMarks, kSteel},
    /* 3 */ {S::Man, {kPale, 21, 17, 7, 31, kBlue, 1, 1, 1, E::Smile, 0.5, 1},
                    {H::SidePart, kRed, F::FullBeard, kRedBeard, 1.6, -0.1},
                    {C::Fleece, kCharcoal, W::None, 0, false, 0}, ChestPockets, kNight},
    /* 4 */ {S::Man, {kFair, 21.5, 18.5, 9, 32, kGreyEye, 0.9, 1.05, 0.95, E::Stern, 0, 0},
                    {H::Buzz, kBlond, F::Stubble, kDarkBlond, 1.5, 0.8},
                    {C::Jacket, kBlackCloth, W::Cap, kBlackHat, false, kVestBlack}, NoMarks, kSlate},
    /* 5 */ {S::Man, {kOlive, 20, 15.5, 6.5, 31, kBrownEye, 1.05, 1.1, 1, E::Neutral, -1.5, 0},
                    {H::Curly, kDarkHair, F::Goatee, 0, 2, 0.2},
                    {C::Scarf, kOliveCloth, W::None, kKhaki, false, 0}, NoMarks, kUmber},
    /* 6 */ {S::Man, {kAmber, 20.5, 16, 7, 30, kDarkEye, 0.85, 0.95, 0.95, E::Neutral, 1, 0},
                    {H::FlatTop, kBlack, F::None, 0, 1.7, 0.2},
                    {C::Jacket, kNavy, W::None, 0, true, 0}, ShoulderPatch, kSteel},
    /* 7 */ {S::Woman, {kFair, 18.5, 13, 5, 29, kGreen, 1.1, 0.8, 0.95, E::Smile, 0.8, 0},
                    {H::Ponytail, kBlond, F::None, 0, 1.1, -0.1},
                    {C::Turtleneck, kBlackCloth, W::None, 0, false, 0}, NoMarks, kPlum},
    /* 8 */ {S::Man, {kLight, 20.3, 16.5, 7, 33, kGreyEye, 0.9, 1.1, 1, E::Stern, -0.5, 2},
                    {H::Receding, kGrey, F::Moustache, 0, 1.8, 0.3},
                    {C::Shirt, kOliveCloth, W::Beret, kBeretGreen, false, 0}, NoMarks, kMoss},
    /* 9 */ {S::Man, {kDeep, 21, 17, 7.5, 31, kDarkEye, 1, 1.25, 1.15, E::Grin, 0, 0},
                    {H::Buzz, kBlack, F::None, 0, 1.6, 0},
                    {C::Jacket, kRanger, W::Beret, kMaroon, false, 0}, ShoulderPatch, kNight},
    /* 10 */ {S::Man, {kLight, 20, 16.5, 7, 31, kHazel, 1, 1, 1, E::Neutral, 1.5, 1},
                    {H::Crew, kBrownHair, F::Stubble, kDarkHair, 1.7, 0.5},
                    {C::Jacket, kBlackCloth, W::Beanie, kCharcoal, false, 0}, Scar | ChestPockets, kSlate},
    /* 11 */ {S::Woman, {kBrown, 18.5, 13.5, 5, 29, kBrownEye, 1.1, 0.9, 1, E::Neutral, -1, 0},
                    {H::Bun, kBlack, F::None, 0, 1.2, 0},
                    {C::Jacket, kOliveCloth, W::None, 0, true, 0}, ShoulderPatch, kMoss},
    /* 12 */ {S::Man, {kRuddy, 22.3, 19, 9, 30.5, kBlue, 0.95, 1.15, 1.1, E::Grin, 0, 1},
                    {H::Crew, kSandy, F::None, 0, 1.5, -0.2},
                    {C::Tee, kBrownCloth, W::None, 0, false, kCoyote}, NoMarks, kUmber},
    /* 13 */ {S::Man, {kPale, 18.8, 14, 5.5, 33.5, kGreyEye, 1, 0.95, 0.9, E::Neutral, 0.5, 0},
                    {H::SidePart, kBlack, F::None, 0, 1.4, 0},
                    {C::Jacket, kNavy, W::None, 0, false, 0}, Glasses | ChestPockets, kSteel},
    /* 14 */ {S::Man, {kTan, 21, 17.5, 8, 31, kBrownEye, 1, 1.15, 1, E::Stern, -1, 1},
                    {H::Undercut, kDarkHair, F::FullBeard, 0, 2.1, 0.6},
                    {C::Tee, kBlackCloth, W::Headband, kOliveHat, false, kVestGreen}, NoMarks, kMoss},
    /* 15 */ {S::Man, {kFair, 19.5, 15, 6, 30, kBlue, 1.1, 0.95, 0.95, E::Smile, 1, 0},
                    {H::Curly, kAuburn, F::None, 0, 1.4, -0.2},
                    {C::Tee, kCharcoal, W::None, 0, false, 0}, Freckles, kNight},
    /* 16 */ {S::Man, {kDarkBrown, 21, 17, 8, 32, kDarkEye, 0.95, 1.2, 1.1, E::Neutral, 0.5, 2},
                    {H::Buzz, kWhite, F::Goatee, 0, 1.5, 0.1},
                    {C::Jacket, kBlackCloth, W::None, 0, true, 0}, ShoulderPatch, kSlate},
    /* 17 */ {S::Man, {kLight, 20.5, 17.5, 7.5, 31, kBrownEye, 0.9, 1.1, 1, E::Stern, 0, 0},
                    {H::Buzz, kBlack, F::Stubble, kBlack, 2.6, 0.9},
                    {C::Turtleneck, kCharcoal, W::None, 0, false, 0}, NoMarks, kSteel},
    /* 18 */ {S::Man, {kWarm, 20, 16, 7, 31.5, kBlue, 1, 1.05, 1, E::Smirk, -1, 1},
                    {H::SlickBack, kDarkBlond, F::Moustache, 0, 1.6, 0},
                    {C::Jacket, kBrownCloth, W::Beret, kTanHat, false, 0}, ChestPockets, kUmber},
    /* 19 */ {S::Man, {kOlive, 22, 18.5, 9.5, 30, kBrownEye, 0.95, 1.35, 1.05, E::Neutral, 1, 1},
                    {H::Horseshoe, kDarkHair, F::None, 0, 1.9, 0.2},
                    {C::Fleece, kNavy, W::None, 0, true, 0}, ChestPockets, kNight},
    /* 20 */ {S::Man, {kBrown, 20.5, 16.5, 7, 31, kDarkEye, 1, 1.2, 1.05, E::Smile, -0.5, 0},
                    {H::Curly, kBlack, F::None, 0, 1.6, 0},
                    {C::Shirt, kOliveCloth, W::Boonie, kOliveHat, false, 0}, NoMarks, kMoss},
    /* 21 */ {S::Man, {kPale, 19, 15, 6, 32, kGreen, 1, 1, 0.95, E::Neutral, 0.5, 0},
                    {H::Buzz, kGinger, F::None, 0, 1.3, 0},
                    {C::Jacket, kOliveCloth, W::Cap, kOliveHat, false, 0}, Freckles | ShoulderPatch, kSlate},
    /* 22 */ {S::Man, {kDeep, 22.3, 19.3, 9, 31.5, kDarkEye, 0.95, 1.2, 1.1, E::Stern, 0, 0},
                    {H::Shaved, kBlack, F::None, 0, 1.7, 0.5},
                    {C::Tee, kBlackCloth, W::None, 0, true, kVestBlack}, NoMarks, kSteel},
    /* 23 */ {S::Woman, {kTan, 18.5, 13.5, 5, 29, kBrownEye, 1.1, 0.85, 1, E::Smile, -0.8, 0},
                    {H::Long, kDarkHair, F::None, 0, 1.3, 0},
                    {C::Scarf, kBlackCloth, W::None, kCharcoal, false, 0}, NoMarks, kUmber},
    /* 24 */ {S::Woman, {kPale, 18, 13, 4.8, 29.5, kGreen, 1.1, 0.8, 0.95, E::Neutral, 0.5, 0},
                    {H::Bob, kCopper, F::None, 0, 1.1, 0},
                    {C::Jacket, kBlackCloth, W::None, 0, false, 0}, Freckles | ChestPockets, kNight},
    /* 25 */ {S::Masked, {kLight, 20.5, 17, 7.5, 31, kGreyEye, 1, 1, 1, E::Neutral, 0, 0},
                    {H::Bald, kBlack, F::None, 0, 1.5, 0},
                    {C::Jacket, kBlackCloth, W::None, kBlackHat, true, kVestGreen}, NoMarks, kSteel},
    /* 26 */ {S::Man, {kLight, 20.5, 16.5, 7.5, 31, kGreyEye, 1, 1, 1, E::Neutral, -1, 1},
                    {H::SidePart, kDarkBlond, F::ShortBeard, kSandy, 1.6, 0.1},
                    {C::Fleece, kCharcoal, W::None, 0, false, 0}, ChestPockets, kMoss},
    /* 27 */ {S::Man, {kAmber, 19.5, 15, 5.5, 31.5, kDarkEye, 0.85, 0.95, 0.95, E::Smirk, 1, 0},
                    {H::Undercut, kBlack, F::None, 0, 1.6, 0.1},
                    {C::Jacket, kOliveCloth, W::Cap, kTanHat, false, 0}, ShoulderPatch, kSlate},
    /* 28 */ {S::Man, {kRuddy, 21, 17.5, 8, 31.5, kBrownEye, 0.95, 1.1, 1, E::Stern, 0, 2},
                    {H::Crew, kGreyBrown, F::Chops, 0, 2, 0.5},
                    {C::Shirt, kNavy, W::Beret, kBeretBlack, false, 0}, NoMarks, kUmber},
    /* 29 */ {S::Woman, {kDarkBrown, 18.5, 13.5, 5, 29, kDarkEye, 1.1, 0.95, 1.05, E::Smile, 0, 0},
                    {H::Curly, kBlack, F::None, 0, 1.3, 0},
                    {C::Jacket, kRanger, W::None, 0, true, 0}, ShoulderPatch, kPlum},
    /* 30 */ {S::Woman, {kLight, 18, 13, 4.8, 29, kBlue, 1.1, 0.8, 0.95, E::Smirk, -1, 0},
                    {H::Pixie, kPlatinum, F::None, 0, 1.0, 0},
                    {C::Fleece, kBlackCloth, W::None, 0, false, kCoyote}, NoMarks, kSlate},
}};
// clang-format on

}  // namespace

// The index is the operative's identity: main.cpp names portrait_NN after it, so moving a row
// gives its face to another file. Too many rows fail to compile, but too few do not: the remaining
// entries are filled with zeros, giving a head with no width. Change kPortraitCount together with
// the table.
const std::array<Operative, kPortraitCount>& Operatives() {
    // The table consists of constants and lives for the whole run, so callers may keep the
    // reference.
    return kOperatives;
}
