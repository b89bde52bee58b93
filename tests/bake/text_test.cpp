/*
 * Joins CSV files of translations into one table and checks the messages for faulty ones. Rows
 * meet by key and columns by language name, whichever file they come from. A text must exist in
 * all languages and agree with the English one in its & and bracketed marks.
 */
#include "bake_fixture.h"

namespace qw::bake {
namespace {

using TextTest = BakeFixture;

const std::string kOthers = "KEY,Russian,Vietnamese,Portuguese,Spanish,Thai,German,Chinese\n";

TEST_F(TextTest, FilesAreJoinedByKey)
{
    // The sources mix CRLF and LF, blank rows, a byte order mark and a missing last line break,
    // none of which may reach the output.
    Put("text/a.csv", "KEY,French,Korean\r\nyes,\"Oui, oui\",\r\n\r\nno,F&,K&\r\n");
    Put("text/b.csv", "\xef\xbb\xbfKEY,English,Korean\nyes,Y,K\nno,N\\n&");
    Put("text/more/c.csv", kOthers + "yes,R,V,P,S,T,G,C\nno,R&,V&,P&,S&,T&,G&,C&");
    Bake();
    // Rows come out sorted by key, so "no" precedes "yes", and a cell keeps its quotes where it
    // holds a comma.
    EXPECT_EQ(ReadFile(baked / "text/210109.csv"),
              "KEY,English,Korean,Russian,Vietnamese,Portuguese,Spanish,Thai,German,French,Chinese\n"
              "no,N\\n&,K&,R&,V&,P&,S&,T&,G&,F&,C&\n"
              "yes,Y,K,R,V,P,S,T,G,\"Oui, oui\",C\n");
}

TEST_F(TextTest, FaultsAreReportedWithFileAndLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"KEY,English\n\nyes,Aye", ":3: \"yes\" already has its English text"},
        {"KEY,Thai\nyes,T\nmaybe,T", ":3: \"maybe\" has no English text"},
        {"KEY,English\nmaybe,M", ":2: \"maybe\" has no Korean text"},
        {"KEY,Korean\n\nyes,K", ":3: the Korean text of \"yes\" differs from the English in its &"},
        {"KEY,Korean\nyes,[b]K&", ":2: the Korean text of \"yes\" differs from the English in its [b]"},
        {"KEY,Elvish", ":1: unknown column \"Elvish\""},
        {"no,No", ":1: expected a header"},
        {"KEY,English\nno,No, never", ":2: the row has more cells"},
        {"KEY,English\nno,\"No\nnever\"", ":2: a quote is not closed"},
        {"KEY,English\nno,\"Say \"\"no\"\"\"", ":2: a text cannot hold straight double quotes"},
        {"KEY,English\n,No", ":2: the row has no key"},
    };
    // This file stays the same through all cases, so "yes" has an English text with one & to clash
    // with. Blank lines in b.csv still count towards the reported line.
    Put("text/a.csv", "KEY,English\nyes,Yes &");
    for (const auto& [content, message] : cases) {
        Put("text/b.csv", content);
        EXPECT_THAT(BakeFailure(), testing::HasSubstr("b.csv" + message));
    }
}

} // namespace
} // namespace qw::bake
