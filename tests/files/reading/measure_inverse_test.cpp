/*
 * Checks the way back from a printed height or weight to a field text of at most three characters
 * that would print the same. A few known prints come first, then prints that must be refused, then
 * a full run over the possible texts, where PrintedCentimetres and PrintedKilograms supply the
 * prints.
 */
#include "measure_inverse.h"

#include <gtest/gtest.h>

#include <string>

namespace corvantis {
namespace {

TEST(MeasureInverse, GivesTheShortestPlainTextForDocumentedPrints) {
    // A foot counts as 30.5 cm and a pound as 0.45 kg: 6 x 30.5 = 183, and 180 x 0.45 = 81.
    EXPECT_EQ(FeetTextFor("183"), "6");
    EXPECT_EQ(FeetTextFor("179.95"), "5.9");
    EXPECT_EQ(FeetTextFor("152.5"), "5");
    EXPECT_EQ(FeetTextFor("-152.5"), "-5");
    EXPECT_EQ(FeetTextFor("5490"), "180");
    EXPECT_EQ(FeetTextFor("18.3"), ".6");
    EXPECT_EQ(PoundsTextFor("81"), "180");
    EXPECT_EQ(PoundsTextFor("2.655"), "5.9");
    EXPECT_EQ(PoundsTextFor("55.35"), "123");
    EXPECT_EQ(PoundsTextFor("-2.25"), "-5");
    EXPECT_EQ(PoundsTextFor("4.5e+08"), "1e9");
}

TEST(MeasureInverse, GivesTheEmptyFieldForZero) {
    EXPECT_EQ(FeetTextFor("0"), "");
    EXPECT_EQ(PoundsTextFor("0"), "");
}

TEST(MeasureInverse, GivesNothingForPrintsNoShortEntryMakes) {
    // The match is on the exact print, so "183.0" is refused although "183" is accepted.
    for (const char* printed : {"179.949", "1", "180 ", "", "abc", "183.0", "1e+40", "nan"}) {
        EXPECT_EQ(FeetTextFor(printed), std::nullopt) << printed;
        EXPECT_EQ(PoundsTextFor(printed), std::nullopt) << printed;
    }
}

// Every text a field of three characters can hold, any byte of the code page in any place: the
// text found for its print writes the same print and is never longer.
TEST(MeasureInverse, InvertsEveryTextOfUpToThreeCharacters) {
    std::string text;
    int failures = 0;
    const auto check = [&] {
        // The texts themselves may differ, since "6'2" and "6" print alike; hence the comparison
        // by print.
        const std::string feet = PrintedCentimetres(text);
        const std::optional<std::string> feetText = FeetTextFor(feet);
        const std::string pounds = PrintedKilograms(text);
        const std::optional<std::string> poundsText = PoundsTextFor(pounds);
        const bool ok = feetText && PrintedCentimetres(*feetText) == feet &&
                        feetText->size() <= text.size() && poundsText &&
                        PrintedKilograms(*poundsText) == pounds &&
                        poundsText->size() <= text.size();
        // The counter rises only when a check fails, and only the first ten failures are written
        // out.
        if (!ok && ++failures <= 10) ADD_FAILURE() << "text \"" << text << "\"";
    };
    // The empty text comes first; with it the loops make 1 + 256 + 65,536 + 16,777,216 =
    // 16,843,009 checks.
    check();
    for (int a = 0; a < 256; ++a) {
        text.assign(1, static_cast<char>(a));
        check();
        for (int b = 0; b < 256; ++b) {
            text.assign({static_cast<char>(a), static_cast<char>(b)});
            check();
            for (int c = 0; c < 256; ++c) {
                text.assign({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
                check();
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace corvantis
