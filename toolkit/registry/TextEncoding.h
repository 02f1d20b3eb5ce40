#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace registry {

// The encodings a registry file comes in: UTF-8, with or without a byte-order mark, as this
// program writes it; UTF-16LE behind a byte-order mark, as the registry editor saves it; and
// 8-bit Windows-1252 under the older editor's "REGEDIT4" header.
enum class TextEncoding { Utf8, Utf8WithBom, Utf16LeWithBom, Windows1252 };

struct DecodedText {
    std::string text; // UTF-8
    TextEncoding encoding = TextEncoding::Utf8;
};

// The file's text as UTF-8 and the encoding to write it back in. Nothing for UTF-16 that is cut
// short or has an unpaired surrogate.
std::optional<DecodedText> decodeRegFileText(std::string_view bytes);

// The text in that encoding, byte for byte as it was read when it was not changed. Throws
// std::invalid_argument for text that the encoding cannot hold.
std::string encodeRegFileText(std::string_view text, TextEncoding encoding);

} // namespace registry
