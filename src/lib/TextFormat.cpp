/*
 * Turns numbers into text and text into numbers, with culture-dependent signs, separators and
 * percent symbols. General and custom numeric formats first reduce a value to a DecimalNumber, a
 * string of significant digits with a decimal scale, which the renderers then round, group and lay
 * out without further floating-point arithmetic. Common fixed-point requests bypass that and work
 * on whole units in a 64-bit integer. Composite formats are split into items, and each item calls
 * back into the per-type formatting through its argument. The one piece of mutable shared state is
 * the display culture; parsing and round-trip text do not read it.
 */
#include "lib/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

namespace vyr {

namespace {

// A decimal number as digits: value = 0.digits x 10^scale. Zero has no digits.
struct DecimalNumber {
    // Kept apart from the digits so that a negative zero can still be told from a positive one.
    bool negative = false;
    std::string digits;
    // Position of the decimal point relative to the first digit: 123.45 is "12345" with scale 3,
    // and 0.05 is "5" with scale -1.
    int scale = 0;

    // Relies on TrimZeros having run: a digit string of plain '0' characters would not count as
    // zero.
    bool IsZero() const { return digits.empty(); }
};

// Brings a number to its normal form, with no zero at either end. Dropping a leading zero lowers
// the scale by one, while dropping a trailing zero leaves the value alone. "00120" with scale 3
// becomes "12" with scale 1, both 1.2.
void TrimZeros(DecimalNumber& number) {
    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    number.digits.erase(0, first);
    number.scale -= static_cast<int>(first);
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
}

// Parses the "d.ddde+XX" text of std::to_chars in scientific form.
DecimalNumber FromScientificText(std::string_view text, bool negative) {
    DecimalNumber number;
    number.negative = negative;
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            number.digits.push_back(text[i]);
        }
    }
    int exponent = 0;
    // std::from_chars does not accept a leading '+', so it is removed here; a '-' stays and is
    // parsed as part of the exponent.
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    // Scientific text has one digit before the point, while DecimalNumber has none, hence the
    // extra one. "1.2345e+02" gives digits "12345" and scale 3, that is 0.12345 x 10^3.
    number.scale = exponent + 1;
    TrimZeros(number);
    return number;
}

// Without a precision, std::to_chars writes the fewest digits that read back as the same F. The
// template keeps a float a float: 0.1f yields "1", where the widened double would yield the long
// tail of its binary value.
template <class F>
DecimalNumber ShortestDigits(F value) {
    // Zero has no significant digits to extract, but its sign is kept for RoundTrip, which prints
    // "-0".
    if (value == 0) {
        return DecimalNumber{std::signbit(value), {}, 0};
    }
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::scientific);
    return FromScientificText(std::string_view(buffer.data(), result.ptr), std::signbit(value));
}

// The value to `significant` digits (correctly rounded), for custom patterns.
DecimalNumber SignificantDigits(double value, int significant) {
    if (value == 0) {
        return DecimalNumber{};
    }
    // The precision of the scientific form counts digits after the point, and one more stands
    // before it, so 15 significant digits are requested as 14.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::scientific, significant - 1);
    return FromScientificText(std::string_view(buffer.data(), result.ptr), value < 0);
}

// True when |value| x 10^decimals lies exactly halfway between two whole numbers: the value then has
// exactly decimals + 1 fractional bits.
bool IsExactTie(double value, int decimals) {
    const double a = std::fabs(value);
    // With 0.125 and 2 decimals, 0.125 x 8 = 1 is whole and 0.125 x 4 = 0.5 is not, so it is a tie
    // (12.5 hundredths). Scaling by powers of two keeps the test exact, unlike multiplying by 100.
    // The finite check covers huge values whose scaling overflows.
    const double wider = std::ldexp(a, decimals + 1);
    const double narrower = std::ldexp(a, decimals);
    return std::isfinite(wider) && std::trunc(wider) == wider && std::trunc(narrower) != narrower;
}

