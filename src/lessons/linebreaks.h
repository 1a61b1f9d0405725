#pragma once

#include <string>

namespace lessons {

// Turns every line break (CR LF, lone LF, lone CR) into CR LF, in place. A text without a lone CR
// or LF is left alone: no copy is made and the buffer is not touched.
void rewriteLineBreaks(std::string &text);

} // namespace lessons
