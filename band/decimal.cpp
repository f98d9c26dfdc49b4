#include "band/decimal.h"

#include <string>

namespace band {

Decimal normalised(Decimal value)
{
    if (value.significand == 0)
        return {};
    while (value.significand % 10 == 0) {
        value.significand /= 10;
        ++value.exponent;
    }
    return value;
}

bool operator==(Decimal a, Decimal b) { return (a <=> b) == 0; }

std::strong_ordering operator<=>(Decimal a, Decimal b)
{
    a = normalised(a);
    b = normalised(b);
    if (a.significand == 0 || b.significand == 0)
        return a.significand <=> b.significand;
    // By the place of the first digit, then digit by digit: no product that could overflow.
    std::string x = std::to_string(a.significand);
    std::string y = std::to_string(b.significand);
    const auto lead = [](const std::string& digits, int exponent) {
        return static_cast<long long>(digits.size()) + exponent;
    };
    if (const auto order = lead(x, a.exponent) <=> lead(y, b.exponent); order != 0)
        return order;
    if (x.size() < y.size())
        x.append(y.size() - x.size(), '0');
    else
        y.append(x.size() - y.size(), '0');
    const int c = x.compare(y);
    return c < 0   ? std::strong_ordering::less
           : c > 0 ? std::strong_ordering::greater
                   : std::strong_ordering::equal;
}

} // namespace band
