#pragma once

namespace torvio {

// Window positions in the settings and indents in RTF documents are given in
// twips: 15 twips to a pixel.
inline constexpr int kTwipsPerPixel = 15;

} // namespace torvio
