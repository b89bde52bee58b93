#include "bake_fixture.h"

namespace qw::bake {
namespace {

using TextTest = BakeFixture;

TEST_F(TextTest, FilesAreJoinedByKeyAndGapsTakeEnglish)
{
    Put("text/a.csv", "KEY,French,Korean\r\nyes,\"Oui, oui\",\r\n\r\n");
    Put("text/b.csv", "\xef\xbb\xbfKEY,English,Korean\nyes,Y,K\nno,N\\n&");
    Bake();
    EXPECT_EQ(ReadFile(baked / "text/210109.csv"),
              "KEY,English,Korean,Russian,Vietnamese,Portuguese,Spanish,Thai,German,French,Chinese\n"
              "no,N\\n&,N\\n&,N\\n&,N\\n&,N\\n&,N\\n&,N\\n&,N\\n&,N\\n&,N\\n&\n"
              "yes,Y,K,Y,Y,Y,Y,Y,Y,\"Oui, oui\",Y\n");
}

TEST_F(TextTest, FaultsAreReportedWithFileAndLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"KEY,English\n\nyes,Aye", ":3: \"yes\" already has its English text"},
        {"KEY,Thai\nyes,T\nmaybe,T", ":3: \"maybe\" has no English text"},
        {"KEY,Elvish", ":1: unknown column \"Elvish\""},
        {"no,No", ":1: expected a header"},
        {"KEY,English\nno,No, never", ":2: the row has more cells"},
        {"KEY,English\nno,\"No\nnever\"", ":2: a quote is not closed"},
        {"KEY,English\nno,\"Say \"\"no\"\"\"", ":2: a text cannot hold straight double quotes"},
        {"KEY,English\n,No", ":2: the row has no key"},
    };
    Put("text/a.csv", "KEY,English\nyes,Yes");
    for (const auto& [content, message] : cases) {
        Put("text/b.csv", content);
        EXPECT_THAT(BakeFailure(), testing::HasSubstr("b.csv" + message));
    }
}

} // namespace
} // namespace qw::bake
