/*
 * Reads the resources of the running test executable through the Windows API and compares them
 * with the expected manifest parts, version values and icon sizes. The version record is copied
 * into a vector, and the values queried from it are pointers into that vector, so it has to
 * outlive them. The manifest is viewed in place in the loaded module. The common controls test
 * goes further and checks the manifest's effect, by asking which file the library was loaded from.
 */
#include "resources/Version.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

// This program carries the resources of vantel.exe: the manifest, the icon and the version
// record. Windows reads them as it reads the program's.
namespace {

std::wstring ownPath() {
    std::wstring path(MAX_PATH, L'\0');
    // A null module means the running executable. The call returns the length without the
    // terminating NUL, so the resize cuts the buffer down to the path itself.
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path;
}

std::vector<char> ownVersionRecord() {
    const std::wstring path = ownPath();
    // The size is 0 when the file has no version record, which leaves the vector empty for the
    // check below.
    std::vector<char> record(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    if (record.empty() ||
        !GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(record.size()), record.data())) {
        throw std::runtime_error("no version record");
    }
    return record;
}

// Keeps the low byte of each character, so only ASCII text comes through unchanged.
std::string narrow(std::wstring_view text) {
    std::string ascii;
    for (const wchar_t character : text) {
        ascii.push_back(static_cast<char>(character));
    }
    return ascii;
}

std::string stringField(const std::vector<char>& record, const std::wstring& name) {
    // A string table is addressed by its language and code page in hexadecimal, here 0410 and
    // 04E4. A record whose strings stand under another pair gives "(missing)".
    const std::wstring path = L"\\StringFileInfo\\041004E4\\" + name;
    wchar_t* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(record.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) {
        return "(missing)";
    }
    // For a string the reported length counts the terminating NUL, which is dropped here; the test
    // for 0 keeps the subtraction from wrapping round.
    return narrow(std::wstring_view(value, length > 0 ? length - 1 : 0));
}

std::string_view manifest() {
    const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_MANIFEST);
    if (!found) {
        return {};
    }
    const HGLOBAL loaded = LoadResource(nullptr, found);
    // The resource stays mapped as long as its module is loaded, so the view remains valid after
    // the return and nothing has to be freed.
    return {static_cast<const char*>(LockResource(loaded)), SizeofResource(nullptr, found)};
}

TEST(ProgramFileTest, TheManifestAsksForTheCommonControlsDpiAwarenessAndNoElevation) {
    const std::string_view text = manifest();
    ASSERT_FALSE(text.empty());
    for (const char* part : {"name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
                             "<requestedExecutionLevel level=\"asInvoker\"",
                             ">PerMonitorV2, PerMonitor</dpiAwareness>", ">true/pm</dpiAware>"}) {
        EXPECT_NE(text.find(part), std::string_view::npos) << part;
    }
}

// Without the manifest's dependency the system's own comctl32.dll of version 5 loads; with it,
// version 6 from the side-by-side store.
TEST(ProgramFileTest, TheCommonControlsOfVersionSixAreLoaded) {
    const HMODULE controls = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(controls, nullptr);
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(controls, path.data(), static_cast<DWORD>(path.size())));
    FreeLibrary(controls);
    // The search below is case-sensitive, while the case of a Windows path can vary. The path is
    // already a copy, so the library can be released before this.
    CharLowerW(path.data());
    EXPECT_NE(path.find(L"_microsoft.windows.common-controls_6595b64144ccf1df_6."),
              std::wstring::npos)
        << narrow(path);
}

TEST(ProgramFileTest, TheVersionRecordNamesTheProgramAndItsVersion) {
    const std::vector<char> record = ownVersionRecord();
    EXPECT_EQ(stringField(record, L"FileVersion"), VersionRecord::fileVersion);
    EXPECT_EQ(stringField(record, L"ProductName"), VersionRecord::productName);
    EXPECT_EQ(stringField(record, L"ProductVersion"), VersionRecord::productVersion);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The path "\\" selects the fixed part of the record, whose numbers are stored apart from the
    // strings checked above.
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    const auto& [major, minor, patch, build] = VersionRecord::fixedVersion;
    EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(MAKELONG(minor, major)));
    EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(MAKELONG(build, patch)));
}

TEST(ProgramFileTest, TheIconGroupHoldsTheLargeAndTheSmallImage) {
    ASSERT_NE(FindResourceW(nullptr, L"MAINICON", RT_GROUP_ICON), nullptr);
    for (const int side : {32, 16}) {
        SCOPED_TRACE(side);
        const auto icon = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, side, side, 0));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP mask{};
        GetObjectW(info.hbmMask, sizeof mask, &mask);
        EXPECT_EQ(mask.bmWidth, side);
        // GetIconInfo creates new bitmaps that belong to the caller, and an icon loaded without
        // LR_SHARED has to be destroyed as well.
        DeleteObject(info.hbmMask);
        DeleteObject(info.hbmColor);
        DestroyIcon(icon);
    }
}

} // namespace
