/*
 * Fills the one log that probes share, and offers content three operations that write to it.
 */
#include "tests/engine/probe.h"

namespace lawn {

REGISTER(Probe);

std::vector<std::string> Probe::take_log(std::string_view holding) {
  // Lines that do not match are discarded, not kept for a later call.
  std::erase_if(log, [holding](const std::string& line) { return line.find(holding) == std::string::npos; });
  return std::exchange(log, {});
}

void Probe::note(std::string callback) {
  log.push_back((label.empty() ? object().name : label).str() + "." + callback);
  // Comes last, so whatever the reaction causes is logged after this line.
  if (react) react(callback);
}

void Probe::list_operations(Operations& operations) {
  operations.add("ring", [this] { note("ring"); });
  operations.add_int("count", [this](int count) { note("count " + std::to_string(count)); });
  operations.add_scene("visit", [this](Name scene) { note("visit " + scene.str()); });
}

}  // namespace lawn
