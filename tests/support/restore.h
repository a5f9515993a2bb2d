#pragma once
// A global setting changed for one test and put back when the scope ends,
// however it ends: a failed ASSERT returns early and must not leak the change
// into later tests.
#include <utility>

namespace zbtest {

template <class T>
class ScopedRestore {
public:
    explicit ScopedRestore(T& setting) : FSetting(setting), FSaved(setting) {}
    ScopedRestore(T& setting, T value) : ScopedRestore(setting) { FSetting = std::move(value); }
    ~ScopedRestore() { FSetting = std::move(FSaved); }
    ScopedRestore(const ScopedRestore&) = delete;
    ScopedRestore& operator=(const ScopedRestore&) = delete;

private:
    T& FSetting;
    T FSaved;
};

}  // namespace zbtest
