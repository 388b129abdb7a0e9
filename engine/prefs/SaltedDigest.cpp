/*
 * Turns a secret into a salted PBKDF2 digest, checks later secrets against it, and converts the
 * parts to and from hex. Salt and digest are held as raw bytes; hex appears only at the edges, in
 * FromParts, ReadField and the two hex getters. Make and Matches share Derive, so equal secret,
 * salt and iterations give equal digests. FromParts and ReadField both judge stored parts through
 * BadPart, so code and content follow the same rules.
 */
#include "engine/prefs/SaltedDigest.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace engine {

namespace {

// Each byte gives two digits, high half first: 0xA7 becomes "a7". The loop variable is unsigned
// because a negative char would index outside kDigits.
std::string ToHex(const std::string& bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : bytes) {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0x0F];
    }
    return hex;
}

// Both letter cases are accepted, though ToHex writes lower case only; -1 marks any other
// character.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes of a hex text of exactly bytes * 2 digits; nullopt for anything else.
std::optional<std::string> FromHex(std::string_view hex, std::size_t bytes)
{
    // The length test also keeps hex[at + 1] in range, since the size is then even.
    if (hex.size() != bytes * 2) return std::nullopt;
    std::string out;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        const int high = HexDigit(hex[at]), low = HexDigit(hex[at + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // For "a7" this is 10 * 16 + 7 = 167.
        out += static_cast<char>(high * 16 + low);
    }
    return out;
}

// The first stored part that is not well formed ("salt", "iterations" or "digest") with what is wrong
// in message; empty when all are.
std::string BadPart(std::string_view saltHex, std::int64_t iterations, std::string_view digestHex, std::string& message)
{
    if (!FromHex(saltHex, SaltedDigest::kSaltBytes)) {
        message = "the salt is not " + std::to_string(SaltedDigest::kSaltBytes * 2) + " hex digits";
        return "salt";
    }
    // The count arrives as 64 bits so that the range is tested before any narrowing: 4294968296 is
    // refused here, while cut to 32 bits it would pass as 1000.
    if (iterations < SaltedDigest::kMinIterations || iterations > SaltedDigest::kMaxIterations) {
        message = "the iterations are not from " + std::to_string(SaltedDigest::kMinIterations) + " to " +
                  std::to_string(SaltedDigest::kMaxIterations);
        return "iterations";
    }
    if (!FromHex(digestHex, SaltedDigest::kDigestBytes)) {
        message = "the digest is not " + std::to_string(SaltedDigest::kDigestBytes * 2) + " hex digits";
        return "digest";
    }
    return {};
}

} // namespace

SaltedDigest::SaltedDigest(std::string salt, int iterations, std::string digest)
    : salt_(std::move(salt)), iterations_(iterations), digest_(std::move(digest))
{
}

// Takes the salt as raw bytes, not hex. The length of the presized digest string tells OpenSSL how
// many bytes to produce, and any result other than 1 becomes nullopt.
std::optional<std::string> SaltedDigest::Derive(std::string_view secret, const std::string& salt, int iterations)
{
    std::string digest(kDigestBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), static_cast<int>(digest.size()),
                          reinterpret_cast<unsigned char*>(digest.data())) != 1)
        return std::nullopt;
    return digest;
}

std::optional<SaltedDigest> SaltedDigest::Make(std::string_view secret, int iterations)
{
    // These are the limits BadPart applies, so a digest made here can be stored as parts and read
    // back.
    if (iterations < kMinIterations || iterations > kMaxIterations) return std::nullopt;
    std::string salt(kSaltBytes, '\0');
    // Each call draws its own salt, so the same secret made twice gives different digests, and two
    // of them can't be compared to see whether their secrets agree.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size())) != 1) return std::nullopt;
    auto digest = Derive(secret, salt, iterations);
    if (!digest) return std::nullopt;
    return SaltedDigest(std::move(salt), iterations, std::move(*digest));
}

std::optional<SaltedDigest> SaltedDigest::FromParts(std::string_view saltHex, int iterations, std::string_view digestHex,
                                                    std::string& error)
{
    if (!BadPart(saltHex, iterations, digestHex, error).empty()) return std::nullopt;
    // BadPart has already decoded both texts with these lengths, so neither optional is empty
    // here.
    return SaltedDigest(*FromHex(saltHex, kSaltBytes), iterations, *FromHex(digestHex, kDigestBytes));
}

bool SaltedDigest::Matches(std::string_view secret) const
{
    // Needed because comparing zero bytes counts as equal, which would let a default-constructed
    // digest match.
    if (empty()) return false;
    const auto derived = Derive(secret, salt_, iterations_);
    // Both sides are kDigestBytes long: Derive makes that length, and Make and FromParts store no
    // other.
    return derived && CRYPTO_memcmp(derived->data(), digest_.data(), digest_.size()) == 0;
}

std::string SaltedDigest::saltHex() const { return ToHex(salt_); }

std::string SaltedDigest::digestHex() const { return ToHex(digest_); }

// Checks go from the outer shape inwards: an object, its three keys, no further keys, their types,
// then their contents. Each step relies on the ones before it.
void ReadField(SaltedDigest& out, const ContentValue& j, LoadContext& c)
{
    if (!j.IsObject()) c.Fail("expected a salted digest {\"salt\", \"iterations\", \"digest\"}");
    const nlohmann::json& value = j.json();
    // The presence of every key has to be settled before the lookups below, because operator[] on
    // a const json object requires the key to exist.
    for (const char* key : {"salt", "iterations", "digest"})
        if (!value.contains(key)) c.Fail(std::string("the salted digest has no \"") + key + "\"");
    for (const auto& member : value.items())
        if (member.key() != "salt" && member.key() != "iterations" && member.key() != "digest")
            c.Fail("the salted digest has an unknown key \"" + member.key() + "\"");
    const nlohmann::json &salt = value["salt"], &iterations = value["iterations"], &digest = value["digest"];
    if (!salt.is_string() || !digest.is_string() || !iterations.is_number_integer())
        c.Fail("the salt and the digest are texts and the iterations a whole number");
    std::string message;
    const std::string bad = BadPart(salt.get<std::string>(), iterations.get<std::int64_t>(), digest.get<std::string>(), message);
    if (!bad.empty()) {
        // The name of the faulty part goes to the context before the message, so the failure is
        // reported against that part and not the whole object.
        c.Push(bad);
        c.Fail(message);
    }
    // BadPart accepted these same values, so the result holds a digest and the cast to int loses
    // nothing: the count is at most kMaxIterations.
    out = *SaltedDigest::FromParts(salt.get<std::string>(), static_cast<int>(iterations.get<std::int64_t>()), digest.get<std::string>(),
                                   message);
}

} // namespace engine
