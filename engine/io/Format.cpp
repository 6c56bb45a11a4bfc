/*
 * Turns typed values into text under .NET-style format strings, either one value at a time or
 * through a composite template such as "{0,8:N2}". A number is first broken into a Decimal of
 * digit characters plus a scale, and rounding, padding and grouping then work on that text, not on
 * binary floating point. The formatter picks between the letter forms (D, X, F, N, E, G, R) and
 * custom pictures, which are split into sections, scanned for counts and then rendered. Failures
 * travel back as false plus a reason. The two public functions turn that into a logged warning and
 * a fallback text, so a bad format does not throw here.
 */
#include "engine/io/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kDoubleRoundTripDigits = 17;
constexpr int kFloatDigits = 7;
constexpr int kFloatRoundTripDigits = 9;
// Caps the argument index as well as the alignment width, since ParseNumber reads both.
constexpr int kMaxAlignment = 100000;

// A decimal number the way the formatter works on it: 0.d1d2d3... x 10^scale.
struct Decimal {
    std::string digits;  // significant digits, no leading or trailing zeros; empty is zero
    // Can be negative: 0.00123 is digits "123" with scale -2.
    int scale = 0;       // how many digits stand before the decimal point
    bool negative = false;

    bool IsZero() const { return digits.empty(); }
    int length() const { return static_cast<int>(digits.size()); }
};

// Restores the invariant the other helpers count on: no zeros at either end, and zero held as
// empty digits, scale 0 and no sign. Whatever builds or rounds a Decimal has to finish with this.
void Normalize(Decimal& d) {
    const auto first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        // A value that rounds to zero prints without a sign.
        d.negative = false;
        return;
    }
    d.digits.erase(0, first);
    // Each leading zero removed moves the point one place, so digits "00120" with scale 3 become
    // "12" with scale 1, still 1.2. Trailing zeros carry no value in 0.d1d2d3, so dropping them
    // leaves the scale alone.
    d.scale -= static_cast<int>(first);
    d.digits.resize(d.digits.find_last_not_of('0') + 1);
}

// The scale is taken before trailing zeros go, so 1200 becomes digits "12" with scale 4.
Decimal FromMagnitude(std::uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.scale = d.length();
    Normalize(d);
    return d;
}

// Reads fmt's output ("123.45", "1.5e-05", "1e+20") into a Decimal.
Decimal FromText(std::string_view text, bool negative) {
    Decimal d;
    d.negative = negative;
    int exponent = 0;
    const auto e = text.find('e');
    if (e != std::string_view::npos) {
        std::string_view exp = text.substr(e + 1);
        // std::from_chars accepts a minus sign but not a plus, so the plus of "1e+20" has to go
        // first.
        if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
        std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
        text = text.substr(0, e);
    }
    const auto point = text.find('.');
    int before = static_cast<int>(text.size());
    if (point != std::string_view::npos) {
        before = static_cast<int>(point);
        d.digits.append(text.substr(0, point));
        d.digits.append(text.substr(point + 1));
    } else {
        d.digits.append(text);
    }
    // For "1.5e-05" one digit stands before the point and the exponent is -5, which gives digits
    // "15" and scale -4.
    d.scale = before + exponent;
    Normalize(d);
    return d;
}

Decimal FromDouble(double value, int significantDigits) {
    // Negative zero also leaves here, so it prints without a sign.
    if (value == 0.0) return {};
    // The e form writes one digit before the point, hence the minus one. At 15 digits the noise of
    // 0.1 + 0.2 disappears: 3.00000000000000e-01 becomes digits "3" with scale 0.
    return FromText(fmt::format("{:.{}e}", std::fabs(value), significantDigits - 1), std::signbit(value));
}

Decimal ShortestFromDouble(double value, bool isFloat) {
    if (value == 0.0) return {};
    // A float must be narrowed back before printing. As a double, 0.1f would give its long
    // expansion, 0.10000000149011612, instead of "0.1".
    const std::string text =
        isFloat ? fmt::format("{}", std::fabs(static_cast<float>(value))) : fmt::format("{}", std::fabs(value));
    return FromText(text, std::signbit(value));
}

