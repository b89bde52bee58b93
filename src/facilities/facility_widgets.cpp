/*
 * Holds the small stateless helpers that facility screens share for switching tabs, refusing a
 * purchase and celebrating one.
 */
#include "facilities/facility_widgets.h"

#include "lobby/main_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/ui/image.h"
#include "tables/ui_reference.h"

namespace qw {

void ShowTabPage(Image& tab, SceneObject& page, bool chosen)
{
    const UIReference& look = *UIReference::instance;
    tab.sprite = chosen ? look.Btn_BlackSmithTab : look.Btn_BlackSmithTab_Disabled;
    page.SetActive(chosen);
}

void RefusePurchase(MainManager& lobby)
{
    lobby.OpenNotEnoughResourcePopup();
    Log::Diagnostic("Not enough resource");
}

void Celebrate(SceneObject& picture)
{
    // A picture without an Animator, or one that is not active, is passed over silently, so
    // callers need not check either.
    if (Animator* animator = picture.Get<Animator>(); animator && picture.IsActive())
        animator->SetTrigger("celebrate");
}

} // namespace qw
