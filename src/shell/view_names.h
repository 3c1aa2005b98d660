#pragma once

#include <QString>

/// The names under which the navigator knows the three full-screen views.
namespace shell::views {

inline const QString home = "SorvaneJanpaneseView";
inline const QString kanaChart = "KanaView";
inline const QString lesson = "ClassView";

} // namespace shell::views