// Keeps the first `keep` digits, rounding the midpoint away from zero.
void RoundAt(Decimal& d, int keep) {
    if (d.IsZero() || keep >= d.length()) return;
    // With a negative `keep` the value is below a tenth of the last place kept, so it is zero
    // whatever its digits are.
    if (keep < 0) {
        d = Decimal{};
        return;
    }
    // `keep` may be 0 here: 0.6 rounded to no decimals has digits "6" and scale 0, keeps no digit,
    // and the carry below makes it 1.
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        // The carry ran off the front, so the number gains a whole digit: 9.99 kept to two digits
        // turns "99" into "00", then "100" with scale 2, which is 10.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.scale;
        } else {
            ++d.digits[i];
        }
    }
    // Needed after a carry or a cut, since either can leave trailing zeros or nothing but zeros.
    Normalize(d);
}

// Gives an empty string for values below 1, and callers decide whether to show a "0". Zeros
// dropped by Normalize are put back: digits "12" with scale 4 give "1200".
std::string IntegerDigits(const Decimal& d) {
    if (d.scale <= 0) return {};
    std::string text = d.digits.substr(0, std::min(d.scale, d.length()));
    if (d.scale > d.length()) text.append(d.scale - d.length(), '0');
    return text;
}

char FractionDigit(const Decimal& d, int index) {
    // Index 0 is the first digit after the point. For 0.05 (digits "5", scale -1) index 0 lands at
    // -1 and reads as '0', and index 1 finds the '5'.
    const int at = d.scale + index;
    return at >= 0 && at < d.length() ? d.digits[at] : '0';
}

// Digits after the decimal point that are not trailing zeros.
int SignificantFractionDigits(const Decimal& d) {
    return std::max(0, d.length() - d.scale);
}

std::string Grouped(const std::string& digits) {
    std::string text;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        text += digits[i];
        // A comma follows a digit when the digits still to come are a positive multiple of three,
        // so "1234567" becomes "1,234,567".
        const int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) text += ',';
    }
    return text;
}

std::string Fixed(Decimal d, int decimals, bool group) {
    // Rounding comes before the whole part is taken because a carry can lengthen it: 9.996 at two
    // decimals is "10.00".
    RoundAt(d, d.scale + decimals);
    std::string whole = IntegerDigits(d);
    if (whole.empty()) whole = "0";
    // The sign is read after rounding, so -0.004 at two decimals prints "0.00" and not "-0.00".
    std::string text = d.negative ? "-" : "";
    text += group ? Grouped(whole) : whole;
    if (decimals > 0) {
        text += '.';
        for (int i = 0; i < decimals; ++i) text += FractionDigit(d, i);
    }
    return text;
}

std::string Exponent(int value, char letter, int minDigits) {
    std::string text(1, letter);
    text += value < 0 ? '-' : '+';
    std::string digits = std::to_string(value < 0 ? -value : value);
    // `minDigits` is only a minimum; a longer exponent is written in full.
    if (static_cast<int>(digits.size()) < minDigits) text.append(minDigits - digits.size(), '0');
    return text + digits;
}

std::string Scientific(Decimal d, int decimals, char letter) {
    RoundAt(d, decimals + 1);
    std::string text = d.negative ? "-" : "";
    text += d.IsZero() ? '0' : d.digits[0];
    if (decimals > 0) {
        text += '.';
        for (int i = 1; i <= decimals; ++i) text += i < d.length() ? d.digits[i] : '0';
    }
    // The scale counts from 0.d1d2, while this form shows one digit before the point, so the
    // exponent is one less. For 12345 at two decimals the scale is 5 and the text "1.23E+004".
    return text + Exponent(d.IsZero() ? 0 : d.scale - 1, letter, 3);
}

