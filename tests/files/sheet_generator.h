#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "last_name_check.h"
#include "sheet_values.h"

namespace corvantis::testing {

// Random sheets such as the window can hand to Create Character: texts of any Windows-1252 byte
// within the window's field lengths, the history's lines joined by CR LF, skills within the
// budget, odd texts in the height and weight fields. Draws from std::mt19937's raw output only,
// so a seed gives the same sheets with every compiler and standard library.
class SheetGenerator {
public:
    explicit SheetGenerator(std::uint32_t seed) : m_random(seed) {}

    // 0 .. n-1 from the generator's raw output, the same on every compiler and library.
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(m_random() % n); }
    bool Chance(std::size_t percent) { return Below(100) < percent; }

    // Any byte of the code page but the line ends (the window's one-line fields hold none),
    // with the characters the files' layout gives a meaning drawn more often.
    char Character() {
        static const std::string kTricky = " \"-,./\t0123456789eE+'Smith//cmkg\x81\xe9\x80\xa0";
        if (Chance(50)) return kTricky[Below(kTricky.size())];
        for (;;) {
            const char c = static_cast<char>(Below(256));
            if (c != '\r' && c != '\n') return c;
        }
    }

    std::string Text(std::size_t maxLength) {
        const std::size_t length =
            Chance(80) ? Below(std::min<std::size_t>(maxLength, 12) + 1) : Below(maxLength + 1);
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text += Character();
        return text;
    }

    template <typename List>
    std::string PickOrType(const List& items, std::size_t maxLength) {
        if (Chance(50)) return std::string(items[Below(items.size())]);
        return Text(maxLength);
    }

    std::string LastName() {
        for (;;) {
            std::string name = Text(kMaxLastNameBytes);
            if (CheckLastName(name).empty()) return name;
        }
    }

    // Lines joined with CR LF, as the memo gives them, ended with one where Enter ended the
    // last line; at most 500 characters with each line break counting two.
    std::string History() {
        std::string history;
        const std::size_t lines = Below(7);
        for (std::size_t i = 0; i < lines; ++i) {
            if (i > 0) history += "\r\n";
            history += Chance(20) ? std::string() : Text(120);
        }
        if (Chance(40)) history += "\r\n";
        if (history.size() > 500) history.resize(500);
        if (!history.empty() && history.back() == '\r') history.pop_back();
        return history;
    }

    std::string NumberText() {
        static const std::string kNumberCharacters = "0123456789.-+eE \t',x\xb2";
        std::string text;
        for (std::size_t length = Below(4); text.size() < length;)
            text += Chance(90) ? kNumberCharacters[Below(kNumberCharacters.size())] : Character();
        return text;
    }

    SheetValues Sheet(int picIndex, bool female) {
        static const std::vector<std::string> kNationalities{
            "American", "Australian", "Austrian",     "Brazilian", "British",
            "Canadian", "Colombian",  "Egyptian",     "French",    "German",
            "Greek",    "Israeli",    "Italian",      "Norwegian", "Other",
            "Polish",   "Russian",    "South Korean", "Spanish",   "Swedish"};
        static const std::vector<std::string> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        static const std::vector<std::string> kSpecialties{"Assault", "Demolitions", "Electronics",
                                                           "Recon", "Sniper"};
        std::vector<std::string> days;
        for (int day = 1; day <= 31; ++day) days.push_back(std::to_string(day));

        SheetValues sheet;
        sheet.firstName = Text(40);
        sheet.lastName = LastName();
        sheet.nationality = PickOrType(kNationalities, 255);
        sheet.female = female;
        sheet.picIndex = picIndex;
        std::array<int, 10> skills{};
        int sum = 0;
        for (int& skill : skills) sum += skill = 10 + static_cast<int>(Below(91));
        while (sum > 840) {
            int& skill = skills[Below(skills.size())];
            if (skill > 10) --skill, --sum;
        }
        for (std::size_t i = 0; i < skills.size(); ++i) sheet.skills[i] = std::to_string(skills[i]);
        sheet.history = History();
        sheet.idFirst = Text(7);
        sheet.idSecond = Text(5);
        sheet.specialty = PickOrType(kSpecialties, 255);
        sheet.birthDay = PickOrType(days, 255);
        sheet.birthMonth = PickOrType(kMonths, 255);
        sheet.birthYear = Text(2);
        sheet.hair = Text(30);
        sheet.eyes = Text(30);
        sheet.height = NumberText();
        sheet.weight = NumberText();
        return sheet;
    }

private:
    std::mt19937 m_random;
};

}  // namespace corvantis::testing
