#pragma once

#include <vector>

namespace qw {

class Hands;
class PortalStage;

/// The places on the maps that the lessons have opened, each map's from the easiest up.
std::vector<const PortalStage*> OpenPlaces();
/// Opens the place's popup, whose button starts its battle or upgrades its colony.
void ShowPlace(Hands& hands, const PortalStage& place);

} // namespace qw
