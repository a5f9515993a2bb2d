// Zero-terminated character buffers: size usable bytes and one for the terminator.
#include <new>

#include "rtl/sysstr.h"

char* StrAlloc(std::size_t size) {
    if (size == static_cast<std::size_t>(-1))
        throw std::bad_alloc();
    return new char[size + 1]();
}

void StrDispose(char* buffer) {
    delete[] buffer;
}
