#pragma once
// A global setting changed for one test and put back when the scope ends,
// however it ends: a failed ASSERT returns early and must not leak the change
// into later tests.
#include <functional>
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

// A seam (a setter that takes a function; an empty one puts the real thing back)
// given a stand-in for one scope: a free or static setter, or an object's.
class ScopedSeam {
public:
    template <class Fn, class F>
    ScopedSeam(void (*set)(Fn), F standIn) : FReset([set] { set(Fn()); }) {
        set(Fn(std::move(standIn)));
    }
    template <class Object, class Fn, class F>
    ScopedSeam(Object* object, void (Object::*set)(Fn), F standIn)
        : FReset([object, set] { (object->*set)(Fn()); }) {
        (object->*set)(Fn(std::move(standIn)));
    }
    ~ScopedSeam() { FReset(); }
    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;

private:
    std::function<void()> FReset;
};

}  // namespace zbtest
