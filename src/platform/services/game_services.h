#pragma once

#include "platform/scene/world.h"

#include <functional>
#include <string>

namespace qw {

/// The device's player account, with its leaderboards and achievements. Completions come on a later frame, and may be
/// left empty.
class GameServices {
public:
    using Completion = std::function<void(bool succeeded)>;

    virtual ~GameServices() = default;

    static GameServices& Current() { return World::Current().Service<GameServices>(); }

    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(Completion completion) = 0;
    virtual void ReportScore(int64_t score, const std::string& leaderboard, Completion completion) = 0;
    virtual void ReportProgress(const std::string& achievement, double percent, Completion completion) = 0;
};

/// Game services with nothing online behind them: signing in succeeds, and so does every report made after it.
class LocalGameServices final : public GameServices {
public:
    bool IsSignedIn() const override { return signedIn_; }
    void SignIn(Completion completion) override;
    void ReportScore(int64_t score, const std::string& leaderboard, Completion completion) override;
    void ReportProgress(const std::string& achievement, double percent, Completion completion) override;

private:
    void Answer(Completion completion) const;

    bool signedIn_ = false;
};

} // namespace qw
