/*
 * Plays the part of a publisher's channel on the local machine. The constructor fills a table of
 * gifts from markup, and Redeem later looks a code up there and marks it as used in the preference
 * store. Videos and codes are answered through the reply queue.
 */
#include "platform/services/local_channel_service.h"

#include "platform/base/log.h"
#include "platform/content/text_form.h"
#include "platform/services/reply_queue.h"
#include "platform/store/preference_store.h"

namespace qw {
namespace {

constexpr const char* kUsedCodeKeyPrefix = "GiftCodeUsed";

} // namespace

LocalChannelService::LocalChannelService(const Markup& giftCodes)
{
    for (const Markup& gift : giftCodes.children) {
        const std::string& code = gift.Require("code");
        const int amount = Locating(gift.where, "amount", [&] { return TextForm<int>::Parse(gift.Require("amount")); });
        const RedeemResult result{amount, gift.Require("propType"), std::string(RedeemResult::kSuccess)};
        // An emplace leaves an existing entry alone and reports false, so a repeated code is an
        // error rather than a silent replacement.
        if (code.empty() || !gifts_.emplace(code, result).second)
            gift.Fail("expected a code that is neither empty nor listed already");
    }
}

void LocalChannelService::ShowRewardedVideo(std::function<void()> onWatched)
{
    ReplyQueue::Post(std::move(onWatched));
}

void LocalChannelService::Redeem(const std::string& code)
{
    // The code is used up with the answer, so that the mark and the goods reach the disk in one transaction.
    ReplyQueue::Post([this, code] {
        // The handler is copied so that it may replace `redeemHandler` while it runs. Without a
        // handler the code is not used up.
        if (const auto handler = redeemHandler)
            handler(UseUp(code));
    });
}

RedeemResult LocalChannelService::UseUp(const std::string& code) const
{
    const auto gift = gifts_.find(code);
    // Tested before the store, so an unknown code leaves no mark there.
    if (gift == gifts_.end())
        return {.status = "unknown code"};
    PreferenceStore& store = PreferenceStore::Current();
    if (store.HasKey(kUsedCodeKeyPrefix + code))
        return {.status = "used already"};
    store.SetBool(kUsedCodeKeyPrefix + code, true);
    return gift->second;
}

void LocalChannelService::Share(const std::string& name)
{
    Log::Report("share requested: " + name);
}

void LocalChannelService::RequestUpdate()
{
    Log::Report("update requested");
}

} // namespace qw
