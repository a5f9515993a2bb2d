// form2bin IN.dfm OUT.bin: writes the binary form stream of a readable form file.
// Runs at build time, natively or under Wine with Unix paths (Wine maps "/..."
// through its Z: drive, so both kinds of path open as they are).
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "vcl/classes.h"

namespace {

void PrintError(const std::wstring& text) {
    int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &utf8[0], n,
                            nullptr, nullptr);
    std::fprintf(stderr, "form2bin: %s\n", utf8.c_str());
}

struct File {
    FILE* f = nullptr;
    File(const std::wstring& path, const wchar_t* mode) : f(_wfopen(path.c_str(), mode)) {}
    ~File() {
        if (f) std::fclose(f);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
};

bool ReadAll(const std::wstring& path, std::string& out) {
    File in(path, L"rb");
    if (!in.f) return false;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in.f)) > 0) out.append(buf, n);
    return !std::ferror(in.f);
}

bool WriteAll(const std::wstring& path, const std::string& bytes) {
    bool ok;
    {
        File out(path, L"wb");
        if (!out.f) return false;
        ok = std::fwrite(bytes.data(), 1, bytes.size(), out.f) == bytes.size();
        ok = std::fflush(out.f) == 0 && ok;
    }
    if (!ok) _wremove(path.c_str());  // no half-written stream for the resource compiler
    return ok;
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 3) {
        std::fprintf(stderr, "usage: form2bin IN.dfm OUT.bin\n");
        return 2;
    }
    std::wstring inPath = argv[1], outPath = argv[2];
    LocalFree(argv);
    try {
        std::string text;
        if (!ReadAll(inPath, text)) {
            PrintError(L"cannot read " + inPath);
            return 1;
        }
        std::string stream = WriteFormStream(ParseFormText(text));
        if (!WriteAll(outPath, stream)) {
            PrintError(L"cannot write " + outPath);
            return 1;
        }
    } catch (const Exception& e) {
        PrintError(inPath + L": " + e.Message());
        return 1;
    }
    return 0;
}
