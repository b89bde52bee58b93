#pragma once

#include "platform/content/record.h"
#include "platform/scene/scene_object.h"

namespace qw {

class Image;
class Text;

/// One archer's card on the result panel: the arrow, its level and its experience bar.
struct BattleResultArrowInfoRef {
    QW_RECORD(BattleResultArrowInfoRef)

    Handle<SceneObject> arrowSlotGB;
    Handle<Text> titleText;
    Handle<Image> arrowImage, arrowShadowImage;
    Handle<Text> levelText;
    /// Shown if the arrow has gained a level.
    Handle<Text> levelupText;
    Handle<Image> expGuageImage;
    Handle<Text> expText;

    /// Takes the stored level, which counts from 0.
    void ShowLevel(int level) const;
    void ShowExp(float exp, float need) const;
    void ShowMaxLevel(float fill) const;
};

} // namespace qw
