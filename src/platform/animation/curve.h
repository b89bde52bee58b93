#pragma once

#include "platform/animation/ease.h"

#include <functional>
#include <string_view>
#include <vector>

namespace qw {

/// How one number changes over a clip: by keys, or as a wave, a hop or a spin. Its time runs from 0 to 1, so that it
/// stretches with the clip. docs/motion.md shows how it is written.
class Curve {
public:
    /// What the text of a curve leaves unsaid.
    struct Context {
        float length;  ///< Of the clip, in seconds.
        bool loops;    ///< The keys then lead back to the first.
        float neutral; ///< The value that leaves the rest pose as it is.
        Ease ease;     ///< For keys that name none.
        std::function<float(std::string_view)> parseValue;
    };

    static Curve Parse(std::string_view text, const Context& context);
    /// "0.25" in seconds, or "50%", as a share of the clip.
    static float ParseTime(std::string_view text, float length);

    float At(float time) const;

private:
    enum class Form { Keys, Wave, Hop, Spin };

    struct Key {
        float time;
        float value;
        Ease ease; ///< Of the way to this key.
    };

    void ParseKeys(std::string_view text, const Context& context);
    void ParseFormula(const std::vector<std::string_view>& words, const Context& context);

    Form form_ = Form::Keys;
    float amount_ = 0.0f;
    float cycles_ = 1.0f;
    float phase_ = 0.0f;
    float center_ = 0.0f;
    std::vector<Key> keys_;
};

} // namespace qw
