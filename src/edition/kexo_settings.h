#pragma once

#include "platform/content/record.h"
#include "platform/scene/component.h"

namespace qw {

/// The names and links by which the edition reaches the world outside, from assets/config/edition.xml.
class KexoSettings : public Component {
    QW_COMPONENT(KexoSettings, Component)

    struct PromotedTitle {
        QW_RECORD(PromotedTitle)

        std::string codeName, link;
    };

    std::array<PromotedTitle, 7> promotedTitles;
    std::string activityLink, shareName;

    void Validate() const override;
};

} // namespace qw
