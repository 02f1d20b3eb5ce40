#pragma once

namespace registry {

// While it lives, the open key's reads and writes go to the copy that an update works on.
template <class Values> class UpdateScope {
public:
    UpdateScope(Values*& updating, Values& copy) : updating_(updating) { updating_ = &copy; }
    ~UpdateScope() { updating_ = nullptr; }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;

private:
    Values*& updating_;
};

} // namespace registry
