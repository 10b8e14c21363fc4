// The desktop's type for actor files, as a file manager sees it: the type definition installed
// into a folder of its own, the database built there by update-mime-database and the type of each
// file asked of GIO, which file managers and "Open With" use.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "actor_file.h"
#include "worked_example.h"

namespace corvantis {
namespace {

namespace fs = std::filesystem;

std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
        pclose(pipe);
    }
    return text;
}

bool Have(const char* tool) {
    return std::system(("command -v " + std::string(tool) + " >/dev/null").c_str()) == 0;
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

class ActorMimeType : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Have("update-mime-database") || !Have("gio")) {
            GTEST_SKIP() << "needs update-mime-database and gio (scripts/install-deps.sh)";
        }
        char pattern[] = "/tmp/actor-mime-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        fs::create_directories(m_root / "data/mime/packages");
        fs::copy_file(CC_MIME_FILE, m_root / "data/mime/packages/actor.xml");
        ASSERT_EQ(std::system(("XDG_DATA_HOME=" + Quoted(m_root / "data") + " update-mime-database " +
                               Quoted(m_root / "data/mime"))
                                  .c_str()),
                  0);
    }
    void TearDown() override {
        if (!m_root.empty()) fs::remove_all(m_root);
    }

    std::string TypeOf(const std::string& name, const std::string& bytes) const {
        const fs::path file = m_root / name;
        std::ofstream(file, std::ios::binary) << bytes;
        // Only the freedesktop.org types besides ours, whatever else this machine has installed.
        const std::string type = Output("XDG_DATA_HOME=" + Quoted(m_root / "data") +
                                        " XDG_DATA_DIRS=/usr/share gio info -a "
                                        "standard::content-type " + Quoted(file));
        const std::string key = "standard::content-type: ";
        const auto at = type.find(key);
        if (at == std::string::npos) return type;
        return type.substr(at + key.size(), type.find('\n', at) - at - key.size());
    }

    fs::path m_root;
};

std::string WorkedActorFile() {
    const SheetValues sheet = testing::WorkedSheet();
    TextLineWriter writer;
    WriteActorFile(writer, sheet, LookUpHeadModel(sheet.picIndex, sheet.female));
    return writer.Bytes();
}

TEST_F(ActorMimeType, NamesActorFilesByNameOrFirstLineAndLeavesOtherTextAlone) {
    const std::string actor = WorkedActorFile();
    struct Case {
        const char* name;
        std::string bytes;
        const char* type;
    };
    const Case cases[] = {
        {"Smith.act", actor, "application/x-corvantis-actor"},
        // The game's own files come in upper case too.
        {"SMITH.ACT", actor, "application/x-corvantis-actor"},
        // A copy without its extension is known by its first line.
        {"Smith", actor, "application/x-corvantis-actor"},
        {"Smith.txt", actor, "text/plain"},
        {"notes", "Born in Ohio.\r\nJoined in 1990.\r\n", "text/plain"},
        {"quoted", "\"John Smith\" said so.\r\n", "text/plain"},
    };
    for (const Case& c : cases) EXPECT_EQ(TypeOf(c.name, c.bytes), c.type) << c.name;
}

}  // namespace
}  // namespace corvantis
