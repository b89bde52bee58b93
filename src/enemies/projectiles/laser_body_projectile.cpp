/*
 * Describes no fields, as OnCreate finds the beam among the parents.
 */
#include "enemies/projectiles/laser_body_projectile.h"

#include "platform/content/describe.h"

namespace qw {

QW_DESCRIBE(LaserBodyProjectile) {}

} // namespace qw