// Fixed unless the exponent is beyond `threshold` digits or below 1E-4; no trailing zeros.
std::string GeneralLayout(const Decimal& d, int threshold, char letter) {
    if (d.IsZero()) return "0";
    std::string text = d.negative ? "-" : "";
    // 0.0001 has scale -3 and stays fixed; 0.00001 has scale -4 and becomes "1E-05". At the top
    // end, a threshold of 15 keeps 15 whole digits, and 1E+15, with scale 16, goes scientific.
    if (d.scale > threshold || d.scale < -3) {
        text += d.digits[0];
        if (d.length() > 1) {
            text += '.';
            text.append(d.digits, 1, std::string::npos);
        }
        return text + Exponent(d.scale - 1, letter, 2);
    }
    if (d.scale <= 0) {
        text += "0.";
        text.append(-d.scale, '0');
        text += d.digits;
    } else if (d.scale >= d.length()) {
        text += d.digits;
        text.append(d.scale - d.length(), '0');
    } else {
        text.append(d.digits, 0, d.scale);
        text += '.';
        text.append(d.digits, d.scale, std::string::npos);
    }
    return text;
}

// The G form: `precision` significant digits.
std::string General(Decimal d, int precision, char letter) {
    // The same precision then serves as the layout threshold, so 123456 at three digits prints
    // "1.23E+05".
    RoundAt(d, precision);
    return GeneralLayout(d, precision, letter);
}

// ---- custom pictures ("#,##0.00;(#,##0.00);zero") --------------------------------------

std::vector<std::string_view> SplitSections(std::string_view format) {
    // The result holds one to three sections; Custom relies on the first being there. Semicolons
    // that are escaped or quoted do not split.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            const auto close = format.find(c, i + 1);
            // An unclosed quote runs to the end of the format, which makes the rest part of the
            // current section. Scan and Render treat it the same way.
            i = close == std::string_view::npos ? format.size() : close;
        } else if (c == ';' && sections.size() < 2) {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(std::min(start, format.size())));
    return sections;
}

// What Scan learns about one section before anything is written. Render needs these totals up
// front, and they must come from the very section it is given.
struct Picture {
    int wholePlaceholders = 0;
    int firstWholeZero = -1;  // index among the whole-number placeholders
    int fractionPlaceholders = 0;
    // Index among the fraction placeholders; digits up to this one print even when they are zero.
    int lastFractionZero = -1;
    int percents = 0;
    int scalingCommas = 0;  // commas right before the decimal point divide by 1000 each
    bool grouping = false;
};

Picture Scan(std::string_view s) {
    Picture p;
    int decimalPos = -1;
    int commaPos = -1;
    int commaCount = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        switch (c) {
            case '0':
            case '#':
                if (decimalPos < 0) {
                    if (c == '0' && p.firstWholeZero < 0) p.firstWholeZero = p.wholePlaceholders;
                    ++p.wholePlaceholders;
                } else {
                    if (c == '0') p.lastFractionZero = p.fractionPlaceholders;
                    ++p.fractionPlaceholders;
                }
                break;
            case '.':
                if (decimalPos < 0) decimalPos = p.wholePlaceholders;
                break;
            case ',':
                // Commas before the first placeholder or after the point have no effect.
                if (p.wholePlaceholders > 0 && decimalPos < 0) {
                    if (commaPos >= 0) {
                        // No placeholder since the last comma, so this one extends the same run.
                        if (commaPos == p.wholePlaceholders) {
                            ++commaCount;
                            break;
                        }
                        // Placeholders stand between the earlier comma and this one, so the
                        // earlier one meant grouping. This comma starts a new run whose meaning is
                        // still open.
                        p.grouping = true;
                    }
                    commaPos = p.wholePlaceholders;
                    commaCount = 1;
                }
                break;
            case '%':
                ++p.percents;
                break;
            case '\\':
                ++i;
                break;
            case '\'':
            case '"': {
                const auto close = s.find(c, i + 1);
                i = close == std::string_view::npos ? s.size() : close;
                break;
            }
            default:
                break;
        }
    }
    if (decimalPos < 0) decimalPos = p.wholePlaceholders;
    // Only the last run can touch the point. "#,##0,," sets grouping from its first comma and two
    // scaling commas from the end, so 1234567890 prints as "1,235".
    if (commaPos >= 0) {
        if (commaPos == decimalPos)
            p.scalingCommas = commaCount;
        else
            p.grouping = true;
    }
    return p;
}