// The value rounded to `decimals` places, halves away from zero, from its exact binary value.
DecimalNumber FixedDigits(double value, int decimals) {
    DecimalNumber number;
    number.negative = std::signbit(value);
    double magnitude = std::fabs(value);
    // std::to_chars settles exact ties towards the even digit, so 0.125 would give 0.12. Moving to
    // the next double above breaks the tie upwards and gives 0.13. Values that merely look like
    // ties are left as they are: 1.005 is stored slightly below and becomes 1.00.
    if (IsExactTie(magnitude, decimals)) {
        magnitude = std::nextafter(magnitude, std::numeric_limits<double>::infinity());
    }
    // The largest double has 309 digits before the point, so 330 leaves room for those and the
    // point, with the decimals added on top.
    std::string buffer(330 + static_cast<std::size_t>(decimals), '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, decimals);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t point = text.find('.');
    // The scale is the number of characters before the point. For "0.13" the digits start as "013"
    // with scale 1, and TrimZeros turns that into "13" with scale 0.
    number.scale = static_cast<int>(point == std::string_view::npos ? text.size() : point);
    for (const char c : text) {
        if (c != '.') {
            number.digits.push_back(c);
        }
    }
    TrimZeros(number);
    return number;
}

// The scale is taken before trimming, so 1200 ends as "12" with scale 4 and its trailing zeros
// come back through DigitAt or the pattern writer.
DecimalNumber IntegerDigits(std::uint64_t magnitude, bool negative) {
    DecimalNumber number;
    number.negative = negative;
    number.digits = std::to_string(magnitude);
    number.scale = static_cast<int>(number.digits.size());
    TrimZeros(number);
    return number;
}

// Negating after the conversion to unsigned wraps around by definition, so the lowest int64 value
// gives 2^63, which a signed negation could not represent.
std::uint64_t Magnitude(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// Keeps `pos` digits, rounding the rest half up (the magnitude, so halves go away from zero).
void RoundDigits(DecimalNumber& number, int pos) {
    // The first digit lies beyond the place after the last one kept, so the value is under a tenth
    // of a unit there and rounds to zero.
    if (pos < 0) {
        number.digits.clear();
    } else if (static_cast<std::size_t>(pos) < number.digits.size()) {
        const bool up = number.digits[static_cast<std::size_t>(pos)] >= '5';
        number.digits.resize(static_cast<std::size_t>(pos));
        if (up) {
            // A carry runs left through nines, which become zeros and are simply cut off. "1996"
            // with scale 1 and pos 3 drops the 6, passes both nines and turns the 1 into 2, giving
            // 2.
            int i = pos;
            while (i > 0 && number.digits[static_cast<std::size_t>(i - 1)] == '9') {
                --i;
            }
            number.digits.resize(static_cast<std::size_t>(i));
            if (i > 0) {
                ++number.digits[static_cast<std::size_t>(i - 1)];
            } else {
                // Every kept digit was a nine, or none was kept, so the carry makes a new leading
                // digit: 0.996 to two digits becomes "1" with scale 1. With pos 0, 0.6 becomes 1
                // in the same way.
                number.digits = "1";
                ++number.scale;
            }
        }
    }
    TrimZeros(number);
    if (number.IsZero()) {
        // A value that rounds to zero prints without a sign.
        number.negative = false;
    }
}

// Reads outside the stored digits give '0', which restores the zeros TrimZeros removed as well as
// those between the point and the first digit. Callers can thus index by decimal place without
// checking bounds.
char DigitAt(const DecimalNumber& number, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= number.digits.size()) {
        return '0';
    }
    return number.digits[static_cast<std::size_t>(index)];
}

// A separator follows a digit when the number of digits still to come is a multiple of three, so
// "1234567" becomes 1,234,567 with a comma as separator.
void AppendGrouped(std::string& out, std::string_view integerDigits, const Culture& culture) {
    const std::size_t count = integerDigits.size();
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(integerDigits[i]);
        const std::size_t remaining = count - i - 1;
        if (remaining > 0 && remaining % 3 == 0) {
            out += culture.groupSeparator;
        }
    }
}

// "F" and "N": the rounded number with exactly `decimals` places.
std::string RenderFixed(const DecimalNumber& number, int decimals, bool grouping, const Culture& culture) {
    std::string integerDigits;
    if (number.scale <= 0) {
        integerDigits = "0";
    } else {
        for (int i = 0; i < number.scale; ++i) {
            integerDigits.push_back(DigitAt(number, i));
        }
    }
    std::string out;
    // A negative value that rounded to nothing has no digits left, so -0.001 with two decimals
    // prints as 0.00.
    if (number.negative && !number.IsZero()) {
        out += culture.negativeSign;
    }
    if (grouping) {
        AppendGrouped(out, integerDigits, culture);
    } else {
        out += integerDigits;
    }
    if (decimals > 0) {
        out += culture.decimalSeparator;
        for (int i = 0; i < decimals; ++i) {
            // Index scale + i is the i-th decimal place. For 0.05 the scale is -1, so index -1
            // gives '0' and index 0 gives '5'.
            out.push_back(DigitAt(number, number.scale + i));
        }
    }
    return out;
}

// "G" and "R": plain digits, switching to "d.dddE+XX" for large and small magnitudes.
std::string RenderGeneral(const DecimalNumber& number, int maxDigits, bool keepNegativeZero,
                          const Culture& culture) {
    std::string out;
    if (number.negative && (!number.IsZero() || keepNegativeZero)) {
        out += culture.negativeSign;
    }
    if (number.IsZero()) {
        out += '0';
        return out;
    }
    int pointPos = number.scale;
    bool scientific = false;
    // Plain notation covers scales from -3 to maxDigits. 0.0001234 has scale -3 and stays plain,
    // 0.00001234 has scale -4 and becomes 1.234E-05, and with a limit of 15 the value 1E+15 has
    // scale 16 and is written that way.
    if (pointPos > maxDigits || pointPos < -3) {
        pointPos = 1;
        scientific = true;
    }
    const int count = static_cast<int>(number.digits.size());
    if (pointPos > 0) {
        for (int i = 0; i < pointPos; ++i) {
            out.push_back(DigitAt(number, i));
        }
    } else {
        out += '0';
    }
    // Fraction digits exist only when there are more digits than integer places. A negative
    // pointPos first adds that many zeros after the point, and then the digits follow from the
    // start.
    if (count > pointPos) {
        out += culture.decimalSeparator;
        for (int i = pointPos; i < 0; ++i) {
            out += '0';
        }
        out.append(number.digits, static_cast<std::size_t>(std::max(pointPos, 0)));
    }
    if (scientific) {
        // One digit now stands before the point, so the exponent is one less than the scale. It is
        // padded to at least two digits.
        const int exponent = number.scale - 1;
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        const std::string exponentDigits = std::to_string(exponent < 0 ? -exponent : exponent);
        if (exponentDigits.size() < 2) {
            out += '0';
        }
        out += exponentDigits;
    }
    return out;
}

