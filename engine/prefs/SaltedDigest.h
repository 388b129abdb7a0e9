#pragma once
#include "engine/content/ContentValue.h"
#include "engine/content/LoadContext.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A secret held only as a salted PBKDF2-HMAC-SHA256 digest, so that a file can name it without
// revealing it. Content writes it as {"salt": hex, "iterations": n, "digest": hex}; an empty one
// matches nothing.
class SaltedDigest {
public:
    // Bytes of a salt.
    static constexpr std::size_t kSaltBytes = 16;
    // Bytes of a digest.
    static constexpr std::size_t kDigestBytes = 32;
    // Fewest iterations taken.
    static constexpr int kMinIterations = 1000;
    // Most iterations taken (a higher count would stall the check).
    static constexpr int kMaxIterations = 10000000;
    // Iterations of a new digest.
    static constexpr int kDefaultIterations = 100000;

    SaltedDigest() = default;
    // The digest of the secret under a new random salt; nullopt when no random salt can be had.
    static std::optional<SaltedDigest> Make(std::string_view secret, int iterations = kDefaultIterations);
    // The digest from its stored parts; nullopt with the reason in error when they do not form one.
    static std::optional<SaltedDigest> FromParts(std::string_view saltHex, int iterations, std::string_view digestHex, std::string& error);

    // True when the secret, exactly as given, digests to this digest; the comparison takes the same time
    // wherever the digests differ.
    bool Matches(std::string_view secret) const;
    // True for none.
    bool empty() const { return digest_.empty(); }
    // The salt as lower-case hex.
    std::string saltHex() const;
    // The iteration count.
    int iterations() const { return iterations_; }
    // The digest as lower-case hex.
    std::string digestHex() const;

private:
    SaltedDigest(std::string salt, int iterations, std::string digest);
    static std::optional<std::string> Derive(std::string_view secret, const std::string& salt, int iterations);

    std::string salt_;
    int iterations_ = 0;
    std::string digest_;
};

// Reads a digest from content: its salt, iterations and digest, all present and well formed.
void ReadField(SaltedDigest& out, const ContentValue& j, LoadContext& c);

} // namespace engine
