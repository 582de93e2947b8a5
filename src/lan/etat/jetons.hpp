#pragma once
// Session tokens. A token is 64 lower-case hexadecimal characters (32 bytes from the operating system's
// random source). The server keeps only the token's SHA-256 (its "empreinte", also 64 hexadecimal
// characters): that is what sessions carry under `token`, what the state file holds and what the owner's
// screen receives to revoke a device. The token itself leaves the server once, in the sign-in answer.

#include <string>
#include <string_view>

namespace velmor::lan {

std::string nouveauJeton();

// SHA-256 of the token's bytes as 64 lower-case hexadecimal characters.
std::string empreinteJeton(std::string_view jeton);

}  // namespace velmor::lan
