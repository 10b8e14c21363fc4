// What is the same on every system in finding out beforehand whether a file could be replaced.
#include "atomic_file_save.h"
#include "save_reasons.h"

namespace corvantis {

namespace fs = std::filesystem;

std::string ReplaceRefusal(const fs::path& target, const SaveOptions& options) {
    const auto refuses = [&](const fs::path& path) {
        return options.refusesChange && options.refusesChange(path);
    };
    bool existingFile = false;
    if (std::string refusal = SaveRefusal(target, existingFile); !refusal.empty()) return refusal;
    if (existingFile && refuses(target)) return WithRefusedChange(save_reasons::kUnchangeable);
    if (existingFile)
        if (std::string refusal = OpenForWritingRefusal(target); !refusal.empty()) return refusal;
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    if (refuses(folder)) return WithRefusedChange(save_reasons::kFolderTakesNoFiles);
    return NewFileRefusal(target);
}

}  // namespace corvantis
