// The resources win32/program.rc gives every Windows program of the project: the version the file
// manager shows and the manifest's choices.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_identity.h"
#include "wide_text.h"

namespace corvantis {
namespace {

// Reads one named string from the running executable's version resource. Failures come back as
// bracketed text rather than an empty string, so a failed comparison shows which step went wrong.
std::wstring VersionString(const wchar_t* name) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    // The size is 0 when there is no version resource, which leaves the block empty.
    std::vector<unsigned char> block(GetFileVersionInfoSizeW(path, &ignored));
    if (block.empty() ||
        !GetFileVersionInfoW(path, 0, static_cast<DWORD>(block.size()), block.data())) {
        return L"(no version resource)";
    }
    void* value = nullptr;
    UINT length = 0;
    // The eight hex digits pick the string table by language and code page, so they must match the
    // table the resource declares.
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueW(block.data(), key.c_str(), &value, &length)) return L"(missing)";
    // The value points into block, so it is copied into the returned string before block is freed.
    return static_cast<const wchar_t*>(value);
}

TEST(ProgramResources, VersionResourceNamesTheProgramAndItsVersion) {
    EXPECT_EQ(VersionString(L"ProductVersion"), Widen(kProgramVersion));
    EXPECT_EQ(VersionString(L"FileVersion"), Widen(kProgramVersion));
    EXPECT_EQ(VersionString(L"ProductName"), L"Corvantis Character Creator");
    EXPECT_EQ(VersionString(L"OriginalFilename"), L"corvantis-character-creator.exe");
}

// The manifest's dependency selects version 6 of the common controls, the system's current look:
// the program's activation context sends comctl32.dll to that assembly.
TEST(ProgramResources, ManifestSelectsCommonControls6) {
    ACTCTX_SECTION_KEYED_DATA redirection{};
    // The call below fails unless the structure's size is filled in first.
    redirection.cbSize = sizeof(redirection);
    ASSERT_TRUE(FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION,
                                         L"comctl32.dll", &redirection))
        << "no redirection of comctl32.dll: " << GetLastError();

    HANDLE context = nullptr;
    // This adds a reference to the context, which ReleaseActCtx gives back after the loop.
    ASSERT_TRUE(GetCurrentActCtx(&context));
    SIZE_T bytes = 0;
    // With no buffer the query only reports the bytes needed; the second call fills a vector of
    // that size.
    QueryActCtxW(0, context, nullptr, ActivationContextDetailedInformation, nullptr, 0, &bytes);
    std::vector<unsigned char> detail(bytes);
    ASSERT_TRUE(QueryActCtxW(0, context, nullptr, ActivationContextDetailedInformation,
                             detail.data(), detail.size(), &bytes));
    const auto* information =
        reinterpret_cast<const ACTIVATION_CONTEXT_DETAILED_INFORMATION*>(detail.data());
    bool found = false;
    // Assembly indexes start at 1, so the count itself is the last valid index: a count of 2 asks
    // for 1 and 2.
    for (DWORD index = 1; index <= information->ulAssemblyCount; ++index) {
        // Cleared for each assembly, so a size left from the previous one cannot be taken for this
        // one's.
        bytes = 0;
        QueryActCtxW(0, context, &index, AssemblyDetailedInformationInActivationContext, nullptr, 0,
                     &bytes);
        std::vector<unsigned char> assembly(bytes);
        if (!QueryActCtxW(0, context, &index, AssemblyDetailedInformationInActivationContext,
                          assembly.data(), assembly.size(), &bytes)) {
            continue;
        }
        // The identity is a pointer to text inside the assembly buffer, copied here while that
        // buffer lives.
        const std::wstring identity =
            reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(
                assembly.data())
                ->lpAssemblyEncodedAssemblyIdentity;
        // Name and version must occur in the same identity; finding them in two different
        // assemblies would prove nothing. The version is matched by its first two parts, so any
        // build of 6.0 passes.
        if (identity.find(L"Microsoft.Windows.Common-Controls") != std::wstring::npos &&
            identity.find(L"6.0.") != std::wstring::npos) {
            found = true;
        }
    }
    ReleaseActCtx(context);
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace corvantis
