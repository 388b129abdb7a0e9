/*
 * Checks a secret kept as a salt, an iteration count and a digest: which inputs match it, how it
 * reads back from JSON, and how damaged JSON is refused. Digests come either from Make or, through
 * the Read helper, from JSON shaped like a content field. The last test runs the Python script
 * that writes such an entry and feeds its output through the same Read, so script and engine must
 * agree on the format and on the default iteration count.
 */
#include "engine/prefs/SaltedDigest.h"

#include "engine/content/ContentError.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The few iterations the tests digest with, to stay quick.
constexpr int kQuick = engine::SaltedDigest::kMinIterations;

// Lets the ContentError of a bad entry pass to the caller. The pushed "code" is what makes the
// places in the refusal test begin with "/code".
engine::SaltedDigest Read(const nlohmann::json& value)
{
    engine::SaltedDigest digest;
    engine::LoadContext context("test");
    context.Push("code");
    engine::ReadField(digest, engine::ContentValue(value), context);
    return digest;
}

TEST(SaltedDigestTest, OnlyTheExactSecretMatches)
{
    const auto digest = engine::SaltedDigest::Make("Hall-Opens-26", kQuick);
    ASSERT_TRUE(digest);
    EXPECT_TRUE(digest->Matches("Hall-Opens-26"));
    const char* others[] = {"hall-opens-26", "HALL-OPENS-26", "Hall-Opens-2", "Hall-Opens-26 ", ""};
    for (const char* other : others) EXPECT_FALSE(digest->Matches(other)) << other;
    EXPECT_FALSE(engine::SaltedDigest().Matches("")) << "an empty digest matches nothing";
}

TEST(SaltedDigestTest, EachDigestHasItsOwnSaltAndReadsBackFromItsParts)
{
    const auto first = engine::SaltedDigest::Make("CODE", kQuick);
    const auto second = engine::SaltedDigest::Make("CODE", kQuick);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->saltHex(), second->saltHex());
    EXPECT_NE(first->digestHex(), second->digestHex()) << "the same code digests differently under another salt";
    EXPECT_EQ(first->saltHex().size(), 32u);
    EXPECT_EQ(first->digestHex().size(), 64u);

    const engine::SaltedDigest back = Read({{"salt", first->saltHex()}, {"iterations", kQuick}, {"digest", first->digestHex()}});
    EXPECT_TRUE(back.Matches("CODE"));
    EXPECT_EQ(back.iterations(), kQuick);
    EXPECT_FALSE(Read({{"salt", second->saltHex()}, {"iterations", kQuick}, {"digest", first->digestHex()}}).Matches("CODE"))
        << "a digest read under another salt";
    // One iteration more, 1001 against 1000, is still in the accepted range, so the entry reads
    // well and just fails to match.
    EXPECT_FALSE(Read({{"salt", first->saltHex()}, {"iterations", kQuick + 1}, {"digest", first->digestHex()}}).Matches("CODE"))
        << "a digest read with another iteration count";
}

TEST(SaltedDigestTest, ADamagedEntryIsRefusedAtItsPart)
{
    const std::string salt(32, 'a'), digest(64, 'b');
    struct Case {
        nlohmann::json value;
        std::string place, message;
    };
    // Shape errors, such as a missing or unknown key, are reported at the entry itself; a value of
    // the right kind but a bad length, range or digit is reported at its own key. So 1 iteration
    // fails at "/code/iterations", while 1e12, a floating-point number in JSON, fails at "/code".
    const Case cases[] = {
        {"plain code", "/code", "expected a salted digest"},
        {{{"salt", salt}, {"iterations", kQuick}}, "/code", "the salted digest has no \"digest\""},
        {{{"salt", salt}, {"iterations", kQuick}, {"digest", digest}, {"code", "X"}}, "/code", "unknown key \"code\""},
        {{{"salt", salt.substr(2)}, {"iterations", kQuick}, {"digest", digest}}, "/code/salt", "the salt is not 32 hex digits"},
        {{{"salt", salt}, {"iterations", 1}, {"digest", digest}}, "/code/iterations", "the iterations are not from 1000 to 10000000"},
        {{{"salt", salt}, {"iterations", 1e12}, {"digest", digest}}, "/code", "the iterations a whole number"},
        {{{"salt", salt}, {"iterations", kQuick}, {"digest", std::string(63, 'b') + "g"}},
         "/code/digest",
         "the digest is not 64 hex digits"},
    };
    for (const Case& c : cases) {
        try {
            Read(c.value);
            // Reached only if Read did not throw, so a damaged entry that is accepted fails the
            // test.
            ADD_FAILURE() << c.value.dump() << " was taken";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.place(), c.place) << c.value.dump();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(SaltedDigestTest, TheToolWritesAnEntryForTheCodeOnItsInput)
{
    support::TempDir dir;
    // The temporary stream closes at the end of this statement, so the code is on disk before the
    // tool reads it.
    std::ofstream(dir.Path("code")) << "Shiny-Coins-26\n";
    const std::string tool = std::string(QUORVIX_CONTENT_DIR) + "/../scripts/redeem-code-entry";
    // The single quotes keep a path with spaces as one shell word. Exit status 0 is asserted
    // because the rest parses what the tool printed.
    ASSERT_EQ(std::system(("python3 '" + tool + "' < '" + dir.Path("code") + "' > '" + dir.Path("entry") + "'").c_str()), 0);
    std::stringstream printed;
    printed << std::ifstream(dir.Path("entry")).rdbuf();
    EXPECT_EQ(printed.str().find("Shiny"), std::string::npos) << "the code itself is never printed";
    const engine::SaltedDigest entry = Read(nlohmann::json::parse(printed.str()));
    EXPECT_TRUE(entry.Matches("Shiny-Coins-26"));
    EXPECT_FALSE(entry.Matches("Shiny-Coins-26\n")) << "the line end is not part of the code";
    EXPECT_EQ(entry.iterations(), engine::SaltedDigest::kDefaultIterations);
}

} // namespace
