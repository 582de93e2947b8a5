#pragma once
// Why a text is not JSON, in the product's words. The JSON reader's own message is English and names
// its internals ("[json.exception.parse_error.101] ..."); the owner only needs to know whether the text
// is empty, cut short, or wrong at some place.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmor {

// `texte` failed to parse, the reader having stopped at byte `octet` (counted from 1, as the reader
// reports it). Lower case, to read on after a prefix such as "Snapshot JSON invalide : ".
std::string descriptionErreurJson(std::string_view texte, std::size_t octet);

}  // namespace velmor
