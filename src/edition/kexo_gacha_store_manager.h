#pragma once

#include "platform/scene/component.h"

namespace qw {

class Button;
class CardDrawingSystem;
class KexoGachaPanel;
class Text;

/// The lucky draw's screen: a free card every two minutes, ten cards for a video, and the exchange of fragments for
/// draws without videos.
class KexoGachaStoreManager : public Component {
    QW_COMPONENT(KexoGachaStoreManager, Component)

    Handle<KexoGachaPanel> kexoGachaPanel;
    Handle<CardDrawingSystem> kexoCardDrawingSystem;
    Handle<Text> getCouponNumber, playerGachaCount, oneTimeText, removeText;
    Handle<Button> oneGachaBtn, tenGachaBtn, removeAdsBtn;
    Handle<SceneObject> noGetRemoveAdsTips;

    void FreeOneGacha();
    void AdsTenGacha();
    void TenGachaCallBack();
    void RemoveAds();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ShowWaitTime();
    void Redraw();
    void Deal(bool ten);
};

} // namespace qw
