/*
 * Checks the services between the game and its platform: reading the system language, opening
 * links, parsing local times, and a local channel that stands in for rewarded videos and gift
 * codes. The parsers are fed tables of good and bad text. The channel answers through callbacks on
 * a later frame, so its tests ask first, run frames and then look at what came back.
 */
#include "platform/services/local_channel_service.h"
#include "platform/services/services.h"
#include "platform/store/preference_store.h"
#include "support/world_test.h"

#include <fmt/format.h>

namespace qw {
namespace {

using namespace std::chrono;

TEST(Device, ReadsTheLanguageOfALocale)
{
    using enum SystemLanguage;
    // Only the first entry of a list counts, a script such as Hans goes before the region, and
    // "kok" must not be taken for "ko".
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"de", German},
        {"pt_BR.UTF-8", Portuguese},
        {"fr@euro", French},
        {"th:en", Thai},
        {"zh_CN.UTF-8", ChineseSimplified},
        {"zh-Hans-HK", ChineseSimplified},
        {"zh_TW", ChineseTraditional},
        {"zh", Chinese},
        {"kok_IN", Unknown},
        {"C.UTF-8", Unknown},
        {"", Unknown},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(DeviceDeathTest, TheFirstLanguageVariableThatIsSetHolds)
{
    // In a child process, whose environment nobody else sees.
    const auto ask = [] {
        setenv("LANGUAGE", "", true);
        setenv("LC_ALL", "ko_KR.UTF-8", true);
        setenv("LANG", "ru_RU.UTF-8", true);
        // An empty variable counts as not set, so LC_ALL decides here, ahead of LANG.
        const bool korean = LanguageOfEnvironment() == SystemLanguage::Korean;
        setenv("LANGUAGE", "vi", true);
        std::_Exit(korean && LanguageOfEnvironment() == SystemLanguage::Vietnamese ? 0 : 1);
    };
    EXPECT_EXIT(ask(), testing::ExitedWithCode(0), "");
}

TEST(Device, OpensOnlyWebLinks)
{
    VirtualDevice device;
    // The scheme must match as a whole, in capitals or not, and a space or line break anywhere
    // spoils the link.
    for (const char* url : {"", "file:///etc/passwd", "javascript:x", "--help", "httpx://a", " http://a", "http://a b",
                            "http://a\nb", "http://example.org", "HTTPS://example.org/?a=1&b=2"})
        device.OpenUrl(url);
    EXPECT_THAT(device.openedUrls, testing::ElementsAre("http://example.org", "HTTPS://example.org/?a=1&b=2"));
}

TEST(TimeSource, ParsesOnlyRealDates)
{
    EXPECT_EQ(ParseLocalTime("2028-02-29T15:30:07"), local_days(2028y / 2 / 29) + 15h + 30min + 7s);
    // 2026 is no leap year, hour 24 is out of range, and neither a missing time nor a zone letter
    // is accepted.
    for (const char* text : {"", "2026-01-05", "2026-02-29T00:00:00", "2026-01-05T24:00:00", "2026-01-05T15:30:00Z"})
        EXPECT_FALSE(ParseLocalTime(text)) << text;
}

class ChannelTest : public WorldTest {
protected:
    PreferenceStore& store = world.Use<PreferenceStore>();
    const Markup codes = Markup::Parse(R"(<Codes><gift code="GOLD" propType="coins" amount="30"/></Codes>)", "codes");
    // Built from `codes`, which must therefore be declared before it.
    LocalChannelService channel{codes};
};

TEST_F(ChannelTest, AnswersOnALaterFrameEvenWhileTimeStandsStill)
{
    Time::SetScale(0);
    int watched = 0;
    channel.ShowRewardedVideo([&] {
        ++watched;
        channel.ShowRewardedVideo([&] { ++watched; });
    });
    // Counted before each frame: nothing is answered on the spot, and the video asked for inside
    // the first answer is answered a frame later.
    for (const int expected : {0, 1, 2, 2}) {
        EXPECT_EQ(watched, expected);
        RunFrames(1);
    }
}

TEST_F(ChannelTest, AGiftCodeWorksOncePerSave)
{
    std::vector<std::string> answers;
    channel.redeemHandler = [&](const RedeemResult& result) {
        answers.push_back(result.status == "success" ? fmt::format("{} {}", result.amount, result.propType) : "no");
    };
    for (const char* code : {"gold", "", "GOLD", "GOLD"})
        channel.Redeem(code);
    // A fresh service on the same save still refuses the code, so the memory of used codes cannot
    // lie in the service object.
    LocalChannelService nextRun(codes);
    nextRun.redeemHandler = channel.redeemHandler;
    nextRun.Redeem("GOLD");
    RunFrames(1);
    EXPECT_THAT(answers, testing::ElementsAre("no", "no", "30 coins", "no", "no"));
}

} // namespace
} // namespace qw
