#pragma once

#include "edition/kexo_settings.h"
#include "edition/kexo_store.h"

namespace qw {

class Button;

/// Opens the page of a promoted title. The first visit to each brings a few coupons.
class KexoOpenUrl : public Component {
    QW_COMPONENT(KexoOpenUrl, Component)

    /// A row of `KexoSettings::promotedTitles`.
    using GameCode = int;

    Handle<Button> btn;
    GameCode gameName = 0;
    Handle<KexoSettings> settings;
    /// One shows before the gift is given, the other after.
    Handle<SceneObject> giftMark, visitedMark;

    void OpenUrl();

    void Validate() const override;
    void OnCreate() override;
    void OnStart() override;

private:
    Kexo::Flag GiftGiven() const;
    void Redraw();
};

} // namespace qw
