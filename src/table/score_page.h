#pragma once

#include <string>

namespace zandivar {

// n as decimal text right-aligned in five characters; longer numbers get no padding.
std::string ScoreField(int n);
// The three seats' fields of one score row, with nothing between them.
std::string ScoreLine(int seat0, int seat1, int seat2);

}  // namespace zandivar
