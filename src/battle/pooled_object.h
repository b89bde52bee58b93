#pragma once

namespace qw {

/// A component on the top object of a pooled template that resets itself for each new life. Whoever asked for the
/// object writes its stats afterwards, so values derived from them must wait a frame.
class IPooledObject {
public:
    /// Called at every hand-out, when the object has been parented, placed and activated.
    virtual void OnObjectSpawn() = 0;

protected:
    ~IPooledObject() = default;
};

} // namespace qw
