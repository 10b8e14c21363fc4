/*
 * Checks the program icon in two ways: as raw resources and as loaded icon handles. The first test
 * reads the group directory, follows each entry's id to its image, and compares the first image
 * with the committed icon file. The second asks LoadProgramIcon for a range of sizes and measures
 * what comes back.
 */
#include "program_icon.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "resource_ids.h"

namespace corvantis {
namespace {

HINSTANCE ThisProgram() {
    return GetModuleHandleW(nullptr);
}

#pragma pack(push, 2)
// Overlaid directly on the resource bytes, so the packing matters: two-byte packing gives 14
// bytes, while default alignment would pad the struct to 16 and misplace every entry after the
// first.
struct GroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colours;
    BYTE reserved;
    WORD planes;
    WORD bitsPerPixel;
    DWORD bytes;
    WORD id;
};
struct GroupIconHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
#pragma pack(pop)

// Returns a copy of the resource's bytes, or an empty vector when it is not found, which the
// callers' size checks then report.
std::vector<unsigned char> Resource(const wchar_t* name, const wchar_t* type) {
    const HRSRC found = FindResourceW(ThisProgram(), name, type);
    if (!found) return {};
    const auto* bytes =
        static_cast<const unsigned char*>(LockResource(LoadResource(ThisProgram(), found)));
    return {bytes, bytes + SizeofResource(ThisProgram(), found)};
}

TEST(ProgramIcon, HoldsThe16ColourPictureAndEveryOtherDesktopSize) {
    const std::vector<unsigned char> group = Resource(TEXT(CC_PROGRAM_ICON_NAME), RT_GROUP_ICON);
    ASSERT_GE(group.size(), sizeof(GroupIconHeader));
    const auto* header = reinterpret_cast<const GroupIconHeader*>(group.data());
    ASSERT_EQ(header->type, 1);
    // The directory must be exactly header plus entries: seven images make 6 + 7 * 14 = 104 bytes.
    // This also keeps the entry reads below within the data.
    ASSERT_EQ(group.size(), sizeof(GroupIconHeader) + header->count * sizeof(GroupIconEntry));
    const auto* entries = reinterpret_cast<const GroupIconEntry*>(header + 1);

    // Order counts here, since entry i is compared with size i; the 32 pixel picture comes first.
    const int expectedSizes[] = {32, 16, 24, 48, 64, 128, 256};
    ASSERT_EQ(header->count, std::size(expectedSizes));
    for (int i = 0; i < header->count; ++i) {
        SCOPED_TRACE(expectedSizes[i]);
        const GroupIconEntry& entry = entries[i];
        // A byte cannot hold 256, so the icon format writes that size as 0.
        EXPECT_EQ(entry.width == 0 ? 256 : entry.width, expectedSizes[i]);
        EXPECT_EQ(entry.height == 0 ? 256 : entry.height, expectedSizes[i]);
        const std::vector<unsigned char> image = Resource(MAKEINTRESOURCEW(entry.id), RT_ICON);
        EXPECT_EQ(image.size(), entry.bytes);
        // Images after the first must start with the PNG signature; the first is compared with the
        // icon file instead.
        if (i > 0) {
            ASSERT_GE(image.size(), 8u);
            EXPECT_EQ(std::vector<unsigned char>(image.begin(), image.begin() + 8),
                      (std::vector<unsigned char>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
        }
    }

    // The program's own 32 x 32 picture: the committed icon file's image, byte for byte.
    EXPECT_EQ(entries[0].colours, 16);
    EXPECT_EQ(entries[0].bitsPerPixel, 4);
    std::ifstream file(CC_COMMITTED_ICON, std::ios::binary);
    ASSERT_TRUE(file) << CC_COMMITTED_ICON;
    const std::vector<unsigned char> ico{std::istreambuf_iterator<char>(file), {}};
    // Room for the file's 6 byte header and its first 16 byte directory entry, which the offset
    // below is read from.
    ASSERT_GE(ico.size(), 6u + 16u);
    // The image offset is the entry's last field, at 6 + 12 = 18, lowest byte first: bytes 22, 0,
    // 0, 0 give 22. The cast keeps the top byte from being shifted into the sign bit of an int.
    const DWORD offset = ico[18] | ico[19] << 8 | ico[20] << 16 | DWORD(ico[21]) << 24;
    ASSERT_GE(ico.size(), offset + entries[0].bytes);
    EXPECT_EQ(
        Resource(MAKEINTRESOURCEW(entries[0].id), RT_ICON),
        std::vector<unsigned char>(ico.begin() + offset, ico.begin() + offset + entries[0].bytes));
}

TEST(ProgramIcon, LoadsAtEverySizeTheSystemAsksFor) {
    // 20, 40 and 96 have no picture of their own in the group, yet the icon must still come back
    // at exactly the size asked for.
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 96, 128, 256}) {
        SCOPED_TRACE(size);
        const HICON icon = LoadProgramIcon(ThisProgram(), size);
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP bitmap{};
        // A black and white icon has no colour bitmap, so its mask is measured instead. That mask
        // is twice as high as the icon but equally wide, so width is the dimension to compare.
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
        EXPECT_EQ(bitmap.bmWidth, size);
        // GetIconInfo creates both bitmaps for the caller, who must delete them separately from
        // the icon.
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

}  // namespace
}  // namespace corvantis
