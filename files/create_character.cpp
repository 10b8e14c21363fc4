#include "create_character.h"

// Placeholder until the character files land.
namespace corvantis {

bool CreateCharacterResult::AllWritten() const {
    if (!refusal.empty()) return false;
    for (const auto& f : files)
        if (!f.written) return false;
    return !files.empty();
}

CreateCharacterResult CreateCharacterFiles(const SheetValues&, const std::filesystem::path&) {
    return {"Not built yet.", {}};
}

}  // namespace corvantis
