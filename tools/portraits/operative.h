// What sets one operative's portrait apart from the others: face, hair and kit.
#pragma once

#include <QRgb>

#include <array>

enum class Sex { Man, Woman, Masked };

enum class HairStyle {
    Bald,
    Shaved,
    Buzz,
    Crew,
    SidePart,
    SlickBack,
    FlatTop,
    Curly,
    Receding,
    Horseshoe,
    Undercut,
    Ponytail,
    Bun,
    Bob,
    Long,
    Pixie
};

enum class FacialHair { None, Stubble, Moustache, Goatee, ShortBeard, FullBeard, Chops };

enum class Expression { Neutral, Smile, Grin, Stern, Smirk };

enum class Headwear { None, Cap, Beret, Beanie, Boonie, Headband };

enum class Collar { Jacket, Tee, Turtleneck, Shirt, Scarf, Fleece };

// Small details that make an operative memorable.
enum Mark {
    NoMarks = 0,
    Freckles = 1,
    Scar = 2,
    Glasses = 4,
    ShoulderPatch = 8,  // a unit patch on the upper arm
    ChestPockets = 16,  // flapped pockets on a jacket without a vest
};

struct FaceLook {
    QRgb skin;
    double cheek;   // half width at the cheekbones, px
    double jaw;     // half width at the jaw corners, px
    double chin;    // half width of the chin, px
    double length;  // eyes to chin, px
    QRgb iris;
    double eyeSize;  // 1 = average
    double nose;     // nose width, 1 = average
    double mouth;    // mouth width, 1 = average
    Expression expression;
    double turn;  // features moved sideways, px (a slight turn of the head)
    int age;      // 0 young, 1 lined, 2 old
};

struct HairLook {
    HairStyle style;
    QRgb colour;
    FacialHair beard;
    QRgb beardColour;  // 0: the hair colour
    double brow;       // eyebrow thickness, px
    double browTilt;   // > 0 pulls the inner ends down (a stern look), < 0 raises them
};

struct KitLook {
    Collar collar;
    QRgb cloth;
    Headwear hat;
    QRgb hatColour;
    bool headset;
    QRgb vest;  // 0: no vest
};

struct Operative {
    Sex sex;
    FaceLook face;
    HairLook hair;
    KitLook kit;
    int marks;
    QRgb backdrop;
};

constexpr int kPortraitCount = 31;

// The operatives in the order of the game's head model table.
const std::array<Operative, kPortraitCount>& Operatives();
