#include "engine/core/decimal.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace eng {

bool parseDecimal(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* begin = s.data();
    const char* end = s.data() + s.size();
    // One sign at most, then a digit or the point: not "inf", "nan" or a second sign.
    const char* digits = begin + (*begin == '+' || *begin == '-');
    if (digits == end || !(std::isdigit(static_cast<unsigned char>(*digits)) || *digits == '.')) return false;
    if (*begin == '+') ++begin;  // which from_chars does not take
    double v = 0;
#if defined(__cpp_lib_to_chars)
    auto [stop, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc() || stop != end) return false;
#else
    // A standard library without floating-point from_chars (the web build's): strtod, whose locale is
    // always "C" there, refusing what from_chars refuses (hexadecimal, out of range).
    if (s.find_first_of("xXpP") != std::string::npos) return false;
    errno = 0;
    char* stop = nullptr;
    v = std::strtod(begin, &stop);
    if (errno == ERANGE || stop != end) return false;
#endif
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace eng
