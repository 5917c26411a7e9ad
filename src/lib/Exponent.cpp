/*
 * Names powers of ten in two separate ways. GetExponent looks a power up in a constant table with
 * one row for each power of a thousand, and answers with a separate infinity entry past the
 * table's range. GetExponentShort does not use that table: it scales the value into its group of
 * three digits, takes K, M, B or T for the first four groups and letters from ToBase26 for the
 * groups after them, and lets the caller's format join number and suffix. Nothing here changes at
 * run time, so the returned references stay valid.
 */
#include "lib/Exponent.h"

#include "lib/TextFormat.h"

#include <cmath>
#include <stdexcept>

namespace vyr {

namespace {

// Row i must hold the power 3 * i, because GetExponent finds a row by division alone and never
// looks at digits. A row added or dropped in the middle would shift the names of all later powers.
constexpr std::array<ExponentName, Exponent::Count> kExponents = {{
    {0, "", ""},
    {3, "K", "Thousand"},
    {6, "M", "Million"},
    {9, "B", "Billion"},
    {12, "T", "Trillion"},
    {15, "Qn", "Quadrillion"},
    {18, "Qt", "Quintillion"},
    {21, "Sx", "Sextillion"},
    {24, "Sp", "Septillion"},
    {27, "Oc", "Octillion"},
    {30, "No", "Nonillion"},
    {33, "Dc", "Decillion"},
    {36, "Und", "Undecillion"},
    {39, "Dud", "Duodecillion"},
    {42, "Trd", "Tredecillion"},
    {45, "Qtd", "Quattuordecillion"},
    {48, "Qnd", "Quindecillion"},
    {51, "Sxd", "Sexdecillion"},
    {54, "Spd", "Septendecillion"},
    {57, "Ocd", "Octodecillion"},
    {60, "Nod", "Novendecillion"},
    {63, "Vig", "Vigintillion"},
    {66, "Unv", "Unvigintillion"},
    {69, "Duv", "Duovigintillion"},
    {72, "Trv", "Trevigintillion"},
    {75, "Qtv", "Quattuorvigintillion"},
    {78, "Qnv", "Quinquavigintillion"},
    {81, "Sxv", "Sexvigintillion"},
    {84, "Spv", "Septemvigintillion"},
    {87, "Ocv", "Octovigintillion"},
    {90, "Nov", "Novemvigintillion"},
    {93, "Trg", "Trigintillion"},
    {96, "Unt", "Untrigintillion"},
    {99, "Dut", "Duotrigintillion"},
    {102, "Trt", "Tretrigintillion"},
    {105, "Qtt", "Quattuortrigintillion"},
    {108, "Qnt", "Quinquatrigintillion"},
    {111, "Sxt", "Sextrigintillion"},
    {114, "Spt", "Septentrigintillion"},
    {117, "Oct", "Octotrigintillion"},
    {120, "Nvt", "Noventrigintillion"},
    {123, "Qug", "Quadragintillion"},
    {126, "Unq", "Unquadragintillion"},
    {129, "Duq", "Duoquadragintillion"},
    {132, "Trq", "Trequadragintillion"},
    {135, "Qtq", "Quattuorquadragintillion"},
    {138, "Qnq", "Quinquaquadragintillion"},
    {141, "Sxq", "Sexquadragintillion"},
    {144, "Spq", "Septenquadragintillion"},
    {147, "Ocq", "Octoquadragintillion"},
    {150, "Nvq", "Novenquadragintillion"},
    {153, "Qng", "Quinquagintillion"},
    {156, "Unu", "Unquinquagintillion"},
    {159, "Duu", "Duoquinquagintillion"},
    {162, "Tru", "Trequinquagintillion"},
    {165, "Qtu", "Quattuorquinquagintillion"},
    {168, "Qnu", "Quinquaquinquagintillion"},
    {171, "Sxu", "Sexquinquagintillion"},
    {174, "Spu", "Septenquinquagintillion"},
    {177, "Ocu", "Octoquinquagintillion"},
    {180, "Nvu", "Novenquinquagintillion"},
    {183, "Sxg", "Sexagintillion"},
    {186, "Uns", "Unsexagintillion"},
    {189, "Dus", "Duosexagintillio"},
    {192, "Trs", "Tresexagintillion"},
    {195, "Qts", "Quattuorsexagintillion"},
    {198, "Qns", "Quinquasexagintillion"},
    {201, "Sxs", "Sexsexagintillion"},
    {204, "Sps", "Septensexagintillion"},
    {207, "Ocs", "Octosexagintillion"},
    {210, "Nvs", "Novensexagintillion"},
    {213, "Seg", "Septuagintillion"},
    {216, "Unp", "Unseptuagintillion"},
    {219, "Dup", "Duoseptuagintillion"},
    {222, "Trp", "Treseptuagintillion"},
    {225, "Qtp", "Quattuorseptuagintillion"},
    {228, "Qnp", "Quinquaseptuagintillion"},
    {231, "Sxp", "Sexseptuagintillion"},
    {234, "Spp", "Septenseptuagintillion"},
    {237, "Ocp", "Octoseptuagintillion"},
    {240, "Nvp", "Novenseptuagintillion"},
    {243, "Ocg", "Octogintillion"},
    {246, "Uno", "Unoctogintillion"},
    {249, "Duo", "Duooctogintillion"},
    {252, "Tro", "Treoctogintillion"},
    {255, "Qto", "Quattuoroctogintillion"},
    {258, "Qno", "Quinquaoctogintillion"},
    {261, "Sxo", "Sexoctogintillion"},
    {264, "Spo", "Septenoctogintillion"},
    {267, "Oco", "Octooctogintillion"},
    {270, "Nvo", "Novenoctogintillion"},
    {273, "Nog", "Nonagintillion"},
    {276, "Unn", "Unnonagintillion"},
    {279, "Dun", "Duononagintillion"},
    {282, "Trn", "Trenonagintillion"},
    {285, "Qtn", "Quattuornonagintillion"},
    {288, "Qnn", "Quinquanonagintillion"},
    {291, "Sxn", "Sexnonagintillion"},
    {294, "Spn", "Septennonagintillion"},
    {297, "Ocn", "Octononagintillion"},
    {300, "Nvn", "Novennonagintillion"},
    {303, "Cen", "Centillion"},
    {306, "Uncn", "Uncentillion"},
    {309, "Ducn", "Duocentillion"},
}};

// Kept outside the table so that the division in GetExponent can never land on it.
constexpr ExponentName kInfinity{999, ".INF", "Infinity"};

// An array with too few rows still compiles, with its tail zero-filled. Checking the last row
// turns a missing one into a build error.
static_assert(kExponents[103].digits == 309 && kExponents[103].abbr == "Ducn");

} // namespace

const std::array<ExponentName, Exponent::Count>& Exponent::Exponents() {
    return kExponents;
}

const ExponentName& Exponent::Infinity() {
    return kInfinity;
}

// Powers between two rows fall to the lower one: 7 / 3 is 2, so 7 gives the row of 6, "M". The
// highest power looked up is 308, which gives row 102, "Uncn".
const ExponentName& Exponent::GetExponent(std::int64_t exponent) {
    // Zero and negative powers share the row with empty names; this also keeps the index below
    // from going negative.
    if (exponent <= 0) {
        return kExponents[0];
    }
    if (exponent >= ExponentMax) {
        return kInfinity;
    }
    return kExponents[static_cast<std::size_t>(exponent / 3)];
}

// The value is taken as a multiple of ten to the exponent. For 1.2 and 16 the remainder 1 scales
// it to 12, and group 5 gives the suffix "b", so the format receives "12" and "b".
std::string Exponent::GetExponentShort(float value, int exponent, std::string_view format,
                                       const Culture* formatProvider) {
    const Culture& culture = formatProvider != nullptr ? *formatProvider : TextFormat::Invariant();
    // These values are returned as plain numbers; neither the format nor a suffix is applied to
    // them.
    if (exponent <= 3) {
        return TextFormat::ToString(value, "#.###", culture);
    }
    // The exponent is above 3 here, so the remainder is 0, 1 or 2 and the factor 1, 10 or 100.
    const float scaled = value * std::pow(10.0f, static_cast<float>(exponent % 3));
    const int group = exponent / 3;
    std::string suffix;
    switch (group) {
    case 1:
        suffix = "K";
        break;
    case 2:
        suffix = "M";
        break;
    case 3:
        suffix = "B";
        break;
    case 4:
        suffix = "T";
        break;
    default:
        // Group 5 is the first to get here and passes 1, so the letters begin at "b" and a lone
        // "a" does not occur. The last group ToBase26 accepts is 706, reached up to exponent 2120;
        // from 2121 on it throws.
        suffix = ToBase26(group - 4);
        break;
    }
    const std::string number = TextFormat::ToString(scaled, "#.###", culture);
    return TextFormat::FormatWith(culture, format, number, suffix);
}

std::string Exponent::ToBase26(int i) {
    if (i < 0 || i > 702) {
        throw std::out_of_range("ToBase26 takes 0 to 702, got " + std::to_string(i));
    }
    if (i == 0) {
        return {};
    }
    // The last letter is the remainder by 26, and the recursion below supplies those in front. For
    // 27 the remainder 1 gives "b" and 27 / 26 = 1 gives another, so the result is "bb"; 26 gives
    // "ba".
    const char letter = static_cast<char>('a' + i % 26);
    if (i < 26) {
        return std::string(1, letter);
    }
    // 676 to 702 carry into a third letter ("baa"), the same scheme one place further.
    return ToBase26(i / 26) + letter;
}

} // namespace vyr
