#pragma once

#include "platform/scene/component.h"

namespace qw {

class Image;
class KexoSettings;
class MainManager;

/// The notice board of events: sharing the game brings an arrow, once, and the herald's page leads to the news.
class KexoActivityManager : public Component {
    QW_COMPONENT(KexoActivityManager, Component)

    Handle<MainManager> mainManager;
    Handle<KexoSettings> settings;
    /// The pages and their tabs.
    std::vector<Handle<SceneObject>> panels;
    std::vector<Handle<Image>> tabs;
    /// The buttons of the two activities.
    Handle<SceneObject> activity1, activity2;
    Handle<Image> rewardImage;

    void OpenPanel(int page);
    void ClickActivity(int activity);
    /// Returns whether there was room for it.
    bool GetArrow(int arrowID);

    void Validate() const override;
    void OnCreate() override;
};

} // namespace qw
