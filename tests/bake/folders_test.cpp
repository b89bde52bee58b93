/*
 * Checks how baking treats the folders it reads and writes. The first two tests bake the scratch
 * assets and look at the output folder, which must follow the assets and must not swallow foreign
 * files. The last two drive Cache directly, with the scratch root itself as the cache folder, so
 * whatever lies below the root was put there by the cache or by the test.
 */
#include "bake_fixture.h"

#include <chrono>

namespace qw::bake {
namespace {

using FoldersTest = BakeFixture;

TEST_F(FoldersTest, PlainAssetsAreMirrored)
{
    Put("scenes/title.xml", "one");
    Put("scenes/old.xml", "old");
    Bake();

    Put("scenes/title.xml", "other");
    fs::remove(assets / "scenes/old.xml");
    Bake();
    EXPECT_EQ(ReadFile(baked / "scenes/title.xml"), "other");
    EXPECT_FALSE(fs::exists(baked / "scenes/old.xml"));
}

TEST_F(FoldersTest, SomebodyElsesFolderIsNotEmptied)
{
    WriteFile(baked / "letter.txt", "precious");
    EXPECT_THAT(BakeFailure(), testing::HasSubstr("holds files that were not baked"));
    EXPECT_TRUE(fs::exists(baked / "letter.txt"));
}

TEST_F(FoldersTest, ACacheEntryIsWholeAfterAFailureOrALostRace)
{
    Cache cache(root), rival(root);
    const Fingerprint inputs("test-1");
    const auto failHalfway = [](const fs::path& folder) {
        WriteFile(folder / "result", "half");
        throw std::runtime_error("failed");
    };
    EXPECT_THROW(cache.Fetch(inputs, failHalfway), std::runtime_error);

    // The rival completes the same entry while this callback is still running, so the outer Fetch
    // comes second and must return the rival's result instead of its own.
    const fs::path entry = cache.Fetch(inputs, [&](const fs::path& ours) {
        rival.Fetch(inputs, [](const fs::path& theirs) { WriteFile(theirs / "result", "theirs"); });
        WriteFile(ours / "result", "ours");
    });
    EXPECT_EQ(ReadFile(entry / "result"), "theirs");
    // One file means that neither the half-written result nor the losing copy was left behind.
    EXPECT_EQ(FilesBelow(root).size(), 1u);
}

TEST_F(FoldersTest, PruningDropsOnlyEntriesThatLayUnused)
{
    Cache cache(root);
    const auto fetch = [&](const char* recipe) { return cache.Fetch(Fingerprint(recipe), [](const fs::path&) {}); };
    const fs::path used = fetch("used-1"), unused = fetch("unused-1"), foreign = root / "letter.txt";
    WriteFile(foreign, "precious");
    for (const fs::path& path : {used, unused, foreign})
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::days(30));

    // Fetching an existing entry renews its time, which saves it from Prune although it was just
    // dated 30 days back.
    fetch("used-1");
    cache.Prune();
    EXPECT_TRUE(fs::exists(used));
    EXPECT_FALSE(fs::exists(unused));
    EXPECT_TRUE(fs::exists(foreign));
}

} // namespace
} // namespace qw::bake