// Expects a value already scaled and rounded to the picture, since digits are copied here without
// further rounding.
std::string Render(const Decimal& d, std::string_view s, const Picture& p, bool withSign) {
    const std::string whole = IntegerDigits(d);
    // Every place from the first '0' rightwards must be filled: "#00" gives 2, so 5 prints as
    // "05".
    const int minWhole = p.firstWholeZero >= 0 ? p.wholePlaceholders - p.firstWholeZero : 0;
    const int total = std::max(static_cast<int>(whole.size()), minWhole);
    const std::string padded = std::string(total - whole.size(), '0') + whole;
    // Runs at least to the last '0' and at most to the last placeholder: "0.0##" shows 1 as "1.0"
    // and 1.25 as "1.25".
    const int fraction =
        std::max(p.lastFractionZero + 1, std::min(p.fractionPlaceholders, SignificantFractionDigits(d)));

    // The minus goes before the whole section, ahead of any literal text at its start.
    std::string out = withSign && d.negative ? "-" : "";
    // r counts whole-number digits from the right (0 is the units digit).
    auto emit = [&](int r) {
        out += padded[total - 1 - r];
        if (p.grouping && r > 0 && r % 3 == 0) out += ',';
    };
    auto emitAllWhole = [&](int downTo) {
        for (int r = total - 1; r >= downTo; --r) emit(r);
    };

    int wholeIndex = 0;
    int fractionIndex = 0;
    bool afterPoint = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        switch (c) {
            case '0':
            case '#':
                if (!afterPoint) {
                    // The place this placeholder stands for, counted from the right. With 1234 in
                    // "00" the first placeholder has r = 1 and writes "123", the second writes
                    // "4". In "###" the value 5 has no digit for the first two places, so they
                    // print nothing.
                    const int r = p.wholePlaceholders - 1 - wholeIndex;
                    if (wholeIndex == 0)
                        emitAllWhole(r);  // digits beyond the picture go where it starts
                    else if (r < total)
                        emit(r);
                    ++wholeIndex;
                } else {
                    if (fractionIndex < fraction) out += FractionDigit(d, fractionIndex);
                    ++fractionIndex;
                }
                break;
            case '.':
                if (!afterPoint) {
                    afterPoint = true;
                    // A picture such as ".00" has no placeholder to carry the whole digits, so
                    // they are written just before the point: 12.5 gives "12.50".
                    if (p.wholePlaceholders == 0) emitAllWhole(0);
                    // The point is dropped when no fraction digit follows, so "0.##" shows 3 as
                    // "3".
                    if (fraction > 0) out += '.';
                }
                break;
            case ',':
                break;
            case '\\':
                if (i + 1 < s.size()) out += s[++i];
                break;
            case '\'':
            case '"': {
                const auto close = s.find(c, i + 1);
                const auto end = close == std::string_view::npos ? s.size() : close;
                out.append(s.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            default:
                // A percent sign is also copied here; its effect on the value was applied through
                // the scale in Custom.
                out += c;
                break;
        }
    }
    return out;
}

std::string Custom(const Decimal& value, std::string_view format) {
    const auto sections = SplitSections(format);
    std::string_view section = sections[0];
    bool withSign = true;
    // A negative value with its own section loses the automatic minus, because the picture is
    // expected to show the sign itself, as in "(0.00)". An empty second section falls back to the
    // first, minus included.
    if (value.negative && sections.size() >= 2 && !sections[1].empty()) {
        section = sections[1];
        withSign = false;
    }
    const bool hasZeroSection = sections.size() >= 3 && !sections[2].empty();
    if (value.IsZero() && hasZeroSection) section = sections[2];

    Picture picture = Scan(section);
    Decimal d = value;
    // Multiplying by powers of ten only moves the scale, so no digits are lost: 0.256 under "0.0%"
    // goes from scale 0 to 2 and prints "25.6%". Zero is skipped to keep its scale at 0.
    if (!d.IsZero()) d.scale += 2 * picture.percents - 3 * picture.scalingCommas;
    RoundAt(d, d.scale + picture.fractionPlaceholders);
    // A value can become zero only by rounding: 0.004 under "0.00;-0.00;zero" prints "zero". The
    // picture is scanned again because Render must have the counts of the section it walks.
    if (d.IsZero() && !value.IsZero() && hasZeroSection) {
        section = sections[2];
        picture = Scan(section);
    }
    return Render(d, section, picture, withSign);
}

// ---- numbers ------------------------------------------------------------------------

struct Standard {
    char letter;
    int precision;  // -1 when not given
};

// Accepts one ASCII letter with up to two digits, such as "F2". Anything else, "0.00" for
// instance, is left to be read as a custom picture. The letter itself is not checked here, so an
// unknown one is refused later by FormatNumber.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty() || format.size() > 3) return std::nullopt;
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
    int precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char c : format.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            precision = precision * 10 + (c - '0');
        }
    }
    return Standard{letter, precision};
}

