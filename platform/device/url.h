#pragma once
// Link text helpers.
#include <string>
#include <string_view>

namespace pd {

// Form encoding: A-Z a-z 0-9 and -_.!~*'() stay, a space becomes "+", every
// other byte is "%XX".
std::string escapeURL(std::string_view s);

namespace link {
// Why a link may not go to the desktop opener ("" when it may): only web,
// mail and store links, no control characters, and nothing the opener could
// read as an option.
std::string rejection(std::string_view url);
}  // namespace link

}  // namespace pd
