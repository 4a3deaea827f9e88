// parseDecimal: a number as it is written in a text file or on a command line: an optional sign, digits
// with an optional point and fraction, an optional exponent (1.5, -40, +2, .25, 1e-3). The whole text
// and nothing else: no space before or after, no hexadecimal (0x10), no inf or nan, nothing beyond
// the range of a double; read the same in every locale.
#pragma once

#include <string>

namespace eng {

bool parseDecimal(const std::string& text, double& out);

}  // namespace eng
