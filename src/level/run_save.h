#pragma once

#include "core/endless_modes.h"

namespace lawn {

/// One family of keys that holds a lawn: its sun, and a numbered slot for each unit.
struct RunSave {
  Name prefix;
  const EndlessMode* mode = nullptr;  ///< None for the scene save, which keeps no waves and no upgrade levels.

  static RunSave of(const EndlessMode& mode) { return {mode.save_prefix(), &mode}; }

  /// Stores the present battle. A run moves on by the waves that the player chose to skip.
  void save() const;
  /// Sets the sun and adds the stored units to the lawn. A slot that makes no sense is left out.
  void restore() const;
};

inline constexpr RunSave scene_save{"存档"};

}  // namespace lawn