// The letter is stored in upper case, so the switches in the formatting functions need no
// lower-case labels.
struct StandardFormat {
    char letter = 'G';
    int precision = -1; // -1: not given
};

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A standard format is one letter and up to two digits; anything else is a custom pattern.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
    if (format.empty()) {
        return StandardFormat{};
    }
    if (!IsAsciiLetter(format[0]) || format.size() > 3) {
        return std::nullopt;
    }
    StandardFormat standard;
    standard.letter = static_cast<char>(format[0] >= 'a' ? format[0] - 'a' + 'A' : format[0]);
    if (format.size() > 1) {
        int precision = 0;
        const char* end = format.data() + format.size();
        const auto result = std::from_chars(format.data() + 1, end, precision);
        // std::from_chars accepts a minus sign for an int, so "F-1" needs its own test to be taken
        // as a pattern rather than as precision -1.
        if (result.ec != std::errc() || result.ptr != end || format[1] == '+' || format[1] == '-') {
            return std::nullopt;
        }
        standard.precision = precision;
    }
    return standard;
}

[[noreturn]] void ThrowBadSpecifier(std::string_view format) {
    throw FormatException("Format specifier was invalid: \"" + std::string(format) + "\"");
}

// ---- custom patterns ("#,##0.00", "0.###", "#.###;(#.###);zero") ----

// Start of section `index` (0, 1 or 2) of a pattern; 0 when it is missing or empty.
std::size_t SectionStart(std::string_view format, int index) {
    if (index == 0) {
        return 0;
    }
    std::size_t i = 0;
    int section = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Quoted text and escaped characters are stepped over whole, so a semicolon inside them
        // does not end a section. A quote without a partner runs to the end of the format.
        if (c == '\'' || c == '"') {
            const std::size_t close = format.find(c, i + 1);
            i = close == std::string_view::npos ? format.size() : close + 1;
            continue;
        }
        if (c == '\\') {
            i += 2;
            continue;
        }
        ++i;
        if (c == ';' && ++section == index) {
            if (i >= format.size() || format[i] == ';') {
                return 0;
            }
            return i;
        }
    }
    return 0;
}

// Positions here count digit placeholders, not characters. "#,##0.00" gives digitCount 6,
// decimalPos 4, firstDigit 3 and lastDigit 6, with thousandSeps set.
struct PatternLayout {
    int digitCount = 0;
    int decimalPos = -1;
    // Index of the first '0' placeholder; the maximum means there is none, which makes the
    // comparison with decimalPos fail.
    int firstDigit = std::numeric_limits<int>::max();
    // One past the index of the last '0' placeholder.
    int lastDigit = 0;
    bool thousandSeps = false;
    // Power of ten applied to the number before rounding: +2 for each percent sign, -3 for each
    // scaling comma.
    int scaleAdjust = 0;
};

// Collects the facts about one section before anything is written, because the first placeholder
// already depends on what comes later, such as the point's position. Quotes and escapes must be
// skipped here in the same way as in CustomWriter::Write, or the two would disagree on the
// placeholders.
PatternLayout ScanSection(std::string_view format, std::size_t start) {
    PatternLayout layout;
    int thousandPos = -1;
    int thousandCount = 0;
    for (std::size_t i = start; i < format.size() && format[i] != ';'; ++i) {
        const char c = format[i];
        switch (c) {
        case '#':
            ++layout.digitCount;
            break;
        case '0':
            if (layout.firstDigit == std::numeric_limits<int>::max()) {
                layout.firstDigit = layout.digitCount;
            }
            ++layout.digitCount;
            layout.lastDigit = layout.digitCount;
            break;
        case '.':
            if (layout.decimalPos < 0) {
                layout.decimalPos = layout.digitCount;
            }
            break;
        case ',':
            // A comma has two meanings, and which one applies is known only from what follows.
            // Between placeholders it asks for grouping; right before the point or the end of the
            // digits it divides by 1000. Commas before the first placeholder or after the point
            // have no effect.
            if (layout.digitCount > 0 && layout.decimalPos < 0) {
                if (thousandPos >= 0) {
                    if (thousandPos == layout.digitCount) {
                        ++thousandCount;
                        break;
                    }
                    // Another placeholder came after the earlier comma, so that one stood between
                    // digits and meant grouping. The new comma then becomes the candidate for
                    // scaling.
                    layout.thousandSeps = true;
                }
                thousandPos = layout.digitCount;
                thousandCount = 1;
            }
            break;
        case '%':
            layout.scaleAdjust += 2;
            break;
        case '\'':
        case '"': {
            const std::size_t close = format.find(c, i + 1);
            i = close == std::string_view::npos ? format.size() - 1 : close;
            break;
        }
        case '\\':
            ++i;
            break;
        default:
            break;
        }
    }
    if (layout.decimalPos < 0) {
        layout.decimalPos = layout.digitCount;
    }
    if (thousandPos >= 0) {
        // The last run of commas touches the point, so it scales: "0,," has two commas at position
        // 1, equal to decimalPos, and gives -6, which prints 1234567 as 1.
        if (thousandPos == layout.decimalPos) {
            layout.scaleAdjust -= thousandCount * 3;
        } else {
            layout.thousandSeps = true;
        }
    }
    return layout;
}

