#pragma once

#include <array>
#include <string>

namespace corvantis {

// The character sheet as the Create Character command reads it. Every text holds single-byte
// Windows-1252 bytes, exactly as entered: nothing is trimmed or checked here.
struct SheetValues {
    std::string firstName;
    std::string lastName;
    std::string nationality;
    bool female = false;
    int picIndex = 0;
    // The ten value-label captions, in skill-list order.
    std::array<std::string, 10> skills{"50", "50", "50", "50", "50", "50", "50", "50", "50", "50"};
    // The history memo, CR LF between lines (and after the last one only where Enter ended it).
    std::string history;
    std::string idFirst = "RCT0000";
    std::string idSecond = "A0000";
    std::string specialty;
    std::string birthDay;
    std::string birthMonth;
    std::string birthYear;
    std::string hair;
    std::string eyes;
    std::string height;  // feet, as typed
    std::string weight;  // pounds, as typed
};

}  // namespace corvantis