bool IsInteger(const FormatArg& a) {
    return a.kind() == FormatArg::Kind::Signed || a.kind() == FormatArg::Kind::Unsigned;
}

bool IsNegative(const FormatArg& a) {
    if (a.kind() == FormatArg::Kind::Signed) return a.signedValue() < 0;
    if (a.kind() == FormatArg::Kind::Unsigned) return false;
    return std::signbit(a.doubleValue()) && a.doubleValue() != 0.0;
}

std::uint64_t Magnitude(const FormatArg& a) {
    if (a.kind() == FormatArg::Kind::Unsigned) return a.unsignedValue();
    const std::int64_t v = a.signedValue();
    // Negating the smallest 64-bit integer as a signed value would overflow; unsigned subtraction
    // wraps and gives its magnitude, 2^63.
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// The digits to take a value to before rounding it to `wanted` significant ones: the usual
// 15 (7 for floats), or the round-trip 17 (9) when more are wanted.
int WorkingDigits(bool isFloat, int wanted) {
    if (isFloat) return wanted > kFloatDigits ? kFloatRoundTripDigits : kFloatDigits;
    return wanted > kDoubleDigits ? kDoubleRoundTripDigits : kDoubleDigits;
}

Decimal ToDecimal(const FormatArg& a, int significantDigits) {
    // Integers keep all their digits and ignore `significantDigits`.
    if (IsInteger(a)) return FromMagnitude(Magnitude(a), IsNegative(a));
    return FromDouble(a.doubleValue(), significantDigits);
}

// Writes the number, or gives false with the reason when the format does not apply.
bool FormatNumber(const FormatArg& a, std::string_view format, std::string& out, std::string& reason) {
    const bool integer = IsInteger(a);
    const bool isFloat = a.kind() == FormatArg::Kind::Float;
    // Handled before the format is looked at, so NaN and the infinities print the same under any
    // format, even one that does not apply.
    if (!integer) {
        const double v = a.doubleValue();
        if (std::isnan(v)) {
            out = "NaN";
            return true;
        }
        if (std::isinf(v)) {
            out = v < 0 ? "-Infinity" : "Infinity";
            return true;
        }
    }
    const int digits = isFloat ? kFloatDigits : kDoubleDigits;
    if (format.empty()) {
        out = integer ? Fixed(ToDecimal(a, digits), 0, false) : General(ToDecimal(a, digits), digits, 'E');
        return true;
    }

    const auto standard = ParseStandard(format);
    if (!standard) {
        out = Custom(ToDecimal(a, digits), format);
        return true;
    }
    const char letter = standard->letter;
    const int precision = standard->precision;
    switch (letter) {
        case 'D':
        case 'd': {
            // Leaving the switch, here and in the other cases, leads to the reason text and a
            // false result.
            if (!integer) break;
            std::string text = std::to_string(Magnitude(a));
            // Zeros go in before the sign is added, so the precision counts digits only: -5 under
            // D3 is "-005".
            if (static_cast<int>(text.size()) < precision) text.insert(0, precision - text.size(), '0');
            out = IsNegative(a) ? "-" + text : text;
            return true;
        }
        case 'X':
        case 'x': {
            if (!integer) break;
            std::uint64_t bits =
                a.kind() == FormatArg::Kind::Signed ? static_cast<std::uint64_t>(a.signedValue()) : a.unsignedValue();
            // Widening a negative value to 64 bits fills the top with ones. The mask cuts it back
            // to the argument's own width, so a one-byte -1 prints "FF". Eight-byte values must
            // skip this, since a shift by 64 is undefined.
            if (a.size() < 8) bits &= (std::uint64_t{1} << (8 * a.size())) - 1;
            std::string text = letter == 'X' ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
            if (static_cast<int>(text.size()) < precision) text.insert(0, precision - text.size(), '0');
            out = text;
            return true;
        }
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            // Floating-point values come in with 15 digits (7 for floats), so decimals asked for
            // beyond those print as zeros.
            out = Fixed(ToDecimal(a, digits), precision < 0 ? 2 : precision, letter == 'N' || letter == 'n');
            return true;
        case 'E':
        case 'e': {
            const int decimals = precision < 0 ? 6 : precision;
            out = Scientific(ToDecimal(a, WorkingDigits(isFloat, decimals + 1)), decimals, letter);
            return true;
        }
        case 'G':
        case 'g': {
            const char e = letter == 'G' ? 'E' : 'e';
            if (integer) {
                const Decimal d = ToDecimal(a, 0);
                // Without a precision, the integer's own digit count is used, so nothing is
                // rounded and the layout stays fixed. Zero has scale 0, hence the minimum of 1.
                out = General(d, precision <= 0 ? std::max(d.scale, 1) : precision, e);
                return true;
            }
            const int p = precision <= 0 ? digits : precision;
            out = General(ToDecimal(a, WorkingDigits(isFloat, p)), p, e);
            return true;
        }
        case 'R':
        case 'r':
            if (integer) break;
            // The shortest digits that read back to the same value, laid out like G.
            out = GeneralLayout(ShortestFromDouble(a.doubleValue(), isFloat), digits, 'E');
            return true;
        default:
            break;
    }
    reason =
        fmt::format("format \"{}\" does not apply to {}", format, integer ? "an integer" : "a floating-point number");
    return false;
}

// Booleans, characters and text ignore the format and cannot fail; only numbers can set `reason`.
bool FormatOne(const FormatArg& a, std::string_view format, std::string& out, std::string& reason) {
    switch (a.kind()) {
        case FormatArg::Kind::Bool:
            out = a.boolValue() ? "True" : "False";
            return true;
        case FormatArg::Kind::Char:
            out.assign(1, a.charValue());
            return true;
        case FormatArg::Kind::Text:
            out.assign(a.text());
            return true;
        default:
            return FormatNumber(a, format, out, reason);
    }
}

// Characters as the player sees them: UTF-8 continuation bytes do not count.
int VisibleLength(std::string_view text) {
    // Counts code points by skipping bytes of the form 10xxxxxx, so a two-byte letter such as "é"
    // pads as one column.
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

bool ParseNumber(std::string_view s, std::size_t& pos, int& value) {
    const std::size_t start = pos;
    value = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        value = value * 10 + (s[pos] - '0');
        // Checked after each digit, which keeps `value` far from the limit of int however many
        // digits follow.
        if (value > kMaxAlignment) return false;
        ++pos;
    }
    // False when there was no digit at all. On success `pos` is left on the first character after
    // the number.
    return pos > start;
}

void SkipSpaces(std::string_view s, std::size_t& pos) {
    while (pos < s.size() && s[pos] == ' ') ++pos;
}

}  // namespace