// Walks a section once and feeds the number's digits into its placeholders. The number must
// already be scaled and rounded to the layout, and the layout must come from the same section. It
// keeps references to its three inputs, so they have to outlive it, and its counters are used up
// by Write, so each output takes a new writer.
class CustomWriter {
public:
    CustomWriter(const DecimalNumber& number, const PatternLayout& layout, const Culture& culture)
        : number_(number), layout_(layout), culture_(culture) {
        // Both limits are restated relative to the point, where 1 is the units place and 0 the
        // first decimal. For "#,##0.00" firstDigit_ is 1 and lastDigit_ is -2, so zeros are forced
        // from the units to the second decimal.
        firstDigit_ = layout.firstDigit < layout.decimalPos ? layout.decimalPos - layout.firstDigit : 0;
        lastDigit_ = layout.lastDigit > layout.decimalPos ? layout.decimalPos - layout.lastDigit : 0;
        digPos_ = std::max(number.scale, layout.decimalPos);
        // Positive when the number has more integer digits than the pattern has places, negative
        // when it has fewer. For 12 in "#,##0.00" it is 2 - 4 = -2, so the first two placeholders
        // take no digit.
        adjust_ = number.scale - layout.decimalPos;
    }

    std::string Write(std::string_view format, std::size_t start) {
        for (std::size_t i = start; i < format.size() && format[i] != ';'; ++i) {
            const char c = format[i];
            // Waits for a placeholder or the point, so literals at the front come out first: 123
            // in "$0" writes "$", then 12, and then 3 for the placeholder.
            if (adjust_ > 0 && (c == '#' || c == '0' || c == '.')) {
                FlushLeadingDigits();
            }
            switch (c) {
            case '#':
            case '0':
                WritePlaceholder();
                break;
            case '.':
                WritePoint();
                break;
            case '%':
                out_ += culture_.percentSymbol;
                break;
            // Commas print nothing here; ScanSection has already turned them into grouping or
            // scaling.
            case ',':
                break;
            case '\'':
            case '"': {
                const std::size_t close = format.find(c, i + 1);
                const std::size_t stop = close == std::string_view::npos ? format.size() : close;
                out_.append(format.substr(i + 1, stop - i - 1));
                i = close == std::string_view::npos ? format.size() - 1 : close;
                break;
            }
            case '\\':
                if (i + 1 < format.size()) {
                    out_.push_back(format[++i]);
                }
                break;
            default:
                out_.push_back(c);
                break;
            }
        }
        return out_;
    }

private:
    // Must run before digPos_ is lowered, since the separator depends on the place of the digit
    // just written: at place 4, the thousands, (4 - 1) % 3 is 0 and a separator follows.
    void AppendDigit(char digit) {
        out_.push_back(digit);
        if (layout_.thousandSeps && digPos_ > 1 && (digPos_ - 1) % 3 == 0) {
            out_ += culture_.groupSeparator;
        }
    }

    // A '\0' means the stored digits have run out; the callers decide whether that place shows a
    // zero or nothing.
    char NextDigit() { return next_ < number_.digits.size() ? number_.digits[next_++] : '\0'; }

    // The number has more integer digits than the pattern: they all go before the first placeholder.
    void FlushLeadingDigits() {
        while (adjust_ > 0) {
            const char d = NextDigit();
            // Trailing zeros were trimmed from the number, so they are filled in: 1200 is stored
            // as "12", and in the pattern "0" this writes 1, 2 and 0 before the placeholder adds
            // the last 0.
            AppendDigit(d != '\0' ? d : '0');
            --digPos_;
            --adjust_;
        }
    }

    void WritePlaceholder() {
        char c = '\0';
        // The number does not reach this place yet, so no digit is consumed and a zero appears
        // only from the first '0' placeholder on. 0.05 in "0.00" writes two zeros this way before
        // its 5 is due.
        if (adjust_ < 0) {
            ++adjust_;
            c = digPos_ <= firstDigit_ ? '0' : '\0';
        } else {
            const char d = NextDigit();
            // Past the last digit, zeros continue up to the last '0' placeholder, and a '#' beyond
            // it leaves nothing.
            c = d != '\0' ? d : (digPos_ > lastDigit_ ? '0' : '\0');
        }
        if (c != '\0') {
            AppendDigit(c);
        }
        --digPos_;
    }

