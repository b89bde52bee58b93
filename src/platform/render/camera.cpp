/*
 * Keeps the enabled cameras in the order they were enabled, so the newest answers for the main
 * view and disabling it hands that role back to the one enabled before it.
 */
#include "platform/render/camera.h"

#include "platform/content/describe.h"

namespace qw {
namespace {

std::vector<Camera*> liveCameras;

Rect ViewAround(Vec2 center)
{
    return Rect::Around(center, Camera::kScreenSize / kPixelsPerUnit);
}

} // namespace

QW_DESCRIBE(Camera)
{
    QW_FIELDS(background);
}

Camera* Camera::Main()
{
    return liveCameras.empty() ? nullptr : liveCameras.back();
}

Rect Camera::MainView()
{
    return Main() ? Main()->View() : ViewAround({0, 0});
}

Rect Camera::View() const
{
    return ViewAround(Position());
}

void Camera::OnEnable()
{
    liveCameras.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(liveCameras, this);
}

} // namespace qw
