#pragma once

#include "platform/scene/component.h"

namespace qw {

class Button;
class Text;

/// What the edition adds to the options: the way to the gift codes, and the version with its update request.
class KexoOptionPanel : public Component {
    QW_COMPONENT(KexoOptionPanel, Component)

    Handle<SceneObject> giftPanel;
    Handle<Button> giftBtn, verBtn;
    Handle<Text> verText;

    void SetVerText();

    void OnCreate() override;
};

} // namespace qw