    void WritePoint() {
        // The point belongs where the units place has just been passed; a second '.' in the
        // pattern is ignored.
        if (digPos_ != 0 || decimalWritten_) {
            return;
        }
        // The separator is written when zeros are required after it, or when decimal placeholders
        // exist and digits are left for them. So 5 in "0.###" prints as 5 with no trailing point.
        if (lastDigit_ < 0 || (layout_.decimalPos < layout_.digitCount && next_ < number_.digits.size())) {
            out_ += culture_.decimalSeparator;
            decimalWritten_ = true;
        }
    }

    const DecimalNumber& number_;
    const PatternLayout& layout_;
    const Culture& culture_;
    std::string out_;
    // Index of the next stored digit to write.
    std::size_t next_ = 0;
    int firstDigit_ = 0;
    int lastDigit_ = 0;
    // Decimal place of the next placeholder, counted down from the left; it reaches 0 at the
    // point.
    int digPos_ = 0;
    int adjust_ = 0;
    bool decimalWritten_ = false;
};

// Takes the number by value because scaling and rounding change it. The order matters: the section
// fixes the scaling, scaling comes before rounding, and only rounding shows whether the value has
// become zero.
std::string FormatCustom(DecimalNumber number, std::string_view format, const Culture& culture) {
    const bool negative = number.negative;
    std::size_t start = SectionStart(format, number.IsZero() ? 2 : (negative ? 1 : 0));
    PatternLayout layout = ScanSection(format, start);
    if (!number.IsZero()) {
        number.scale += layout.scaleAdjust;
        // Keeps the integer digits plus one digit for each decimal placeholder. For 0.256 in "0%"
        // the scale goes from 0 to 2, two digits are kept, and the result is 26%.
        RoundDigits(number, number.scale + layout.digitCount - layout.decimalPos);
        if (number.IsZero()) {
            const std::size_t zeroStart = SectionStart(format, 2);
            // A value that rounds to zero moves to the zero section, which has its own
            // placeholders and so needs a new scan. Without such a section the current layout
            // stays in use.
            if (zeroStart != start) {
                start = zeroStart;
                layout = ScanSection(format, start);
            }
        }
    }
    CustomWriter writer(number, layout, culture);
    std::string body = writer.Write(format, start);
    // A separate negative section brings its own marking, so -5 in "0;(0)" prints as (5) without a
    // sign. The sign is added only when the first section had to serve.
    if (negative && start == 0 && !number.IsZero()) {
        body.insert(0, culture.negativeSign);
    }
    return body;
}

// ---- short paths of "F" and "N" ----

// Below this every double is a whole number plus an exactly computable fraction (2^53 is 9.007e15).
constexpr double kShortPathLimit = 9.0e15;
// The general formatter moves an exact tie up by one place before rounding; from 2^46 (7.04e13) on
// that place is 1/128 or more and the move shows in "F2", so the short path stops below it.
constexpr double kShortPathLimitHundredths = 7.0e13;
// A uint64 has at most 20 digits, so 20 decimals plus one integer digit make 21, which fits the
// 24-character buffer in FromUnits.
constexpr int kMaxUnitDecimals = 20;

// |value| rounded to whole units (halves away from zero), from its exact binary value.
std::uint64_t RoundedWhole(double magnitude) {
    const double whole = std::trunc(magnitude);
    const double fraction = magnitude - whole; // exact
    return static_cast<std::uint64_t>(whole) + (fraction >= 0.5 ? 1 : 0);
}

// |value| rounded to hundredths (halves away from zero), from its exact binary value: the fraction
// times 100 is p + error exactly (the error of the product through a fused multiply-add).
std::uint64_t RoundedHundredths(double magnitude) {
    const double whole = std::trunc(magnitude);
    const double fraction = magnitude - whole; // exact
    const double product = fraction * 100.0;
    // The product alone can hide which side of a half the value is on. 0.045 is stored slightly
    // low, yet its product rounds to exactly 4.5; the negative error reveals this and the result
    // is 4. For 0.125 the product 12.5 is exact, the error is 0, and it goes up to 13.
    const double error = std::fma(fraction, 100.0, -product);
    const double floor = std::floor(product);
    // Exact when it matters: at 0.25 or more by Sterbenz, and below that the sign is all that counts.
    const double aboveHalf = (product - floor) - 0.5;
    // A non-zero aboveHalf is a multiple of the product's last place, which outweighs the error.
    const bool up = aboveHalf > 0.0 || (aboveHalf == 0.0 && error >= 0.0);
    return static_cast<std::uint64_t>(whole) * 100 + static_cast<std::uint64_t>(floor) + (up ? 1 : 0);
}

// ---- per type ----

constexpr int kDoubleGeneralDigits = 15;
// These limits serve twice: as the number of significant digits given to custom patterns, and as
// the least number of integer digits before "G" turns to an exponent.
constexpr int kFloatGeneralDigits = 7;
constexpr int kMaxPrecision = 99;

std::string NonFinite(double value, const Culture& culture) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? culture.negativeSign + "Infinity" : "Infinity";
}

