/*
 * Builds one fixed list of texts: an empty one, then each piece set into runs of 'x', then 500
 * random mixtures of the same pieces. Some of the texts are not valid UTF-8.
 */
#include "support/TrickyTexts.h"

#include <random>

namespace vyrtest {

std::vector<std::string> TrickyTexts() {
    // The zero byte needs the counted constructor, since a plain literal would end at it and give
    // an empty string.
    const std::vector<std::string> pieces = {std::string(1, '\0'),
                                             "\x01",
                                             "\t",
                                             "\n",
                                             "\r",
                                             "\x1F",
                                             " ",
                                             "\\",
                                             "\x7F",
                                             "&",
                                             "<",
                                             ">",
                                             "\"",
                                             "\xEF",
                                             "\xEF\xBF\xBE",
                                             "\xEF\xBF\xBF",
                                             "\xEF\xBF\xBD",
                                             "\xEF\xBB\xBF",
                                             "\x80",
                                             "\xFF",
                                             "\xC3\xA9",
                                             "a"};
    std::vector<std::string> texts = {""};
    for (const std::string& piece : pieces) {
        for (std::size_t length = 0; length <= 20; ++length) {
            // A run of n letters has n + 1 places, both ends included, so lengths 0 to 20 give 231
            // texts a piece.
            for (std::size_t at = 0; at <= length; ++at) {
                std::string text(length, 'x');
                text.insert(at, piece);
                texts.push_back(text);
            }
        }
    }
    // The fixed seed and plain remainders give the same texts on each run, so a failure can be
    // repeated.
    std::mt19937 random(11);
    for (int n = 0; n < 500; ++n) {
        std::string text;
        const std::size_t length = random() % 40;
        for (std::size_t i = 0; i < length; ++i) {
            text +=
                random() % 3 == 0 ? pieces[random() % pieces.size()] : std::string(1, "xyz=/+"[random() % 6]);
        }
        texts.push_back(text);
    }
    return texts;
}

} // namespace vyrtest
