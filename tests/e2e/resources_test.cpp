// The icon group and the manifest inside the built zembrot.exe.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>
#include <string>

#include "process.h"

using namespace zbtest;

namespace {

#pragma pack(push, 2)
// Packed to 2 bytes, an entry is 14 bytes long, as it is stored in the resource. Default alignment
// would pad it to 16, and each entry after the first would be read from the wrong offset.
struct GroupEntry {
    BYTE width, height, colors, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
struct GroupHeader {
    WORD reserved, type, count;
};
#pragma pack(pop)

// Maps the exe as plain data, so its resources can be read while none of its code runs. The handle
// is released when the object goes out of scope.
struct Module {
    HMODULE h = LoadLibraryExW(Beside(L"zembrot.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ~Module() {
        if (h) FreeLibrary(h);
    }
    // Copies the resource out, because the locked pointer is only good while the module stays
    // loaded. A resource that is not found gives an empty string; the length comes from
    // SizeofResource, so zero bytes inside are kept.
    std::string Bytes(const wchar_t* name, const wchar_t* type) const {
        HRSRC r = FindResourceW(h, name, type);
        if (!r) return {};
        const void* p = LockResource(LoadResource(h, r));
        return std::string(static_cast<const char*>(p), SizeofResource(h, r));
    }
};

TEST(Resources, MainIconHasFiveImages) {
    Module m;
    ASSERT_NE(m.h, nullptr);
    const std::string group = m.Bytes(L"MAINICON", RT_GROUP_ICON);
    ASSERT_GE(group.size(), sizeof(GroupHeader));
    GroupHeader head;
    std::memcpy(&head, group.data(), sizeof head);
    ASSERT_EQ(head.count, 5);
    const int sizes[] = {256, 48, 32, 24, 16};
    for (int i = 0; i < 5; ++i) {
        GroupEntry e;
        // Entries follow the 6-byte header without a gap: entry 2 starts at 6 + 2 * 14 = 34. They
        // are copied out because string data need not be aligned for the struct.
        std::memcpy(&e, group.data() + sizeof head + i * sizeof e, sizeof e);
        // The width is a single byte, so 256 does not fit and is stored as 0.
        EXPECT_EQ(e.width == 0 ? 256 : e.width, sizes[i]);
        EXPECT_EQ(e.bitCount, 32);
        const std::string image = m.Bytes(MAKEINTRESOURCEW(e.id), RT_ICON);
        // Also guards the reads below, which take up to 40 bytes from the start of the image.
        ASSERT_GT(image.size(), 40u);
        if (sizes[i] == 256) {
            EXPECT_EQ(image.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0) << "256 px as PNG";
        } else {
            BITMAPINFOHEADER bih;
            std::memcpy(&bih, image.data(), sizeof bih);
            EXPECT_EQ(bih.biSize, 40u);
            EXPECT_EQ(bih.biWidth, sizes[i]);
            EXPECT_EQ(bih.biHeight, 2 * sizes[i]) << "colour and mask";
            EXPECT_EQ(bih.biBitCount, 32);
            // The mask has one bit per pixel, with rows padded to 32 bits. At 48 px a row takes
            // (79 / 32) * 4 = 8 bytes, the mask 384, and the whole image 40 + 9216 + 384 = 9640.
            const size_t mask = ((sizes[i] + 31) / 32) * 4 * sizes[i];
            EXPECT_EQ(image.size(), 40u + 4u * sizes[i] * sizes[i] + mask);
        }
    }
}

TEST(Resources, ManifestAsksForCommonControlsSixAsInvoker) {
    Module m;
    // Type 24 is RT_MANIFEST, and id 1 is the manifest Windows applies when it starts an exe.
    const std::string xml = m.Bytes(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_FALSE(xml.empty());
    EXPECT_NE(xml.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(xml.find("version=\"6.0.0.0\""), std::string::npos);
    EXPECT_NE(xml.find("level=\"asInvoker\""), std::string::npos);
    EXPECT_NE(xml.find("uiAccess=\"false\""), std::string::npos);
    EXPECT_EQ(xml.find("dpiAware"), std::string::npos);
    EXPECT_EQ(xml.find("supportedOS"), std::string::npos);
}

TEST(Resources, FormStreamIsThere) {
    Module m;
    const std::string form = m.Bytes(L"TFORM1", RT_RCDATA);
    ASSERT_GT(form.size(), 4u);
    EXPECT_EQ(form.compare(0, 4, "TPF0"), 0);
}

}  // namespace

namespace {

// The DLLs that the program imports, from its import directory.
std::vector<std::string> ImportedDlls() {
    std::vector<std::string> names;
    // Lays the image out by its sections without loading its imports or running its entry point,
    // so an RVA can simply be added to the base.
    HMODULE image =
        LoadLibraryExW(Beside(L"zembrot.exe").c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    if (!image) return names;
    const auto* base = reinterpret_cast<const BYTE*>(image);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
    const DWORD rva = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    // The table ends with a descriptor whose Name is 0. An rva of 0 means there is no import
    // directory, and then nothing is read.
    for (auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + rva); rva && d->Name;
         ++d) {
        std::string name(reinterpret_cast<const char*>(base + d->Name));
        for (char& c : name) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        names.push_back(name);
    }
    FreeLibrary(image);
    return names;
}

TEST(Executable, NeedsNoDllBeyondThoseOfWindows) {
    const std::vector<std::string> system = {
        "kernel32.dll", "user32.dll", "gdi32.dll",    "shell32.dll",  "ole32.dll",
        "gdiplus.dll",  "msvcrt.dll", "advapi32.dll", "comctl32.dll", "msimg32.dll"};
    const std::vector<std::string> dlls = ImportedDlls();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(dlls.empty());
    for (const std::string& dll : dlls)
        EXPECT_NE(std::find(system.begin(), system.end(), dll), system.end()) << dll;
}

}  // namespace
