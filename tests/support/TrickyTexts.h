#pragma once

#include <string>
#include <vector>

namespace vyrtest {

// Texts for encoders that scan ordinary text in whole words: each byte that needs care, alone and in
// the UTF-8 sequences that matter, at every place of texts long enough to cross several words, plus
// random texts over those bytes.
std::vector<std::string> TrickyTexts();

} // namespace vyrtest
