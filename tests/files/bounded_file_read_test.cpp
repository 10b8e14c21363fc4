/*
 * Checks ReadBoundedFile against real files in a temporary game folder created afresh for each
 * test. A read yields a status and the bytes together, so the tests look at both: content must
 * come back unchanged, and a refusal is told by its status. The size limit is inclusive, whether
 * it is the default or one passed by the caller.
 */
#include "bounded_file_read.h"

#include <gtest/gtest.h>

#include "temp_game_folder.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempGameFolder;
using testing::WriteBytes;

TEST(ReadBoundedFile, ReadsEveryByteOfASmallFile) {
    TempGameFolder folder;
    const fs::path file = folder.root() / "a.act";
    // The explicit length carries the string past its zero byte, where a plain literal would end
    // after five characters. The line ending and the 0x1a byte would show up a text-mode read on
    // Windows.
    const std::string bytes("\"x\"\r\n\0\xff\x1a end", 11);
    WriteBytes(file, bytes);
    const BoundedFileRead read = ReadBoundedFile(file);
    EXPECT_EQ(read.status, FileReadStatus::Read);
    EXPECT_EQ(read.bytes, bytes);
}

TEST(ReadBoundedFile, ReadsAFileOfExactlyTheLimitAndRefusesOneByteMore) {
    TempGameFolder folder;
    const fs::path file = folder.root() / "a.act";
    WriteBytes(file, std::string(kMaxCharacterFileBytes, 'x'));
    EXPECT_EQ(ReadBoundedFile(file).bytes.size(), kMaxCharacterFileBytes);
    WriteBytes(file, std::string(kMaxCharacterFileBytes + 1, 'x'));
    const BoundedFileRead read = ReadBoundedFile(file);
    EXPECT_EQ(read.status, FileReadStatus::TooLarge);
    // An oversized file gives no bytes at all, not its first part.
    EXPECT_EQ(read.bytes, "");
    EXPECT_EQ(fs::file_size(file), kMaxCharacterFileBytes + 1);  // left as it was
}

TEST(ReadBoundedFile, TellsMissingFilesAndFoldersApart) {
    TempGameFolder folder;
    EXPECT_EQ(ReadBoundedFile(folder.root() / "none.act").status, FileReadStatus::Missing);
    EXPECT_EQ(ReadBoundedFile(folder.root() / "no/folder/none.act").status,
              FileReadStatus::Missing);
    EXPECT_EQ(ReadBoundedFile(folder.root() / "data").status, FileReadStatus::NotAFile);
}

TEST(ReadBoundedFile, ReadsAnEmptyFile) {
    TempGameFolder folder;
    WriteBytes(folder.root() / "empty.act", "");
    const BoundedFileRead read = ReadBoundedFile(folder.root() / "empty.act");
    // An empty file also yields empty bytes, so only the status tells it from a refusal.
    EXPECT_EQ(read.status, FileReadStatus::Read);
    EXPECT_EQ(read.bytes, "");
}

TEST(ReadBoundedFile, HonoursASmallerLimit) {
    TempGameFolder folder;
    WriteBytes(folder.root() / "a.act", "12345");
    EXPECT_EQ(ReadBoundedFile(folder.root() / "a.act", 5).status, FileReadStatus::Read);
    EXPECT_EQ(ReadBoundedFile(folder.root() / "a.act", 4).status, FileReadStatus::TooLarge);
}

}  // namespace
}  // namespace corvantis