// The fallback applies when the letter stands alone, so "F" acts like "F2" where the caller passes
// 2.
int PrecisionOr(const StandardFormat& standard, int fallback, std::string_view format) {
    if (standard.precision > kMaxPrecision) {
        ThrowBadSpecifier(format);
    }
    return standard.precision < 0 ? fallback : standard.precision;
}

template <class F>
std::string FormatFloating(F value, std::string_view format, const Culture& culture, int generalDigits) {
    // Infinities and NaN have no digits, so they leave before the format is looked at; a bad
    // format is not reported for them.
    if (!std::isfinite(value)) {
        return NonFinite(static_cast<double>(value), culture);
    }
    const std::optional<StandardFormat> standard = ParseStandard(format);
    if (!standard) {
        // Custom patterns see the value at 7 or 15 significant digits, which drops the binary
        // noise further down before the pattern rounds again.
        return FormatCustom(SignificantDigits(static_cast<double>(value), generalDigits), format, culture);
    }
    switch (standard->letter) {
    case 'G':
    case 'R': {
        if (standard->precision >= 0) {
            ThrowBadSpecifier(format);
        }
        // `value` is passed in its own type, not widened, so that a float yields its own shortest
        // digits. The limit grows with the digit count, so a whole number with 17 significant
        // digits is still written out in full.
        const DecimalNumber number = ShortestDigits(value);
        const int maxDigits = std::max(static_cast<int>(number.digits.size()), generalDigits);
        return RenderGeneral(number, maxDigits, false, culture);
    }
    case 'F':
    case 'N':
        return TextFormat::ToFixed(static_cast<double>(value), PrecisionOr(*standard, 2, format),
                                   standard->letter == 'N', culture);
    default:
        ThrowBadSpecifier(format);
    }
}

// Like "G" but independent of the display culture and with the sign of zero kept, so that
// ParseFloating can restore the same value, including -0.
template <class F>
std::string RoundTripText(F value, int generalDigits) {
    if (!std::isfinite(value)) {
        return NonFinite(static_cast<double>(value), TextFormat::Invariant());
    }
    const DecimalNumber number = ShortestDigits(value);
    const int maxDigits = std::max(static_cast<int>(number.digits.size()), generalDigits);
    return RenderGeneral(number, maxDigits, true, TextFormat::Invariant());
}

// Takes magnitude and sign separately so that one function covers the full range of both signed
// and unsigned 64-bit values.
std::string FormatInteger(std::uint64_t magnitude, bool negative, std::string_view format,
                          const Culture& culture) {
    const std::optional<StandardFormat> standard = ParseStandard(format);
    DecimalNumber number = IntegerDigits(magnitude, negative);
    if (!standard) {
        return FormatCustom(std::move(number), format, culture);
    }
    switch (standard->letter) {
    case 'G':
    case 'R':
    case 'D': {
        std::string digits = std::to_string(magnitude);
        // The width counts digits without the sign: -42 in "D5" is -00042. Only "D" reads the
        // precision here.
        const int width = standard->letter == 'D' ? PrecisionOr(*standard, 0, format) : 0;
        if (static_cast<int>(digits.size()) < width) {
            digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
        }
        return negative ? culture.negativeSign + digits : digits;
    }
    case 'F':
    case 'N':
        return RenderFixed(number, PrecisionOr(*standard, 2, format), standard->letter == 'N', culture);
    default:
        ThrowBadSpecifier(format);
    }
}

// ---- composite formats ----

[[noreturn]] void ThrowBadComposite(std::string_view reason) {
    throw FormatException("Input string was not in a correct format: " + std::string(reason));
}

