#include "platform/ui/text_fit.h"

#include "platform/content/describe.h"
#include "platform/ui/geometry.h"
#include "platform/ui/text.h"

namespace qw {

namespace {

/// Keeps rounding from wrapping or shrinking a text that only just fits.
constexpr float kSlack = 2.0f;

} // namespace

QW_DESCRIBE(TextFit)
{
    QW_FIELDS(fitWidth, fitHeight, maxWidth);
}

void TextFit::Validate() const
{
    Expect(Get<Text>(), "a Text on the same object");
}

void TextFit::Arrange()
{
    const Vec2 size = Object().Size();
    const Vec2 wanted = Require<Text>().PreferredSize(fitWidth ? kUnbounded : size.x) + kSlack;
    Resize(Object(), {fitWidth ? std::min(wanted.x, maxWidth) : size.x, fitHeight ? wanted.y : size.y});
}

} // namespace qw
