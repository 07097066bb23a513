// The program's texts are built as std::string by the window-independent classes; the
// windows show them through this one conversion.
#pragma once

#include <string>

#include <QString>

namespace tef {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace tef