// For "{0,-8:F2}" the index is 0, the alignment -8 and the format "F2". A negative alignment puts
// the text on the left. The format is a view into the composite text and is valid only as long as
// that text.
struct FormatItem {
    std::size_t index = 0;
    int alignment = 0;
    std::string_view format;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipBlanks(std::string_view text, std::size_t& i) {
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
}

// Parses "{index[,alignment][:format]}" starting just after the opening brace; i ends after the '}'.
FormatItem ParseItem(std::string_view text, std::size_t& i) {
    FormatItem item;
    if (i >= text.size() || !IsDigit(text[i])) {
        ThrowBadComposite("expected an argument index");
    }
    while (i < text.size() && IsDigit(text[i])) {
        item.index = item.index * 10 + static_cast<std::size_t>(text[i] - '0');
        // Checked after each digit, so the number stays far below overflow however long the input
        // is. Whether such an argument exists is checked by FormatList.
        if (item.index >= 1000000) {
            ThrowBadComposite("argument index too large");
        }
        ++i;
    }
    SkipBlanks(text, i);
    if (i < text.size() && text[i] == ',') {
        ++i;
        SkipBlanks(text, i);
        const bool left = i < text.size() && text[i] == '-';
        if (left) {
            ++i;
        }
        if (i >= text.size() || !IsDigit(text[i])) {
            ThrowBadComposite("expected an alignment");
        }
        int width = 0;
        while (i < text.size() && IsDigit(text[i])) {
            width = width * 10 + (text[i] - '0');
            if (width >= 1000000) {
                ThrowBadComposite("alignment too large");
            }
            ++i;
        }
        item.alignment = left ? -width : width;
        SkipBlanks(text, i);
    }
    if (i < text.size() && text[i] == ':') {
        const std::size_t begin = ++i;
        // The format runs to the first closing brace, so a doubled brace is not an escape at this
        // point.
        while (i < text.size() && text[i] != '}') {
            if (text[i] == '{') {
                ThrowBadComposite("brace inside a format");
            }
            ++i;
        }
        item.format = text.substr(begin, i - begin);
    }
    if (i >= text.size() || text[i] != '}') {
        ThrowBadComposite("unclosed format item");
    }
    ++i;
    return item;
}

// The width is a minimum counted in chars: longer text is kept whole, and a multi-byte character
// counts once for each byte.
void AppendAligned(std::string& out, const std::string& text, int alignment) {
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t pad = text.size() < width ? width - text.size() : 0;
    if (alignment > 0) {
        out.append(pad, ' ');
    }
    out += text;
    if (alignment < 0) {
        out.append(pad, ' ');
    }
}

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Decimal magnitude of a plain number text (digits, point, exponent): above zero means the value is
// at least 1.
long long DecimalMagnitude(std::string_view text) {
    long long magnitude = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        const char c = text[i];
        if (c == '.') {
            seenPoint = true;
        } else if (!seenDigit && c == '0') {
            if (seenPoint) {
                --magnitude;
            }
        } else {
            if (!seenPoint) {
                ++magnitude;
            }
            seenDigit = true;
        }
    }
    long long exponent = 0;
    if (i < text.size()) {
        std::string_view e = text.substr(i + 1);
        const bool negative = !e.empty() && e.front() == '-';
        if (!e.empty() && (e.front() == '-' || e.front() == '+')) {
            e.remove_prefix(1);
        }
        for (const char c : e) {
            // The cap keeps a very long exponent from overflowing while staying far outside the
            // range of a double.
            exponent = std::min(exponent * 10 + (c - '0'), 1000000LL);
        }
        exponent = negative ? -exponent : exponent;
    }
    return magnitude + exponent;
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    std::string_view body = text;
    // The sign is taken off here because std::from_chars refuses a leading '+'.
    if (!body.empty() && (body.front() == '-' || body.front() == '+')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    constexpr F inf = std::numeric_limits<F>::infinity();
    if (body == "Infinity" || body == "INF") {
        return negative ? -inf : inf;
    }
    if (text == "NaN") {
        return std::numeric_limits<F>::quiet_NaN();
    }
    // std::from_chars would also accept its own words such as "inf", and a second minus sign;
    // requiring a digit or a point first keeps those out.
    if (body.empty() || !(IsDigit(body.front()) || body.front() == '.')) {
        return std::nullopt;
    }
    F value{};
    const char* end = body.data() + body.size();
    const auto result = std::from_chars(body.data(), end, value, std::chars_format::general);
    if (result.ptr != end) {
        return std::nullopt;
    }
    if (result.ec == std::errc::result_out_of_range) {
        // std::from_chars reports overflow and underflow with the same code and leaves `value`
        // untouched, so the size of the text decides: "1e400" becomes infinity and "1e-400"
        // becomes zero. The sign is applied afterwards.
        value = DecimalMagnitude(body) > 0 ? inf : F{0};
    } else if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// A function-local static is built on first use, so formatting during the start-up of other static
// objects still finds a culture.
Culture& DisplayCulture() {
    static Culture culture;
    return culture;
}

} // namespace

// Dispatches on the type held by the argument. Numbers go through TextFormat::ToString with the
// format and culture; the other types ignore both, and an empty argument gives empty text.
// std::visit needs an overload for each alternative of the variant, so a new one must be added
// here too.
std::string FormatArg::Format(std::string_view format, const Culture& culture) const {
    struct Visitor {
        std::string_view format;
        const Culture& culture;
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(char v) const { return std::string(1, v); }
        std::string operator()(std::int64_t v) const { return TextFormat::ToString(v, format, culture); }
        std::string operator()(std::uint64_t v) const { return TextFormat::ToString(v, format, culture); }
        std::string operator()(double v) const { return TextFormat::ToString(v, format, culture); }
        std::string operator()(float v) const { return TextFormat::ToString(v, format, culture); }
        std::string operator()(std::string_view v) const { return std::string(v); }
        std::string operator()(const Custom& v) const { return v.toString(v.object); }
    };
    return std::visit(Visitor{format, culture}, value_);
}

const Culture& TextFormat::Invariant() {
    static const Culture culture;
    return culture;
}

const Culture& TextFormat::Display() {
    return DisplayCulture();
}

void TextFormat::SetDisplayCulture(Culture culture) {
    // Assigns into the existing object, so references obtained from Display earlier see the new
    // culture.
    DisplayCulture() = std::move(culture);
}

// Copies plain text, turns doubled braces into single ones and replaces each item by its formatted
// argument. Argument text is appended without being scanned, so braces inside it stay as they are.
// Arguments may be repeated or left unused, but an index past the end throws.
std::string TextFormat::FormatList(const Culture& culture, std::string_view format,
                                   std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            ThrowBadComposite("unmatched closing brace");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // Steps over the opening brace, as ParseItem expects; ParseItem then moves i past the
        // closing one.
        ++i;
        const FormatItem item = ParseItem(format, i);
        if (item.index >= args.size()) {
            ThrowBadComposite("index " + std::to_string(item.index) + " has no argument");
        }
        AppendAligned(out, args[item.index].Format(item.format, culture), item.alignment);
    }
    return out;
}