std::string FormatList(std::string_view composite, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(composite.size() + 16 * args.size());
    std::string reason;
    std::string piece;
    std::string itemFormat;
    std::size_t pos = 0;
    const std::size_t n = composite.size();
    // A failure drops everything built so far and returns the template as it was given, so the
    // caller still has some text to show.
    auto fail = [&](std::string why) {
        Debug::LogWarning(fmt::format("Format: {} in \"{}\"", why, composite));
        return std::string(composite);
    };

    while (pos < n) {
        const char c = composite[pos];
        if (c == '}') {
            if (pos + 1 < n && composite[pos + 1] == '}') {
                out += '}';
                pos += 2;
                continue;
            }
            return fail(fmt::format("unmatched '}}' at {}", pos));
        }
        if (c != '{') {
            out += c;
            ++pos;
            continue;
        }
        if (pos + 1 < n && composite[pos + 1] == '{') {
            out += '{';
            pos += 2;
            continue;
        }

        const std::size_t itemStart = pos++;
        int index = 0;
        if (!ParseNumber(composite, pos, index)) return fail(fmt::format("bad item at {}", itemStart));
        SkipSpaces(composite, pos);
        int width = 0;
        bool leftAlign = false;
        if (pos < n && composite[pos] == ',') {
            ++pos;
            SkipSpaces(composite, pos);
            if (pos < n && composite[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            if (!ParseNumber(composite, pos, width)) return fail(fmt::format("bad alignment at {}", itemStart));
            SkipSpaces(composite, pos);
        }
        itemFormat.clear();
        if (pos < n && composite[pos] == ':') {
            ++pos;
            while (true) {
                if (pos >= n) return fail(fmt::format("unclosed item at {}", itemStart));
                const char f = composite[pos];
                if (f == '}') {
                    // Inside a format a doubled brace is read as an escape before a single one can
                    // close the item, so "{0:0}}}" has the format "0}".
                    if (pos + 1 < n && composite[pos + 1] == '}') {
                        itemFormat += '}';
                        pos += 2;
                        continue;
                    }
                    break;
                }
                if (f == '{') {
                    if (pos + 1 < n && composite[pos + 1] == '{') {
                        itemFormat += '{';
                        pos += 2;
                        continue;
                    }
                    return fail(fmt::format("'{{' inside the format of the item at {}", itemStart));
                }
                itemFormat += f;
                ++pos;
            }
        }
        // Serves items with and without a format: in both cases `pos` must now stand on the
        // closing brace.
        if (pos >= n || composite[pos] != '}') return fail(fmt::format("unclosed item at {}", itemStart));
        ++pos;
        if (index >= static_cast<int>(args.size()))
            return fail(fmt::format("index {} has no argument ({} given)", index, args.size()));

        piece.clear();
        if (!FormatOne(args[index], itemFormat, piece, reason)) return fail(reason);
        // Zero or negative when the text already fills the width; it is then written whole, not
        // cut.
        const int pad = width - VisibleLength(piece);
        if (pad > 0 && !leftAlign) out.append(pad, ' ');
        out += piece;
        if (pad > 0 && leftAlign) out.append(pad, ' ');
    }
    return out;
}

std::string FormatValue(const FormatArg& value, std::string_view format) {
    std::string out;
    std::string reason;
    if (FormatOne(value, format, out, reason)) return out;
    Debug::LogWarning(fmt::format("Format: {}", reason));
    out.clear();
    // The empty format is accepted for every kind, so this second attempt gives the plain text of
    // the value.
    FormatOne(value, {}, out, reason);
    return out;
}

}  // namespace engine
