#include "file_choosers.h"

#include <commdlg.h>
#include <shobjidl.h>

#include <string>
#include <vector>

#include "game_folder_rule.h"
#include "open_operative_rules.h"
#include "wide_text.h"

namespace corvantis {

namespace {

// Releases a COM interface at the end of the scope.
template <typename Interface>
struct ComPointer {
    Interface* pointer = nullptr;
    ComPointer() = default;
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;
    ~ComPointer() {
        if (pointer) pointer->Release();
    }
};

// A function of a system library loaded the first time it is needed rather than at every start:
// comdlg32 brings the printing libraries with it, shell32 a good part of the shell. Only from the
// system folder; null when the library or the function is missing.
template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name) {
    const HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module) return nullptr;
    // Through the plain function type, which GCC accepts as a cast between any two.
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

using GetOpenFileNameFunction = BOOL(WINAPI*)(LPOPENFILENAMEW);
using CreateItemFunction = HRESULT(WINAPI*)(PCWSTR, IBindCtx*, REFIID, void**);

GetOpenFileNameFunction OpenFileDialog() {
    static const auto function =
        SystemFunction<GetOpenFileNameFunction>(L"comdlg32.dll", "GetOpenFileNameW");
    return function;
}

CreateItemFunction CreateShellItem() {
    static const auto function =
        SystemFunction<CreateItemFunction>(L"shell32.dll", "SHCreateItemFromParsingName");
    return function;
}

}  // namespace

std::optional<std::filesystem::path> ChooseOperativeFile(HWND owner,
                                                         const std::filesystem::path& startFolder) {
    // The filter: its name and its pattern, each ended by a null character, and a null at the end.
    std::wstring filter = Widen(kOperativeFilterName);
    filter.push_back(L'\0');
    filter += Widen(kOperativeFilterPattern);
    filter.push_back(L'\0');
    const std::wstring title = Widen(kOpenOperativeTitle);
    const std::wstring folder = startFolder.wstring();
    std::vector<wchar_t> chosen(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = chosen.data();
    dialog.nMaxFile = static_cast<DWORD>(chosen.size());
    dialog.lpstrInitialDir = folder.c_str();
    dialog.lpstrTitle = title.c_str();
    // The working folder stays where it is; the chosen file must exist.
    dialog.Flags =
        OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_EXPLORER;
    const GetOpenFileNameFunction openFileDialog = OpenFileDialog();
    if (!openFileDialog || !openFileDialog(&dialog)) return std::nullopt;
    return std::filesystem::path(chosen.data());
}

std::optional<std::filesystem::path> ChooseGameFolder(HWND owner,
                                                      const std::filesystem::path& current) {
    ComPointer<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&dialog.pointer))))
        return std::nullopt;
    FILEOPENDIALOGOPTIONS options = 0;
    dialog.pointer->GetOptions(&options);
    dialog.pointer->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST |
                               FOS_NOCHANGEDIR);
    dialog.pointer->SetTitle(Widen(kGameFolderChooserCaption).c_str());
    ComPointer<IShellItem> start;
    const CreateItemFunction createItem = CreateShellItem();
    if (!current.empty() && createItem &&
        SUCCEEDED(createItem(current.wstring().c_str(), nullptr, IID_PPV_ARGS(&start.pointer))))
        dialog.pointer->SetFolder(start.pointer);
    if (FAILED(dialog.pointer->Show(owner))) return std::nullopt;  // cancelled, or no dialog
    ComPointer<IShellItem> result;
    if (FAILED(dialog.pointer->GetResult(&result.pointer))) return std::nullopt;
    PWSTR path = nullptr;
    if (FAILED(result.pointer->GetDisplayName(SIGDN_FILESYSPATH, &path))) return std::nullopt;
    std::filesystem::path chosen(path);
    CoTaskMemFree(path);
    return chosen;
}

}  // namespace corvantis
