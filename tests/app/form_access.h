#pragma once
// Reaches what TForm1's handlers keep to themselves: for the tests and the benchmarks.
#include <string>

#include "rtl/sysutils.h"
#include "unit_zembrot.h"

class TForm1Access {
public:
    static TDdeClientConv*& Client(TForm1& f) { return f.FDDEClient; }
    static TTime Min(const TForm1& f) { return f.FMin; }
    static Word Day(const TForm1& f) { return f.FDay; }
    static bool Exchange(TForm1& f, const std::string& service, char*& reply) {
        return f.DDEExchange(service, "WWW_GetWindowInfo", "0xffffffff", reply);
    }
    static void GetURL(TForm1& f, const std::wstring& service, std::string& url) {
        f.GetBrowserURL(service, url);
    }
};
