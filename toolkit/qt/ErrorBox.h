#pragma once

#include <functional>
#include <string>

// Where the application's error box goes: on the screen, or to a recorder that tests install.
namespace toolkit::qt::errorBox {

using Recorder = std::function<void(const std::string& title, const std::string& message)>;

void setRecorder(Recorder recorder);
void show(const std::string& title, const std::string& message);

} // namespace toolkit::qt::errorBox
