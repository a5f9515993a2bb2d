// What std::terminate does in the program: abort, as libstdc++'s default handler
// does after its report to stderr. A window program has no stderr to read, and
// the report would link in the C++ demangler and printf (about 60 KB).
#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