std::string TextFormat::ToString(double value, std::string_view format, const Culture& culture) {
    return FormatFloating(value, format, culture, kDoubleGeneralDigits);
}

std::string TextFormat::ToString(float value, std::string_view format, const Culture& culture) {
    return FormatFloating(value, format, culture, kFloatGeneralDigits);
}

std::string TextFormat::ToString(std::int64_t value, std::string_view format, const Culture& culture) {
    return FormatInteger(Magnitude(value), value < 0, format, culture);
}

std::string TextFormat::ToString(std::uint64_t value, std::string_view format, const Culture& culture) {
    return FormatInteger(value, false, format, culture);
}

// Takes the integer path for 0 and 2 decimals when the value is small enough, and the digit-string
// path otherwise. Both round halves away from zero, so a change to one must keep the other in
// step. 1.125 with two decimals becomes 113 units and prints as 1.13.
std::string TextFormat::ToFixed(double value, int decimals, bool grouping, const Culture& culture) {
    const double magnitude = std::fabs(value);
    if (magnitude < kShortPathLimit) { // not NaN, not infinite
        if (decimals == 0) {
            return FromUnits(RoundedWhole(magnitude), std::signbit(value), 0, grouping, culture);
        }
        if (decimals == 2 && magnitude < kShortPathLimitHundredths) {
            return FromUnits(RoundedHundredths(magnitude), std::signbit(value), 2, grouping, culture);
        }
    }
    // NaN fails the comparison above and infinity exceeds the limit, so both arrive here and must
    // leave before FixedDigits.
    if (!std::isfinite(value)) {
        return NonFinite(value, culture);
    }
    return RenderFixed(FixedDigits(value, decimals), decimals, grouping, culture);
}

// `units` counts steps of 10^-decimals, so 123456789 with two decimals and grouping gives
// 1,234,567.89. The suffix follows the number directly.
std::string TextFormat::FromUnits(std::uint64_t units, bool negative, int decimals, bool grouping,
                                  const Culture& culture, std::string_view suffix) {
    if (decimals < 0 || decimals > kMaxUnitDecimals) {
        throw std::invalid_argument("FromUnits takes 0 to 20 decimals");
    }
    // Units of zero lose the sign, which covers small negative values that ToFixed has rounded
    // away.
    const bool sign = negative && units != 0;
    // Digits from the right, at least one before the point.
    char digits[24];
    char* first = digits + sizeof digits;
    int count = 0;
    // Runs on past the last non-zero digit until one digit stands before the point. 5 units with
    // two decimals produce "005", which prints as 0.05.
    do {
        *--first = static_cast<char>('0' + units % 10);
        units /= 10;
        ++count;
    } while (units != 0 || count <= decimals);
    const int integerDigits = count - decimals;
    const int groups = grouping ? (integerDigits - 1) / 3 : 0;
    std::string out;
    // Adds up the exact final length, so the string is allocated at most once.
    out.reserve((sign ? culture.negativeSign.size() : 0) + static_cast<std::size_t>(integerDigits) +
                static_cast<std::size_t>(groups) * culture.groupSeparator.size() +
                (decimals > 0 ? culture.decimalSeparator.size() + static_cast<std::size_t>(decimals) : 0) +
                suffix.size());
    if (sign) {
        out += culture.negativeSign;
    }
    for (int i = 0; i < integerDigits; ++i) {
        out.push_back(first[i]);
        const int remaining = integerDigits - i - 1;
        if (grouping && remaining > 0 && remaining % 3 == 0) {
            out += culture.groupSeparator;
        }
    }
    if (decimals > 0) {
        out += culture.decimalSeparator;
        out.append(first + integerDigits, static_cast<std::size_t>(decimals));
    }
    out += suffix;
    return out;
}

std::string TextFormat::RoundTrip(double value) {
    return RoundTripText(value, kDoubleGeneralDigits);
}

std::string TextFormat::RoundTrip(float value) {
    return RoundTripText(value, kFloatGeneralDigits);
}

std::optional<double> TextFormat::ParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}

std::optional<float> TextFormat::ParseFloat(std::string_view text) {
    return ParseFloating<float>(text);
}

// Gives local time, month first, on a 24-hour clock and independent of the display culture.
// localtime_r fills the caller's own struct instead of a shared one, so calls on several threads
// do not overwrite each other's result.
std::string TextFormat::GeneralDateTimeNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> buffer{};
    const std::size_t size = std::strftime(buffer.data(), buffer.size(), "%m/%d/%Y %H:%M:%S", &local);
    // std::strftime returns the length without the terminating null, so the string holds just the
    // text.
    return std::string(buffer.data(), size);
}

} // namespace vyr
