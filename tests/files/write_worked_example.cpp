// Writes the worked example's three files, as Create Character builds them, into a folder:
//   write-worked-example <folder>  ->  <folder>/Smith.act, Smith.bio, Smith.prf
// What a check that drives a built program through the sheet compares its files with (the byte
// tests of the writers pin these bytes down).
#include <fstream>
#include <iostream>
#include <string>

#include "create_character.h"
#include "worked_example.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write-worked-example <folder>\n";
        return 2;
    }
    const corvantis::CharacterFileBytes files =
        corvantis::BuildCharacterFiles(corvantis::testing::WorkedSheet());
    const std::string folder = argv[1];
    const struct {
        const char* name;
        const std::string& bytes;
    } outputs[] = {{"Smith.act", files.actor}, {"Smith.bio", files.biography},
                   {"Smith.prf", files.profile}};
    for (const auto& output : outputs) {
        std::ofstream out(folder + "/" + output.name, std::ios::binary);
        out << output.bytes;
        if (!out.flush()) {
            std::cerr << "write-worked-example: cannot write " << folder << "/" << output.name
                      << "\n";
            return 1;
        }
    }
    return 0;
}
